// TLikener: the "Adaptive Filter" tool with its vertical base (and the horizontal base it only keeps).
#pragma once
#include "plugins/common/common_tool.h"
#include "plugins/likener/adaptive_filter.h"

namespace dorvane::likener {

class TLikener final : public TCommonTool {
 public:
  TLikener();

  std::uint8_t VerticalBase() const { return bases_.vertical; }
  void SetVerticalBase(std::uint8_t base) { bases_.vertical = base; }
  std::uint8_t HorizontalBase() const { return bases_.horizontal; }

 protected:
  void Process(std::span<long double> block, std::int64_t traces, std::int32_t longTrace) override;
  void SavePayload(plugin::IStream& stream) override;
  void LoadPayload(plugin::IStream& stream) override;
  void SaveParameterState() override { savedBases_ = bases_; }
  void PutBackParameterState() override { bases_ = savedBases_; }
  std::unique_ptr<TToolDialog> CreateDialog(QWidget* parent) override;

 private:
  TBases bases_;
  TBases savedBases_;
};

}  // namespace dorvane::likener
