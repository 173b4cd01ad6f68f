/*
 * Keeps the screen as one row-major vector of cells and applies each cursor, scroll and erase
 * request from the parser to it. The cursor, the margins top_ and bottom_, the deferred-wrap flag
 * and the public mode flags are shared by all methods: movement clamps against the margins or the
 * screen edges, and scrolling moves whole rows inside the region only. Most public changes bump
 * the revision through Changed; the private ScrollUp, ScrollDown and Blank do not and rely on
 * their callers.
 */
#include "acquisition/terminal/vt_screen.h"

#include <algorithm>

namespace dorvane {
namespace {

constexpr int kTabWidth = 8;

void AppendUtf8(std::string& text, char32_t ch) {
  if (ch < 0x80) {
    text += static_cast<char>(ch);
  } else if (ch < 0x800) {
    text += static_cast<char>(0xC0 | (ch >> 6));
    text += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (ch >> 12));
    text += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

}  // namespace

// Sizes below two are raised to two, the smallest grid on which a scrolling region of two rows
// exists.
TVtScreen::TVtScreen(int rows, int columns)
    : rows_(std::max(2, rows)), columns_(std::max(2, columns)) {
  Reset();
}

void TVtScreen::Reset() {
  cells_.assign(static_cast<std::size_t>(rows_ * columns_), TVtCell{});
  row_ = column_ = 0;
  pendingWrap_ = false;
  top_ = 0;
  bottom_ = rows_ - 1;
  attributes_ = {};
  tabStops_.assign(static_cast<std::size_t>(columns_), false);
  // Default stops sit every 8 columns from column 8, so 80 columns get stops at 8, 16, and so on
  // up to 72.
  for (int c = kTabWidth; c < columns_; c += kTabWidth) tabStops_[static_cast<std::size_t>(c)] = true;
  saved_ = {};
  autoWrap = true;
  originMode = false;
  newLineMode = false;
  cursorVisible = true;
  cursorKeysApplication = false;
  Changed();
}

const TVtCell& TVtScreen::Cell(int row, int column) const {
  return cells_.at(static_cast<std::size_t>(row * columns_ + column));
}

TVtCell& TVtScreen::At(int row, int column) { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }

std::string TVtScreen::RowText(int row) const {
  std::string text;
  int end = columns_;
  while (end > 0 && Cell(row, end - 1).ch == U' ') --end;
  for (int c = 0; c < end; ++c) AppendUtf8(text, Cell(row, c).ch);
  return text;
}

// Wrapping is deferred: on 80 columns a character written at column 79 leaves the cursor there
// with pendingWrap_ set, and only the next Put moves to column 0 of the next line, scrolling if
// needed. With autoWrap off, later characters overwrite column 79.
void TVtScreen::Put(char32_t ch) {
  if (pendingWrap_) {
    CarriageReturn();
    Index();
  }
  At(row_, column_) = TVtCell{ch, attributes_};
  if (column_ < columns_ - 1)
    ++column_;
  else
    pendingWrap_ = autoWrap;
  Changed();
}

void TVtScreen::CarriageReturn() {
  column_ = 0;
  pendingWrap_ = false;
  Changed();
}

void TVtScreen::Index() {
  pendingWrap_ = false;
  // Only the bottom margin scrolls; below the region the cursor moves down until the last row and
  // stops there.
  if (row_ == bottom_)
    ScrollUp(top_, bottom_, 1);
  else if (row_ < rows_ - 1)
    ++row_;
  Changed();
}

void TVtScreen::LineFeed() {
  Index();
  if (newLineMode) CarriageReturn();
}

void TVtScreen::ReverseIndex() {
  pendingWrap_ = false;
  if (row_ == top_)
    ScrollDown(top_, bottom_, 1);
  else if (row_ > 0)
    --row_;
  Changed();
}

void TVtScreen::Backspace() {
  pendingWrap_ = false;
  if (column_ > 0) --column_;
  Changed();
}

void TVtScreen::Tab() {
  pendingWrap_ = false;
  // Moves at least one column, then on to the next stop or the last column: from column 3 with
  // default stops it lands on 8.
  do {
    ++column_;
  } while (column_ < columns_ - 1 && !tabStops_[static_cast<std::size_t>(column_)]);
  column_ = std::min(column_, columns_ - 1);
  Changed();
}

void TVtScreen::SetTabStop() { tabStops_[static_cast<std::size_t>(column_)] = true; }

void TVtScreen::ClearTabStop(bool all) {
  if (all)
    std::fill(tabStops_.begin(), tabStops_.end(), false);
  else
    tabStops_[static_cast<std::size_t>(column_)] = false;
}

void TVtScreen::MoveTo(int row, int column) {
  if (originMode)
    row_ = std::clamp(row + top_, top_, bottom_);
  else
    row_ = std::clamp(row, 0, rows_ - 1);
  column_ = std::clamp(column, 0, columns_ - 1);
  pendingWrap_ = false;
  Changed();
}

void TVtScreen::MoveBy(int rows, int columns) {
  const int upper = InsideRegion() ? top_ : 0;
  const int lower = InsideRegion() ? bottom_ : rows_ - 1;
  // Inside the region the cursor stops at the margins, outside it at the screen edges: with
  // margins 4 to 19 and the cursor on row 10, MoveBy(-20, 0) leaves it on row 4.
  row_ = std::clamp(row_ + rows, std::min(upper, row_), std::max(lower, row_));
  column_ = std::clamp(column_ + columns, 0, columns_ - 1);
  pendingWrap_ = false;
  Changed();
}

void TVtScreen::MoveToColumn(int column) {
  column_ = std::clamp(column, 0, columns_ - 1);
  pendingWrap_ = false;
  Changed();
}

void TVtScreen::MoveToRow(int row) { MoveTo(row, column_); }

void TVtScreen::SaveCursor() { saved_ = {row_, column_, attributes_, originMode}; }

void TVtScreen::RestoreCursor() {
  row_ = std::clamp(saved_.row, 0, rows_ - 1);
  column_ = std::clamp(saved_.column, 0, columns_ - 1);
  attributes_ = saved_.attributes;
  originMode = saved_.originMode;
  pendingWrap_ = false;
  Changed();
}

void TVtScreen::Blank(int row, int from, int to) {
  for (int c = std::max(0, from); c < std::min(to, columns_); ++c) At(row, c) = TVtCell{};
}

void TVtScreen::EraseInLine(int mode) {
  if (mode == 0) Blank(row_, column_, columns_);
  if (mode == 1) Blank(row_, 0, column_ + 1);
  if (mode == 2) Blank(row_, 0, columns_);
  Changed();
}

void TVtScreen::EraseInDisplay(int mode) {
  if (mode < 0 || mode > 2) return;
  // Mode 0 blanks the rows below and then the line from the cursor on; mode 1 blanks the rows
  // above and the line up to and including the cursor; mode 2 blanks every row.
  const int from = mode == 0 ? row_ + 1 : 0;
  const int to = mode == 1 ? row_ : rows_;
  for (int r = from; r < to; ++r) Blank(r, 0, columns_);
  if (mode != 2) EraseInLine(mode);
  Changed();
}

void TVtScreen::ScrollUp(int top, int bottom, int count) {
  count = std::min(count, bottom - top + 1);
  for (int r = top; r <= bottom - count; ++r)
    std::copy_n(cells_.begin() + (r + count) * columns_, columns_, cells_.begin() + r * columns_);
  for (int r = bottom - count + 1; r <= bottom; ++r) Blank(r, 0, columns_);
}

void TVtScreen::ScrollDown(int top, int bottom, int count) {
  count = std::min(count, bottom - top + 1);
  for (int r = bottom; r >= top + count; --r)
    std::copy_n(cells_.begin() + (r - count) * columns_, columns_, cells_.begin() + r * columns_);
  for (int r = top; r < top + count; ++r) Blank(r, 0, columns_);
}

void TVtScreen::InsertLines(int count) {
  // Inserting and deleting lines works from the cursor row to the bottom margin and does nothing
  // outside the region; CarriageReturn also records the change.
  if (!InsideRegion()) return;
  ScrollDown(row_, bottom_, std::max(1, count));
  CarriageReturn();
}

void TVtScreen::DeleteLines(int count) {
  if (!InsideRegion()) return;
  ScrollUp(row_, bottom_, std::max(1, count));
  CarriageReturn();
}

void TVtScreen::InsertBlanks(int count) {
  // Cells pushed past the right edge are lost; at column 78 of 80 a count of 5 becomes 2.
  count = std::clamp(count, 1, columns_ - column_);
  auto line = cells_.begin() + row_ * columns_;
  std::copy_backward(line + column_, line + columns_ - count, line + columns_);
  Blank(row_, column_, column_ + count);
  pendingWrap_ = false;
  Changed();
}

void TVtScreen::DeleteCharacters(int count) {
  count = std::clamp(count, 1, columns_ - column_);
  auto line = cells_.begin() + row_ * columns_;
  std::copy(line + column_ + count, line + columns_, line + column_);
  Blank(row_, columns_ - count, columns_);
  pendingWrap_ = false;
  Changed();
}

void TVtScreen::SetScrollRegion(int top, int bottom) {
  // A region needs at least two rows; anything else restores the whole screen. Either way the
  // cursor goes home, which is the top margin in origin mode.
  if (top >= 0 && top < bottom && bottom < rows_) {
    top_ = top;
    bottom_ = bottom;
  } else {
    top_ = 0;
    bottom_ = rows_ - 1;
  }
  MoveTo(0, 0);
}

void TVtScreen::FillWithE() {
  for (TVtCell& cell : cells_) cell = TVtCell{U'E', {}};
  top_ = 0;
  bottom_ = rows_ - 1;
  MoveTo(0, 0);
}

}  // namespace dorvane
