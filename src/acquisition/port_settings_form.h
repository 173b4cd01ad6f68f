// The "Port Settings" window (port, open at start-up, open/close, rate, logging; every change applies at
// once) and the port chooser "Select Port".
#pragma once
#include <QDialog>

#include <optional>
#include <string>
#include <vector>

#include "acquisition/port_manager.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace dorvane {

// The chooser's entries: the serial devices that exist (ports in use included), then the port kinds the
// program registered (the simulated unit).
std::vector<std::string> SelectablePorts();

class TSelectPortDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit TSelectPortDialog(const std::vector<std::string>& ports, QWidget* parent = nullptr);
  std::string Chosen() const;
  QComboBox* List() const { return list_; }

 private:
  QComboBox* list_;
};

// Shows the chooser modally; nullopt when cancelled.
std::optional<std::string> SelectPortDialog(QWidget* parent);

// An opening error as the operator reads it: it always names the port.
QString PortErrorText(const std::string& device, const std::exception& error);

class TPortSettingsForm final : public QDialog {
  Q_OBJECT
 public:
  explicit TPortSettingsForm(TPortManager& manager, QWidget* parent = nullptr);
  void Fill();
  void Apply();
  void ChangePort();
  void ToggleOpen(bool pressed);

  QLabel* PortValue() const { return portValue_; }
  QCheckBox* AutoOpenBox() const { return autoOpen_; }
  QPushButton* OpenButton() const { return openButton_; }
  QComboBox* RateList() const { return rateList_; }
  QCheckBox* LoggingBox() const { return logging_; }
  QLabel* RateLabel() const { return rateLabel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Runs an opening step whose error the user must see; false when it failed.
  bool OpenShowingError(bool open);

  TPortManager& manager_;
  QLabel* portValue_ = nullptr;
  QCheckBox* autoOpen_ = nullptr;
  QPushButton* openButton_ = nullptr;
  QLabel* rateLabel_ = nullptr;
  QComboBox* rateList_ = nullptr;
  QCheckBox* logging_ = nullptr;
};

}  // namespace dorvane
