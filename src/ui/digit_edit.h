// TDigitEdit: the one-line numeric edit box of the settings, preferences, marker, wavelet and 3D windows.
// It accepts digits (and one decimal separator or leading sign where allowed) and clamps its value to
// MinVal..MaxVal when it loses the focus, before the window reads it.
#pragma once
#include <QLineEdit>

namespace dorvane {

class TDigitEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TDigitEdit(QWidget* parent = nullptr);

  double MinVal() const { return minVal_; }
  double MaxVal() const { return maxVal_; }
  bool AvailableDecimal() const { return availableDecimal_; }
  bool AvailableSign() const { return availableSign_; }
  void SetMinVal(double value) { minVal_ = value; }
  void SetMaxVal(double value) { maxVal_ = value; }
  void SetAvailableDecimal(bool value) { availableDecimal_ = value; }
  void SetAvailableSign(bool value) { availableSign_ = value; }

  double Value() const;
  void SetValue(double value);
  // Writes the clamped value back as text; run when the box loses the focus.
  void Clamp();

  // The locale's decimal separator, "." or ",".
  static QChar DecimalSeparator();

 signals:
  // After clamping, when the box loses the focus: the window takes the value now.
  void Left();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void DropInnerMinusSigns();
  QString Format(double value) const;

  double minVal_ = 0;
  double maxVal_ = 300;
  bool availableDecimal_ = false;
  bool availableSign_ = false;
};

}  // namespace dorvane
