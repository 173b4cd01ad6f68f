/*
 * Builds a 3D project from several profile files. Each file is loaded into a T2Dview and its
 * acquisition set-up is compared with the values the project took from earlier profiles. Its own
 * tool list is then run on it, and it is kept in profiles_. BuildVolume writes the processed
 * samples of all profiles into one byte image, interleaved so that depth sample b of profile k
 * sits on row b × count + k, with each profile shifted sideways by its start offset. The
 * mismatches of a batch are gathered into one translated message and also mark the project's tree
 * image.
 */
#include "slicer3d/3d_view.h"

#include <algorithm>
#include <stdexcept>

#include "base/rounding.h"
#include "profile/messages.h"
#include "tools/list_of_tools.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"
#include "view/render/index_image.h"
#include "view/render/view_geometry.h"

namespace dorvane {

namespace {

constexpr char kMismatchHead[] = QT_TRANSLATE_NOOP("Core", "In the project does not match the values: ");
constexpr char kTypePart[] = QT_TRANSLATE_NOOP("Core", "\r\ntype of GPR!!!");
constexpr char kStepPart[] = QT_TRANSLATE_NOOP("Core", "\r\nstep of odometer!");
constexpr char kSpeedPart[] = QT_TRANSLATE_NOOP("Core", "\r\nspeed of light in media!");
constexpr char kWindowPart[] = QT_TRANSLATE_NOOP("Core", "\r\nsurwey windows!");

// A part of the mismatch message when its value differs, nothing otherwise.
TUserText PartIf(bool differs, const char* part) { return differs ? TUserText(part) : TUserText(); }

// Trace count as NumSamples over LongTrace, rounded half to even: 5125 samples at 512 give 10.01,
// so 10. A trace length of zero or below gives 0.
std::int32_t TracesRounded(const T2Dview& profile) {
  const std::int32_t longTrace = profile.Settings().LongTrace();
  if (longTrace <= 0) return 0;
  return static_cast<std::int32_t>(RoundHalfEven(static_cast<long double>(profile.NumSamples()) / longTrace));
}

}  // namespace

struct T3Dview::TMismatch {
  bool type = false, step = false, speed = false, window = false;
  TUserText Text() const {
    // With nothing differing the whole message is empty, so MismatchMessage stays empty for an
    // agreeing batch.
    if (!type && !step && !speed && !window) return {};
    // The head comes first, followed only by the parts that differ, each of which starts on a new
    // line.
    return TUserText("%1%2%3%4%5", {TUserText(kMismatchHead), PartIf(type, kTypePart), PartIf(step, kStepPart),
                                    PartIf(speed, kSpeedPart), PartIf(window, kWindowPart)});
  }
};

std::int32_t SurveyWindowNs(const TSettingData& settings) {
  // A span entry that cannot be read gives -1, which is then compared like any other window value.
  try {
    return settings.SpanTableValue(settings.Span());
  } catch (const std::exception&) {
    return -1;
  }
}

T3Dview::T3Dview(const TListOfTools& registry, TMessages* messages)
    : registry_(registry), environment_(TProfileEnvironment::Current()), palette_(MakeDefaultPalette()) {
  environment_.messages = messages;
}

T3Dview::~T3Dview() = default;

std::vector<TAddedProfile> T3Dview::AddProfiles(const std::vector<std::string>& fileNames) {
  // The message covers only the latest batch; projectImage_ is not reset here, so it keeps an
  // earlier mismatch.
  mismatch_ = {};
  TMismatch mismatch;
  std::vector<TAddedProfile> added;
  for (const std::string& fileName : fileNames) {
    std::unique_ptr<T2Dview> profile = LoadProfile(fileName);
    if (!profile) continue;
    // i counts the profiles kept in this batch, not the files tried, so a skipped file leaves no
    // gap in the default y offsets.
    const int i = static_cast<int>(added.size());
    // The volume is sized by the longest trace and the most traces seen so far, so later profiles
    // can only enlarge it.
    longTrace_ = std::max(longTrace_, profile->Settings().LongTrace());
    maxTraces_ = std::max(maxTraces_, TracesRounded(*profile));
    const int image = CheckSetUp(*profile, i == 0, mismatch);
    // Overstep is taken from the last profile loaded and is not checked for agreement.
    overstep_ = profile->Settings().OverStep();
    RunProfileTools(*profile);
    // Only a profile without its own y offset gets one: the i-th kept profile gets i × yShift_,
    // e.g. 0, 500 and 1000 mm with the default.
    if (profile->Settings().StartYShift() == 0) profile->Settings().SetStartYShift(i * yShift_);
    profiles_.push_back(std::move(profile));
    added.push_back({fileName, image});
  }
  mismatch_ = mismatch.Text();
  if (!mismatch_.Empty()) projectImage_ = kNodeProjectMismatch;
  return added;
}

// A file that holds no readable profile would only add a blank row to every slice: it is reported and left out.
std::unique_ptr<T2Dview> T3Dview::LoadProfile(const std::string& fileName) {
  auto profile = std::make_unique<T2Dview>(&environment_);
  TLoadResult result;
  try {
    result = profile->LoadFromFile(fileName);
  } catch (const std::exception& error) {
    environment_.ShowError(UserTextOf(error));
    return nullptr;
  }
  if (!result.Loaded()) {
    environment_.Report(result);
    return nullptr;
  }
  if (profile->NumTraces() > 0) return profile;
  environment_.ShowError(
      TUserText(QT_TRANSLATE_NOOP("Core", "The file %1 holds no traces and is left out of the project."),
                {TUserText::Plain(fileName)}));
  return nullptr;
}

// The first profile of every batch resets the GPR type. Step, speed and window are taken once,
// from the project's first profile (their -1 start value), and are only compared after that. A
// differing value marks both its part of the batch message and this profile's image.
int T3Dview::CheckSetUp(const T2Dview& profile, bool firstOfBatch, TMismatch& mismatch) {
  const TSettingData& settings = profile.Settings();
  int image = kNodeProfile;
  auto differs = [&](bool& part) {
    part = true;
    image = kNodeMismatch;
  };
  if (firstOfBatch)
    typeGPR_ = settings.TypeGPR();
  else if (settings.TypeGPR() != typeGPR_)
    differs(mismatch.type);
  if (projectStep_ == -1)
    projectStep_ = settings.StepofWheell();
  else if (settings.StepofWheell() != projectStep_)
    differs(mismatch.step);
  if (speedLight_ == -1)
    speedLight_ = settings.SpeedLight();
  else if (settings.SpeedLight() != speedLight_)
    differs(mismatch.speed);
  const std::int32_t window = SurveyWindowNs(settings);
  if (windowWidth_ == -1)
    windowWidth_ = window;
  else if (window != windowWidth_)
    differs(mismatch.window);
  return image;
}

// Each profile runs its own tool list from the raw samples; the tools are freed before the next profile.
void T3Dview::RunProfileTools(T2Dview& profile) {
  // Starts from the raw samples, so the tools do not build on results of an earlier run.
  profile.ResetExDat();
  TProfileHost host(profile);
  host.processEvents = processEvents;
  TChainRunState state;
  TToolChain chain(profile, host, registry_, state);
  chain.processEvents = processEvents;
  const std::string toolList = ToolListPath(profile.Settings().FileName());
  try {
    chain.LoadToolList(toolList);
  } catch (const std::exception& error) {
    // A tool list that fails to load is reported, and the chain is still run afterwards.
    environment_.ShowError(TUserText("%1: %2", {TUserText::Plain(toolList), UserTextOf(error)}));
  }
  chain.SetCurrentIndex(-1);  // the chain runs once: no tool keeps its input for a restart
  chain.RunChain(0);
}

void T3Dview::RemoveProfile(int index) {
  // Only the list changes: longTrace_ and maxTraces_ keep any size the removed profile gave them.
  if (index < 0 || index >= ProfileCount()) throw std::out_of_range("no such profile in the project");
  profiles_.erase(profiles_.begin() + index);
}

void T3Dview::MoveProfile(int from, int target) {
  const int count = ProfileCount();
  if (from < 0 || from >= count || target < 0 || target > count) throw std::out_of_range("no such profile in the project");
  // Moving a profile in front of itself or of its own successor leaves the order unchanged.
  if (target == from || target == from + 1) return;
  auto moved = std::move(profiles_[static_cast<std::size_t>(from)]);
  profiles_.erase(profiles_.begin() + from);
  // The erase lowers every later index by one, so a target behind the source is lowered too:
  // moving 0 to target 3 of four lands at index 2, just before the former profile 3.
  profiles_.insert(profiles_.begin() + (target > from ? target - 1 : target), std::move(moved));
}

double T3Dview::ProfileFactor(const T2Dview& profile) { return ComputeProportionalFactor(profile.Settings()); }

void T3Dview::BuildVolume() {
  const int count = ProfileCount();
  // longTrace_ is -1 until a profile joins, so depth is clamped to 0 and an empty project gets an
  // empty image.
  const int depth = std::max(longTrace_, 0);
  volume_.width = maxTraces_;
  volume_.height = depth * count;
  // Pixels no profile writes stay 0.
  volume_.pixels.assign(static_cast<std::size_t>(volume_.width) * volume_.height, 0);
  for (int k = 0; k < count; ++k) PlaceProfile(*profiles_[static_cast<std::size_t>(k)], k);
}

// Writes the rows of profile k: depth b goes to row k + b × ProfileCount, every trace shifted by its placement.
void T3Dview::PlaceProfile(const T2Dview& profile, int k) {
  const int count = ProfileCount();
  const TSettingData& settings = profile.Settings();
  const TIndexMapping mapping{profile.Brightness(), profile.Contrast(), settings.Sum()};
  const int ownDepth = std::max(settings.LongTrace(), 0);
  // The traces this profile really has, which may be fewer than maxTraces_; its own trace length
  // may also be shorter than longTrace_.
  const int ownTraces = ownDepth > 0 ? profile.NumSamples() / ownDepth : 0;
  const auto shift = static_cast<std::int64_t>(
      RoundHalfEven(static_cast<long double>(settings.StartXShift()) * ProfileFactor(profile) / 1000.0L));
  // Only traces with 0 ≤ i + shift < maxTraces_ are written. With 100 columns and shift -3, traces
  // 3..99 fill columns 0..96. With shift 5, traces 0..94 fill columns 5..99.
  const int first = static_cast<int>(std::clamp<std::int64_t>(-shift, 0, maxTraces_));
  const int last = static_cast<int>(std::clamp<std::int64_t>(maxTraces_ - shift, 0, maxTraces_));
  // Places beyond this profile's own traces or depth get the index of a zero amplitude, not pixel
  // 0.
  const std::uint8_t padding = ValueToIndex(0, mapping);
  const std::vector<TSample>& working = profile.ExDat();
  for (int b = 0; b < longTrace_; ++b) {
    // Row b × count + k interleaves the profiles: with three profiles, depth 0 fills rows 0 to 2
    // and depth 1 fills rows 3 to 5.
    std::uint8_t* row = volume_.pixels.data() + (static_cast<std::size_t>(b) * count + k) * volume_.width;
    for (int i = first; i < last; ++i) {
      const bool reached = i < ownTraces && b < ownDepth;
      // ExDat is trace-major, so the samples of trace i start at i × ownDepth.
      row[i + shift] = reached ? ValueToIndex(working[static_cast<std::size_t>(i) * ownDepth + b], mapping) : padding;
    }
  }
}

}  // namespace dorvane
