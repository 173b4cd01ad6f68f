/*
 * Tick and label rules for the chart's three axes. TScaledTicker lets QCPAxisTicker choose a step
 * in the labelled measure (axis value × scale), puts ticks on multiples of that step and converts
 * them back to axis values. TTraceAxisTicker gives it a scale of 1/factor only while the top axis
 * shows stretched trace numbers. It uses the same setup to swap in distance text or empty labels.
 * The functions are asked again at each tick pass, so a change of settings needs only a replot.
 */
#include "view/radargram_tickers.h"

#include <cmath>

namespace dorvane {

// For example, with 2 decimals 1.50 gives "1.5" and 2.00 gives "2". -0.001 formats as "-0.00", is
// trimmed to "-0" and is returned as "0". Trimming runs only when a point is present, so "100"
// keeps its zeros.
QString FormatAxisNumber(double value, int decimals) {
  QString text = QString::number(value, 'f', decimals);
  if (text.contains('.')) {
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
  }
  return text == "-0" ? QStringLiteral("0") : text;
}

// Only the first character is used. One outside Latin-1 converts to 0 and falls back to '.'.
char LocaleDecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  const char separator = point.isEmpty() ? '.' : point.at(0).toLatin1();
  return separator ? separator : '.';
}

QString TNumberTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
  return FormatAxisNumber(tick, decimals_);
}

// No function, 0 or a negative scale gives 1, which labels the axis values themselves.
double TScaledTicker::Scale() const {
  const double scale = unitsPerValue_ ? unitsPerValue_() : 0.0;
  return scale > 0 ? scale : 1.0;
}

// The step in the labelled measure, never below one unit of it.
double TScaledTicker::getTickStep(const QCPRange& range) {
  // For example, samples 0..100 at 0.1 ns each become 0..10 ns. The step is chosen in nanoseconds
  // and is at least 1.
  const double scale = Scale();
  return std::max(1.0, QCPAxisTicker::getTickStep(QCPRange(range.lower * scale, range.upper * scale)));
}

// For example, scale 0.5, step 2 and range 3..9 give i from floor(0.75) = 0 to ceil(2.25) = 3,
// which is ticks 0, 4, 8 and 12 in axis values. The ends may lie just outside the range.
QVector<double> TScaledTicker::createTickVector(double tickStep, const QCPRange& range) {
  const double scale = Scale();
  QVector<double> ticks;
  const double first = std::floor(range.lower * scale / tickStep);
  const double last = std::ceil(range.upper * scale / tickStep);
  for (double i = first; i <= last; ++i) ticks.append(i * tickStep / scale);
  return ticks;
}

QString TScaledTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
  if (label_) return label_(tick);
  return QString::number(std::llround(tick * Scale()));
}

// A stretched value v stands for trace v / factor, so the scale is 1/factor. With factor 2, ticks
// fall on whole traces every 2 axis units.
TTraceAxisTicker::TTraceAxisTicker(std::function<TTopAxisSetup()> setup)
    : TScaledTicker([setup] {
        const TTopAxisSetup s = setup();
        return TopAxisLabelsOf(s) == TTopAxisLabels::TraceNumbers ? 1.0 / s.factor : 0.0;
      }),
      setup_(std::move(setup)) {}

// Distance labels come from the rounded axis value. Trace numbers and plain values use the scaled
// default label.
QString TTraceAxisTicker::getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) {
  const TTopAxisSetup setup = setup_();
  switch (TopAxisLabelsOf(setup)) {
    case TTopAxisLabels::None: return {};
    case TTopAxisLabels::Distance:
      return QString::fromStdString(DistanceLabel(LabelInteger(tick), setup, LocaleDecimalSeparator()));
    case TTopAxisLabels::TraceNumbers:
    case TTopAxisLabels::Values: break;
  }
  return TScaledTicker::getTickLabel(tick, locale, formatChar, precision);
}

}  // namespace dorvane
