/*
 * Builds the gain curve and the sampling mask from the knots of a settings record, and writes both
 * back into that record. Between each pair of knots the curve follows y0 + dy(3u² - 2u³), which is
 * flat at both knots. The mask selects every position strictly between the curve's ends whose code
 * kPositions - 1 - i is a multiple of OverStep. CommitGainCurve sorts and rounds the knots first,
 * samples them at step 1, sets Start, Stop and possibly LongTrace from that curve, and then stores
 * the mask bytes.
 */
#include "acquisition/link/gain_curve.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "base/rounding.h"

namespace dorvane {

TGainCurve SampleGainCurve(const std::vector<TCurvePoint>& knots, double step) {
  TGainCurve curve;
  // A zero or negative step would never advance, so it gives an empty curve.
  if (step <= 0) return curve;
  for (std::size_t j = 0; j + 1 < knots.size(); ++j) {
    const double dx = knots[j + 1].x - knots[j].x;
    const double dy = knots[j + 1].y - knots[j].y;
    // A piece of zero width rounds to n = 0 and its loop never runs, so u = t / dx is never
    // computed with dx = 0.
    const std::int64_t n = RoundHalfEven(dx / step);
    for (std::int64_t k = 0; k < n; ++k) {
      const double t = static_cast<double>(k) * step;
      const double u = t / dx;
      // For knots (0,100) and (10,200) at step 1, k = 5 gives u = 0.5 and y = 100 + 75 - 25 = 150;
      // the point at x = 10 comes from the next piece, or is left out after the last knot.
      curve.push_back({knots[j].x + t, knots[j].y + 3 * dy * u * u - 2 * dy * u * u * u});
    }
  }
  return curve;
}

std::vector<TCurvePoint> KnotsOf(const TSettingData& settings) {
  std::vector<TCurvePoint> knots;
  for (const TDot& dot : settings.GainPoints().Items()) knots.push_back({double(dot.x), double(dot.y)});
  return knots;
}

TSamplingMask BuildSamplingMask(const TGainCurve& curve, int overStep) {
  TSamplingMask mask{};
  if (curve.empty() || overStep < 1) return mask;
  const std::int64_t first = RoundHalfEven(curve.front().x);
  const std::int64_t last = RoundHalfEven(curve.back().x);
  // The range is first+1 through last-1, clipped to the valid positions, so the knots at the two
  // ends are never selected.
  for (std::int64_t i = std::max<std::int64_t>(first + 1, 0); i < std::min<std::int64_t>(last, kPositions); ++i) {
    const std::int64_t code = kPositions - 1 - i;
    // Bit code % 8 of byte code / 8 holds the position; with OverStep 2, position 1021 has code 2
    // and sets bit 2 of byte 0.
    if (code % overStep == 0) mask[code / 8] |= static_cast<std::uint8_t>(1u << (code % 8));
  }
  return mask;
}

bool MaskSelects(const TSamplingMask& mask, int position) {
  if (position < 0 || position >= kPositions) return false;
  // The same mirrored bit layout as BuildSamplingMask; positions outside 0..kPositions-1 read as
  // not selected.
  const int code = kPositions - 1 - position;
  return (mask[code / 8] >> (code % 8)) & 1u;
}

int SelectedPositionCount(const TSamplingMask& mask) {
  int count = 0;
  for (std::uint8_t byte : mask) count += std::popcount(byte);
  return count;
}

TGainCurve CommitGainCurve(TSettingData& settings, bool profileHasData) {
  std::vector<TCurvePoint> knots = KnotsOf(settings);
  // Sampling needs the knots in ascending x; the stable sort keeps knots with equal x in their
  // stored order.
  std::stable_sort(knots.begin(), knots.end(), [](const TCurvePoint& a, const TCurvePoint& b) { return a.x < b.x; });
  const TGainCurve curve = SampleGainCurve(knots, 1);
  TDotArray& stored = settings.GainPoints();
  stored.Clear();
  for (std::size_t i = 0; i < knots.size(); ++i)
    stored.Put(static_cast<int>(i), TDot{static_cast<std::int32_t>(RoundHalfEven(knots[i].x)),
                                         static_cast<std::int32_t>(RoundHalfEven(knots[i].y))});
  if (!curve.empty()) {
    // The curve's ends are truncated, so a knot at 10.7 would give Start 10.
    const auto start = static_cast<std::int32_t>(Truncate(curve.front().x));
    const auto stop = static_cast<std::int32_t>(Truncate(curve.back().x));
    // Each setter clamps against the other bound, so move the bound that makes room first.
    if (start <= settings.Stop()) {
      settings.SetStart(start);
      settings.SetStop(stop);
    } else {
      settings.SetStop(stop);
      settings.SetStart(start);
    }
    // LongTrace is computed from Start and Stop as the setters left them; for example 302 / 4 =
    // 75.5, which rounds half-even to 76.
    if (!profileHasData && settings.OverStep() > 0)
      settings.SetLongTrace(static_cast<std::int32_t>(
          RoundHalfEven(static_cast<long double>(settings.Stop() - settings.Start()) / settings.OverStep())));
  }
  // An empty curve still stores an all-zero mask, so the unit is sent no selected positions.
  const TSamplingMask mask = BuildSamplingMask(curve, settings.OverStep());
  for (int i = 0; i < kGridBytes; ++i) settings.SetGridByte(i, mask[i]);
  return curve;
}

}  // namespace dorvane
