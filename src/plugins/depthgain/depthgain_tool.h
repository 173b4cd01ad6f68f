// TDepthgain: the "Depthgain" tool. Every sample is multiplied by the gain of its row, read from the curve
// the user draws in the dialog; the curve is kept at the dialog's height and rescaled for each run.
#pragma once
#include "plugins/common/parameter_tool.h"
#include "plugins/depthgain/depthgain_dialog.h"
#include "plugins/depthgain/list_of_dots.h"

namespace dorvane::depthgain {

class TDepthgain final : public TParameterTool<TListOfDots, TDepthgainDialog> {
 public:
  TDepthgain();

  void SetProfile(plugin::IHostProfile* profile) override;
  void SaveToStream(plugin::IStream& stream) override;
  // Posted: the host re-runs the chain after the dialog's handler has returned.
  void Notify() override;

  TListOfDots& Curve() { return Params(); }
  TListOfDots& RestoreCurve() { return SavedParams(); }

 protected:
  void Process(std::span<TSample> block, std::int64_t traces, std::int32_t longTrace) override;
  TRestartFeed RestartFeed() const override { return TRestartFeed::TraceByTrace; }
  void WritePayloadTo(TByteStream& stream) override;
  void ReadPayloadFrom(TByteStream& stream) override;
};

}  // namespace dorvane::depthgain
