#include "plugins/likener/adaptive_filter.h"

#include <charconv>

namespace dorvane::likener {

void FilterTrace(const long double* input, long double* output, std::size_t length, int verticalBase) {
  const auto b = static_cast<std::size_t>(verticalBase);
  for (std::size_t i = 0; i < length; ++i) {
    const long double up = i >= b ? input[i - b] : 0.0L;
    const long double down = i + b < length ? input[i + b] : 0.0L;
    output[i] = (2.0L * input[i] - up - down) / 2.0L;
  }
}

void WriteBases(TByteStream& stream, const TBases& bases) {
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
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::uint8_t VerticalBaseFromNumber(std::int32_t number) { return static_cast<std::uint8_t>(number & 0xFF); }

}  // namespace dorvane::likener
