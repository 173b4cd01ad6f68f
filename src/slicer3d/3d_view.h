// T3Dview: a 3D project. Several parallel profiles of one site, each processed by its own tool list, checked
// for a common acquisition set-up and combined into an 8-bit volume whose depth sample b holds one row per
// profile. Lives only as long as its window; nothing is written to disk.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "profile/messages.h"
#include "profile/profile_container.h"
#include "profile/profile_environment.h"
#include "view/render/palette.h"

namespace dorvane {

class TListOfTools;

// Images of the project tree: a profile that agrees, the project, the project after a mismatch, a profile
// that did not match.
enum TProjectNodeImage : int { kNodeProfile = 0, kNodeProject = 1, kNodeProjectMismatch = 2, kNodeMismatch = 3 };

// Row-major 8-bit indices: row b × ProfileCount + k holds depth sample b of profile k.
struct TVolumeImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// One profile of a batch as it joined the project.
struct TAddedProfile {
  std::string fileName;  // full path
  int image = kNodeProfile;
};

class T3Dview {
 public:
  // `registry` makes the tools of the profiles' tool lists; `messages` receives the readers' complaints.
  T3Dview(const TListOfTools& registry, TMessages* messages);
  T3Dview(const T3Dview&) = delete;
  T3Dview& operator=(const T3Dview&) = delete;
  ~T3Dview();

  // Lets the user interface process pending events between tools.
  std::function<void()> processEvents;

  // Loads, processes and checks the named profiles. A file that cannot be read as a profile is reported and
  // left out; the others join the project in order, mismatching ones too.
  std::vector<TAddedProfile> AddProfiles(const std::vector<std::string>& fileNames);
  // Frees profile `index`; the volume is to be rebuilt by the caller.
  void RemoveProfile(int index);
  // Moves profile `from` in front of profile `target` (target == ProfileCount puts it last).
  void MoveProfile(int from, int target);
  void BuildVolume();
  // Horizontal stretch of a profile's own set-up, the one its radargram is shown with.
  static double ProfileFactor(const T2Dview& profile);

  const std::vector<std::unique_ptr<T2Dview>>& ZarnDataArray() const { return profiles_; }
  T2Dview& Profile(int index) { return *profiles_.at(static_cast<std::size_t>(index)); }
  std::int32_t LongTrace() const { return longTrace_; }
  std::int32_t SpeedLight() const { return speedLight_; }
  std::int32_t WindowWidth() const { return windowWidth_; }
  std::int32_t Overstep() const { return overstep_; }
  TTypeGPR TypeGPR() const { return typeGPR_; }
  std::int32_t ProjectStep() const { return projectStep_; }
  std::int32_t YShift() const { return yShift_; }
  void SetYShift(std::int32_t millimetres) { yShift_ = millimetres; }
  std::int32_t MaxTraces() const { return maxTraces_; }
  std::int32_t ProfileCount() const { return static_cast<std::int32_t>(profiles_.size()); }
  const TVolumeImage& VolumeImage() const { return volume_; }
  const TPalette& ProjectPalette() const { return palette_; }
  // Empty while the profiles agree; names every kind of mismatch of the latest batch once.
  const TUserText& MismatchMessage() const { return mismatch_; }
  // kNodeProject, or kNodeProjectMismatch once a profile did not match.
  int ProjectImage() const { return projectImage_; }

 private:
  struct TMismatch;
  std::unique_ptr<T2Dview> LoadProfile(const std::string& fileName);
  int CheckSetUp(const T2Dview& profile, bool firstOfBatch, TMismatch& mismatch);
  void RunProfileTools(T2Dview& profile);
  void PlaceProfile(const T2Dview& profile, int k);

  const TListOfTools& registry_;
  TProfileEnvironment environment_;  // its messages go to the owner's
  std::vector<std::unique_ptr<T2Dview>> profiles_;
  std::int32_t longTrace_ = -1;
  std::int32_t speedLight_ = -1;
  std::int32_t windowWidth_ = -1;
  std::int32_t overstep_ = -1;
  TTypeGPR typeGPR_ = TTypeGPR::JEB2_125;
  std::int32_t projectStep_ = -1;
  std::int32_t yShift_ = 500;
  std::int32_t maxTraces_ = 0;
  TVolumeImage volume_;
  TPalette palette_;
  TUserText mismatch_;
  int projectImage_ = kNodeProject;
};

// Survey window of a profile in nanoseconds, -1 when its span entry is no number.
std::int32_t SurveyWindowNs(const TSettingData& settings);

}  // namespace dorvane
