// TWmfPaintDevice: a paint device whose painter writes a placeable Windows metafile, so whatever draws to a
// QPainter (the chart with its axes and labels) also gives a metafile. Lines, fills, texts and pictures become
// metafile records; clipping is applied here, since the format's 16-bit coordinates cannot go far outside.
#pragma once
#include <QPaintDevice>
#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

namespace dorvane {

class TWmfPaintEngine;

class TWmfPaintDevice final : public QPaintDevice {
 public:
  // A picture of `size` units, `dotsPerInch` of them to the inch.
  explicit TWmfPaintDevice(QSize size, int dotsPerInch = 96);
  ~TWmfPaintDevice() override;

  QPaintEngine* paintEngine() const override;
  // The file once the painter has ended.
  const std::vector<std::uint8_t>& Bytes() const;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize size_;
  int dotsPerInch_;
  std::unique_ptr<TWmfPaintEngine> engine_;
};

}  // namespace dorvane
