/*
 * Shows the service terminal as a tool dialog: bytes from the session reach the view and, while
 * capturing, the capture file; keys typed in the view go to the port. The session's receive tap is
 * installed only while the window is active and is removed on deactivation and on destruction. The
 * capture starts when the form is built, and signals keep the button, the file and the port label
 * in step.
 */
#include "acquisition/terminal_form.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <system_error>

#include "acquisition/acquisition_session.h"
#include "acquisition/terminal_view.h"
#include "ui/dialog_facade.h"
#include "ui/help_context.h"
#include "ui/translated_text.h"

namespace dorvane {

TTerminalForm::TTerminalForm(TAcquisitionSession& session, const QString& capturePath, QWidget* parent)
    : QDialog(parent, Qt::Tool), session_(session), capturePath_(capturePath) {
  setProperty(kHelpContextProperty, help::kTerminal);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  // The dialog takes its size from the view and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* bar = new QHBoxLayout;
  captureButton_ = new QToolButton(this);
  captureButton_->setCheckable(true);
  captureButton_->setFocusPolicy(Qt::NoFocus);  // every key goes to the unit
  bar->addWidget(captureButton_);
  portLabel_ = new QLabel(this);
  bar->addWidget(portLabel_, 1);
  layout->addLayout(bar);
  view_ = new TTerminalView(this);
  layout->addWidget(view_);
  setFocusProxy(view_);
  view_->setFocus();

  // The button shows the capture as it is: pressed while the file is being written.
  captureButton_->setChecked(StartCapture());
  // Connected after the initial state is set, so starting the capture does not run CaptureToggled.
  connect(captureButton_, &QToolButton::toggled, this, &TTerminalForm::CaptureToggled);
  connect(view_, &TTerminalView::Typed, this, &TTerminalForm::Send);
  connect(&session_, &TAcquisitionSession::LinkOpenChanged, this, [this] { ShowPortState({}); });
  connect(&session_, &TAcquisitionSession::LinkLost, this,
          [this](const QString& reason) { ShowPortState(tr("Port lost: %1").arg(reason)); });
  RetranslateUi();
}

void TTerminalForm::RetranslateUi() {
  setWindowTitle(tr("Terminal Window"));
  captureButton_->setText(tr("Capture to file"));
  ShowPortState({});
}

void TTerminalForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

// Removing the tap keeps the session from calling into a destroyed form.
TTerminalForm::~TTerminalForm() { SetActive(false); }

// Places the dialog just under the main window's frame top and visible menu bar: with a frame top
// of 100, frame height 630, window height 600 and a 20-pixel menu, the client is 580 high and the
// result is 100 + 50 = 150.
QPoint TTerminalForm::Placement(const QMainWindow& main) {
  const QRect frame = main.frameGeometry();
  const QWidget* menu = main.menuWidget();
  const int clientHeight = main.geometry().height() - (menu && menu->isVisible() ? menu->height() : 0);
  return {frame.left(), frame.top() + frame.height() - clientHeight};
}

bool TTerminalForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) SetActive(true);
  if (event->type() == QEvent::WindowDeactivate) SetActive(false);
  return QDialog::event(event);
}

void TTerminalForm::SetActive(bool active) {
  // Repeated activation or deactivation events change nothing.
  if (active == active_) return;
  active_ = active;
  if (active)
    session_.SetReceiveTap([this](std::span<const std::uint8_t> bytes) { Received(bytes); });
  else
    session_.SetReceiveTap({});
}

void TTerminalForm::Received(std::span<const std::uint8_t> bytes) {
  // The view is fed before the capture, so a failing write still shows the bytes.
  view_->Receive(bytes);
  if (!capture_.Capturing()) return;
  try {
    capture_.Write(bytes);
  } catch (const std::system_error& error) {
    // Told after the port's read is over: a message box here would run a nested loop inside it.
    const QString text = ErrorText(error);
    QMetaObject::invokeMethod(this, [this, text] { CaptureFailed(text); }, Qt::QueuedConnection);
  }
}

void TTerminalForm::Send(const QByteArray& bytes) {
  if (!session_.LinkOpen()) {
    ShowPortState(tr("Port closed: nothing is sent"));
    return;
  }
  try {
    session_.Port().Write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                    static_cast<std::size_t>(bytes.size())));
  } catch (const TLinkError& error) {
    ShowPortState(ErrorText(error));
  }
}

void TTerminalForm::CaptureToggled(bool pressed) {
  if (!pressed) {
    capture_.Stop();
    return;
  }
  if (capture_.Capturing()) return;
  if (!StartCapture()) {
    // Signals are blocked so that resetting the button does not run CaptureToggled again.
    const QSignalBlocker blocker(captureButton_);
    captureButton_->setChecked(false);
  }
}

bool TTerminalForm::StartCapture() {
  try {
    capture_.Start(capturePath_.toStdString());
    return true;
  } catch (const std::system_error& error) {
    // During construction the form is not visible yet, so the message goes to its parent.
    TDialogs::Current().Tell(isVisible() ? static_cast<QWidget*>(this) : parentWidget(),
                             ErrorText(error), TTellKind::Error);
    return false;
  }
}

// The failed write has already stopped the capture; only the button and the user still need
// telling.
void TTerminalForm::CaptureFailed(const QString& text) {
  {
    const QSignalBlocker blocker(captureButton_);
    captureButton_->setChecked(false);
  }
  TDialogs::Current().Tell(this, text, TTellKind::Error);
}

QString TTerminalForm::PortState() const { return portLabel_->text(); }

void TTerminalForm::ShowPortState(const QString& text) {
  // An empty text means the plain state: the port name when the link is open, otherwise closed.
  if (!text.isEmpty())
    portLabel_->setText(text);
  else if (session_.LinkOpen())
    portLabel_->setText(tr("Port %1").arg(QString::fromStdString(session_.Port().Name())));
  else
    portLabel_->setText(tr("Port closed"));
}

}  // namespace dorvane
