/*
 * Joins acquisition to the main window. The constructor reads the port and preference settings and
 * builds the session, port manager, settings form, link lights, port scanner and terminal command.
 * It then connects their signals to warnings and to the main window's requests. Each profile
 * window gets a TTarget on first use through TargetOf, keyed by its widget and erased when that
 * widget is destroyed; the target holds the window's acquisition state and removes its journal
 * when it goes. Mode commands reach the session's modes through ToggleAcquisition, and
 * ModesChanged mirrors the engaged modes back onto the main window while syncingActions_ blocks
 * the echo.
 */
#include "shell/acquisition_wiring.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QStandardPaths>
#include <QTimer>

#include <filesystem>

#include "acquisition/link/gain_curve.h"
#include "acquisition/link_lights.h"
#include "acquisition/port_scanner.h"
#include "acquisition/port_settings_form.h"
#include "acquisition/pref_form.h"
#include "acquisition/profile_settings_loading.h"
#include "acquisition/settings_form.h"
#include "acquisition/terminal/capture_file.h"
#include "acquisition/terminal_command.h"
#include "base/file_stream.h"
#include "base/window_placement.h"
#include "shell/main_form.h"
#include "ui/dialog_facade.h"
#include "ui/translated_text.h"
#include "view/view2d_form.h"

namespace dorvane {
namespace {

// The session's mode behind a main-window mode command.
TAcquisitionMode SessionMode(IAcquisitionCommands::TMode mode) {
  switch (mode) {
    case IAcquisitionCommands::TMode::Step: return TAcquisitionMode::Step;
    case IAcquisitionCommands::TMode::Run: return TAcquisitionMode::Run;
    case IAcquisitionCommands::TMode::Wheel: return TAcquisitionMode::Wheel;
  }
  // Reached only for a value outside the three enumerators.
  return TAcquisitionMode::None;
}

// The name a journal's profile had; a profile that never had one is named as File > Create names it.
QString RecoveredName(const TJournalContent& journal) {
  // An empty journal name gets the fixed default name, which the recovery question then shows.
  return journal.name.empty() ? QStringLiteral("ZarnScan") : QString::fromStdString(journal.name);
}

}  // namespace

// A profile window as acquisition sees it: its profile, its pulse count and marker request, its drawing.
class TAcquisitionWiring::TTarget final : public IAcquisitionTarget {
 public:
  // The state comes from the session's modes in TargetOf and is moved in, so each window owns its
  // own.
  TTarget(TProfileWindow& window, TWindowAcquisitionState state) : window_(window), state_(std::move(state)) {}
  // The window closes: saved or not, the operator has decided about its traces.
  ~TTarget() override { RemoveJournal(state_); }
  T2Dview& Profile() override { return window_.Profile(); }
  TWindowAcquisitionState& AcquisitionState() override { return state_; }
  // The profile window draws each appended column itself.
  void ShowNewTrace() override {}
  void Rerender(bool greyPalette, bool runChain) override {
    // Windows whose widget is not a TView2DForm are left as they are.
    auto* view = dynamic_cast<TView2DForm*>(window_.Widget());
    if (!view) return;
    if (greyPalette) {
      view->MakeDefaultPalette();
      view->ApplyPalette();
    }
    // runChain runs the view's chain; otherwise the profile is only redrawn.
    if (runChain)
      view->RunChain(0);
    else
      view->RenderProfile();
  }

