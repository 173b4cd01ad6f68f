/*
 * Builds the port chooser and the Port Settings window, both acting on a TPortManager. Each
 * control works on the manager at once. Apply and ChangePort close the link, change the setup and
 * reopen it, and Fill then redraws every control from the manager. Opening errors are caught in
 * OpenShowingError and told through the dialog facade. Fill also runs on LinkStateChanged and on
 * every show, so the window follows openings made elsewhere.
 */
#include "acquisition/port_settings_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "acquisition/link/port_config.h"
#include "acquisition/port_scanner.h"
#include "acquisition/program_ports.h"
#include "ui/dialog_facade.h"
#include "ui/help_context.h"
#include "ui/translated_text.h"

namespace dorvane {

std::vector<std::string> SelectablePorts() {
  std::vector<std::string> ports = TPortScanner::SystemPorts();
  // Only the scanned devices are sorted, so the registered kinds appended next always stay at the
  // end of the list.
  std::sort(ports.begin(), ports.end());
  // Then the kinds the program registered (the simulated unit), which no scan finds.
  for (const std::string& kind : ProgramPorts().Prefixes()) ports.push_back(kind);
  return ports;
}

TSelectPortDialog::TSelectPortDialog(const std::vector<std::string>& ports, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Select Port"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Choise serial port from list"), this));
  list_ = new QComboBox(this);
  // Editable: a pseudo-terminal is not in the system's list but can be typed.
  list_->setEditable(true);
  for (const std::string& port : ports) list_->addItem(QString::fromStdString(port));
  // An empty list has no entry 0, so the text starts empty, and SelectPortDialog treats an empty
  // choice like a cancel.
  list_->setCurrentIndex(0);
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// Trimmed so that a typed path with stray spaces still names the device; a text of only spaces
// becomes empty.
std::string TSelectPortDialog::Chosen() const { return list_->currentText().trimmed().toStdString(); }

QString PortErrorText(const std::string& device, const std::exception& error) {
  const QString port = QString::fromStdString(device);
  const QString text = ErrorText(error);
  // A text that already names the device is shown as it is. Otherwise it is wrapped: device
  // "/dev/ttyUSB0" with text "timeout" becomes "Port /dev/ttyUSB0 could not be opened: timeout".
  if (text.contains(port)) return text;
  return QCoreApplication::translate("TPortSettingsForm", "Port %1 could not be opened: %2").arg(port, text);
}

std::optional<std::string> SelectPortDialog(QWidget* parent) {
  TSelectPortDialog dialog(SelectablePorts(), parent);
  // A rejected dialog and an accepted empty text both give nullopt, so callers never receive an
  // empty device.
  if (dialog.exec() != QDialog::Accepted || dialog.Chosen().empty()) return std::nullopt;
  return dialog.Chosen();
}

