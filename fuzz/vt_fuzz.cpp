// Fuzz target: whatever a unit sends to the service terminal, cut into reads of any size, played on a
// VT100 screen of any size. Input: rows, columns, then reads each led by its length byte.
#include <cstdint>
#include <span>

#include "acquisition/terminal/vt_parser.h"

namespace {

void CheckScreen(const dorvane::TVtScreen& screen) {
  if (screen.CursorRow() < 0 || screen.CursorRow() >= screen.Rows()) __builtin_trap();
  if (screen.CursorColumn() < 0 || screen.CursorColumn() >= screen.Columns()) __builtin_trap();
  for (int row = 0; row < screen.Rows(); ++row)
    if (screen.RowText(row).size() > static_cast<std::size_t>(screen.Columns()) * 3) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  dorvane::TVtScreen screen(2 + data[0] % 60, 2 + data[1] % 160);
  dorvane::TVtParser parser(screen, "answer");
  std::span<const std::uint8_t> rest(data + 2, size - 2);
  std::size_t answered = 0;
  while (!rest.empty()) {
    const std::size_t length = std::min<std::size_t>(rest[0], rest.size() - 1);
    parser.Feed(rest.subspan(1, length));
    answered += parser.TakeAnswers().size();
    rest = rest.subspan(1 + length);
    CheckScreen(screen);
  }
  // Every report answers at least one byte of input, and none is longer than a cursor report.
  if (answered > 16 * size) __builtin_trap();
  return 0;
}
