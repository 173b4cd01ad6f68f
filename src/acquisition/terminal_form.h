// TTerminalForm: the service terminal ("Terminal Window"): a VT100 screen on the link's port that shows
// what the unit sends while the window is active, sends what the user types, and records the received
// bytes in the capture file. The link goes on matching and answering the unit meanwhile.
#pragma once
#include <QDialog>
#include <QString>

#include <cstdint>
#include <span>

#include "acquisition/terminal/capture_file.h"

class QLabel;
class QMainWindow;
class QToolButton;

namespace dorvane {

class TAcquisitionSession;
class TTerminalView;

class TTerminalForm final : public QDialog {
  Q_OBJECT
 public:
  // Capture starts at once into `capturePath`, created anew; a file that cannot be created is reported
  // and the terminal works without capture.
  TTerminalForm(TAcquisitionSession& session, const QString& capturePath, QWidget* parent = nullptr);
  ~TTerminalForm() override;

  // The top-left corner that puts the window at the top of the main window's working area.
  static QPoint Placement(const QMainWindow& main);

  TTerminalView& View() { return *view_; }
  QToolButton& CaptureButton() { return *captureButton_; }
  bool Capturing() const { return capture_.Capturing(); }
  bool Active() const { return active_; }
  QString PortState() const;

 protected:
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void RetranslateUi();
  void SetActive(bool active);
  void Received(std::span<const std::uint8_t> bytes);
  void Send(const QByteArray& bytes);
  void CaptureToggled(bool pressed);
  bool StartCapture();
  void CaptureFailed(const QString& text);
  void ShowPortState(const QString& text);

  TAcquisitionSession& session_;
  QString capturePath_;
  TCaptureFile capture_;
  TTerminalView* view_ = nullptr;
  QToolButton* captureButton_ = nullptr;
  QLabel* portLabel_ = nullptr;
  bool active_ = false;
};

}  // namespace dorvane
