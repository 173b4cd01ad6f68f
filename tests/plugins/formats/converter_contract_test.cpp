// The converter libraries as the registry probes them: version, kind, display name and menu captions, and
// the zero-filled text transfer.
#include <gtest/gtest.h>

#include <array>

#include "base/cp1251.h"
#include "tools/plugin_library.h"

namespace dorvane {
namespace {

// An empty export caption marks a library that only imports.
struct TConverterCase {
  const char* library;
  const char* name;
  const char* importCaption;
  const char* exportCaption;
  const char* importCaptionRu;  // UTF-8 here, Windows-1251 in the transfer
  const char* exportCaptionRu;
};

class ConverterContract : public ::testing::TestWithParam<TConverterCase> {
 protected:
  // The buffer is prefilled with 'x', so any byte between the terminator and index 254 that the
  // converter left unwritten fails the check; the converter must zero-fill the transfer.
  static std::string Text(plugin::IPlugin& converter, std::uint32_t kind) {
    std::array<char, 256> buffer;
    buffer.fill('x');
    converter.GetText(kind, buffer.data(), 255);
    for (std::size_t i = std::string(buffer.data()).size(); i < 255; ++i) EXPECT_EQ(buffer[i], '\0') << kind;
    return buffer.data();
  }
};

// As these expectations show, kind 0 gives "ExportImport", kind 1 the name, kinds 5 and 6 the
// captions, kinds 7 and 8 the Windows-1251 captions, and kind 9 an empty text.
TEST_P(ConverterContract, ProbesAsAnImportExportPlugin) {
  const auto library = TPluginLibrary::Open(std::string(DORVANE_BIN_DIR) + "/plugins/" + GetParam().library + ".so");
  ASSERT_TRUE(library);
  TToolPtr converter = library->CreateObject();
  EXPECT_EQ(converter->GetVersion(), plugin::kInterfaceVersion);
  EXPECT_EQ(Text(*converter, 0), "ExportImport");
  EXPECT_EQ(Text(*converter, 1), GetParam().name);
  EXPECT_EQ(Text(*converter, 5), GetParam().importCaption);
  EXPECT_EQ(Text(*converter, 6), GetParam().exportCaption);
  EXPECT_EQ(Cp1251ToUtf8(Text(*converter, 7)), GetParam().importCaptionRu);
  EXPECT_EQ(Cp1251ToUtf8(Text(*converter, 8)), GetParam().exportCaptionRu);
  EXPECT_EQ(Text(*converter, 9), "");
}

// Only SEG-Y has export captions.
INSTANTIATE_TEST_SUITE_P(
    Libraries, ConverterContract,
    ::testing::Values(TConverterCase{"Dzt", "DZT import", "from DZT...", "", "из DZT...", ""},
                      TConverterCase{"Dt1", "DT1 import", "from DT1 + HD...", "", "из DT1 + HD...", ""},
                      TConverterCase{"Rd3", "RD3 import", "from RD3 + RAD...", "", "из RD3 + RAD...", ""},
                      TConverterCase{"SegY", "SEG-Y import and export", "from SEG-Y...", "to SEG-Y...", "из SEG-Y...",
                                     "в SEG-Y..."}),
    [](const auto& info) { return std::string(info.param.library); });

}  // namespace
}  // namespace dorvane
