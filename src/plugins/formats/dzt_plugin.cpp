// The DZT converter library.
#include "plugins/formats/converter_plugin.h"
#include "plugins/formats/foreign_files.h"

namespace {

dorvane::formats::TConverterDescription Describe() {
  return {"DZT import",
          {"from DZT...", "", "DZT files (*.dzt *.DZT)"},
          {"из DZT...", "", "Файлы DZT (*.dzt *.DZT)"},
          dorvane::formats::ReadForeignFile,
          {}};
}

}  // namespace

DORVANE_CONVERTER_EXPORTS(Describe)
