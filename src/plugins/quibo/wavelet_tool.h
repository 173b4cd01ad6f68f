// TWavelet: the "Wavelet Filter" tool. Its wavelet parameters, the coefficients its dialog builds from them
// (or a tool list brings), the correlation of every trace with them, and the picked trace segment.
#pragma once
#include <vector>

#include "plugins/common/parameter_tool.h"
#include "plugins/quibo/wavelet.h"
#include "plugins/quibo/wavelet_form.h"

namespace dorvane::quibo {

class TWavelet final : public TParameterTool<TWaveletParameters, TDlgForm> {
 public:
  TWavelet();

  std::int32_t ShowDialog(bool adding) override;
  plugin::TRect32 GetPluginArea() override { return {0, 0, pictureWidth_, pictureHeight_}; }
  void AreaPicked(std::int32_t trace, std::int32_t first, std::int32_t count) override;

  int PictureWidth() const { return pictureWidth_; }
  int PictureHeight() const { return pictureHeight_; }
  const TWaveletParameters& Parameters() const { return Params(); }
  void SetTimeScale(std::int32_t timeScale) { Params().timeScale = timeScale; }
  std::int32_t PickScale() const { return pickScale_; }
  const TCoefficients& Coefficients() const { return coefficients_; }
  std::int32_t MaxOffset() const { return maxOffset_; }
  const std::vector<TSample>& PickedSegment() const { return pickedSegment_; }
  // Builds the wavelet for the picture's size at `timeScale` and keeps its coefficients.
  TBuiltWavelet BuildWavelet(int timeScale);
  void AttachDialog(TDlgForm* dialog) { dialog_ = dialog; }

 protected:
  void Process(std::span<TSample> block, std::int64_t traces, std::int32_t longTrace) override;
  TRestartFeed RestartFeed() const override { return TRestartFeed::TraceByTrace; }
  void WritePayloadTo(TByteStream& stream) override;
  void ReadPayloadFrom(TByteStream& stream) override;

 private:
  int pictureWidth_ = 100;
  int pictureHeight_ = 300;
  std::vector<TSample> pickedSegment_;
  std::int32_t pickScale_ = 10;
  TCoefficients coefficients_;
  std::int32_t maxOffset_ = 0;
  TDlgForm* dialog_ = nullptr;  // the open dialog, owned by ShowDialog
};

}  // namespace dorvane::quibo