 private:
  TProfileWindow& window_;
  TWindowAcquisitionState state_;
};

// ReadSetup must run first, because the port manager gets portSetup_ and the modes get the
// odometer preferences it fills. The session must exist before the port manager, which is handed
// it.
TAcquisitionWiring::TAcquisitionWiring(TMainForm& main) : QObject(&main), main_(main) {
  ReadSetup();
  session_ = std::make_unique<TAcquisitionSession>(*this);
  portManager_ = std::make_unique<TPortManager>(*session_, portSetup_, main_.LogFilePath().toStdString());
  portManager_->SetChooser([this] { return SelectPortDialog(&main_); });
  session_->Modes().SetOdometer(preferences_.odometer, preferences_.odometerMult);
  // Default journal folder; SetJournalFolder can move it before OfferRecovery searches it.
  SetJournalFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/journals");

  // Parented to the main window, so Qt deletes it; the wiring keeps only a raw pointer.
  settingsForm_ = new TSettingsForm(*this, main_.ProgramDir().toStdString(), main_.Language(), &main_);
  // The settings window takes its last frame from the configuration, with the dialog defaults
  // where keys are missing.
  const TWindowPlacement place = ReadWindowPlacement(main_.Configuration().Ini(), kSettingsWindowSection.name,
                                                     DialogWindowDefaults(), kSettingsWindowSection.keys);
  settingsForm_->setGeometry(place.left, place.top, place.width, place.height);
  if (place.state == TWindowState::Maximized) settingsForm_->setWindowState(Qt::WindowMaximized);
  connect(&main_, &TMainForm::LanguageApplied, settingsForm_, &TSettingsForm::SetMediaLanguage);

  lights_ = new TLinkLights(*session_, &main_);
  main_.SetLinkLights(lights_);
  // Parented to the wiring and stopped in the destructor before Qt deletes it.
  scanner_ = new TPortScanner({}, this);
  connect(scanner_, &TPortScanner::Arrived, portManager_.get(), &TPortManager::DeviceArrived);
  connect(scanner_, &TPortScanner::Removed, portManager_.get(), &TPortManager::DeviceRemoved);
  // Only a visible settings window is refreshed when the link state changes.
  connect(portManager_.get(), &TPortManager::LinkStateChanged, this, [this] {
    if (settingsForm_->isVisible()) settingsForm_->RefreshSettings();
  });
  // The modes have already ended; the operator learns why and that the traces are safe.
  connect(session_.get(), &TAcquisitionSession::LinkLost, this, [this](const QString& reason) {
    TDialogs::Current().Tell(&main_,
                             tr("The connection to the control unit on %1 was lost (%2).\nAcquisition has "
                                "stopped; the traces recorded so far are kept. Save the profile, then "
                                "reconnect the unit to go on.")
                                 .arg(QString::fromStdString(portSetup_.device), reason),
                             TTellKind::Warning);
  });
  connect(session_.get(), &TAcquisitionSession::LinkError, this, [this](const QString& text) {
    TDialogs::Current().Tell(&main_, text, TTellKind::Error);
  });
  // Started only after its Arrived and Removed signals are connected, so the port manager hears
  // every device the scan reports.
  scanner_->Start();
  // Single-shot: one warning per silence, re-armed by WatchUnitSilence.
  silenceTimer_.setSingleShot(true);
  silenceTimer_.setInterval(kUnitSilenceMs);
  connect(&silenceTimer_, &QTimer::timeout, this, &TAcquisitionWiring::TellUnitSilent);
  connect(session_.get(), &TAcquisitionSession::Traffic, this, [this](bool received) {
    // Only received traffic restarts the countdown; what the program sends does not show the unit
    // is there.
    if (received) WatchUnitSilence(true);
  });
  // Opening or closing the link re-evaluates the timer, which stops it while the link is closed.
  connect(session_.get(), &TAcquisitionSession::LinkOpenChanged, this, [this] { WatchUnitSilence(false); });

  // From here the main window routes its acquisition commands to this object; the destructor
  // clears this again.
  main_.SetAcquisition(this);
  const TMainActions& a = main_.Actions();
  // The terminal command gets the six mode actions and the capture file in the user's files
  // folder.
  terminal_ = std::make_unique<TTerminalCommand>(
      main_, *a.terminal,
      std::vector<QAction*>{a.stepButton, a.runButton, a.wheelButton, a.stepMenu, a.runMenu, a.wheelMenu},
      *session_, QString::fromStdString(CaptureFilePath(main_.UserFilesPath().toStdString())));
  connect(&main_, &TMainForm::PortSettingsRequested, this, &TAcquisitionWiring::ShowPortSettings);
  connect(&main_, &TMainForm::PreferencesRequested, this, &TAcquisitionWiring::ShowPreferences);
  connect(&main_, &TMainForm::ConfigurationWriting, this, &TAcquisitionWiring::WriteSetup);
  // A saved profile needs its journal no more.
  connect(&main_, &TMainForm::ProfileSaved, this,
          [this](TProfileWindow* window) { RemoveJournal(TargetOf(*window).AcquisitionState()); });
  connect(&main_, &TMainForm::ActiveProfileWindowChanged, this, [this](TProfileWindow* window) {
    // Activation alone creates the target, so the window has its state and the Escape filter
    // before any mode starts.
    if (window) TargetOf(*window);
  });
}

TAcquisitionWiring::~TAcquisitionWiring() {
  // Detached first so the main window stops calling into the wiring while its members go away.
  main_.SetAcquisition(nullptr);
  scanner_->Stop();
}

void TAcquisitionWiring::ReadSetup() {
  const TShellSettings& settings = main_.Settings();
  // The stored axis-label code is cast straight to the mode enum; WriteSetup converts back through
  // CodeOfAxisLabelMode.
  preferences_.axisLabelMode = static_cast<TAxisLabelMode>(settings.settingsHorizontalLabel);
  preferences_.dataAxisIsSamples = settings.dataLeftLabel == TAxisLabel::Samples;
  preferences_.preferredType = settings.typeOfGPR;
  preferences_.odometer = settings.odometer;
  preferences_.odometerMult = settings.odometerMult;
  // The device the main window runs with, which may be one named for this run rather than the
  // configured one.
  const QString device = main_.PortDevice();
  portSetup_.device = device.toStdString();
  portSetup_.baud = settings.port.baudRate;
  portSetup_.dataBits = settings.port.dataBits;
  portSetup_.stopBits = settings.port.stopBits;
  portSetup_.autoOpen = settings.port.autoOpenPort;
  portSetup_.logging = settings.port.logging;
}

void TAcquisitionWiring::WriteSetup(TIniFile& ini) {
  TShellSettings& settings = main_.Settings();
  settings.settingsHorizontalLabel = static_cast<TAxisLabel>(CodeOfAxisLabelMode(preferences_.axisLabelMode));
  settings.dataLeftLabel = preferences_.dataAxisIsSamples ? TAxisLabel::Samples : TAxisLabel::Time;
  settings.typeOfGPR = preferences_.preferredType;
  settings.odometer = preferences_.odometer;
  settings.odometerMult = preferences_.odometerMult;
  settings.port.baudRate = portSetup_.baud;
  settings.port.autoOpenPort = portSetup_.autoOpen;
  // Logging is read from the port manager, which the port settings window works on, not from
  // portSetup_.
  settings.port.logging = portManager_->Logging();
  // A port given for this run only does not replace the configured one.
  const bool runOnlyPort =
      portSetup_.device == main_.PortDevice().toStdString() && settings.port.device != portSetup_.device;
  // Example: configured port A, program started with port B. portSetup_ still holds B, so A stays
  // in the configuration. Any device other than the run's own is written.
  if (!runOnlyPort) settings.port.device = portSetup_.device;
  // normalGeometry keeps the unmaximized frame of a maximized window; when it is invalid the
  // current geometry is used.
  const QRect frame = settingsForm_->normalGeometry().isValid() ? settingsForm_->normalGeometry()
                                                                : settingsForm_->geometry();
  const TWindowPlacement place{frame.left(), frame.top(), frame.width(), frame.height(),
           settingsForm_->isMaximized() ? TWindowState::Maximized : TWindowState::Normal, false};
  WriteWindowPlacement(ini, kSettingsWindowSection.name, place, kSettingsWindowSection.keys);
  // The link closes with the program; logging then writes its file anew.
  session_->CloseLink();
}

// A port named on the command line is meant to be used at once.
void TAcquisitionWiring::OpenAtStartUp() {
  // Nothing opens unless the configuration asks for it or a port was named for this run.
  if (!portSetup_.autoOpen && !main_.PortGivenForRun()) return;
  try {
    portManager_->SetLinkOpen(true);
  } catch (const TLinkError& error) {
    // An open failure is only reported; start-up goes on.
    TDialogs::Current().Tell(&main_, PortErrorText(portSetup_.device, error), TTellKind::Error);
  }
}

void TAcquisitionWiring::SetJournalFolder(const QString& folder) {
  session_->Modes().SetJournalFolder(folder.toStdString());
}

void TAcquisitionWiring::OfferRecovery() {
  const std::string& folder = session_->Modes().JournalFolder();
  if (folder.empty()) return;
  std::error_code ignored;
  for (const std::string& path : FindJournals(folder)) {
    if (JournalInUse(path)) continue;  // another program is acquiring into it
    TJournalContent journal;
    try {
      // A journal that cannot be read is reported and left on disk; the remaining journals are
      // still offered.
      journal = ReadAcquisitionJournal(path);
    } catch (const TFileError& error) {
      TDialogs::Current().Tell(&main_, ErrorText(error), TTellKind::Error);
      continue;
    }
    const QString question =
        tr("Recover %1 traces acquired into %2 on %3?")
            .arg(journal.TraceCount())
            .arg(QFileInfo(RecoveredName(journal)).fileName(),
                 QDateTime::fromSecsSinceEpoch(journal.startedUnix).toString("yyyy-MM-dd HH:mm"));
    const auto answer = TDialogs::Current().Ask(
        &main_, question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Discard, QMessageBox::Yes);
    // Yes recovers, Discard deletes the journal, and No leaves it on disk untouched.
    if (answer == QMessageBox::Yes) Recover(path, journal);
    else if (answer == QMessageBox::Discard) std::filesystem::remove(path, ignored);
  }
}

void TAcquisitionWiring::Recover(const std::string& journalPath, const TJournalContent& journal) {
  // The journal is first written out as a profile file beside it, then opened from there.
  const std::string recovered = journalPath + ".zarn";
  try {
    WriteRecoveredProfile(journal, recovered, &TProfileEnvironment::Current());
  } catch (const TFileError& error) {
    TDialogs::Current().Tell(&main_, ErrorText(error), TTellKind::Error);
    return;
  }
  TProfileWindow* window = main_.CreateProfileWindow(false);
  const bool opened = OpenAsUnsaved(*window, QString::fromStdString(recovered), RecoveredName(journal));
  std::error_code ignored;
  // The temporary file goes whether or not opening worked; on failure the journal itself stays.
  std::filesystem::remove(recovered, ignored);
  if (!opened) return;
  // The traces are journaled anew for this window before the old journal goes.
  TTarget& target = TargetOf(*window);
  session_->Modes().StartJournal(target);
  // The old journal is deleted only once a new one runs for this window, so the traces stay on
  // disk throughout.
  if (target.AcquisitionState().journal) std::filesystem::remove(journalPath, ignored);
  main_.UpdateCommands();
}

TAcquisitionWiring::TTarget& TAcquisitionWiring::TargetOf(TProfileWindow& window) {
  QWidget* widget = window.Widget();
  // One target per widget; later calls return the same target and its state.
  auto found = targets_.find(widget);
  if (found != targets_.end()) return *found->second;
  auto target = std::make_unique<TTarget>(window, session_->Modes().NewWindowState());
  // Installed once, when the target is created, so each profile window carries a single filter.
  widget->installEventFilter(this);
  // Destroying the widget drops its target, whose destructor removes the window's journal.
  connect(widget, &QObject::destroyed, this, [this, widget] { targets_.erase(widget); });
  return *targets_.emplace(widget, std::move(target)).first->second;
}

bool TAcquisitionWiring::eventFilter(QObject* watched, QEvent* event) {
  // The marker is placed by acquisition alone; the window must not place a second one.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      targets_.count(static_cast<QWidget*>(watched))) {
    session_->Modes().RequestMarker();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void TAcquisitionWiring::ShowSettings() {
  // Modal; once it closes, the active profile's axes and picture follow any new settings.
  settingsForm_->exec();
  if (TProfileWindow* window = main_.ActiveProfileWindow()) {
    window->UpdateAxes();
    RedrawActiveProfile();
  }
  main_.UpdateCommands();
}

void TAcquisitionWiring::ShowPortSettings() {
  TPortSettingsForm window(*portManager_, &main_);
  window.exec();
}

void TAcquisitionWiring::ShowPreferences() {
  // Parented to the settings window while it is showing, so the preferences open above it.
  TPrefForm window(*this, settingsForm_, settingsForm_->isVisible() ? static_cast<QWidget*>(settingsForm_)
                                                                     : static_cast<QWidget*>(&main_));
  window.exec();
}

T2Dview* TAcquisitionWiring::ActiveProfile() {
  TProfileWindow* window = main_.ActiveProfileWindow();
  return window ? &window->Profile() : nullptr;
}

std::vector<T2Dview*> TAcquisitionWiring::OpenProfiles() {
  std::vector<T2Dview*> profiles;
  for (TProfileWindow* window : main_.ProfileWindows()) profiles.push_back(&window->Profile());
  return profiles;
}

void TAcquisitionWiring::UpdateCommands() { main_.UpdateCommands(); }

void TAcquisitionWiring::RedrawActiveProfile() {
  if (TProfileWindow* window = main_.ActiveProfileWindow())
    if (auto* view = dynamic_cast<TView2DForm*>(window->Widget())) view->RenderProfile();
}

void TAcquisitionWiring::RetitleProfileAxes() {
  for (TProfileWindow* window : main_.ProfileWindows())
    if (auto* view = dynamic_cast<TView2DForm*>(window->Widget())) view->SetTimeLabels(!preferences_.dataAxisIsSamples);
}

void TAcquisitionWiring::OdometerChanged() {
  main_.Settings().odometer = preferences_.odometer;
  main_.Settings().odometerMult = preferences_.odometerMult;
  // Makes sure the active window has its target and state before the modes take the new odometer
  // values.
  if (TProfileWindow* window = main_.ActiveProfileWindow()) TargetOf(*window);
  session_->Modes().SetOdometer(preferences_.odometer, preferences_.odometerMult);
  // The active window's wheel countdown restarts from the new multiplier.
  if (TProfileWindow* window = main_.ActiveProfileWindow()) window->SetWheelCountdown(preferences_.odometerMult);
}

IAcquisitionTarget* TAcquisitionWiring::ActiveTarget() {
  TProfileWindow* window = main_.ActiveProfileWindow();
  return window ? &TargetOf(*window) : nullptr;
}

bool TAcquisitionWiring::PreviewShown() const { return settingsForm_->isVisible(); }
bool TAcquisitionWiring::PreviewSwitchedOn() const { return settingsForm_->SwitchedOn(); }
void TAcquisitionWiring::PreviewTrace(std::span<const std::int16_t> samples) { settingsForm_->PreviewTrace(samples); }

void TAcquisitionWiring::ShowAcquisitionSettings() { ShowSettings(); }

void TAcquisitionWiring::ApplySettingsFile(TProfileWindow& window, const QString& path) {
  // A window of File > Create is still empty: it takes the whole record, so nothing is asked.
  LoadSettingsInto(window.Profile(), path, &main_, [] { return false; });
  session_->Link().ClearAcceptance();
}

void TAcquisitionWiring::ToggleAcquisition(TMode mode, bool) {
  // Set by ModesChanged while it updates the actions, whose toggles would otherwise land here
  // again.
  if (syncingActions_) return;
  // A profile made without the settings window still needs its curve committed, or its trace length and
  // the unit's tables would not match.
  T2Dview* profile = ActiveProfile();
  // Only for an empty profile while no mode is engaged; once traces exist, the curve stays as it
  // was.
  if (profile && !profile->HasData() && session_->Modes().Mode() == TAcquisitionMode::None) {
    // Committing must not mark the profile changed, so its NeedForSave is restored afterwards.
    const bool needForSave = profile->Settings().NeedForSave();
    CommitGainCurve(profile->Settings(), false);
    profile->Settings().SetNeedForSave(needForSave);
    session_->Link().ClearAcceptance();
  }
  // Toggle decides engage or release itself; the engaged argument is not used.
  session_->Modes().Toggle(SessionMode(mode));
  ModesChanged();
}

void TAcquisitionWiring::ModesChanged() {
  const TAcquisitionModes& modes = session_->Modes();
  syncingActions_ = true;
  // The main window asks, for each of its modes, whether the session has it engaged.
  main_.ShowEngagedModes([&modes](TMode mode) { return modes.Engaged(SessionMode(mode)); });
  syncingActions_ = false;
  main_.UpdateCommands();
  // Engaging Step or Run starts the silence countdown; leaving them stops it.
  WatchUnitSilence(false);
}

// In Step and Run the unit asks for work all the time; in Run by Wheel it is quiet while the cart stands.
void TAcquisitionWiring::WatchUnitSilence(bool unitSpoke) {
  const TAcquisitionModes& modes = session_->Modes();
  const bool asking = modes.Engaged(TAcquisitionMode::Step) || modes.Engaged(TAcquisitionMode::Run);
  // Example: with Wheel only, or with the link closed, the timer stops. With Step and an open
  // link, it starts when idle, and a word from the unit restarts it.
  if (!asking || !session_->LinkOpen()) silenceTimer_.stop();
  else if (unitSpoke || !silenceTimer_.isActive()) silenceTimer_.start();
}

// Told once per silence: the timer starts again only when the unit speaks or a mode is engaged anew.
void TAcquisitionWiring::TellUnitSilent() {
  // With the default limit the text says 3 s; dividing by 1000.0 keeps fractions such as 2.5 s.
  TDialogs::Current().Tell(&main_,
                           tr("The control unit on %1 has sent nothing for %2 s. Check that it is switched on "
                              "and connected. Acquisition goes on as soon as it sends again; the traces "
                              "recorded so far are kept.")
                               .arg(QString::fromStdString(portSetup_.device))
                               .arg(silenceTimer_.interval() / 1000.0),
                           TTellKind::Warning);
}

void TAcquisitionWiring::EnableWindowing(bool enabled) { main_.EnableWindowing(enabled); }

void TAcquisitionWiring::Warn(const TUserText& text) {
  TDialogs::Current().Tell(&main_, Translated(text), TTellKind::Warning);
}

}  // namespace dorvane