TPortSettingsForm::TPortSettingsForm(TPortManager& manager, QWidget* parent)
    : QDialog(parent, Qt::Tool), manager_(manager) {
  setProperty(kHelpContextProperty, help::kPortSettings);
  setWindowTitle(tr("Port Settings"));
  auto* layout = new QVBoxLayout(this);
  auto* pages = new QTabWidget(this);

  auto* general = new QWidget(pages);
  auto* generalLayout = new QVBoxLayout(general);
  auto* portRow = new QHBoxLayout;
  portRow->addWidget(new QLabel(tr("Current COM Port:"), general));
  portValue_ = new QLabel(general);
  portRow->addWidget(portValue_, 1);
  generalLayout->addLayout(portRow);
  auto* change = new QPushButton(tr("Change Port Number"), general);
  connect(change, &QPushButton::clicked, this, &TPortSettingsForm::ChangePort);
  generalLayout->addWidget(change);
  autoOpen_ = new QCheckBox(tr("Open Port when started"), general);
  // clicked and activated fire only on user action, so the setChecked and setCurrentIndex calls in
  // Fill do not re-enter Apply.
  connect(autoOpen_, &QCheckBox::clicked, this, &TPortSettingsForm::Apply);
  generalLayout->addWidget(autoOpen_);
  openButton_ = new QPushButton(tr("Open Port"), general);
  openButton_->setCheckable(true);
  connect(openButton_, &QPushButton::clicked, this, &TPortSettingsForm::ToggleOpen);
  generalLayout->addWidget(openButton_);
  generalLayout->addStretch();
  pages->addTab(general, tr("General"));

  auto* advanced = new QWidget(pages);
  auto* advancedLayout = new QVBoxLayout(advanced);
  auto* rateRow = new QHBoxLayout;
  rateLabel_ = new QLabel(tr("Baud rate"), advanced);
  rateLabel_->setToolTip(tr("Double-click sends \"wait\" to the control unit"));
  // The filter lets eventFilter catch the label's double-click, which sends the wait command.
  rateLabel_->installEventFilter(this);
  rateRow->addWidget(rateLabel_);
  rateList_ = new QComboBox(advanced);
  for (int rate : kBaudRates) rateList_->addItem(QString::number(rate));
  connect(rateList_, &QComboBox::activated, this, &TPortSettingsForm::Apply);
  rateRow->addWidget(rateList_);
  advancedLayout->addLayout(rateRow);
  logging_ = new QCheckBox(tr("Logging"), advanced);
  connect(logging_, &QCheckBox::clicked, this, [this](bool on) { manager_.SetLogging(on); });
  advancedLayout->addWidget(logging_);
  advancedLayout->addStretch();
  pages->addTab(advanced, tr("Advanced"));

  layout->addWidget(pages);
  auto* ok = new QPushButton(tr("OK"), this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(&manager_, &TPortManager::LinkStateChanged, this, &TPortSettingsForm::Fill);
  Fill();
}

void TPortSettingsForm::Fill() {
  const TPortSetup& setup = manager_.Setup();
  portValue_->setText(Translated(PortText(setup.device)));
  rateList_->setCurrentIndex(BaudRateIndex(setup.baud));
  autoOpen_->setChecked(setup.autoOpen);
  const bool open = manager_.LinkOpen();
  openButton_->setChecked(open);
  openButton_->setText(open ? tr("Close Port") : tr("Open Port"));
  logging_->setChecked(manager_.Logging());
}

// Only TLinkError is caught and told; any other exception passes on to the caller.
bool TPortSettingsForm::OpenShowingError(bool open) {
  try {
    manager_.SetLinkOpen(open);
    return true;
  } catch (const TLinkError& error) {
    TDialogs::Current().Tell(this, PortErrorText(manager_.Setup().device, error), TTellKind::Error);
    return false;
  }
}

void TPortSettingsForm::Apply() {
  const bool wasOpen = manager_.LinkOpen();
  // The link is closed before the setup changes and is reopened with the new values below.
  manager_.SetLinkOpen(false);
  TPortSetup& setup = manager_.Setup();
  setup.baud = BaudRateAt(rateList_->currentIndex());
  setup.autoOpen = autoOpen_->isChecked();
  manager_.SetLogging(logging_->isChecked());
  // Opening briefly on a closed link tells the unit to wait at the new rate.
  if (OpenShowingError(true) && !wasOpen) manager_.SetLinkOpen(false);
  // Fill runs on every path, so a reopening that failed shows the button released.
  Fill();
}

// Cancelling the chooser changes nothing: the configured port and the link stay as they were.
void TPortSettingsForm::ChangePort() {
  const bool wasOpen = manager_.LinkOpen();
  if (manager_.ChoosePort()) {
    manager_.SetLinkOpen(false);
    // As in Apply, a link that was closed is closed again after the brief opening, and one that
    // was open stays open on the new port.
    if (OpenShowingError(true) && !wasOpen) manager_.SetLinkOpen(false);
  }
  Fill();
}

// A port that will not open is told, so that the operator knows why the button springs back; cancelling
// the chooser is not an error.
void TPortSettingsForm::ToggleOpen(bool pressed) {
  // Releasing the button closes the link, and pressing it with a device set opens it. Pressing it
  // with no device asks the chooser first; a cancel skips the opening, so Fill springs the button
  // back.
  if (!pressed || !manager_.Setup().device.empty() || manager_.ChoosePort()) OpenShowingError(pressed);
  Fill();
}

bool TPortSettingsForm::eventFilter(QObject* watched, QEvent* event) {
  // The double-click is not swallowed; the event still goes through the base class filter.
  if (watched == rateLabel_ && event->type() == QEvent::MouseButtonDblClick) manager_.SendWait();
  return QDialog::eventFilter(watched, event);
}

void TPortSettingsForm::showEvent(QShowEvent* event) {
  // Refilled on each show, since the setup or link may have changed while the window was hidden.
  Fill();
  QDialog::showEvent(event);
}

}  // namespace dorvane
