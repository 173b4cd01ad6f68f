// Axis labels of the radargram chart: numbers in the "###0.###" style (no trailing zeros), the sample axis that
// counts samples but may be labelled in nanoseconds, and the trace axis labelled in traces or metres.
#pragma once
#include <functional>

#include <qcustomplot.h>

#include "view/render/axis_labels.h"

namespace dorvane {

class TNumberTicker : public QCPAxisTicker {
 public:
  explicit TNumberTicker(int decimals) : decimals_(decimals) {}

 protected:
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

 private:
  int decimals_;
};

// An axis labelled in whole units of another measure (samples in nanoseconds, stretched traces in trace
// numbers): ticks fall on round values of that measure. `unitsPerValue` gives the current scale; 0 or less
// labels the axis values themselves. `label` gives the text of a tick (default: the value in that measure).
class TScaledTicker : public QCPAxisTicker {
 public:
  using TLabel = std::function<QString(double tick)>;
  explicit TScaledTicker(std::function<double()> unitsPerValue, TLabel label = {})
      : unitsPerValue_(std::move(unitsPerValue)), label_(std::move(label)) {}

 protected:
  double getTickStep(const QCPRange& range) override;
  QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

 private:
  double Scale() const;
  std::function<double()> unitsPerValue_;
  TLabel label_;
};

// The trace axis: trace numbers (stretched in proportional mode), metres of distance, or no labels while the
// markers take the axis; `setup` is asked at every drawing.
class TTraceAxisTicker final : public TScaledTicker {
 public:
  explicit TTraceAxisTicker(std::function<TTopAxisSetup()> setup);

 protected:
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

 private:
  std::function<TTopAxisSetup()> setup_;
};

// The decimal separator of the user's locale, for the metre texts of axes and read-outs.
char LocaleDecimalSeparator();

// "###0.###": up to `decimals` places, no trailing zeros.
QString FormatAxisNumber(double value, int decimals);

}  // namespace dorvane
