// The Comparator's noise gate: its names, the gate itself, the threshold slider's rules and its stream payload.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "base/byte_stream.h"
#include "base/sample.h"

namespace dorvane::comparator {

inline constexpr char kToolName[] = "Comparator";
inline constexpr char kDescriptionEn[] = "Cut signals less then threshold";
inline constexpr char kDescriptionRuUtf8[] = "Обнуляет сигналы, амплитуда которых меньше порога";
inline constexpr long double kDefaultThreshold = 1.0L;
inline constexpr long double kDefaultMaxAmplitude = 5120.0L;

// Zeroes every sample whose magnitude is strictly below the threshold.
void ApplyThreshold(std::span<TSample> samples, TSample threshold);

// The vertical slider: the thumb at the top is the largest threshold, at the bottom threshold 0.
struct TThresholdSlider {
  int minimum = 1;
  int maximum = 1000;
  int position = 999;
};
// A threshold as the whole number the slider and its label show, kept within 32 bits.
int RoundToInt(long double value);
TThresholdSlider SliderFor(long double maxAmplitude, long double threshold);
long double ThresholdAt(const TThresholdSlider& slider);

// Payload: the threshold as a signed 32-bit whole number.
void WriteThreshold(TByteStream& stream, long double threshold);
long double ReadThreshold(TByteStream& stream);

}  // namespace dorvane::comparator
