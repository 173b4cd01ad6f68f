// TListOfDots: the Depthgain curve. Control points sorted by depth (y), the size of the curve area, and the
// table of one x and one gain per row that the smooth curve through the points gives.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "base/sample.h"

namespace dorvane::depthgain {

inline constexpr char kToolName[] = "Depthgain";
inline constexpr char kDescriptionEn[] = "Adjustment amplification according to depth";
inline constexpr char kDescriptionRuUtf8[] = "Регулировка усиления в зависимости от глубины";
inline constexpr int kCurveWidth = 280;
inline constexpr int kCurveLeft = 10;
inline constexpr int kCurveTop = 10;
inline constexpr int kMaxPoints = 34;  // the control polygon of 3n - 2 points holds at most 100

struct TDot {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const TDot&) const = default;
};

class TListOfDots {
 public:
  // A straight centre line from row 0 to `height`, gain 1 everywhere.
  TListOfDots(int left, int top, int width, int height);

  int Count() const { return static_cast<int>(points_.size()); }
  const std::vector<TDot>& Points() const { return points_; }
  // Replaces point i, or appends p unless a point already has its y (filling a gap with (0, 0) points);
  // then sorts by y. Appending stops at kMaxPoints.
  void SetPoint(int i, TDot p);
  // Point i; at or beyond the end point 0; nothing for a negative i.
  std::optional<TDot> GetPoint(int i) const;
  void DeletePoint(int i);
  // Straight centre line through two points.
  void Reset();
  // Replaces the points from a stream and fits them to the current height.
  void LoadPoints(const std::vector<TDot>& points);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { left_ = left; }
  void SetTop(int top) { top_ = top; }
  void SetWidth(int width) { width_ = width; }
  // Rescales the points so that the last one lies at the new height.
  void SetHeight(int height);

  // Fills the row tables from the points.
  void Compute();
  // x of the curve in each row 0 ... height - 1, and the gain 2^((x - width / 2) / 20) of that row.
  const std::vector<std::int32_t>& RowX() const { return rowX_; }
  const std::vector<TSample>& RowGain() const { return rowGain_; }

 private:
  void SortByDepth();
  void RescaleToHeight();

  std::vector<TDot> points_;
  int left_;
  int top_;
  int width_;
  int height_;
  std::vector<std::int32_t> rowX_;
  std::vector<TSample> rowGain_;
};

}  // namespace dorvane::depthgain
