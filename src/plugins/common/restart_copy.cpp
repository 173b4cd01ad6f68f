#include "plugins/common/restart_copy.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace dorvane {
namespace {

// The narrowest width holding every sample exactly; NaN and infinities need the full type. No branch per
// sample, so the pass vectorises (the file is built without trapping math for that).
TRestartCopy::TWidth NarrowestWidth(std::span<const TSample> samples) {
  std::int64_t notWhole = 0, notSingle = 0;
  for (const TSample v : samples) {
    const TSample bounded = std::fabs(v) <= FLT_MAX ? v : 0;  // converted to float only within its range
    notSingle |= static_cast<std::int64_t>(static_cast<TSample>(static_cast<float>(bounded)) != v);
    // -0 is no 16-bit number: it keeps its sign in a float.
    notWhole |= static_cast<std::int64_t>((std::trunc(v) != v) | (v < -32768) | (v > 32767) |
                                          ((v == 0) & (std::copysign(TSample{1}, v) < 0)));
  }
  if (notWhole == 0) return TRestartCopy::TWidth::Int16;
  return notSingle == 0 ? TRestartCopy::TWidth::Float : TRestartCopy::TWidth::Full;
}

template <typename TNarrow>
void Store(std::span<const TSample> samples, std::vector<TNarrow>& into) {
  into.resize(samples.size());
  std::transform(samples.begin(), samples.end(), into.begin(), [](TSample v) { return static_cast<TNarrow>(v); });
}

// Frees a buffer the chosen width does not use.
template <typename T>
void Release(std::vector<T>& buffer) {
  std::vector<T>().swap(buffer);
}

}  // namespace

void TRestartCopy::Keep(std::span<const TSample> samples) {
  width_ = NarrowestWidth(samples);
  size_ = samples.size();
  if (width_ == TWidth::Int16) Store(samples, whole_); else Release(whole_);
  if (width_ == TWidth::Float) Store(samples, single_); else Release(single_);
  if (width_ == TWidth::Full) full_.assign(samples.begin(), samples.end()); else Release(full_);
}

void TRestartCopy::Resize(std::size_t count) {
  size_ = count;
  switch (width_) {
    case TWidth::Int16: whole_.resize(count); break;
    case TWidth::Float: single_.resize(count); break;
    case TWidth::Full: full_.resize(count); break;
  }
}

std::size_t TRestartCopy::Bytes() const {
  return whole_.size() * sizeof(std::int16_t) + single_.size() * sizeof(float) + full_.size() * sizeof(TSample);
}

void TRestartCopy::Restore(std::size_t first, std::span<TSample> out) const {
  const auto widen = [&](const auto& kept) {
    std::transform(kept.begin() + static_cast<std::ptrdiff_t>(first),
                   kept.begin() + static_cast<std::ptrdiff_t>(first + out.size()), out.begin(),
                   [](auto v) { return static_cast<TSample>(v); });
  };
  switch (width_) {
    case TWidth::Int16: widen(whole_); break;
    case TWidth::Float: widen(single_); break;
    case TWidth::Full: widen(full_); break;
  }
}

std::vector<TSample> TRestartCopy::Values() const {
  std::vector<TSample> values(size_);
  Restore(0, values);
  return values;
}

}  // namespace dorvane
