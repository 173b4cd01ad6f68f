// The five tools set up as the peer benchmark runs them (threshold, vertical base, gain curve, wavelet), for
// the benchmark itself and for tool lists that measure the same chain on a long profile.
#pragma once
#include <vector>

#include "plugins/abs/abs_tool.h"
#include "plugins/comparator/comparator_tool.h"
#include "plugins/depthgain/depthgain_tool.h"
#include "plugins/likener/likener_tool.h"
#include "plugins/quibo/wavelet_tool.h"

namespace dorvane::peer {

constexpr std::int32_t kLongTrace = 512;
constexpr int kThreshold = 500;
constexpr int kVerticalBase = 5;
constexpr int kWaveletTimeScale = 190;  // 27 coefficients

// What each tool is set to in every benchmark, so the numpy counterparts get the same gains and coefficients.
struct TSetUp {
  TAbsTool abs;
  comparator::TComparatorTool comparator;
  likener::TLikener likener;
  depthgain::TDepthgain depthgain;
  quibo::TWavelet wavelet;

  // `host` may be none: a set-up that only writes the tools' blocks.
  explicit TSetUp(plugin::IHostProfile* host) {
    for (TCommonTool* tool : Chain()) tool->SetProfile(host);
    comparator.SetThreshold(kThreshold);
    likener.SetVerticalBase(kVerticalBase);
    depthgain.Curve().LoadPoints({{140, 0}, {170, kLongTrace / 2}, {230, kLongTrace}});
    depthgain.Curve().Compute();
    wavelet.BuildWavelet(kWaveletTimeScale);
  }
  std::vector<TCommonTool*> Chain() { return {&abs, &comparator, &likener, &depthgain, &wavelet}; }
  std::vector<TSample> RowGains() {
    depthgain::TListOfDots rows = depthgain.Curve();
    rows.SetHeight(kLongTrace);
    rows.Compute();
    return rows.RowGain();
  }
  std::vector<TSample> Coefficients() {
    const auto& c = wavelet.Coefficients();
    return {c.values.begin(), c.values.begin() + c.count};
  }
};

}  // namespace dorvane::peer
