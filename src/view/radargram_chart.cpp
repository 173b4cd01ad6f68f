/*
 * Builds the profile window's QCustomPlot chart and the overlay layerable that draws markers and
 * the area frame on top of it. The constructor sets up three axes: the left counts samples and may
 * be labelled in nanoseconds, the right shows depth, and the top counts traces. Each axis reads
 * the TSource functions at every drawing, so its labels follow the profile without being pushed.
 * The window places its visible part with ShowRanges and ShowPicture and then replots. Tools call
 * ShowSlice, ShowAreaFrame and SetHotMarker, which queue a replot or redraw only the overlay's
 * layer. TMarkerOverlay holds the hot index, the frame and the last label visibility, which the
 * chart's getters read back.
 */
#include "view/radargram_chart.h"

#include <algorithm>

#include "profile/settings_data.h"
#include "view/radargram_tickers.h"

namespace dorvane {
namespace {

// The axis keeps owning its ticker through the shared pointer; the raw pointer is only used for
// the call at hand.
QCPAxisTicker* AxisTicker(QCPAxis* axis) { return axis->ticker().data(); }

// The null line spans every trace a profile can hold.
const QVector<double> kNullLineTraces = {-300, 1000000};

const QColor kFrameColour(180, 180, 177);
constexpr int kFrameWidth = 2;
constexpr int kMarkerLabelGap = 3;  // pixels between a marker's label and the plotting area
constexpr int kTitlePadding = 2;    // pixels between an axis title and its labels

// Nanoseconds between two samples from the settings. A throwing settings object gives 0, which
// TScaledTicker::Scale turns into 1, so the left axis then puts its ticks on whole samples.
double NanosecondsPerSample(const TSettingData& settings) {
  try {
    return static_cast<double>(settings.SampleToTime(1));
  } catch (const std::exception&) {
    return 0.0;
  }
}

}  // namespace

// The markers along the top axis, their lines across the plotting area, and the area tool's frame: drawn
// above the picture and the curves, outside the plotting area too.
class TMarkerOverlay final : public QCPLayerable {
 public:
  // Keeps a reference to the chart's own TSource and reads it at every draw; it lives on
  // QCustomPlot's "overlay" layer.
  TMarkerOverlay(QCustomPlot* chart, const TRadargramChart::TSource& source, QCPAxis* top, const QColor& chartColour)
      : QCPLayerable(chart, QStringLiteral("overlay")), source_(source), top_(top), chartColour_(chartColour) {}

  // Markers store unstretched traces, so in proportional mode the trace is multiplied by the
  // factor to reach the top axis's value. For example, trace 40 with factor 2.5 sits at value 100.
  double LinePixel(const TMarkTopo& marker, const TTopAxisSetup& setup) const {
    return top_->coordToPixel(marker.Trace * (setup.proportional ? setup.factor : 1.0));
  }

  // Index of the marker drawn red, or -1 for none; MarkerPen compares it with each loop index.
  int hot = -1;
  // The frame is drawn corner to corner in chart pixels; an empty optional draws nothing.
  std::optional<TPixelFrame> frame;
  // Label visibility from the last DrawMarkers call. It is cleared at each draw, so it stays empty
  // outside marker mode.
  std::vector<bool> labelsShown;

 protected:
  void applyDefaultAntialiasingHint(QCPPainter* painter) const override { painter->setAntialiasing(false); }

  // The setup is fetched once per draw. The frame is drawn after the markers, so it lies over
  // their lines.
  void draw(QCPPainter* painter) override {
    const TTopAxisSetup setup = source_.topAxis();
    labelsShown.clear();
    if (MarkerMode(setup)) DrawMarkers(painter, setup);
    if (frame) {
      painter->setPen(QPen(kFrameColour, kFrameWidth));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(QRect(QPoint(frame->x0, frame->y0), QPoint(frame->x1, frame->y1)));
    }
  }

 private:
  // The hot marker is red, and every other marker gets the given colour. The width follows the top
  // axis's tick pen, so marker lines match the axis ticks.
  QPen MarkerPen(int index, const QColor& normal, Qt::PenStyle style) const {
    return QPen(index == hot ? QColor(Qt::red) : normal, top_->tickPen().widthF(), style);
  }

