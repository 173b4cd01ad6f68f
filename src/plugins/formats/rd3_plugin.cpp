// The RD3 + RAD converter library.
#include "plugins/formats/converter_plugin.h"
#include "plugins/formats/foreign_files.h"

namespace {

// Describes the RD3 converter: its name, English and Russian menu text with file filter, and
// ReadForeignFile as the import function.
dorvane::formats::TConverterDescription Describe() {
  return {"RD3 import",
          {"from RD3 + RAD...", "", "RD3 files (*.rd3 *.RD3 *.rad *.RAD)"},
          {"из RD3 + RAD...", "", "Файлы RD3 (*.rd3 *.RD3 *.rad *.RAD)"},
          dorvane::formats::ReadForeignFile,
          {}};
}

}  // namespace

DORVANE_CONVERTER_EXPORTS(Describe)
