// The DT1 + HD converter library.
#include "plugins/formats/converter_plugin.h"
#include "plugins/formats/foreign_files.h"

namespace {

// Import-only: English and Russian captions, a filter for both extensions, the shared foreign-file
// reader, and no export caption or writer.
dorvane::formats::TConverterDescription Describe() {
  return {"DT1 import",
          {"from DT1 + HD...", "", "DT1 files (*.dt1 *.DT1 *.hd *.HD)"},
          {"из DT1 + HD...", "", "Файлы DT1 (*.dt1 *.DT1 *.hd *.HD)"},
          dorvane::formats::ReadForeignFile,
          {}};
}

}  // namespace

DORVANE_CONVERTER_EXPORTS(Describe)