  // First each label's text and pixel are measured, and MarkerLabelsDrawn picks the labels that
  // fit without overlapping. Then the chosen labels are drawn with a short tick down to the area.
  // Last, every marker whose line lies inside the area gets a line across the plot, whether or not
  // it is labelled.
  void DrawMarkers(QCPPainter* painter, const TTopAxisSetup& setup) {
    const std::vector<TMarkTopo>& markers = source_.settings().Markers().TopoDataArray();
    const QRect area = top_->axisRect()->rect();
    const QFontMetrics metrics(top_->tickLabelFont());
    const char separator = LocaleDecimalSeparator();
    std::vector<TMarkerPlace> places;
    std::vector<QString> texts;
    places.reserve(markers.size());
    texts.reserve(markers.size());
    for (std::size_t i = 0; i < markers.size(); ++i) {
      texts.push_back(QString::fromStdString(MarkerLabel(setup.markerText, static_cast<int>(i), markers[i], separator)));
      places.push_back({LinePixel(markers[i], setup), metrics.horizontalAdvance(texts.back())});
    }
    labelsShown = MarkerLabelsDrawn(places, area.left(), area.left() + area.width());

    // Labels sit 3 pixels above the area. Their baseline is raised by the font's descent, so
    // descenders clear the tick below.
    const int labelLine = area.top() - kMarkerLabelGap;
    painter->setFont(top_->tickLabelFont());
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (!labelsShown[i]) continue;
      painter->setPen(MarkerPen(static_cast<int>(i), top_->tickPen().color(), Qt::SolidLine));
      painter->drawText(QPointF(places[i].px, labelLine - metrics.descent()), texts[i]);
      painter->drawLine(QLineF(places[i].px, labelLine, places[i].px, area.top()));
    }
    // Marker lines take the left grid's dash style and the fill colour that was passed to the
    // constructor.
    const Qt::PenStyle gridStyle = parentPlot()->yAxis->grid()->pen().style();
    for (std::size_t i = 0; i < places.size(); ++i) {
      // Markers scrolled out of the visible trace range draw no line.
      if (places[i].px < area.left() || places[i].px > area.left() + area.width()) continue;
      painter->setPen(MarkerPen(static_cast<int>(i), chartColour_, gridStyle));
      painter->drawLine(QLineF(places[i].px, area.top(), places[i].px, area.top() + area.height()));
    }
  }

 private:
  const TRadargramChart::TSource& source_;
  QCPAxis* top_;
  QColor chartColour_;
};

