// TLikener: the "Adaptive Filter" tool with its vertical base (and the horizontal base it only keeps).
#pragma once
#include "plugins/common/parameter_tool.h"
#include "plugins/likener/adaptive_filter.h"
#include "plugins/likener/likener_form.h"

namespace dorvane::likener {

class TLikener final : public TParameterTool<TBases, TDlgForm> {
 public:
  TLikener();

  std::uint8_t VerticalBase() const { return Params().vertical; }
  void SetVerticalBase(std::uint8_t base) { Params().vertical = base; }
  std::uint8_t HorizontalBase() const { return Params().horizontal; }

 protected:
  void Process(std::span<TSample> block, std::int64_t traces, std::int32_t longTrace) override;
  TRestartFeed RestartFeed() const override { return TRestartFeed::TraceByTrace; }
  void WritePayloadTo(TByteStream& stream) override { WriteBases(stream, Params()); }
  void ReadPayloadFrom(TByteStream& stream) override { Params() = ReadBases(stream); }
};

}  // namespace dorvane::likener
