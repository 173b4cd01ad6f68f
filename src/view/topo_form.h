// TTopo_Form: the marker editor ("Edit of Markers"). One row per marker of a profile (TEditString: trace,
// horizontal and vertical shift in metres, description); OK checks every row and writes them all back in list
// order, Cancel writes nothing. Its place is kept in the "Topopos" section of the configuration.
#pragma once
#include <QDialog>
#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvane {

class T2Dview;
class TDigitEdit;
class TIniFile;
struct TMarkTopo;

// One marker's row.
class TEditString final : public QWidget {
  Q_OBJECT
 public:
  TEditString(int index, const TMarkTopo& marker, QWidget* parent);

  TDigitEdit* DigitEdit1() const { return trace_; }
  TDigitEdit* DigitEdit2() const { return shiftHor_; }
  TDigitEdit* DigitEdit3() const { return shiftVer_; }
  QLineEdit* Edit() const { return description_; }

 private:
  QLabel* number_ = nullptr;
  TDigitEdit* trace_ = nullptr;
  TDigitEdit* shiftHor_ = nullptr;
  TDigitEdit* shiftVer_ = nullptr;
  QLineEdit* description_ = nullptr;
};

class TTopo_Form final : public QDialog {
  Q_OBJECT

 public:
  // `profile` and `configuration` must outlive the dialog.
  TTopo_Form(T2Dview& profile, TIniFile& configuration, QWidget* parent = nullptr);
  ~TTopo_Form() override;

  const std::vector<TEditString*>& Rows() const { return rows_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

  void accept() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
  // Fills `markers` from the rows; false after telling the user what is wrong with the first bad row.
  bool ReadRows(std::vector<TMarkTopo>& markers);

  T2Dview& profile_;
  TIniFile& configuration_;
  std::vector<TEditString*> rows_;
  QLabel* headers_[5] = {};
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace dorvane