// Fixed margins from TChartFrame keep the plotting area in place whatever the labels' widths are,
// so picture pixels and value conversions stay aligned.
TRadargramChart::TRadargramChart(QWidget* parent, const QColor& fill, TSource source)
    : QCustomPlot(parent), source_(std::move(source)) {
  setFocusPolicy(Qt::NoFocus);
  setBackground(fill);
  setInteractions({});
  setMouseTracking(true);
  axisRect()->setAutoMargins(QCP::msNone);
  axisRect()->setMargins(QMargins(TChartFrame::kLeft, TChartFrame::kTop, TChartFrame::kRight, 0));
  // The picture is drawn at its own pixel size, not stretched to the area.
  axisRect()->setBackgroundScaled(false);
  // A profile of one trace still gets a window of one column.
  axisRect()->setMinimumSize(1, 1);
  setMinimumSize(TChartFrame::kLeft + TChartFrame::kRight + 1, TChartFrame::kTop + 1);
  // The null line and the slice curve use the top axis as their key axis instead.
  xAxis->setVisible(false);

  QCPAxis* left = yAxis;
  // Sample 0 is at the top, and sample numbers grow downwards.
  left->setRangeReversed(true);
  left->setTickLabelRotation(-90);
  left->setSubTicks(true);
  // The values stay samples. With time labels on, ticks fall on whole nanoseconds and each label
  // is that sample's rounded time; when the settings give no time, the label is the sample number
  // rounded half to even.
  left->setTicker(QSharedPointer<QCPAxisTicker>(new TScaledTicker(
      [this] { return source_.timeLabels() ? NanosecondsPerSample(source_.settings()) : 0.0; },
      [this](double tick) {
        const std::optional<int> time = source_.timeLabels() ? TimeOfSample(source_.settings(), tick) : std::nullopt;
        return QString::number(time ? *time : LabelInteger(tick));
      })));
  left->grid()->setPen(QPen(QColor(224, 224, 224)));
  // Only the depth grid is switched by SetDepthGridVisible; the left grid is used here only for
  // its pen style.
  left->grid()->setVisible(false);

  QCPAxis* right = yAxis2;
  right->setVisible(true);
  right->setRangeReversed(true);
  // Depth labels have up to two decimals.
  right->setTicker(QSharedPointer<QCPAxisTicker>(new TNumberTicker(2)));
  right->grid()->setPen(QPen(QColor(192, 192, 192)));
  right->grid()->setVisible(false);

  QCPAxis* top = xAxis2;
  top->setVisible(true);
  top->setTicker(QSharedPointer<QCPAxisTicker>(new TTraceAxisTicker([this] { return source_.topAxis(); })));
  top->grid()->setPen(QPen(QColor(221, 221, 221)));
  top->grid()->setVisible(false);
  for (QCPAxis* axis : {left, right, top}) {
    QFont font = axis->labelFont();
    font.setPointSize(8);
    axis->setLabelFont(font);
    axis->setTickLabelFont(font);
    axis->setLabelPadding(kTitlePadding);
    axis->setTickLabelPadding(2);
  }
  AxisTicker(left)->setTickCount(8);
  AxisTicker(top)->setTickCount(8);
  left->setRange(0, 512);
  right->setRange(0, 1);
  top->setRange(0, 1200);

  // A graph of two points from trace -300 to 1000000 at one sample value; ShowRanges moves it to
  // the null shift.
  nullLine_ = addGraph(top, left);
  nullLine_->setPen(QPen(Qt::blue));
  nullLine_->setData(kNullLineTraces, {0, 0});
  // A QCPCurve keeps points in the given order, so x may go back and forth, as a trace's
  // amplitudes do.
  sliceSeries_ = new QCPCurve(top, left);
  sliceSeries_->setPen(QPen(Qt::red));
  markers_ = new TMarkerOverlay(this, source_, top, fill);
  RetitleLeftAxis();
  RetitleTopAxis();
  // Titles and labels follow the profile and the language at every drawing.
  connect(this, &QCustomPlot::beforeReplot, this, [this] {
    RetitleLeftAxis();
    RetitleTopAxis();
  });
}

// refreshRanges may be unset. Then the ranges stay as last shown, and only the titles and labels
// are derived again during replot.
void TRadargramChart::ProfileChanged() {
  if (source_.refreshRanges) source_.refreshRanges();
  replot();
}

// One left tick per 60 pixels, one top tick per 80 and one depth tick per 50, with at least 2
// each. For example, an area 300 high and 500 wide gives 5, 6 and 6 ticks. This method does not
// replot.
void TRadargramChart::ShowRanges(const TAxisRanges& ranges, double nullShift, TPixelSize area) {
  yAxis->setRange(ranges.samples.minimum, ranges.samples.maximum);
  yAxis2->setRange(ranges.depth.minimum, ranges.depth.maximum);
  xAxis2->setRange(ranges.traces.minimum, ranges.traces.maximum);
  // The line moves to sample nullShift on the left axis and still spans every trace.
  nullLine_->setData(kNullLineTraces, {nullShift, nullShift});
  AxisTicker(yAxis)->setTickCount(std::max(2, area.height / 60));
  AxisTicker(xAxis2)->setTickCount(std::max(2, area.width / 80));
  AxisTicker(yAxis2)->setTickCount(std::max(2, area.height / 50));
}

void TRadargramChart::ShowPicture(const QImage& picture) { axisRect()->setBackground(QPixmap::fromImage(picture)); }

void TRadargramChart::RetitleLeftAxis() { yAxis->setLabel(source_.timeLabels() ? tr("Time, ns") : tr("Samples")); }

