/*
 * Loads a settings file while keeping what the record must not take from it.
 */
#include "acquisition/link/settings_file_apply.h"

#include "profile/file_names.h"

namespace dorvane {

TLoadResult ApplySettingsFile(TSettingData& settings, const std::string& path) {
  if (path.empty()) return {};
  // Comment, survey-window table and radar model are saved before the load overwrites them, and
  // written back afterwards even when the load fails.
  const std::string caption = settings.Caption();
  const std::vector<std::string> spanTable = settings.SpanTable();
  const TTypeGPR type = settings.TypeGPR();
  const TLoadResult result = settings.LoadFromFile(path);
  for (int i = 0; i < static_cast<int>(spanTable.size()); ++i) settings.SetSpanEntry(i, spanTable[i]);
  settings.SetFileName(IncrementFileName(settings.FileName()));
  settings.Markers().Clear();
  settings.SetStepofWheell(0);
  settings.SetTypeGPR(type);
  settings.SetCaption(caption);
  // Any direction other than forth or back becomes forth.
  if (settings.Direction() != TDirection::forth && settings.Direction() != TDirection::back)
    settings.SetDirection(TDirection::forth);
  return result;
}

}  // namespace dorvane
