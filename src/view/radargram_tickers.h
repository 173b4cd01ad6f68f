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

// An axis that counts samples labelled in another unit (nanoseconds): ticks fall on round values of that unit.
// `unitsPerSample` gives the current scale; 0 or less labels whole sample numbers.
class TSampleTicker : public QCPAxisTicker {
 public:
  explicit TSampleTicker(std::function<double()> unitsPerSample) : unitsPerSample_(std::move(unitsPerSample)) {}

 protected:
  double getTickStep(const QCPRange& range) override;
  QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

 private:
  double Scale() const;
  std::function<double()> unitsPerSample_;
};

// "###0.###": up to `decimals` places, no trailing zeros.
QString FormatAxisNumber(double value, int decimals);

}  // namespace dorvane
