// The simulated unit's service console as a VT100 terminal shows it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "acquisition/link/packet_matcher.h"
#include "acquisition/terminal/vt_parser.h"
#include "simulator/simulated_unit.h"
#include "simulator/unit_device.h"

namespace dorvane {
namespace {

// A view of the string's own bytes, not a copy; it is valid only while `text` lives, which is
// enough for an immediate Receive or Feed.
std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Joins the chunks TakeOutput hands back into one string.
std::string Output(TSimulatedUnit& unit) {
  std::string text;
  for (const auto& read : unit.TakeOutput()) text.append(read.begin(), read.end());
  return text;
}

// A unit on a VT100 screen: what it answers is drawn at once.
class ConsoleTest : public ::testing::Test {
 protected:
  // Receive and Advance use the same time, so any answer due by `atMs` is produced before the
  // parser draws it onto the screen.
  void Type(std::string_view text, std::int64_t atMs = 1000) {
    unit.Receive(Bytes(text), atMs);
    unit.Advance(atMs);
    parser.Feed(Output(unit));
  }
  std::string Row(int row) const { return screen.RowText(row); }
  // `count` cells of a row from `column`, as UTF-8.
  std::string Text(int row, int column, int count) const {
    std::string text;
    for (int c = column; c < column + count; ++c) {
      const char32_t ch = screen.Cell(row, c).ch;
      // ASCII cells are copied as one byte each. The vertical box line is the only other character
      // kept; anything else becomes "?".
      if (ch < 0x80) text += static_cast<char>(ch);
      else text += ch == U'\u2502' ? "\u2502" : "?";
    }
    return text;
  }

