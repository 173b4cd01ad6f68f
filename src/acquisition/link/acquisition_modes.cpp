/*
 * Implements the mode controller that the link calls back as its host and pulse receiver. Engaging
 * records a baseline of dropped traces, retries the handshake and re-renders the active profile.
 * Each trace from the link passes through TraceReceived to AppendToTarget, which checks its
 * length, and then AfterAppend, which adds a pending marker, journals and draws. Wheel pulses are
 * counted in groups per window, and each group asks for one trace. The journal is made lazily, and
 * a failure is reported once per engaged mode.
 */
#include "acquisition/link/acquisition_modes.h"

#include <chrono>
#include <ctime>
#include <exception>


namespace dorvane {
namespace {

// A monotonic clock for the journal, unaffected by changes to the wall clock.
std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void RemoveJournal(TWindowAcquisitionState& state) {
  // The files go first, then the state drops its share of the journal.
  if (state.journal) state.journal->Remove();
  state.journal.reset();
}

TAcquisitionModes::TAcquisitionModes(TControlLink& link, IAcquisitionWindow& window) : link_(link), window_(window) {
  link_.SetHost(this);
  link_.OnPulse = [this] { Pulse(); };
}

TAcquisitionModes::~TAcquisitionModes() {
  // Unhooks from the link so that it never calls back into a destroyed controller.
  link_.SetHost(nullptr);
  link_.OnPulse = nullptr;
}

bool TAcquisitionModes::ModeEnabled(TAcquisitionMode mode) {
  if (mode == TAcquisitionMode::None) return false;
  if (Engaged(mode)) return true;
  // A mode not engaged can start only when no mode is engaged and a profile window is active, so
  // Run cannot start during Step.
  return mode_ == TAcquisitionMode::None && window_.ActiveTarget() != nullptr;
}

void TAcquisitionModes::Toggle(TAcquisitionMode mode) {
  if (mode == TAcquisitionMode::None) return;
  // A second toggle of the engaged mode ends it; toggling another mode while one is engaged does
  // nothing.
  if (Engaged(mode)) Disengage();
  else if (ModeEnabled(mode)) Engage(mode);
}

void TAcquisitionModes::Engage(TAcquisitionMode mode) {
  mode_ = mode;
  refusalTold_ = false;
  journalFailureTold_ = false;
  // A baseline for Disengage: 5 dropped at engage and 8 at the end reports 3.
  droppedAtEngage_ = link_.DroppedTraces();
  link_.RetryHandshake();
  if (mode == TAcquisitionMode::Run) window_.EnableWindowing(false);
  if (IAcquisitionTarget* target = window_.ActiveTarget()) {
    const bool shooting = mode == TAcquisitionMode::Step || mode == TAcquisitionMode::Run;
    // Step and Run reset to the grey palette; the chain runs only outside Run and Wheel.
    target->Rerender(shooting, !SkipsChain());
  }
  window_.ModesChanged();
}

void TAcquisitionModes::Disengage() {
  if (mode_ == TAcquisitionMode::None) return;
  // A wheel trace still outstanding is no longer wanted; keeping the flag would make the link shoot
  // traces that nobody takes.
  if (mode_ == TAcquisitionMode::Wheel) wheelTracePending_ = false;
  // Windowing comes back only if Run had switched it off.
  if (mode_ == TAcquisitionMode::Run) window_.EnableWindowing(true);
  mode_ = TAcquisitionMode::None;
  // Damaged traces are left out as they come; the operator hears of them once, when the mode ends.
  if (const int damaged = link_.DroppedTraces() - droppedAtEngage_; damaged > 0)
    window_.Warn(TUserText(
        damaged == 1 ? QT_TRANSLATE_NOOP("Core", "%1 trace from port %2 arrived damaged and was left out; every other "
                                                 "trace is kept")
                     : QT_TRANSLATE_NOOP("Core", "%1 traces from port %2 arrived damaged and were left out; every "
                                                 "other trace is kept"),
        {TUserText::Plain(std::to_string(damaged)), TUserText::Plain(link_.Port().Name())}));
  if (IAcquisitionTarget* target = window_.ActiveTarget()) {
    // Flushes the journal so the mode's traces are on disk before it ends.
    if (const auto& journal = target->AcquisitionState().journal) journal->Sync();
    target->Rerender(false, true);
  }
  window_.ModesChanged();
}

void TAcquisitionModes::SetOdometer(int millimetresPerPulse, int pulsesPerTrace) {
  odometer_ = millimetresPerPulse;
  // A count below 1 becomes 1, so every pulse starts a group.
  odometerMult_ = pulsesPerTrace < 1 ? 1 : pulsesPerTrace;
  if (IAcquisitionTarget* target = window_.ActiveTarget()) target->AcquisitionState().wheelCountdown = odometerMult_;
}

std::int16_t MarkerShift(int markersBefore, int odometer) {
  // The product wraps to 16 bits: 2 markers with odometer 100 give 300, while 400 markers give
  // 40100, stored as -25436.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>((markersBefore + 1) * odometer));
}

void TAcquisitionModes::JournalFailed(TWindowAcquisitionState& state, const TUserText& reason) {
  // journalFailureTold_ then stays set until the next Engage, so JournalLastTrace makes no new
  // journal until then.
  state.journal.reset();
  if (!journalFailureTold_)
    window_.Warn(TUserText(QT_TRANSLATE_NOOP("Core", "The acquisition journal cannot be written (%1). The traces stay "
                                                     "in the profile, but a crash before saving would lose them."),
                           {reason}));
  journalFailureTold_ = true;
}

void TAcquisitionModes::StartJournal(IAcquisitionTarget& target) {
  TWindowAcquisitionState& state = target.AcquisitionState();
  if (journalFolder_.empty() || state.journal) return;
  try {
    // The new journal holds all the profile's traces so far, so nothing acquired earlier is
    // missing from it.
    state.journal = std::make_shared<TAcquisitionJournal>(journalFolder_, target.Profile(), SteadyMs,
                                                          static_cast<std::int64_t>(std::time(nullptr)));
  } catch (const std::exception& error) {  // a full disk, or a record that cannot be written
    JournalFailed(state, UserTextOf(error));
  }
}

void TAcquisitionModes::JournalLastTrace(IAcquisitionTarget& target) {
  TWindowAcquisitionState& state = target.AcquisitionState();
  if (journalFolder_.empty()) return;
  if (!state.journal) {
    if (!journalFailureTold_) StartJournal(target);  // it holds every trace, the new one too
    return;
  }
  const T2Dview& profile = target.Profile();
  const auto longTrace = static_cast<std::size_t>(profile.Settings().LongTrace());
  try {
    // AppendTrace has already run, so the last LongTrace samples of the raw data are the newest
    // trace.
    state.journal->AppendTrace(std::span(profile.RawData()).last(longTrace));
  } catch (const std::exception& error) {
    JournalFailed(state, UserTextOf(error));
  }
}

void TAcquisitionModes::JournalSettings(IAcquisitionTarget& target) {
  TWindowAcquisitionState& state = target.AcquisitionState();
  if (!state.journal) return;
  try {
    state.journal->WriteSettings(target.Profile().Settings());
  } catch (const std::exception& error) {
    JournalFailed(state, UserTextOf(error));
  }
}

// The marker reaches the journal before its trace: a journal cut between the two still holds every trace
// with its markers, and recovery leaves out the marker of the trace that never arrived.
void TAcquisitionModes::AfterAppend(IAcquisitionTarget& target) {
  TWindowAcquisitionState& state = target.AcquisitionState();
  if (state.markerRequested) {
    TSettingData& settings = target.Profile().Settings();
    const int trace = target.Profile().NumTraces() - 1;
    // The shift uses the marker count before this one is added.
    settings.Markers().AddMarker(static_cast<std::int16_t>(trace), MarkerShift(settings.Markers().Count(), odometer_),
                                 "", 0);
    settings.SetNeedForSave(true);
    state.markerRequested = false;
    JournalSettings(target);
  }
  JournalLastTrace(target);
  target.ShowNewTrace();
}

void TAcquisitionModes::AppendToTarget(IAcquisitionTarget& target, std::span<const std::int16_t> samples) {
  // A trace of another length would shift every later trace of the profile; it cannot belong to it.
  const T2Dview& profile = target.Profile();
  // An empty profile takes a trace of any length; after that, with LongTrace 512, a trace of 256
  // samples is refused.
  if (profile.RawSize() > 0 && static_cast<std::int64_t>(samples.size()) != profile.Settings().LongTrace()) {
    ++tracesRefused_;
    // One message per mode engaged: a unit set up differently sends nothing but such traces.
    if (!refusalTold_)
      window_.Warn(TUserText(QT_TRANSLATE_NOOP("Core", "A trace of %1 samples from port %2 was refused: the profile's "
                                                       "traces hold %3 samples"),
                             {TUserText::Plain(std::to_string(samples.size())), TUserText::Plain(link_.Port().Name()),
                              TUserText::Plain(std::to_string(profile.Settings().LongTrace()))}));
    refusalTold_ = true;
    return;
  }
  target.Profile().AppendTrace(samples);
  AfterAppend(target);
}

void TAcquisitionModes::TraceReceived(std::vector<std::int16_t> samples) {
  IAcquisitionTarget* target = window_.ActiveTarget();
  // Outside a mode, or with no active window, a trace only feeds the preview, and it is dropped if
  // no preview is shown.
  if (mode_ != TAcquisitionMode::None && target) AppendToTarget(*target, samples);
  else if (window_.PreviewShown()) window_.PreviewTrace(samples);
  // Step ends after one trace.
  if (mode_ == TAcquisitionMode::Step) Disengage();
  if (mode_ == TAcquisitionMode::Wheel) {
    wheelTracePending_ = false;
    // Records the distance per trace: 10 mm per pulse and 4 pulses per trace give 40.
    if (target) target->Profile().Settings().SetStepofWheell(odometer_ * odometerMult_);
  }
}

void TAcquisitionModes::WheelPulse(IAcquisitionTarget& target) {
  TWindowAcquisitionState& state = target.AcquisitionState();
  // A count outside 1..odometerMult_, as after SetOdometer lowers it, restarts the group.
  if (state.wheelCountdown < 1 || state.wheelCountdown > odometerMult_) state.wheelCountdown = odometerMult_;
  // With odometerMult_ 3 the countdown runs 3, 2, 1: only the pulse at 3 starts a group and asks
  // for a trace.
  const bool groupStarts = state.wheelCountdown == odometerMult_;
  if (wheelTracePending_ && groupStarts) {
    // The trace asked for at the previous group is late: repeat the last one, with the warning sound.
    const int before = target.Profile().NumTraces();
    target.Profile().AppendLastTrace();
    // An empty profile has no last trace to repeat, so nothing is journaled or drawn.
    if (target.Profile().NumTraces() > before) AfterAppend(target);
  } else if (link_.DataAccepted() && link_.TableAccepted()) {
    if (groupStarts) link_.SendStart();
  } else {
    // While the unit's tables are unaccepted, a pulse asks for them instead of a trace, yet a
    // group start still marks a trace pending.
    link_.RequestTables();
  }
  if (groupStarts) wheelTracePending_ = true;
  if (--state.wheelCountdown == 0) state.wheelCountdown = odometerMult_;
}

void TAcquisitionModes::Pulse() {
  IAcquisitionTarget* target = window_.ActiveTarget();
  if (!target) return;
  if (mode_ == TAcquisitionMode::Wheel) WheelPulse(*target);
  else target->AcquisitionState().markerRequested = true;
}

void TAcquisitionModes::RequestMarker() {
  if (IAcquisitionTarget* target = window_.ActiveTarget()) target->AcquisitionState().markerRequested = true;
}

void TAcquisitionModes::LinkLost() { Disengage(); }

bool TAcquisitionModes::AnswersRequests() const {
  // The link answers the unit's trace requests only in these cases; otherwise shot traces would
  // have no taker.
  return mode_ == TAcquisitionMode::Step || mode_ == TAcquisitionMode::Run || wheelTracePending_;
}

bool TAcquisitionModes::PreviewSwitchedOn() const { return window_.PreviewSwitchedOn(); }

const TSettingData* TAcquisitionModes::ActiveSettings() const {
  IAcquisitionTarget* target = window_.ActiveTarget();
  // Null when no profile window is active.
  return target ? &target->Profile().Settings() : nullptr;
}

void TAcquisitionModes::Warn(const TUserText& text) { window_.Warn(text); }

}  // namespace dorvane
