// The Adaptive Filter: each sample minus the mean of the two samples a vertical base above and below it,
// its two bases as stored in tool lists, and the rule that turns the dialog's text into the base.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/byte_stream.h"
#include "base/sample.h"

namespace dorvane::likener {

inline constexpr char kToolName[] = "Adaptive Filter";
inline constexpr char kDescriptionEn[] = "Performs corelation traces with a special function";
inline constexpr char kDescriptionRuUtf8[] =
    "Корреляционный фильтр трасс со специальной функцией (удаляет широкие вертикальные полосы)";
inline constexpr int kMaxSliderBase = 30;

struct TBases {
  std::uint8_t horizontal = 0;  // kept with the tool, not used by the filter
  std::uint8_t vertical = 5;
};

// One trace of `length` samples; neighbours outside the trace count as 0. `output` must not alias `input`.
void FilterTrace(const TSample* input, TSample* output, std::size_t length, int verticalBase);

// Payload: horizontal base byte, vertical base byte.
void WriteBases(TByteStream& stream, const TBases& bases);
TBases ReadBases(TByteStream& stream);

// A whole number as the edit box holds it (spaces around it allowed), or nothing.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);
// The base keeps the number modulo 256, as a byte does.
std::uint8_t VerticalBaseFromNumber(std::int32_t number);

}  // namespace dorvane::likener
