// The service terminal opened from the real main window with Ctrl+Shift+F12, on the simulated unit and on
// a pseudo-terminal that the test drives as the unit.
#include "acquisition/terminal_form.h"

#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <iterator>

#include "acquisition/terminal_command.h"
#include "acquisition/terminal_view.h"
#include "shell/acquisition_wiring.h"
#include "shell/main_form.h"
#include "window_fixture.h"

namespace dorvane::test {
namespace {

// Fixture over the real main window, with its program path inside the test's own folder, so the
// capture file dorvane2.trm lands in dir and goes with it. wiring gives the tests the port
// manager, the session and the terminal command.
class TerminalTest : public WindowTest {
 protected:
  TerminalTest() {
    // A program folder of its own, so the capture beside the program is this test's alone.
    std::filesystem::create_symlink(std::filesystem::path(DORVANE_BIN_DIR) / "span.cfg", dir / "span.cfg");
    // Both paths point into dir; the hidden-menu test checks that the capture path follows
    // programPath.
    TMainFormOptions options;
    options.programPath = QString::fromStdString(Path("Dorvane2"));
    options.configurationPath = QString::fromStdString(Path("dorvane2.ini"));
    main = std::make_unique<TMainForm>(options);
    wiring = new TAcquisitionWiring(*main);
    main->show();
    main->activateWindow();
    // Window shortcuts such as Ctrl+Shift+F12 are matched only in the active window, so the window
    // must be active before any key is sent.
    ProcessUntil([&] { return main->isActiveWindow(); });
  }
  ~TerminalTest() override {
    // Every profile is marked unchanged first, so destroying the main window meets no profile left
    // changed by the test.
    for (auto* window : main->ProfileWindows()) window->Profile().SetDataChanged(false);
    main.reset();
  }
  // Points the port manager at device, either "sim" for the simulated unit or a pseudo-terminal's
  // name, then opens the link on that setup.
  void OpenLinkOn(const std::string& device) {
    wiring->PortManager().Setup().device = device;
    wiring->PortManager().SetLinkOpen(true);
  }
  // Presses Ctrl+Shift+F12 on the main window and runs `work` on the terminal while it is shown, then
  // closes it. False when no terminal opened.
  bool WithTerminal(const std::function<void(TTerminalForm&)>& work) {
    bool opened = false;
    main->activateWindow();
    ProcessUntil([&] { return main->isActiveWindow(); });
    // The timer is queued before the key press. The shortcut shows the terminal as a modal window
    // whose own event loop fires this timer while it is shown, so work runs inside that loop and
    // close() ends it. With no terminal, the timer fires in processEvents below, finds no modal
    // widget and leaves opened false.
    QTimer::singleShot(0, main.get(), [&] {
      auto* form = qobject_cast<TTerminalForm*>(QApplication::activeModalWidget());
      if (!form) return;
      opened = true;
      work(*form);
      form->close();
    });
    QTest::keyClick(main.get(), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    // Runs the queued timer when no modal loop took it, so opened is settled before it is
    // returned.
    QCoreApplication::processEvents();
    return opened;
  }
  // Sends line one key at a time, then Return, as an operator would type it.
  static void Type(TTerminalForm& form, const QString& line) {
    QTest::keyClicks(&form.View(), line);
    QTest::keyClick(&form.View(), Qt::Key_Return);
  }
  static bool ShowsRow(TTerminalForm& form, int row, const std::string& text) {
    // Waits up to five seconds, processing events, for a row (counted from 0 at the top) to read
    // exactly text.
    return ProcessUntil([&] { return form.View().Screen().RowText(row) == text; }, 5000);
  }
  // Reads the capture file whole on each call. While the file does not exist the stream fails and
  // the result is an empty string.
  std::string Capture() const {
    std::ifstream in(dir / "dorvane2.trm", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::unique_ptr<TMainForm> main;
  TAcquisitionWiring* wiring = nullptr;
};

TEST_F(TerminalTest, OpensOnTheUnitDrawsItsStatusPageAndCapturesTheExchange) {
  OpenLinkOn("sim");
  const bool opened = WithTerminal([&](TTerminalForm& form) {
    EXPECT_EQ(form.windowTitle(), "Terminal Window");
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    // At the top of the main window's working area: below its caption, frame and menu.
    EXPECT_EQ(form.frameGeometry().left(), main->frameGeometry().left());
    // The form's expected top is the main frame's top plus frame height minus client height, where
    // client height is geometry height minus menu height. That adds the caption and border plus
    // the menu bar, which puts the terminal just below the menu.
    const int mainClientHeight = main->geometry().height() - main->menuBar()->height();
    EXPECT_EQ(form.frameGeometry().top(),
              main->frameGeometry().top() + main->frameGeometry().height() - mainClientHeight);
    EXPECT_GE(form.frameGeometry().top(), main->geometry().top() + main->menuBar()->height());
    EXPECT_EQ(form.CaptureButton().text(), "Capture to file");
    EXPECT_TRUE(form.CaptureButton().isChecked());
    EXPECT_TRUE(form.Capturing());
    EXPECT_EQ(form.PortState(), "Port sim");
    // The session is not active at once, so the test waits before typing.
    ASSERT_TRUE(ProcessUntil([&] { return form.Active(); }));

    // The first Return makes the unit print its greeting, whose second line lands on row 2.
    QTest::keyClick(&form.View(), Qt::Key_Return);
    ASSERT_TRUE(ShowsRow(form, 2, "Type help for the commands."));
    Type(form, "status");
    // The status page ends with the prompt on row 17, so that row reading ">" marks the page as
    // fully drawn.
    ASSERT_TRUE(ProcessUntil([&] { return form.View().Screen().RowText(17) == ">"; }, 5000));
    const TVtScreen& screen = form.View().Screen();
    EXPECT_TRUE(screen.RowText(0).starts_with(" Kestrelbridge service console"));
    // Row 0 is a title bar in reverse video. The cells at (2,2) and (3,57) are box-drawing corner
    // and side characters, so the page's line drawing arrives as Unicode.
    EXPECT_TRUE(screen.Cell(0, 40).attributes.reverse);
    EXPECT_EQ(screen.Cell(2, 2).ch, U'\u250c');
    EXPECT_EQ(screen.Cell(3, 57).ch, U'\u2502');
    EXPECT_EQ(screen.RowText(3).substr(0, 10), "  \u2502 Link");
    // Column 21 of row 3 holds the link state in bold, showing the unit sees its link open.
    EXPECT_EQ(screen.Cell(3, 21).ch, U'o') << "the link is open: " << screen.RowText(3);
    EXPECT_TRUE(screen.Cell(3, 21).attributes.bold);
    EXPECT_EQ(screen.CursorRow(), 17);
    EXPECT_EQ(screen.CursorColumn(), 2);

    // The command is echoed on prompt row 17 and its output follows on row 18.
    Type(form, "echo hello dorvane");
    EXPECT_TRUE(ShowsRow(form, 18, "hello dorvane"));
    EXPECT_EQ(screen.RowText(17), "> echo hello dorvane");
  });
  ASSERT_TRUE(opened);
  const std::string capture = Capture();
  EXPECT_NE(capture.find("Type help for the commands."), std::string::npos);
  // The capture keeps escape sequences raw: the echoed command is followed by an attribute reset
  // and a screen clear, which start the status page.
  EXPECT_NE(capture.find("status\r\n\x1b[0m\x1b[2J"), std::string::npos) << "the echo and the page";
  EXPECT_NE(capture.find("echo hello dorvane\r\nhello dorvane\r\n> "), std::string::npos);
  EXPECT_TRUE(wiring->PortManager().LinkOpen()) << "the link goes on after the terminal";
}

// After two openings on one link, only the second one's text is in the capture, so each opening
// truncates the file rather than appending.
TEST_F(TerminalTest, EachOpeningStartsTheCaptureAnew) {
  OpenLinkOn("sim");
  for (const QString word : {"first", "second"}) {
    ASSERT_TRUE(WithTerminal([&](TTerminalForm& form) {
      ASSERT_TRUE(ProcessUntil([&] { return form.Active(); }));
      QTest::keyClick(&form.View(), Qt::Key_Return);
      Type(form, "echo " + word + "-opening");
      EXPECT_TRUE(ProcessUntil([&] {
        for (int row = 0; row < form.View().Screen().Rows(); ++row)
          if (form.View().Screen().RowText(row) == (word + "-opening").toStdString()) return true;
        return false;
      }, 5000));
    }));
  }
  EXPECT_EQ(Capture().find("first-opening"), std::string::npos);
  EXPECT_NE(Capture().find("second-opening"), std::string::npos);
}

// The terminal's action sits only in a menu kept off the menu bar and is reached by its shortcut.
// While Run is engaged both are disabled and no capture file is created.
TEST_F(TerminalTest, TheHiddenMenuIsDisabledWhileAModeIsEngaged) {
  const TMainActions& a = main->Actions();
  TTerminalCommand& command = wiring->TerminalCommand();
  EXPECT_FALSE(main->menuBar()->actions().contains(command.HiddenMenu().menuAction()));
  EXPECT_TRUE(command.HiddenMenu().actions().contains(a.terminal));
  EXPECT_EQ(a.terminal->shortcut(), QKeySequence("Ctrl+Shift+F12"));
  EXPECT_EQ(command.CapturePath().toStdString(), (dir / "dorvane2.trm").string()) << "beside the program, lower case";

  TProfileWindow* window = main->CreateProfileWindow(true);
  ASSERT_TRUE(ProcessUntil([&] { return main->ActiveProfileWindow() == window; }));
  OpenLinkOn("sim");
  a.runButton->trigger();
  ASSERT_TRUE(a.runButton->isChecked());
  EXPECT_FALSE(a.terminal->isEnabled());
  EXPECT_FALSE(command.HiddenMenu().isEnabled());
  main->activateWindow();
  // No modal terminal appears, so the queued timer finds nothing and WithTerminal returns false.
  EXPECT_FALSE(WithTerminal([](TTerminalForm&) {})) << "Ctrl+Shift+F12 with Run engaged does nothing";
  EXPECT_FALSE(std::filesystem::exists(dir / "dorvane2.trm"));
  a.runButton->trigger();
  EXPECT_TRUE(a.terminal->isEnabled());
  EXPECT_TRUE(command.HiddenMenu().isEnabled());
}

TEST_F(TerminalTest, ACaptureThatCannotBeCreatedIsToldAndTheTerminalStillWorks) {
  // A directory at the capture path makes opening the file for writing fail, while the terminal
  // itself must still open.
  std::filesystem::create_directories(dir / "dorvane2.trm");
  OpenLinkOn("sim");
  ASSERT_TRUE(WithTerminal([&](TTerminalForm& form) {
    ASSERT_EQ(dialogs().told.size(), 1);
    EXPECT_TRUE(dialogs().told.front().contains("dorvane2.trm")) << dialogs().told.front().toStdString();
    EXPECT_FALSE(form.Capturing());
    EXPECT_FALSE(form.CaptureButton().isChecked());
    ASSERT_TRUE(ProcessUntil([&] { return form.Active(); }));
    QTest::keyClick(&form.View(), Qt::Key_Return);
    EXPECT_TRUE(ShowsRow(form, 2, "Type help for the commands."));
    form.CaptureButton().click();  // pressing it tries again, and fails again
    // Each failed attempt is told again, giving two messages after one retry.
    EXPECT_EQ(dialogs().told.size(), 2);
    EXPECT_FALSE(form.CaptureButton().isChecked());
  }));
}

// On Linux /dev/full opens but fails every write for lack of space, so the capture fails after it
// has started.
TEST_F(TerminalTest, ACaptureThatFailsMidwayIsToldOnceAndTheTerminalGoesOn) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  OpenLinkOn("sim");
  // Built directly, not through the shortcut, so the capture path can be chosen.
  TTerminalForm form(wiring->Session(), "/dev/full", main.get());
  form.show();
  form.activateWindow();
  // The unit's requests may reach the full disk before the console opens: the failure is told either way.
  ASSERT_TRUE(ProcessUntil([&] { return form.Active(); }));
  QTest::keyClick(&form.View(), Qt::Key_Return);
  ASSERT_TRUE(ShowsRow(form, 2, "Type help for the commands."));
  ASSERT_TRUE(ProcessUntil([&] { return !dialogs().told.isEmpty(); }));
  EXPECT_TRUE(dialogs().told.front().contains("/dev/full")) << dialogs().told.front().toStdString();
  EXPECT_FALSE(form.Capturing());
  EXPECT_FALSE(form.CaptureButton().isChecked());
  Type(form, "echo still here");
  EXPECT_TRUE(ShowsRow(form, 4, "still here"));
  // Output after the failure adds no message; capturing stopped at the first failed write.
  EXPECT_EQ(dialogs().told.size(), 1);
}

TEST_F(TerminalTest, ReleasingTheButtonStopsTheCaptureAndPressingItStartsAnew) {
  OpenLinkOn("sim");
  ASSERT_TRUE(WithTerminal([&](TTerminalForm& form) {
    ASSERT_TRUE(ProcessUntil([&] { return form.Active(); }));
    QTest::keyClick(&form.View(), Qt::Key_Return);
    ASSERT_TRUE(ShowsRow(form, 3, ">"));
    // Releasing stops writing; what was captured before stays in the file.
    form.CaptureButton().click();
    EXPECT_FALSE(form.Capturing());
    Type(form, "echo unrecorded");
    ASSERT_TRUE(ShowsRow(form, 4, "unrecorded"));
    EXPECT_NE(Capture().find("Type help"), std::string::npos);
    EXPECT_EQ(Capture().find("unrecorded"), std::string::npos);
    form.CaptureButton().click();
    EXPECT_TRUE(form.Capturing());
    EXPECT_EQ(Capture(), "") << "an earlier capture is lost";
    Type(form, "echo recorded");
    ASSERT_TRUE(ShowsRow(form, 6, "recorded"));
  }));
  // Only the exchange after the second press remains: the echoed command, its output and the next
  // prompt, lines ending in CR LF.
  EXPECT_EQ(Capture(), "echo recorded\r\nrecorded\r\n> ");
}

// The test plays the unit on a pseudo-terminal: binary trace data, then the line goes away.
TEST_F(TerminalTest, BinaryTracesAndAVanishingPortLeaveTheTerminalUsable) {
  // The test holds the master side. O_NONBLOCK lets readUnit poll without stalling the event loop.
  // grantpt and unlockpt must succeed before the slave named by ptsname can be opened.
  const int unit = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(unit, 0);
  ASSERT_EQ(grantpt(unit), 0);
  ASSERT_EQ(unlockpt(unit), 0);
  OpenLinkOn(ptsname(unit));
  ASSERT_TRUE(wiring->PortManager().LinkOpen());
  std::string fromTerminal;
  auto readUnit = [&] {
    char bytes[256];
    // With nothing waiting, the non-blocking read returns -1, so only positive counts are
    // appended.
    const ssize_t count = read(unit, bytes, sizeof bytes);
    if (count > 0) fromTerminal.append(bytes, static_cast<std::size_t>(count));
  };
  ASSERT_TRUE(WithTerminal([&](TTerminalForm& form) {
    ASSERT_TRUE(ProcessUntil([&] { return form.Active(); }));
    std::string trace = "ready";
    // There are 1024 bytes. Because 37 is odd, i*37+11 modulo 256 passes through every byte value
    // four times, control and escape bytes included; i=0 gives 11 and i=1 gives 48.
    for (int i = 0; i < 1024; ++i) trace += static_cast<char>((i * 37 + 11) & 0xFF);
    // Two control bytes follow, then sequences that reset attributes, select the ASCII set, clear
    // the screen and home the cursor, so "after the trace" must land on row 0.
    trace += "finish\x18\x0f\x1b[0m\x1b(B\x1b[2J\x1b[Hafter the trace";
    ASSERT_EQ(write(unit, trace.data(), trace.size()), static_cast<ssize_t>(trace.size()));
    EXPECT_TRUE(ShowsRow(form, 0, "after the trace"));
    QTest::keyClicks(&form.View(), "ok");
    // Keys typed in the view go out to the unit, and the master reads them back from the line.
    EXPECT_TRUE(ProcessUntil([&] {
      readUnit();
      return fromTerminal.ends_with("ok");
    }));

    close(unit);  // the unit's line goes away
    // Closing the master hangs up the slave, and the port manager must notice and close the link
    // by itself.
    EXPECT_TRUE(ProcessUntil([&] { return !wiring->PortManager().LinkOpen(); }));
    EXPECT_TRUE(form.PortState().startsWith("Port lost")) << form.PortState().toStdString();
    // A key pressed with the port gone is not sent and changes the status text; the screen keeps
    // what it showed.
    QTest::keyClicks(&form.View(), "x");
    EXPECT_EQ(form.PortState(), "Port closed: nothing is sent");
    EXPECT_EQ(form.View().Screen().RowText(0), "after the trace");
  }));
  EXPECT_FALSE(dialogs().told.isEmpty()) << "the lost port is told through the facade";
  const std::string capture = Capture();
  // The sum is 5 for "ready", 1024 trace bytes, 6 for "finish", 16 for the control bytes and
  // escape sequences and 15 for "after the trace". Typed keys go out and are not captured.
  EXPECT_EQ(capture.size(), 5u + 1024 + 6 + 16 + 15) << "every byte received, binary included";
  EXPECT_TRUE(capture.starts_with("ready"));
}

}  // namespace
}  // namespace dorvane::test
