/*
 * Loads a settings file into a profile in one of two ways, chosen by whether it holds traces. An
 * empty profile takes the whole file and commits its gain curve. A profile with traces takes only
 * what TakeWhatKeepsTheSamples lets through, and the operator is told what was kept. Errors on
 * either path are caught and told, leaving the result flags false.
 */
#include "acquisition/profile_settings_loading.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "acquisition/link/gain_curve.h"
#include "acquisition/link/settings_file_apply.h"
#include "ui/dialog_facade.h"
#include "ui/translated_text.h"

namespace dorvane {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("TSettingsForm", text); }

QString ProfileName(const T2Dview& profile) {
  return QFileInfo(QString::fromStdString(profile.Settings().FileName())).fileName();
}

// The samples were recorded with this survey window, sampling and gain: only what does not describe
// them may change. A rejected file changes nothing.
TLoadResult TakeWhatKeepsTheSamples(TSettingData& settings, const std::string& path,
                                    const std::function<bool()>& confirmDirection) {
  // Read into a separate TSettingData that shares the profile's environment, so a rejected file
  // leaves the profile's settings untouched.
  TSettingData loaded(&settings.Environment());
  const TLoadResult result = loaded.LoadFromFile(path);
  if (!result.Loaded()) return result;
  settings.SetSpeedLight(loaded.SpeedLight());
  const TDirection direction = loaded.Direction();
  // Only forth or back is taken, and only when it differs. A new profile takes it at once; a saved
  // one only when confirmDirection returns true. confirmDirection is never asked for an unchanged
  // or unknown direction.
  const bool known = direction == TDirection::forth || direction == TDirection::back;
  if (known && direction != settings.Direction() && (settings.IsNew() || confirmDirection()))
    settings.SetDirection(direction);
  return result;
}

}  // namespace

TSettingsLoadResult LoadSettingsInto(T2Dview& profile, const QString& path, QWidget* parent,
                                     const std::function<bool()>& confirmDirection) {
  TSettingsLoadResult result;
  if (path.isEmpty()) return result;
  TSettingData& settings = profile.Settings();
  try {
    if (profile.HasData()) {
      const TLoadResult loaded = TakeWhatKeepsTheSamples(settings, path.toStdString(), confirmDirection);
      // Reported whether or not the file was taken, before the early return.
      settings.Environment().Report(loaded);
      if (!loaded.Loaded()) return result;
      result.layoutKept = true;
      result.loaded = true;
    } else {
      const TLoadResult loaded = ApplySettingsFile(settings, path.toStdString());
      settings.Environment().Report(loaded);
      CommitGainCurve(settings, false);
      result.loaded = loaded.Loaded();
    }
  } catch (const std::exception& error) {
    TDialogs::Current().Tell(parent, ErrorText(error), TTellKind::Error);
    return result;
  }
  // The note follows only a load that kept the layout; a full load on an empty profile is silent.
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
  // Only an empty profile is reset to defaults; true tells the caller the settings changed.
  profile.Settings().Init();
  return true;
}

}  // namespace dorvane
