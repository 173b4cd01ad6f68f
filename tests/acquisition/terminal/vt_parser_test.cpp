/*
 * Feeds byte strings into TVtParser and checks the TVtScreen it draws on. Each table case must
 * give the same rows and cursor whether fed whole or one byte at a time, which proves the parser
 * keeps partial sequences between Feed calls. Further tests cover renditions, modes, tab stops,
 * the revision counter, answers sent back to the unit, bells, and EncodeKey, whose output depends
 * on the screen's cursor-key and new-line modes.
 */
#include "acquisition/terminal/vt_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acquisition/terminal/vt_keyboard.h"

namespace dorvane {
namespace {

// A small screen keeps the expected pictures short.
constexpr int kRows = 4;
// A 4 × 10 screen, small enough that wrapping, scrolling and clipping show up in short inputs.
constexpr int kColumns = 10;

struct TScreenCase {
  const char* name;
  std::string input;
  // Rows are compared as text with trailing blanks removed, so "" stands for a blank row, and
  // leading blanks show the column.
  std::vector<std::string> rows;  // every row, trailing blanks removed
  int cursorRow;
  int cursorColumn;
};

std::vector<std::string> RowsOf(const TVtScreen& screen) {
  std::vector<std::string> rows;
  for (int r = 0; r < screen.Rows(); ++r) rows.push_back(screen.RowText(r));
  return rows;
}

// Cursor rows and columns here are 0-based while the sequences count from 1, so ESC[2;3H lands at
// row 1, column 2, and the X then moves the cursor to column 3. Tab stops fall every 8 columns.
// After the tenth character the cursor waits at the last column, so the CR LF that follows starts
// the next row without a blank line. A huge parameter saturates and is clipped to the last row.
// Every byte above 127, 0x9b included, is dropped, so "2J" prints as text.
const TScreenCase kScreenCases[] = {
    {"plain text", "abc", {"abc", "", "", ""}, 0, 3},
    {"CR LF", "ab\r\ncd", {"ab", "cd", "", ""}, 1, 2},
    {"LF keeps the column", "ab\ncd", {"ab", "  cd", "", ""}, 1, 4},
    {"backspace overwrites", "abc\bX", {"abX", "", "", ""}, 0, 3},
    {"backspace stops at the margin", "\b\bX", {"X", "", "", ""}, 0, 1},
    {"tab to the next stop", "a\tb", {"a       b", "", "", ""}, 0, 9},
    {"tab stops at the last column", "\t\t\tx", {"         x", "", "", ""}, 0, 9},
    {"cursor position", "\x1b[2;3HX", {"", "  X", "", ""}, 1, 3},
    {"cursor position f and defaults", "abc\x1b[fX", {"Xbc", "", "", ""}, 0, 1},
    {"cursor position clipped to the screen", "\x1b[99;99HX", {"", "", "", "         X"}, 3, 9},
    {"cursor up down forward back", "\x1b[3;5H\x1b[2A\x1b[3C\x1b[B\x1b[2DX", {"", "     X", "", ""}, 1, 6},
    {"zero counts move by one", "\x1b[3;3H\x1b[0AX", {"", "  X", "", ""}, 1, 3},
    {"next and previous line", "ab\x1b[2Ec\x1b[Fd", {"ab", "d", "c", ""}, 1, 1},
    {"column and row absolute", "\x1b[5GX\x1b[3dY", {"    X", "", "     Y", ""}, 2, 6},
    {"erase to end of line", "abcdef\x1b[1;3H\x1b[K", {"ab", "", "", ""}, 0, 2},
    {"erase to start of line", "abcdef\x1b[1;3H\x1b[1K", {"   def", "", "", ""}, 0, 2},
    {"erase line", "abcdef\x1b[2K", {"", "", "", ""}, 0, 6},
    {"erase below", "aaa\r\nbbb\r\nccc\x1b[2;2H\x1b[J", {"aaa", "b", "", ""}, 1, 1},
    {"erase above", "aaa\r\nbbb\r\nccc\x1b[2;2H\x1b[1J", {"", "  b", "ccc", ""}, 1, 1},
    {"erase display keeps the cursor", "aaa\r\nbbb\x1b[2J", {"", "", "", ""}, 1, 3},
    {"wrap at the right margin", "0123456789ab", {"0123456789", "ab", "", ""}, 1, 2},
    {"the last column waits for the next character", "0123456789\r\n", {"0123456789", "", "", ""}, 1, 0},
    {"autowrap off overwrites the last column", "\x1b[?7l0123456789ab", {"012345678b", "", "", ""}, 0, 9},
    {"scroll at the bottom", "1\r\n2\r\n3\r\n4\r\n5", {"2", "3", "4", "5"}, 3, 1},
    {"wrap scrolls too", "\x1b[4;1H0123456789x", {"", "", "0123456789", "x"}, 3, 1},
    {"scroll region", "1\r\n2\r\n3\r\n4\x1b[2;3r\x1b[3;1H\nX", {"1", "3", "X", "4"}, 2, 1},
    {"region sends the cursor home", "abc\x1b[2;3rX", {"Xbc", "", "", ""}, 0, 1},
    {"reverse index scrolls down at the top", "1\r\n2\x1b[H\x1bMX", {"X", "1", "2", ""}, 0, 1},
    {"index and next line", "ab\x1b" "Dc\x1b" "Ed", {"ab", "  c", "d", ""}, 2, 1},
    {"insert and delete lines", "1\r\n2\r\n3\x1b[2;1H\x1b[L", {"1", "", "2", "3"}, 1, 0},
    {"delete lines", "1\r\n2\r\n3\x1b[1;1H\x1b[2M", {"3", "", "", ""}, 0, 0},
    {"insert blanks", "abcd\x1b[1;2H\x1b[2@", {"a  bcd", "", "", ""}, 0, 1},
    {"delete characters", "abcdef\x1b[1;2H\x1b[2P", {"adef", "", "", ""}, 0, 1},
    {"save and restore the cursor", "\x1b[2;4H\x1b" "7\x1b[HA\x1b" "8B", {"A", "   B", "", ""}, 1, 4},
    {"origin mode counts from the top margin", "\x1b[2;4r\x1b[?6h\x1b[1;1HX\x1b[9;1HY", {"", "X", "", "Y"}, 3, 1},
    {"alignment pattern", "\x1b#8", {"EEEEEEEEEE", "EEEEEEEEEE", "EEEEEEEEEE", "EEEEEEEEEE"}, 0, 0},
    {"line drawing set", "\x1b(0lqk\x1b(Bq", {"\u250c\u2500\u2510q", "", "", ""}, 0, 4},
    {"shift out to G1", "\x1b)0\x0eq\x0fq", {"\u2500q", "", "", ""}, 0, 2},
    {"reset", "abc\x1b[2;2r\x1b" "c", {"", "", "", ""}, 0, 0},
    // Bad input: nothing of it reaches the screen, and what follows is shown as it should be.
    {"unknown CSI swallowed whole", "a\x1b[12;34zb", {"ab", "", "", ""}, 0, 2},
    {"unknown private CSI swallowed", "a\x1b[>5;6tb", {"ab", "", "", ""}, 0, 2},
    {"unknown escape swallowed", "a\x1bQb", {"ab", "", "", ""}, 0, 2},
    {"colours ignored", "\x1b[31;42ma", {"a", "", "", ""}, 0, 1},
    {"sequence cut by a new escape", "a\x1b[12\x1b[2;2Hb", {"a", " b", "", ""}, 1, 2},
    {"sequence cancelled by CAN", "a\x1b[12\x18" "b", {"ab", "", "", ""}, 0, 2},
    {"controls act inside a sequence", "ab\x1b[\r2Cc", {"abc", "", "", ""}, 0, 3},
    {"string sequences swallowed to ST", "a\x1b]0;title\x07" "b\x1bPq#1\x1b\\c", {"abc", "", "", ""}, 0, 3},
    {"colon parameters ignored", "a\x1b[38:5:1mb", {"ab", "", "", ""}, 0, 2},
    {"huge parameters saturate", "\x1b[99999999999999999999;5HX", {"", "", "", "    X"}, 3, 5},
    {"many parameters", "\x1b[1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1mX", {"X", "", "", ""}, 0, 1},
    {"bytes above 127 not shown", "a\x80\xff\x9b" "2Jb", {"a2Jb", "", "", ""}, 0, 4},
    {"NUL and DEL not shown", std::string("a\0\x7f" "b", 4), {"ab", "", "", ""}, 0, 2},
    {"unterminated sequence at the end", "ab\x1b[3", {"ab", "", "", ""}, 0, 2},
};

class ScreenCases : public ::testing::TestWithParam<TScreenCase> {};

TEST_P(ScreenCases, DrawsTheScreen) {
  const TScreenCase& c = GetParam();
  TVtScreen screen(kRows, kColumns);
  TVtParser parser(screen);
  parser.Feed(c.input);
  EXPECT_EQ(RowsOf(screen), c.rows);
  EXPECT_EQ(screen.CursorRow(), c.cursorRow);
  EXPECT_EQ(screen.CursorColumn(), c.cursorColumn);
}

// Splitting the input into single-byte feeds must not change the outcome of any case.
TEST_P(ScreenCases, GivesTheSameScreenWhenTheBytesArriveOneByOne) {
  const TScreenCase& c = GetParam();
  TVtScreen screen(kRows, kColumns);
  TVtParser parser(screen);
  for (char ch : c.input) parser.Feed(std::string_view(&ch, 1));
  EXPECT_EQ(RowsOf(screen), c.rows);
  EXPECT_EQ(screen.CursorColumn(), c.cursorColumn);
}

// Builds a readable name for each case, since parameter names in gtest may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, ScreenCases, ::testing::ValuesIn(kScreenCases),
                         [](const auto& info) {
                           std::string name;
                           for (char ch : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// TVtAttributes fields follow the order set by SGR 1, 4, 5 and 7; the last of them is reverse.
struct TAttributeCase {
  const char* input;
  TVtAttributes expected;
};

class AttributeCases : public ::testing::TestWithParam<TAttributeCase> {};

// The first cell must carry the rendition, and the second, written after the reset, must carry
// none. Colour codes change neither.
TEST_P(AttributeCases, MarksTheCell) {
  TVtScreen screen(kRows, kColumns);
  TVtParser parser(screen);
  parser.Feed(GetParam().input);
  EXPECT_EQ(screen.Cell(0, 0).attributes, GetParam().expected);
  EXPECT_EQ(screen.Cell(0, 1).attributes, TVtAttributes{}) << "the attributes end where the text says";
}

INSTANTIATE_TEST_SUITE_P(
    Renditions, AttributeCases,
    ::testing::Values(TAttributeCase{"\x1b[1mA\x1b[0mB", {true, false, false, false}},
                      TAttributeCase{"\x1b[4mA\x1b[mB", {false, true, false, false}},
                      TAttributeCase{"\x1b[5mA\x1b[25mB", {false, false, true, false}},
                      TAttributeCase{"\x1b[7mA\x1b[27mB", {false, false, false, true}},
                      TAttributeCase{"\x1b[1;4;7mA\x1b[22;24;27mB", {true, true, false, true}},
                      TAttributeCase{"\x1b[1;31mA\x1b[0;32mB", {true, false, false, false}}));

// Erasing strips the attributes from the cells, but the current reverse rendition stays for text
// written later.
TEST(VtScreen, ErasedCellsLoseTheirAttributes) {
  TVtScreen screen(kRows, kColumns);
  TVtParser parser(screen);
  parser.Feed("\x1b[7mabc\x1b[1;1H\x1b[K");
  EXPECT_EQ(screen.Cell(0, 0).attributes, TVtAttributes{});
  EXPECT_TRUE(screen.Attributes().reverse) << "the current rendition stays for new text";
}

// ?25 controls cursor visibility, ?1 cursor-key application mode, and 20 new-line mode. In
// new-line mode a line feed also returns the carriage, so "cd" starts at column 0.
TEST(VtScreen, ModesFollowTheSequences) {
  TVtScreen screen(kRows, kColumns);
  TVtParser parser(screen);
  parser.Feed("\x1b[?25l\x1b[?1h\x1b[20h");
  EXPECT_FALSE(screen.cursorVisible);
  EXPECT_TRUE(screen.cursorKeysApplication);
  EXPECT_TRUE(screen.newLineMode);
  parser.Feed("ab\ncd");
  EXPECT_EQ(screen.RowText(1), "cd") << "line feed returns the carriage in new-line mode";
  parser.Feed("\x1b[?25h\x1b[?1l\x1b[20l");
  EXPECT_TRUE(screen.cursorVisible);
  EXPECT_FALSE(screen.cursorKeysApplication);
  EXPECT_FALSE(screen.newLineMode);
}

// ESC[3g clears every stop, and ESC H then sets one at column 3, so a tab from column 0 goes
// there. ESC[g clears that stop again, so the next tab from column 0 goes to the last column.
TEST(VtScreen, TabStopsCanBeSetAndCleared) {
  TVtScreen screen(kRows, kColumns);
  TVtParser parser(screen);
  parser.Feed("\x1b[3g\x1b[1;4H\x1bH\r\tX");
  EXPECT_EQ(screen.RowText(0), "   X");
  parser.Feed("\x1b[1;4H\x1b[g\r\tY");
  EXPECT_EQ(screen.RowText(0), "   X     Y");
  EXPECT_EQ(screen.CursorColumn(), 9) << "no stop left: the tab goes to the last column";
}

// An unknown sequence and a high byte leave the screen as it was, so Revision must not move;
// printed text must raise it.
TEST(VtScreen, RevisionGrowsOnlyWithChanges) {
  TVtScreen screen(kRows, kColumns);
  TVtParser parser(screen);
  const auto before = screen.Revision();
  parser.Feed("\x1b[12z\x80");
  EXPECT_EQ(screen.Revision(), before);
  parser.Feed("a");
  EXPECT_GT(screen.Revision(), before);
}

struct TAnswerCase {
  const char* input;
  std::string answer;
};

class AnswerCases : public ::testing::TestWithParam<TAnswerCase> {};

// TakeAnswers hands over the queued replies and empties the queue. ENQ (0x05) answers with the
// string given to the constructor, and the position report counts from 1.
TEST_P(AnswerCases, AnswersTheUnit) {
  TVtScreen screen(kRows, kColumns);
  TVtParser parser(screen, "GPR-PC");
  parser.Feed(GetParam().input);
  EXPECT_EQ(parser.TakeAnswers(), GetParam().answer);
  EXPECT_EQ(parser.TakeAnswers(), "");
}

INSTANTIATE_TEST_SUITE_P(Reports, AnswerCases,
                         ::testing::Values(TAnswerCase{"\x1b[c", "\x1b[?1;2c"}, TAnswerCase{"\x1b[0c", "\x1b[?1;2c"},
                                           TAnswerCase{"\x1bZ", "\x1b[?1;2c"}, TAnswerCase{"\x1b[5n", "\x1b[0n"},
                                           TAnswerCase{"\x1b[3;7H\x1b[6n", "\x1b[3;7R"},
                                           TAnswerCase{"\x05", "GPR-PC"}, TAnswerCase{"\x1b[>c", ""},
                                           TAnswerCase{"\x1b[99n", ""}));

// BEL is counted and never drawn.
TEST(VtParser, BellsAreCounted) {
  TVtScreen screen(kRows, kColumns);
  TVtParser parser(screen);
  parser.Feed("a\x07\x07");
  EXPECT_EQ(parser.Bells(), 2);
  EXPECT_EQ(screen.RowText(0), "a");
}

struct TKeyCase {
  TVtKey key;
  bool application;
  bool newLine;
  std::string bytes;
};

class KeyCases : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(KeyCases, SendsTheVt100Codes) {
  // A default screen suffices, since only its two mode flags affect the encoding.
  TVtScreen screen;
  screen.cursorKeysApplication = GetParam().application;
  screen.newLineMode = GetParam().newLine;
  EXPECT_EQ(EncodeKey(GetParam().key, screen), GetParam().bytes);
}

// Cursor keys send CSI sequences normally and ESC O sequences in application mode, while PF keys
// always send ESC O. Return adds LF only in new-line mode.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCases,
    ::testing::Values(TKeyCase{TVtKey::Up, false, false, "\x1b[A"}, TKeyCase{TVtKey::Down, false, false, "\x1b[B"},
                      TKeyCase{TVtKey::Right, false, false, "\x1b[C"}, TKeyCase{TVtKey::Left, false, false, "\x1b[D"},
                      TKeyCase{TVtKey::Up, true, false, "\x1bOA"}, TKeyCase{TVtKey::Left, true, false, "\x1bOD"},
                      TKeyCase{TVtKey::Pf1, false, false, "\x1bOP"}, TKeyCase{TVtKey::Pf4, true, false, "\x1bOS"},
                      TKeyCase{TVtKey::Return, false, false, "\r"}, TKeyCase{TVtKey::Return, false, true, "\r\n"},
                      TKeyCase{TVtKey::Backspace, false, false, "\b"}, TKeyCase{TVtKey::Delete, false, false, "\x7f"},
                      TKeyCase{TVtKey::Tab, false, false, "\t"}, TKeyCase{TVtKey::Escape, false, false, "\x1b"}));

}  // namespace
}  // namespace dorvane