void TRadargramChart::RetitleTopAxis() {
  yAxis2->setLabel(tr("Depth, m"));
  const TTopAxisSetup setup = source_.topAxis();
  // values is false only in marker mode.
  const bool values = TopAxisLabelsOf(setup) != TTopAxisLabels::None;
  xAxis2->setTickLabels(values);
  // The markers' labels take the line of the value labels: the title keeps its place above them.
  xAxis2->setLabelPadding(values ? kTitlePadding
                                 : kTitlePadding + xAxis2->tickLabelPadding() + QFontMetrics(xAxis2->tickLabelFont()).height());
  switch (TopAxisTitleOf(setup)) {
    case TTopAxisTitle::MarkersNumbers: xAxis2->setLabel(tr("Markers Numbers")); break;
    case TTopAxisTitle::DistanceMetres: xAxis2->setLabel(tr("Distance, m")); break;
    case TTopAxisTitle::MarkersComments: xAxis2->setLabel(tr("Markers Comments")); break;
    case TTopAxisTitle::Traces: xAxis2->setLabel(tr("Traces")); break;
  }
}

// A queued replot, so several changes in one event cycle are drawn once.
void TRadargramChart::SetDepthGridVisible(bool visible) {
  yAxis2->grid()->setVisible(visible);
  replot(rpQueuedReplot);
}

bool TRadargramChart::DepthGridVisible() const { return yAxis2->grid()->visible(); }

// Each point's parameter is its index, so the curve joins points in list order; passing true tells
// setData that the parameters are already sorted.
void TRadargramChart::ShowSlice(const std::vector<TPlotPoint>& curve) {
  QVector<double> order(static_cast<int>(curve.size())), keys(order.size()), values(order.size());
  for (int i = 0; i < order.size(); ++i) {
    order[i] = i;
    keys[i] = curve[static_cast<std::size_t>(i)].x;
    values[i] = curve[static_cast<std::size_t>(i)].y;
  }
  sliceSeries_->setData(order, keys, values, true);
  replot(rpQueuedReplot);
}

void TRadargramChart::ClearSlice() {
  sliceSeries_->data()->clear();
  replot(rpQueuedReplot);
}

void TRadargramChart::ShowAreaFrame(std::optional<TPixelFrame> frame) {
  markers_->frame = frame;
  replot(rpQueuedReplot);
}

std::optional<TPixelFrame> TRadargramChart::AreaFrame() const { return markers_->frame; }

// Uses the same LinePixel as drawing, so hit tests match the screen. Markers outside the area are
// listed too.
std::vector<double> TRadargramChart::MarkerLinePixels() const {
  const TTopAxisSetup setup = source_.topAxis();
  std::vector<double> pixels;
  for (const TMarkTopo& marker : source_.settings().Markers().TopoDataArray())
    pixels.push_back(markers_->LinePixel(marker, setup));
  return pixels;
}

// An unchanged index does nothing. Otherwise only the overlay's layer is redrawn.
void TRadargramChart::SetHotMarker(int index) {
  if (markers_->hot == index) return;
  markers_->hot = index;
  markers_->layer()->replot();
}

int TRadargramChart::HotMarker() const { return markers_->hot; }

// Returns a reference to the overlay's vector, which the next draw replaces.
const std::vector<bool>& TRadargramChart::MarkerLabelsShown() const { return markers_->labelsShown; }

// x is read through the top axis (trace values) and y through the left axis (samples).
QPointF TRadargramChart::ValuesAt(QPointF pixel) const {
  return {xAxis2->pixelToCoord(pixel.x()), yAxis->pixelToCoord(pixel.y())};
}

// The bounds are strict, so border pixels and the column at left + width count as outside.
bool TRadargramChart::InsidePlot(QPointF pixel) const {
  const QRect area = axisRect()->rect();
  return pixel.x() > area.left() && pixel.x() < area.left() + area.width() && pixel.y() > area.top() &&
         pixel.y() < area.top() + area.height();
}

// The lower ends of the top and left ranges pair with the area's left and top pixel.
TPlotOrigin TRadargramChart::PlotOrigin(std::int32_t zoomScale) const {
  const QRect area = axisRect()->rect();
  return {xAxis2->range().lower, yAxis->range().lower, area.left(), area.top(), zoomScale};
}

}  // namespace dorvane
