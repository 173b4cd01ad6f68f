// A tool's input kept for restarts, in the narrowest type that gives every sample back exactly: whole
// numbers of 16 bits (the raw samples a first tool gets), floats, or TSample. The choice is made per copy.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/sample.h"

namespace dorvane {

class TRestartCopy {
 public:
  enum class TWidth { Int16, Float, Full };

  // Keeps these samples, replacing what was kept.
  void Keep(std::span<const TSample> samples);
  // Grows with zeros or shrinks to `count` samples (a profile that changed size before a restart).
  void Resize(std::size_t count);
  // Frees what was kept.
  void Release();
  std::size_t Size() const { return size_; }
  TWidth Width() const { return width_; }
  std::size_t Bytes() const;
  // Writes samples [first, first + out.size()) into `out`.
  void Restore(std::size_t first, std::span<TSample> out) const;
  std::vector<TSample> Values() const;

 private:
  TWidth width_ = TWidth::Int16;
  std::size_t size_ = 0;
  std::vector<std::int16_t> whole_;
  std::vector<float> single_;
  std::vector<TSample> full_;
};

}  // namespace dorvane
