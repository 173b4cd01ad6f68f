// TVtScreen: the character screen of the service terminal: a fixed grid of cells with attributes, the
// cursor, the scrolling region, tab stops and the modes a VT100 keeps. No scroll-back: lines scrolled off
// the top are gone.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace dorvane {

struct TVtAttributes {
  bool bold = false;
  bool underline = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const TVtAttributes&) const = default;
};

struct TVtCell {
  char32_t ch = U' ';
  TVtAttributes attributes;
};

class TVtScreen {
 public:
  static constexpr int kRows = 24;
  static constexpr int kColumns = 80;

  TVtScreen(int rows = kRows, int columns = kColumns);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  const TVtCell& Cell(int row, int column) const;
  // The row's characters (UTF-8) with trailing blanks removed.
  std::string RowText(int row) const;
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  // Grows with every change, so a view redraws only when something changed.
  std::uint64_t Revision() const { return revision_; }

  // Writing and the C0 controls.
  void Put(char32_t ch);
  void CarriageReturn();
  void LineFeed();  // also the new-line mode's carriage return
  void Index();     // down one line, scrolling at the bottom margin
  void ReverseIndex();
  void Backspace();
  void Tab();
  void SetTabStop();
  void ClearTabStop(bool all);

  // Cursor: rows and columns from 0; in origin mode rows count from the top margin.
  void MoveTo(int row, int column);
  void MoveBy(int rows, int columns);  // stops at the margins
  void MoveToColumn(int column);
  void MoveToRow(int row);
  void SaveCursor();
  void RestoreCursor();

  // Erasing: 0 from the cursor to the end, 1 from the start to the cursor, 2 all.
  void EraseInDisplay(int mode);
  void EraseInLine(int mode);
  void InsertLines(int count);
  void DeleteLines(int count);
  void InsertBlanks(int count);
  void DeleteCharacters(int count);
  // Top and bottom rows from 0, both inside; an empty or invalid region means the whole screen.
  void SetScrollRegion(int top, int bottom);
  void FillWithE();  // the screen alignment pattern

  TVtAttributes& Attributes() { return attributes_; }

  bool autoWrap = true;
  bool originMode = false;
  bool newLineMode = false;
  bool cursorVisible = true;
  bool cursorKeysApplication = false;

  void Reset();

 private:
  TVtCell& At(int row, int column);
  void Blank(int row, int from, int to);  // columns [from, to)
  void ScrollUp(int top, int bottom, int count);
  void ScrollDown(int top, int bottom, int count);
  bool InsideRegion() const { return row_ >= top_ && row_ <= bottom_; }
  void Changed() { ++revision_; }

  struct TSaved {
    int row = 0;
    int column = 0;
    TVtAttributes attributes;
    bool originMode = false;
  };

  int rows_;
  int columns_;
  std::vector<TVtCell> cells_;
  int row_ = 0;
  int column_ = 0;
  bool pendingWrap_ = false;  // the last column was written; the next character wraps first
  int top_ = 0;
  int bottom_ = 0;
  TVtAttributes attributes_;
  std::vector<bool> tabStops_;
  TSaved saved_;
  std::uint64_t revision_ = 0;
};

}  // namespace dorvane
