// File > Import and File > Export of the converter plug-ins in Dorvane2's main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "../../shell/window_test_support.h"
#include "convert_run.h"
#include "foreign_builders.h"
#include "plugins/formats/segy_file.h"
#include "shell/main_form.h"

namespace dorvane {
namespace {

using test::Scripted;

// Fixture that drives the main window's converter menu entries. Each test queues in
// test::Scripted().files the path the next file dialog is to return, then triggers an entry.
// Messages the window shows collect in Scripted().told.
class ImportWindow : public test::WindowTest {
 protected:
  std::unique_ptr<TMainForm> Start() { return StartMainForm(); }
  // Matches on object-name prefix and exact caption together, so one lookup can tell an import
  // entry from an export entry with the same caption. Returns nullptr when nothing matches, which
  // tests use to show an entry is absent.
  static QAction* Entry(TMainForm& form, const QString& prefix, const QString& caption) {
    for (auto* action : form.findChildren<QAction*>())
      if (action->objectName().startsWith(prefix) && action->text() == caption) return action;
    return nullptr;
  }
  // A substring test over every collected message, so a single line of a multi-line report can be
  // checked without the whole text.
  static bool Told(const QString& part) {
    for (const auto& text : Scripted().told)
      if (text.contains(part)) return true;
    return false;
  }
};

TEST_F(ImportWindow, DztOpensAsANewProfileWithTheReport) {
  auto form = Start();
  QAction* entry = Entry(*form, "ImportMenu", "from DZT...");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(Entry(*form, "ExportMenu", ""), nullptr);  // import-only: no empty export entry
  // The path is queued before the trigger because the import runs inside trigger(); the assertions
  // right after it already see the new window.
  Scripted().files.push_back(QString::fromStdString(test::ForeignSample("FILE____032.DZT")));
  entry->trigger();
  ASSERT_EQ(form->ProfileWindows().size(), 1);
  TProfileWindow* window = form->ActiveProfileWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Profile().NumTraces(), 1040);
  EXPECT_EQ(window->Profile().Settings().LongTrace(), 512);
  // The title is the sample's own path with .zarn in place of the DZT extension.
  EXPECT_EQ(window->Widget()->windowTitle().toStdString(), test::ForeignSample("FILE____032.zarn"));
  EXPECT_TRUE(window->Profile().Settings().IsNew());
  // Three times the samples' root mean square (about 2700) reach the end of the palette.
  EXPECT_NEAR(window->Profile().Contrast(), 1609, 1);
  // A line of the import report names what the reader carried over, here the file's marks as
  // profile markers.
  EXPECT_TRUE(Told("mapped: 11 marks -> markers"));
  EXPECT_EQ(Scripted().fileRequests.front().filter, "DZT files (*.dzt *.DZT)");
  // The import leaves the profile needing a save; every test here clears that flag on each window
  // it opens before it ends.
  window->Profile().Settings().SetNeedForSave(false);
}

TEST_F(ImportWindow, EveryChannelOfADztOpensItsOwnWindow) {
  test::TDztLayout layout;
  layout.channels = 3;
  // After the reader removes the 16-bit centre of 32768, scan 0 holds 1000*c + s, so the channel
  // can be read back from any early sample.
  layout.value = [](int t, int c, int s) -> std::int64_t { return 32768 + 1000 * c + t + s; };
  test::WriteBytes(PathOf("three.dzt"), test::BuildDzt(layout));
  auto form = Start();
  Scripted().files.push_back(QString::fromStdString(PathOf("three.dzt")));
  Entry(*form, "ImportMenu", "from DZT...")->trigger();
  const auto windows = form->ProfileWindows();
  ASSERT_EQ(windows.size(), 3);
  QStringList titles;
  for (TProfileWindow* window : windows) {
    titles << window->Widget()->windowTitle();
    // For example, channel 2 gives 2000 + 0 + 3 = 2003, and 2003 / 1000 = 2, so the caption must
    // contain "ch3".
    const int channel = window->Profile().RawData()[3] / 1000;  // sample 3 of scan 0
    EXPECT_NE(window->Profile().Settings().Caption().find("ch" + std::to_string(channel + 1)), std::string::npos);
    window->Profile().Settings().SetNeedForSave(false);
  }
  // Sorting makes the check independent of the order ProfileWindows() lists the windows in. The
  // first channel keeps the plain name and the others get _chN.
  titles.sort();
  EXPECT_EQ(titles, (QStringList{QString::fromStdString(PathOf("three.zarn")), QString::fromStdString(PathOf("three_ch2.zarn")),
                                 QString::fromStdString(PathOf("three_ch3.zarn"))}));
}

TEST_F(ImportWindow, ADamagedFileIsOneMessageAndNoWindow) {
  std::vector<std::uint8_t> bytes = test::FileBytes(test::ForeignSample("FILE____032.DZT"));
  // 700 bytes keep the start of the sample but not the channel headers that the message names.
  bytes.resize(700);
  test::WriteBytes(PathOf("cut.dzt"), bytes);
  auto form = Start();
  Scripted().files.push_back(QString::fromStdString(PathOf("cut.dzt")));
  Entry(*form, "ImportMenu", "from DZT...")->trigger();
  EXPECT_TRUE(form->ProfileWindows().isEmpty());
  // One message and no window: a failed read opens nothing partial.
  ASSERT_EQ(Scripted().told.size(), 1);
  EXPECT_EQ(Scripted().told.front(), "cut.dzt: channel headers (rh_nchan) lies beyond the end of the file");
}

TEST_F(ImportWindow, SegYExportWritesTheActiveProfile) {
  auto form = Start();
  Scripted().files.push_back(QString::fromStdString(test::ForeignSample("XLINE00.HD")));
  // The DT1 + HD pair is imported by choosing its HD file.
  Entry(*form, "ImportMenu", "from DT1 + HD...")->trigger();
  ASSERT_EQ(form->ProfileWindows().size(), 1);
  Scripted().files.push_back(QString::fromStdString(PathOf("x.sgy")));
  Entry(*form, "ExportMenu", "to SEG-Y...")->trigger();
  // The written file is read back and compared with the samples of the profile still open in
  // memory.
  const auto segy = formats::ReadSegY(PathOf("x.sgy"));
  EXPECT_EQ(segy.samples, form->ActiveProfileWindow()->Profile().RawData());
  EXPECT_EQ(segy.stacks, 8);
  form->ActiveProfileWindow()->Profile().Settings().SetNeedForSave(false);
}

// The converters speak the language the user chose: a damaged or missing file's message, the import's and the
// export's report; file names, field names and numbers stay as they are.
TEST_F(ImportWindow, MessagesAndReportsFollowTheLanguage) {
  std::vector<std::uint8_t> bytes = test::FileBytes(test::ForeignSample("FILE____032.DZT"));
  bytes.resize(700);
  test::WriteBytes(PathOf("cut.dzt"), bytes);
  auto form = Start();
  // One pass per language: the action that selects it, the two menu captions in that language, the
  // messages for a damaged file and a missing file, the opening of the import report, and one line
  // of the export report.
  struct Case {
    QAction* language;
    QString importDzt, exportSegY;
    QStringList errors;
    QString imported, exported;
  };
  const Case cases[] = {
      {form->Actions().russian, "из DZT...", "в SEG-Y...",
       {"cut.dzt: channel headers (rh_nchan) — выходит за конец файла",
        "gone.dzt: не удаётся открыть файл (Нет такого файла или каталога)"},
       "FILE____032.DZT: 1040 трасс по 512 отсчётов\n  учтено: диапазон 48 нс -> окно развёртки",
       "  не учтено: скорость, кривая усиления, модель георадара, нуль глубины: в файле для них нет полей"},
      {form->Actions().english, "from DZT...", "to SEG-Y...",
       {"cut.dzt: channel headers (rh_nchan) lies beyond the end of the file",
        "gone.dzt: cannot be opened (No such file or directory)"},
       "FILE____032.DZT: 1040 traces of 512 samples\n  mapped: range 48 ns -> survey window",
       "  not mapped: speed, gain curve, radar model, null depth: the file has no field for them"},
  };
  for (const Case& c : cases) {
    c.language->trigger();
    QApplication::processEvents();  // the language change reaches the windows as a posted event
    // Clearing here leaves only the two error messages for the joined comparison below.
    Scripted().told.clear();
    // cut.dzt is the truncated copy written above. gone.dzt is never written, which gives the
    // open-failure message.
    for (const char* name : {"cut.dzt", "gone.dzt"}) {
      Scripted().files.push_back(QString::fromStdString(PathOf(name)));
      Entry(*form, "ImportMenu", c.importDzt)->trigger();
    }
    EXPECT_EQ(Scripted().told.join(" | ").toStdString(), c.errors.join(" | ").toStdString());
    EXPECT_TRUE(form->ProfileWindows().isEmpty());

    Scripted().told.clear();
    Scripted().files.push_back(QString::fromStdString(test::ForeignSample("FILE____032.DZT")));
    Entry(*form, "ImportMenu", c.importDzt)->trigger();
    ASSERT_EQ(Scripted().told.size(), 1);
    // Compared by prefix because more report lines follow; the whole message is printed if it
    // differs.
    EXPECT_TRUE(Scripted().told.front().startsWith(c.imported)) << Scripted().told.front().toStdString();
    Scripted().files.push_back(QString::fromStdString(PathOf("line.sgy")));
    Entry(*form, "ExportMenu", c.exportSegY)->trigger();
    EXPECT_TRUE(Told(c.exported)) << Scripted().told.join("\n").toStdString();
    // Every window is closed so that the next pass starts with none and its isEmpty check holds.
    while (!form->ProfileWindows().empty()) {
      form->ActiveProfileWindow()->Profile().Settings().SetNeedForSave(false);
      form->FileClose();  // the languages can be switched again
    }
    // Events posted by the closes are handled before the next language is chosen.
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace dorvane