  // `parser` holds `screen` from its construction, so `screen` must stay declared before it;
  // members are built in declaration order.
  TSimulatedUnit unit;
  TVtScreen screen;
  TVtParser parser{screen};
};

TEST_F(ConsoleTest, EnterOpensTheConsoleWithItsBannerAndPrompt) {
  Type("\r");
  EXPECT_TRUE(unit.ConsoleOpen());
  EXPECT_EQ(Row(1), "Kestrelbridge service console, firmware 1.0");
  EXPECT_EQ(Row(2), "Type help for the commands.");
  EXPECT_EQ(Row(3), ">");
  // Column 2 is just after "> ", where the next typed character goes.
  EXPECT_EQ(screen.CursorColumn(), 2);
}

TEST_F(ConsoleTest, StatusPageIsDrawnInPlaceWithTheUnitsState) {
  // Opening the link first makes the page show "Link open"; the greeting that answers it is
  // discarded by the Output call below.
  unit.Receive(Bytes("wait"), 0);  // the PC opened the link
  Output(unit);
  Type("\r");
  // At 83,000 ms the link has been open 83 s, so the page shows 00:01:23. The antenna reading of
  // 83.00 m is checked below.
  Type("status\r", 83'000);
  EXPECT_TRUE(Row(0).starts_with(" Kestrelbridge service console")) << Row(0);
  EXPECT_TRUE(Row(0).ends_with("firmware 1.0")) << Row(0);
  EXPECT_TRUE(screen.Cell(0, 0).attributes.reverse);
  EXPECT_EQ(Row(1), "");
  // Two spaces, a corner, 54 horizontal lines and a corner: the box spans columns 2 to 57, which
  // matches the side checks below.
  EXPECT_EQ(Row(2), "  \u250c" + [] {
    std::string line;
    for (int i = 0; i < 54; ++i) line += "\u2500";
    return line;
  }() + "\u2510");
  // Labels at column 5 and values at column 22 of the screen, inside the box.
  EXPECT_EQ(Text(3, 2, 1), "\u2502");
  EXPECT_EQ(Text(3, 57, 1), "\u2502");
  EXPECT_EQ(Text(3, 4, 21), "Link             open");
  EXPECT_EQ(Text(4, 4, 27), "Gain table       not loaded");
  EXPECT_EQ(Text(8, 4, 18), "Traces shot      0");
  EXPECT_EQ(Text(9, 4, 24), "Antenna at       83.00 m");
  EXPECT_EQ(Text(11, 4, 25), "Link open for    00:01:23");
  // Cell 21, counting from zero, is the first letter of "open": label column 4 plus its 17-cell
  // width.
  EXPECT_TRUE(screen.Cell(3, 21).attributes.bold) << "values stand out";
  EXPECT_FALSE(screen.Cell(3, 4).attributes.bold);
  EXPECT_EQ(Row(12).substr(0, 5), "  \u2514");
  EXPECT_EQ(Row(14), "    Type help for the commands.");
  EXPECT_EQ(Row(17), ">");
  EXPECT_EQ(screen.CursorRow(), 17);
  EXPECT_EQ(screen.CursorColumn(), 2);
}

TEST_F(ConsoleTest, EchoHelpAndUnknownCommandsAnswerBelowTheTypedLine) {
  Type("\r");
  Type("echo  Survey line 7 \r");
  EXPECT_EQ(Row(3), "> echo  Survey line 7");
  EXPECT_EQ(Row(4), "Survey line 7");
  EXPECT_EQ(Row(5), ">");
  // Upper-case HELP is accepted, so command words are matched without regard to case.
  Type("HELP\r");
  EXPECT_EQ(Row(6), "Commands:");
  EXPECT_EQ(Row(7), "  help        this list");
  EXPECT_EQ(Row(8), "  status      the unit's status page");
  Type("fly\r");
  EXPECT_EQ(Row(13), "Unknown command: fly. Type help for the commands.");
}

struct TEditCase {
  const char* typed;
  const char* line;  // what the prompt's line shows afterwards
};

class LineEditing : public ConsoleTest, public ::testing::WithParamInterface<TEditCase> {};

TEST_P(LineEditing, ShowsTheEditedLine) {
  Type("\r");
  Type(GetParam().typed);
  EXPECT_EQ(Row(3), GetParam().line);
}

// Backspace on an empty line does nothing. The cursor keys and function keys (ESC [ D, ESC O P)
// are swallowed and do not move the insertion point. Ctrl-U (0x15) clears the line. Bytes 0x80,
// 0x01 and tab are dropped.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditing,
    ::testing::Values(TEditCase{"abc\b\bx", "> ax"}, TEditCase{"abc\x7f", "> ab"}, TEditCase{"\b\b", ">"},
                      TEditCase{"ab\x1b[Dc", "> abc"}, TEditCase{"ab\x1bOPc", "> abc"},
                      TEditCase{"ab\x15z", "> z"}, TEditCase{"a\x80\x01\tb", "> ab"}));

TEST_F(ConsoleTest, CarriageReturnAndLineFeedTogetherRunTheCommandOnce) {
  Type("\r");
  // CR followed by LF ends the line once: one prompt on row 5 and row 6 left blank. A lone LF also
  // runs the command.
  Type("echo x\r\n");
  EXPECT_EQ(Row(4), "x");
  EXPECT_EQ(Row(5), ">");
  EXPECT_EQ(Row(6), "");
  Type("echo y\n");
  EXPECT_EQ(Row(6), "y");
}

TEST_F(ConsoleTest, ControlCDropsTheLine) {
  Type("\r");
  Type("echo lost\x03");
  // Ctrl-C echoes ^C and opens a fresh prompt without running the line. An Enter on the empty
  // prompt then only prints another prompt.
  EXPECT_EQ(Row(3), "> echo lost^C");
  EXPECT_EQ(Row(4), ">");
  Type("\r");
  EXPECT_EQ(Row(5), ">");
}

TEST_F(ConsoleTest, AnOverlongLineRingsInsteadOfGrowing) {
  Type("\r");
  // Each of the five characters past the limit rings one bell instead of being added.
  Type(std::string(TServiceConsole::kLineLimit + 5, 'a'));
  EXPECT_EQ(parser.Bells(), 5);
}

TEST(ServiceConsole, AcquisitionWaitsWhileTheConsoleIsOpenAndGoesOnAfterExit) {
  TSimulatedUnit unit;
  unit.Receive(Bytes("wait"), 0);
  unit.Advance(100);
  EXPECT_NE(Output(unit).find("request"), std::string::npos);
  unit.Receive(Bytes("\r"), 200);
  // About 50 s of simulated time in 250 ms steps, far longer than the 500 ms request period seen
  // in simulated_unit_test, yet no request may appear.
  for (std::int64_t t = 200; t < 50'000; t += 250) unit.Advance(t);
  EXPECT_EQ(Output(unit).find("request"), std::string::npos) << "no request interrupts the service work";
  unit.Receive(Bytes("exit\r"), 50'000);
  EXPECT_FALSE(unit.ConsoleOpen());
  unit.Advance(51'000);
  const std::string after = Output(unit);
  EXPECT_NE(after.find("Service console closed."), std::string::npos);
  EXPECT_NE(after.find("request"), std::string::npos);
}

TEST(ServiceConsole, ClosesItselfAfterAnIdleMinute) {
  TSimulatedUnit unit;
  unit.Receive(Bytes("wait\r"), 0);
  EXPECT_TRUE(unit.ConsoleOpen());
  unit.Receive(Bytes("e"), 10'000);
  // A keystroke restarts the idle timer, and NextEventMs reports when the console will close.
  EXPECT_EQ(unit.NextEventMs(), 10'000 + TSimulatedUnit::kConsoleIdleMs);
  unit.Advance(10'000 + TSimulatedUnit::kConsoleIdleMs - 1);
  EXPECT_TRUE(unit.ConsoleOpen());
  unit.Advance(10'000 + TSimulatedUnit::kConsoleIdleMs);
  EXPECT_FALSE(unit.ConsoleOpen());
  EXPECT_NE(Output(unit).find("closed after a minute"), std::string::npos);
}

TEST(ServiceConsole, LinkCommandsAfterExitInTheSameReadAreObeyed) {
  TSimulatedUnit unit;
  // One read opens the console ("\r"), closes it ("exit\r") and then carries "wait", which must
  // still reach the link handling.
  unit.Receive(Bytes("\rexit\rwait"), 0);
  EXPECT_FALSE(unit.ConsoleOpen());
  EXPECT_NE(Output(unit).find("Kestrelbridge V1.0"), std::string::npos) << "the greeting answers wait";
}

// The PC's link reads the same line: nothing the console says may look like a message of the unit.
TEST(ServiceConsole, ItsTextsNeverSpellALinkMessage) {
  TUnitStatus loaded;
  loaded.greeted = true;
  loaded.gainEntries = 509;
  loaded.maskPositions = 509;
  loaded.wheelMetres = 0.05;
  // Both the empty status page and one with loaded tables are checked, besides what a whole
  // console session prints.
  std::string all = TServiceConsole::HelpText() + TServiceConsole::StatusPage({}) + TServiceConsole::StatusPage(loaded);
  TSimulatedUnit unit;
  unit.Receive(Bytes("\rhelp\rstatus\recho hi\rnone\rclear\rexit\r\r"), 0);
  unit.Advance(TSimulatedUnit::kConsoleIdleMs + 10);
  all += Output(unit);
  TPacketMatcher matcher;
  // The matcher must find no packet in the text and must not be left inside one that was begun.
  EXPECT_TRUE(matcher.Feed(Bytes(all), 0).empty());
  EXPECT_FALSE(matcher.PacketOpen());
}

TEST(ServiceConsole, AnswersOverAPseudoTerminal) {
  TUnitDevice device = TUnitDevice::CreatePty();
  const int fd = ::open(device.Path().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0);
  termios raw{};
  ASSERT_EQ(::tcgetattr(fd, &raw), 0);
  ::cfmakeraw(&raw);
  ::tcsetattr(fd, TCSANOW, &raw);
  TSimulatedUnit unit;
  // "\r" opens the console and "status\r" asks for the page: 8 bytes.
  ASSERT_EQ(::write(fd, "\rstatus\r", 8), 8);
  std::string seen;
  int rounds = 0;
  device.Serve(unit, [&] {
    char buffer[4096];
    pollfd p{fd, POLLIN, 0};
    while (::poll(&p, 1, 0) > 0) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      seen.append(buffer, static_cast<std::size_t>(n));
    }
    // "\x1b[18;1H" puts the cursor at row 18, column 1 (counted from 1). That is row 17 counted
    // from zero, where the page's prompt goes, so its arrival means the page is complete. After
    // 200 rounds the loop gives up.
    return seen.find("\x1b[18;1H") != std::string::npos || ++rounds > 200;
  }, 10);
  ::close(fd);
  TVtScreen screen;
  TVtParser parser(screen);
  parser.Feed(seen);
  EXPECT_TRUE(screen.RowText(0).starts_with(" Kestrelbridge service console")) << seen;
  // No "wait" was ever sent, so the link line reports that the unit is still waiting for the PC.
  EXPECT_NE(screen.RowText(3).find("waiting for the PC"), std::string::npos);
}

}  // namespace
}  // namespace dorvane
