// The SEG-Y converter library, both directions.
#include "plugins/formats/converter_plugin.h"
#include "plugins/formats/segy_file.h"

namespace {

// Builds the converter's description: a name, then English and Russian menu texts with the file
// filter, then the reader and writer.
dorvane::formats::TConverterDescription Describe() {
  // The reader lambda wraps the one profile that ReadSegY returns in a one-element vector.
  // WriteSegY is passed as the writer as it stands.
  return {"SEG-Y import and export",
          {"from SEG-Y...", "to SEG-Y...", "SEG-Y files (*.sgy *.segy *.SGY *.SEGY)"},
          {"из SEG-Y...", "в SEG-Y...", "Файлы SEG-Y (*.sgy *.segy *.SGY *.SEGY)"},
          [](const std::string& path) { return std::vector<dorvane::formats::TForeignProfile>{dorvane::formats::ReadSegY(path)}; },
          dorvane::formats::WriteSegY};
}

}  // namespace

DORVANE_CONVERTER_EXPORTS(Describe)
