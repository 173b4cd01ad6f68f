// TDepthgain: the "Depthgain" tool. Every sample is multiplied by the gain of its row, read from the curve
// the user draws in the dialog; the curve is kept at the dialog's height and rescaled for each run.
#pragma once
#include "plugins/common/common_tool.h"
#include "plugins/depthgain/list_of_dots.h"

namespace dorvane::depthgain {

class TDepthgain final : public TCommonTool {
 public:
  TDepthgain();

  void SetProfile(plugin::IHostProfile* profile) override;
  void SaveToStream(plugin::IStream& stream) override;
  // Posted: the host re-runs the chain after the dialog's handler has returned.
  void Notify() override;

  TListOfDots& Curve() { return curve_; }
  TListOfDots& RestoreCurve() { return restoreCurve_; }

 protected:
  void Process(std::span<long double> block, std::int64_t traces, std::int32_t longTrace) override;
  void LoadPayload(plugin::IStream& stream) override;
  void SavePayload(plugin::IStream& stream) override;
  void SaveParameterState() override { restoreCurve_ = curve_; }
  void PutBackParameterState() override { curve_ = restoreCurve_; }
  std::unique_ptr<TToolDialog> CreateDialog(QWidget* parent) override;

 private:
  TListOfDots curve_;
  TListOfDots restoreCurve_;
};

}  // namespace dorvane::depthgain
