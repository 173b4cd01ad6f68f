// The Languages menu and Help on the real main window with its acquisition windows: the Russian language
// module built beside the program, the manual pages asked for through an injected opener.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <qcustomplot.h>
#include <filesystem>

#include "acquisition/settings_form.h"
#include "shell/acquisition_wiring.h"
#include "tools/tools_form.h"
#include "view/info_form.h"
#include "view/null_form.h"
#include "window_test_support.h"

namespace dorvane {
namespace {

namespace fs = std::filesystem;

// Fixture for the real main window with its acquisition wiring; the help opener records each URL
// it is given and reports success, so no manual is actually shown.
class LanguagesTest : public test::WindowTest {
 protected:
  // The main window is destroyed here, before the base fixture's own teardown runs.
  ~LanguagesTest() override { main_.reset(); }

  // The program folder defaults to the build folder, which holds the Russian module; tests that
  // need another layout pass a folder from ProgramFolder.
  TMainForm& Start(const QString& programDir = DORVANE_BIN_DIR) {
    TMainFormOptions options = MainFormOptions(programDir);
    options.helpOpener = [this](const QUrl& url) {
      opened.push_back(url);
      return true;
    };
    main_ = std::make_unique<TMainForm>(options);
    wiring_ = new TAcquisitionWiring(*main_);
    return *main_;
  }
  // A program folder of its own: span.cfg, the help pages and, when given, a language module under `module`.
  QString ProgramFolder(const std::string& module = {}) {
    const fs::path folder = dir / "program";
    fs::create_directories(folder);
    fs::copy_file(fs::path(DORVANE_BIN_DIR) / "span.cfg", folder / "span.cfg");
    fs::copy(fs::path(DORVANE_BIN_DIR) / "help", folder / "help", fs::copy_options::recursive);
    // The Russian module is copied under the name asked for, so a test chooses between none, the
    // full name and the two-letter one.
    if (!module.empty()) fs::copy_file(fs::path(DORVANE_BIN_DIR) / "Dorvane2.RUS", folder / module);
    return QString::fromStdString(folder.string());
  }
  void Switch(QAction* entry) {
    entry->trigger();
    QApplication::processEvents();  // the language change reaches the windows as a posted event
  }
  // Texts of the menu bar's top-level entries, in order.
  QStringList MenuTitles() const {
    QStringList titles;
    for (QAction* menu : main_->menuBar()->actions()) titles << menu->text();
    return titles;
  }
  static QString Q(const std::string& text) { return QString::fromStdString(text); }
  TSettingsForm& Settings() { return wiring_->SettingsForm(); }
  // The first entry of the acquisition settings window's media menu.
  QString FirstMedium() { return Settings().MediaMenu()->actions().front()->text(); }

