/*
 * Filters one trace by subtracting the mean of the neighbours one vertical base above and below.
 * It also stores the two bases as two bytes, and turns the edit box's text into a base.
 */
#include "plugins/likener/adaptive_filter.h"

#include <algorithm>
#include <charconv>

namespace dorvane::likener {

void FilterTrace(const TSample* input, TSample* output, std::size_t length, int verticalBase) {
  const auto b = static_cast<std::size_t>(verticalBase);
  const auto at = [&](std::size_t i, TSample up, TSample down) { output[i] = (2 * input[i] - up - down) / 2; };
  // Stretches by the neighbours that exist (0 past the ends), no branch per sample: the middle one vectorises.
  const std::size_t head = std::min(b, length);
  // With length 10 and base 3: head is 3 and tail is 7. Rows 0 to 2 have only a lower neighbour,
  // rows 3 to 6 have both, and rows 7 to 9 have only an upper one. With base 0 both neighbours are
  // the sample itself, so every output is 0.
  const std::size_t tail = length > b ? length - b : 0;
  for (std::size_t i = 0; i < std::min(head, tail); ++i) at(i, 0, input[i + b]);
  for (std::size_t i = head; i < tail; ++i) at(i, input[i - b], input[i + b]);
  for (std::size_t i = std::max(head, tail); i < length; ++i) at(i, input[i - b], 0);
  // This loop runs only when length is at most twice the base. With length 4 and base 3, rows 1
  // and 2 have neither neighbour and keep half their own value.
  for (std::size_t i = tail; i < head; ++i) at(i, 0, 0);
}

void WriteBases(TByteStream& stream, const TBases& bases) {
  // The byte order, horizontal then vertical, must match ReadBases.
  stream.WriteU8(bases.horizontal);
  stream.WriteU8(bases.vertical);
}

TBases ReadBases(TByteStream& stream) {
  TBases bases;
  bases.horizontal = stream.ReadU8();
  bases.vertical = stream.ReadU8();
  return bases;
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars rejects a leading '+', so it is dropped. "+-5" keeps its '+' so that it fails
  // rather than reading as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text ("12 3"), empty text, and numbers outside int32 all give nothing. Only spaces
  // are trimmed, not tabs.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// For example, 300 becomes 44 and -1 becomes 255.
std::uint8_t VerticalBaseFromNumber(std::int32_t number) { return static_cast<std::uint8_t>(number & 0xFF); }

}  // namespace dorvane::likener
