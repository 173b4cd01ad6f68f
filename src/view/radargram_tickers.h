// Axis labels of the radargram chart: numbers in the "###0.###" style (no trailing zeros), and the sample axis
// that counts samples but may be labelled in nanoseconds.
#pragma once
#include <functional>

#include <qcustomplot.h>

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
// labels the axis values themselves.
class TScaledTicker : public QCPAxisTicker {
 public:
  explicit TScaledTicker(std::function<double()> unitsPerValue) : unitsPerValue_(std::move(unitsPerValue)) {}

 protected:
  double getTickStep(const QCPRange& range) override;
  QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

 private:
  double Scale() const;
  std::function<double()> unitsPerValue_;
};

// "###0.###": up to `decimals` places, no trailing zeros.
QString FormatAxisNumber(double value, int decimals);

}  // namespace dorvane
