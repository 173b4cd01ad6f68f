#include "acquisition/profile_settings_loading.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "acquisition/link/gain_curve.h"
#include "acquisition/link/settings_file_apply.h"
#include "ui/dialog_facade.h"

namespace dorvane {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("TSettingsForm", text); }

QString ProfileName(const T2Dview& profile) {
  return QFileInfo(QString::fromStdString(profile.Settings().FileName())).fileName();
}

// The samples were recorded with this survey window, sampling and gain: only what does not describe
// them may change. False when the reader rejected the file (it has told the operator why).
bool TakeWhatKeepsTheSamples(TSettingData& settings, const std::string& path,
                             const std::function<bool()>& confirmDirection) {
  TSettingData loaded(&settings.Environment());
  loaded.LoadFromFile(path);
  if (loaded.Caption() == kNotValid) return false;
  settings.SetSpeedLight(loaded.SpeedLight());
  const TDirection direction = loaded.Direction();
  const bool known = direction == TDirection::forth || direction == TDirection::back;
  if (known && direction != settings.Direction() && (settings.IsNew() || confirmDirection()))
    settings.SetDirection(direction);
  return true;
}

}  // namespace

TSettingsLoadResult LoadSettingsInto(T2Dview& profile, const QString& path, QWidget* parent,
                                     const std::function<bool()>& confirmDirection) {
  TSettingsLoadResult result;
  if (path.isEmpty()) return result;
  TSettingData& settings = profile.Settings();
  try {
    if (profile.HasData()) {
      if (!TakeWhatKeepsTheSamples(settings, path.toStdString(), confirmDirection)) return result;
      result.layoutKept = true;
    } else {
      ApplySettingsFile(settings, path.toStdString());
      CommitGainCurve(settings, false);
    }
    result.loaded = true;
  } catch (const std::exception& error) {
    TDialogs::Current().Tell(parent, QString::fromStdString(error.what()), TTellKind::Error);
    return result;
  }
  if (result.layoutKept) {
    TDialogs::Current().Tell(
        parent,
        Tr("Profile \"%1\" already holds traces: only the speed of light and the direction were taken from "
           "\"%2\". Its survey window, step, stacking and gain curve stay as they were recorded.")
            .arg(ProfileName(profile), QFileInfo(path).fileName()),
        TTellKind::Information);
  }
  return result;
}

bool ResetSettings(T2Dview& profile, QWidget* parent) {
  if (profile.HasData()) {
    TDialogs::Current().Tell(parent,
                             Tr("Profile \"%1\" already holds traces recorded with its present settings; they "
                                "stay as they are. New settings are for a new profile (File > Create).")
                                 .arg(ProfileName(profile)),
                             TTellKind::Information);
    return false;
  }
  profile.Settings().Init();
  return true;
}

}  // namespace dorvane
