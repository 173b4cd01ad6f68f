// TDotArray and TByteArray: index-addressed lists that pad with zero values when written past their end.
#pragma once
#include <cstdint>
#include <vector>

namespace dorvane {

struct TDot {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const TDot&, const TDot&) = default;
};

template <typename T>
class TValueList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // The value at index, or the zero value past the end.
  T Get(int index) const { return index >= 0 && index < Count() ? items_[index] : T{}; }
  // Replaces the value at index, or pads with zero values up to index and appends.
  void Put(int index, const T& value) {
    if (index < 0) return;
    if (index < Count()) {
      items_[index] = value;
      return;
    }
    items_.resize(static_cast<std::size_t>(index), T{});
    items_.push_back(value);
  }
  void Clear() { items_.clear(); }
  const std::vector<T>& Items() const { return items_; }
  friend bool operator==(const TValueList&, const TValueList&) = default;

 private:
  std::vector<T> items_;
};

using TDotArray = TValueList<TDot>;
using TByteArray = TValueList<std::uint8_t>;

}  // namespace dorvane