  std::vector<QUrl> opened;
  std::unique_ptr<TMainForm> main_;
  TAcquisitionWiring* wiring_ = nullptr;
};

TEST_F(LanguagesTest, RussianRetranslatesTheOpenWindowsInPlaceAndEnglishBringsThemBack) {
  TMainForm& form = Start();
  // The Tools window is attached so the switch can be seen reaching a window built outside the
  // main form.
  TToolsForm tools(form.ToolRegistry(), std::string(DORVANE_BIN_DIR) + "/plugins");
  form.SetToolsWindow(tools);
  QAction* open = form.Actions().open;
  EXPECT_EQ(MenuTitles().front(), "&File");
  EXPECT_TRUE(form.Actions().english->isChecked());

  // 1049 is the code the form reports for Russian; the same action object is retranslated, not
  // rebuilt.
  Switch(form.Actions().russian);
  EXPECT_EQ(form.Language(), 1049);
  EXPECT_EQ(form.Actions().open, open);  // the same action, not a new window
  EXPECT_EQ(open->text(), "&Открыть");
  EXPECT_EQ(open->toolTip(), "Открыть файл Zarn");
  // Every top-level menu title is retranslated, and the settings group, media list, gain axis and
  // Tools window follow.
  EXPECT_EQ(MenuTitles(), (QStringList{"&Файл", "&Запись", "Настройки", "&Изображение", "&Окно", "&Справка"}));
  EXPECT_EQ(Settings().SurveyGroup()->title(), "Окно развёртки");
  EXPECT_EQ(FirstMedium(), "Воздух");
  EXPECT_EQ(Settings().GainChart()->yAxis->label(), "Усиление, дБ");
  EXPECT_EQ(tools.windowTitle(), "Инструменты");
  EXPECT_EQ(tools.ExecuteAllButton()->text(), "Выполнить");
  // Qt's own texts of the message boxes and file dialogs follow too.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
  EXPECT_TRUE(form.Actions().russian->isChecked());
  EXPECT_FALSE(form.Actions().english->isChecked());
  // The help file name follows the language as well.
  EXPECT_EQ(form.HelpFile(), "dorvane_ru.chm");

  // Switching back restores the English texts and the check marks trade places.
  Switch(form.Actions().english);
  EXPECT_EQ(open->text(), "&Open");
  EXPECT_EQ(MenuTitles().front(), "&File");
  EXPECT_EQ(Settings().SurveyGroup()->title(), "Survey Window");
  EXPECT_EQ(FirstMedium(), "Air");
  EXPECT_EQ(tools.ExecuteAllButton()->text(), "Execute all");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  EXPECT_TRUE(form.Actions().english->isChecked());
  EXPECT_FALSE(form.Actions().russian->isChecked());
}

TEST_F(LanguagesTest, AConfiguredRussianIsAppliedAtStart) {
  // A language stored in [General] is applied while the form is built; events are processed so the
  // posted change reaches the windows.
  WriteText("dorvane2.ini", "[General]\nlanguage=1049\n");
  TMainForm& form = Start();
  QApplication::processEvents();
  EXPECT_EQ(form.Actions().save->text(), "&Сохранить");
  EXPECT_EQ(Settings().SurveyGroup()->title(), "Окно развёртки");
  EXPECT_EQ(FirstMedium(), "Воздух");
}

TEST_F(LanguagesTest, WithoutARussianModuleOnlyTheHelpFileFollows) {
  // With no module in the program folder the switch is refused: texts stay English and English
  // stays checked, yet the help file has already changed.
  TMainForm& form = Start(ProgramFolder());
  Switch(form.Actions().russian);
  EXPECT_EQ(form.HelpFile(), "dorvane_ru.chm");
  EXPECT_EQ(form.Actions().open->text(), "&Open");
  EXPECT_EQ(FirstMedium(), "Air");
  EXPECT_FALSE(form.Actions().russian->isChecked());
  EXPECT_TRUE(form.Actions().english->isChecked());
  form.OpenFile(Q(WriteProfile("a.zarn")));
  EXPECT_FALSE(form.Actions().languages->isEnabled());  // only while no profile window is open
}

TEST_F(LanguagesTest, AModuleNamedWithTheTwoLetterAbbreviationIsFoundSecond) {
  // Only the two-letter file name is present here, and the switch still finds it.
  TMainForm& form = Start(ProgramFolder("Dorvane2.RU"));
  Switch(form.Actions().russian);
  EXPECT_EQ(form.Actions().open->text(), "&Открыть");
  EXPECT_TRUE(form.Actions().russian->isChecked());
  Switch(form.Actions().english);
}

TEST_F(LanguagesTest, F1OpensTheManualOfTheLanguageAtTheActiveWindowsTopic) {
  TMainForm& form = Start();
  const QString help = QString(DORVANE_BIN_DIR) + "/help/";
  // Three requests follow: the English manual, the Russian one after the switch, and F1 in the
  // settings window, which asks for the Russian manual at anchor context-46.
  form.Actions().help->trigger();
  Switch(form.Actions().russian);
  form.Actions().help->trigger();
  Settings().show();
  // The settings window is shown and made active so F1 is handled as that window's key.
  QApplication::setActiveWindow(&Settings());
  QTest::keyClick(&Settings(), Qt::Key_F1);
  Settings().hide();
  Switch(form.Actions().english);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(help + "dorvane_en.html"));
  EXPECT_EQ(opened[1], QUrl::fromLocalFile(help + "dorvane_ru.html"));
  EXPECT_EQ(opened[2].toLocalFile(), help + "dorvane_ru.html");
  EXPECT_EQ(opened[2].fragment(), "context-46");
  // A manual that exists is opened without any message.
  EXPECT_TRUE(test::Scripted().told.empty());
}

TEST_F(LanguagesTest, AMissingManualIsToldAndNothingIsOpened) {
  const QString folder = ProgramFolder();
  // With the help folder removed, Help tells one message naming the missing file and the opener is
  // never called.
  fs::remove_all(fs::path(folder.toStdString()) / "help");
  TMainForm& form = Start(folder);
  form.Actions().help->trigger();
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(test::Scripted().told.size(), 1u);
  EXPECT_TRUE(test::Scripted().told.front().contains("dorvane_en.html"));
}

// The Info window follows a switch in place; the null depth dialog opened after it speaks the language too.
TEST_F(LanguagesTest, TheInfoWindowAndTheNullDepthDialogFollowTheLanguage) {
  TMainForm& form = Start();
  TInfoForm info;
  form.SetInfoWindow(info);
  // The handler is registered before the command is triggered, so it meets the null depth dialog
  // the command shows, records its title and button text and closes it.
  const auto nullDepthTexts = [&form] {
    QStringList texts;
    test::WhenShown<TNullForm>([&texts](TNullForm& dialog) {
      texts << dialog.windowTitle() << dialog.BitBtnAutomatic()->text();
      dialog.reject();
    });
    form.Actions().nullDepth->trigger();
    return texts;
  };
  const QString profile = Q(WriteProfile("line.zarn"));
  // Each case switches the language, checks the Info window's title and its zoom box's first
  // entry, then the dialog's texts.
  struct Case {
    QAction* language;
    QString infoTitle, fitHeight;
    QStringList nullDepth;
  };
  const Case cases[] = {
      {form.Actions().russian, "Информация", "По высоте", {"Установка нуля глубины", "Автоматически"}},
      {form.Actions().english, "Info", "Fit Height", {"Adjusting Null of Depth", "Automatically"}},
  };
  for (const Case& c : cases) {
    Switch(c.language);
    EXPECT_EQ(info.windowTitle(), c.infoTitle);
    EXPECT_EQ(info.ZoomBox()->itemText(0), c.fitHeight);
    form.OpenFile(profile);
    EXPECT_EQ(nullDepthTexts(), c.nullDepth);
    form.FileClose();  // nothing changed, nothing asked: the languages can be switched again
    QApplication::processEvents();
  }
}

// Texts made below the windows (reader and file errors, the trace axis, the converters' menu entries) are shown
// in the language of the moment.
TEST_F(LanguagesTest, TheCoresTextsFollowTheLanguage) {
  TMainForm& form = Start();
  // A text file with the profile suffix and a path that does not exist give the two reader errors.
  WriteText("notes.zarn", "field notes, not a profile");
  const QString notProfile = Q(PathOf("notes.zarn"));
  const QString missing = Q(PathOf("gone.zarn"));
  struct Case {
    QAction* language;
    QString notProfile, missing, traceAxis, importDzt, exportSegY;
  };
  const Case cases[] = {
      {form.Actions().russian, "Неверный формат",
       "Не удаётся открыть файл \"" + missing + "\". Нет такого файла или каталога", "Глубина, м", "из DZT...",
       "в SEG-Y..."},
      {form.Actions().english, "Format is not correct",
       "Cannot open file \"" + missing + "\". No such file or directory", "Depth, m", "from DZT...",
       "to SEG-Y..."},
  };
  const QString profile = Q(WriteProfile("line.zarn"));
  for (const Case& c : cases) {
    Switch(c.language);
    // Messages are cleared per case so each language is compared alone.
    test::Scripted().told.clear();
    form.OpenFile(notProfile);
    form.OpenFile(missing);
    const QStringList expected{c.notProfile, c.missing};
    // The messages are joined into one string, so a mismatch prints both sequences in full.
    EXPECT_EQ(test::Scripted().told.join(" | ").toStdString(), expected.join(" | ").toStdString());
    form.OpenFile(profile);
    // Settings are refreshed with the profile open before the trace axis label is read.
    Settings().RefreshSettings();
    EXPECT_EQ(Settings().TraceChart()->xAxis->label().toStdString(), c.traceAxis.toStdString());
    while (!form.ProfileWindows().empty()) form.FileClose();  // the languages can be switched again
    QApplication::processEvents();
    QStringList imports, exports;
    // Converter menu entries are found by object name prefix, since their texts change with the
    // language.
    for (QAction* entry : form.findChildren<QAction*>()) {
      if (entry->objectName().startsWith("ImportMenu")) imports << entry->text();
      if (entry->objectName().startsWith("ExportMenu")) exports << entry->text();
    }
    EXPECT_TRUE(imports.contains(c.importDzt)) << imports.join(", ").toStdString();
    EXPECT_TRUE(exports.contains(c.exportSegY)) << exports.join(", ").toStdString();
  }
}

}  // namespace
}  // namespace dorvane
