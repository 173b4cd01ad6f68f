// The rectifier tool "Abs": every processed working sample becomes its absolute value.
#pragma once
#include "plugins/common/common_tool.h"

namespace dorvane {

class TAbsTool final : public TCommonTool {
 public:
  TAbsTool();

 protected:
  void Process(std::span<TSample> block, std::int64_t traces, std::int32_t longTrace) override;
  TRestartFeed RestartFeed() const override { return TRestartFeed::TraceRuns; }
  std::unique_ptr<TToolDialog> CreateDialog(QWidget* parent) override;
};

}  // namespace dorvane
