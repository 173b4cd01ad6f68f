#include "plugins/common/restart_copy.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace dorvane {
namespace {

constexpr std::size_t kBlock = 4096;

// 16-bit whole numbers: -0 is none, it keeps its sign only in a float.
struct TWhole {
  static std::int16_t Narrow(TSample v) { return static_cast<std::int16_t>((v >= -32768) & (v <= 32767) ? v : 0); }
  static std::int64_t Inexact(TSample v, std::int16_t narrow) {
    return static_cast<std::int64_t>((static_cast<TSample>(narrow) != v) |
                                     ((v == 0) & (std::copysign(TSample{1}, v) < 0)));
  }
};

// Floats; NaN and infinities need the full type.
struct TSingle {
  static float Narrow(TSample v) { return static_cast<float>(std::fabs(v) <= FLT_MAX ? v : 0); }
  static std::int64_t Inexact(TSample v, float narrow) { return static_cast<TSample>(narrow) != v; }
};

// Narrows samples [first, end) into `out` (when given); nonzero when one of them is not given back exactly.
// No branch per sample, so the loop vectorises (the file is built without trapping math for that).
template <typename TRule, typename TNarrow>
std::int64_t Narrow(const TSample* samples, std::size_t first, std::size_t end, TNarrow* out) {
  std::int64_t inexact = 0;
  for (std::size_t i = first; i < end; ++i) {
    const TNarrow narrow = TRule::Narrow(samples[i]);
    inexact |= TRule::Inexact(samples[i], narrow);
    if (out) out[i] = narrow;
  }
  return inexact;
}

// Stores the samples narrowed by TRule in the same pass that checks each gives its sample back, so the
// common case reads the samples once. False, `into` then undefined, at the first block that does not.
template <typename TRule, typename TNarrow>
bool StoreExactly(std::span<const TSample> samples, std::vector<TNarrow>& into) {
  // A first block that does not fit spares allocating for nothing.
  if (Narrow<TRule, TNarrow>(samples.data(), 0, std::min(kBlock, samples.size()), nullptr) != 0) return false;
  into.resize(samples.size());
  for (std::size_t first = 0; first < samples.size(); first += kBlock)
    if (Narrow<TRule>(samples.data(), first, std::min(first + kBlock, samples.size()), into.data()) != 0) return false;
  return true;
}

// Frees a buffer the chosen width does not use.
template <typename T>
void FreeBuffer(std::vector<T>& buffer) {
  std::vector<T>().swap(buffer);
}

}  // namespace

void TRestartCopy::Keep(std::span<const TSample> samples) {
  size_ = samples.size();
  if (StoreExactly<TWhole>(samples, whole_)) {
    width_ = TWidth::Int16;
  } else {
    FreeBuffer(whole_);
    width_ = StoreExactly<TSingle>(samples, single_) ? TWidth::Float : TWidth::Full;
  }
  if (width_ != TWidth::Float) FreeBuffer(single_);
  if (width_ == TWidth::Full) full_.assign(samples.begin(), samples.end()); else FreeBuffer(full_);
}

void TRestartCopy::Resize(std::size_t count) {
  size_ = count;
  switch (width_) {
    case TWidth::Int16: whole_.resize(count); break;
    case TWidth::Float: single_.resize(count); break;
    case TWidth::Full: full_.resize(count); break;
  }
}

void TRestartCopy::Release() {
  size_ = 0;
  width_ = TWidth::Int16;
  FreeBuffer(whole_);
  FreeBuffer(single_);
  FreeBuffer(full_);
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
