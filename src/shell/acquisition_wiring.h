// TAcquisitionWiring: joins acquisition to the main window: the link session with its modes and port
// manager, the settings, port settings and preferences windows, the traffic lights, the port scanner,
// and the main window's commands and configuration keys that belong to them.
#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>

#include "acquisition/acquisition_session.h"
#include "acquisition/port_manager.h"
#include "acquisition/settings_host.h"
#include "shell/acquisition_commands.h"

namespace dorvane {

class TMainForm;
class TProfileWindow;
class TSettingsForm;
class TPortScanner;
class TLinkLights;
class TTerminalCommand;
class TIniFile;

class TAcquisitionWiring final : public QObject,
                                 public ISettingsHost,
                                 public IAcquisitionWindow,
                                 public IAcquisitionCommands {
  Q_OBJECT
 public:
  explicit TAcquisitionWiring(TMainForm& main);
  ~TAcquisitionWiring() override;

  // Where acquisition journals go; by default the journals folder in the user's data folder.
  void SetJournalFolder(const QString& folder);
  // At start: offers to recover each journal that a crash left behind.
  void OfferRecovery();
  // The last step of start-up: open the link when the configuration asks for it.
  void OpenAtStartUp();
  TSettingsForm& SettingsForm() { return *settingsForm_; }
  TPortManager& PortManager() { return *portManager_; }
  TTerminalCommand& TerminalCommand() { return *terminal_; }
  TAcquisitionSession& Session() { return *session_; }
  void ShowSettings();
  void ShowPortSettings();
  // How long Step or Run waits for a word from the unit before telling the operator it has gone quiet.
  static constexpr int kUnitSilenceMs = 3000;
  void SetUnitSilenceLimit(int ms) { silenceTimer_.setInterval(ms); }

  // ISettingsHost
  T2Dview* ActiveProfile() override;
  std::vector<T2Dview*> OpenProfiles() override;
  TControlLink& Link() override { return session_->Link(); }
  bool LinkOpen() const override { return session_->LinkOpen(); }
  TAcquisitionPreferences& Preferences() override { return preferences_; }
  void UpdateCommands() override;
  void RedrawActiveProfile() override;
  void RetitleProfileAxes() override;
  void OdometerChanged() override;
  void ShowPreferences() override;

  // IAcquisitionCommands
  void ShowAcquisitionSettings() override;
  void ApplySettingsFile(TProfileWindow& window, const QString& path) override;
  void ToggleAcquisition(TMode mode, bool engaged) override;

  // IAcquisitionWindow
  IAcquisitionTarget* ActiveTarget() override;
  bool PreviewShown() const override;
  bool PreviewSwitchedOn() const override;
  void PreviewTrace(std::span<const std::int16_t> samples) override;
  void ModesChanged() override;
  void EnableWindowing(bool enabled) override;
  void Warn(const TUserText& text) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class TTarget;
  TTarget& TargetOf(TProfileWindow& window);
  void ReadSetup();
  void WriteSetup(TIniFile& ini);
  void WatchUnitSilence(bool unitSpoke);
  void TellUnitSilent();
  void Recover(const std::string& journalPath, const TJournalContent& journal);

  TMainForm& main_;
  TAcquisitionPreferences preferences_;
  TPortSetup portSetup_;
  std::unique_ptr<TAcquisitionSession> session_;
  std::unique_ptr<TPortManager> portManager_;
  std::unique_ptr<TTerminalCommand> terminal_;
  TSettingsForm* settingsForm_ = nullptr;
  TPortScanner* scanner_ = nullptr;
  TLinkLights* lights_ = nullptr;
  std::map<QWidget*, std::unique_ptr<TTarget>> targets_;
  bool syncingActions_ = false;
  QTimer silenceTimer_;
};

}  // namespace dorvane
