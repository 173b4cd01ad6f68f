// Batch acquisition as zarn does it: the job, the driver that keeps a mode engaged until the profile holds
// the wanted traces, and a run on a pumped port (the simulated unit) on a clock that jumps from event to event.
#pragma once
#include <cstdint>
#include <string>

#include "acquisition/link/acquisition_modes.h"
#include "acquisition/link/headless_acquisition.h"
#include "acquisition/link/link_port.h"

namespace dorvane {

struct TAcquireJob {
  std::string port;
  int baud = 115200;
  TAcquisitionMode mode = TAcquisitionMode::Run;
  int traces = 0;
  std::int64_t timeoutMs = 30'000;
  int odometer = 0;
  int odometerMult = 1;
  std::string journalFolder;  // empty: no journal
};

// Drives the modes as a user would: the mode stays engaged (Step is pressed again after each trace)
// until the profile holds the wanted traces; then the mode ends.
class TBatchDriver {
 public:
  TBatchDriver(const TAcquireJob& job, THeadlessAcquisition& window) : job_(job), window_(window) {}

  void Attach(TAcquisitionModes& modes) {
    modes_ = &modes;
    modes.SetOdometer(job_.odometer, job_.odometerMult);
    modes.SetJournalFolder(job_.journalFolder);
    window_.AcquisitionState() = modes.NewWindowState();
    window_.OnNewTrace = [this](const T2Dview& profile) {
      if (profile.NumTraces() >= job_.traces) modes_->Disengage();
    };
  }
  bool Done() const { return window_.Profile().NumTraces() >= job_.traces; }
  // True when traces arrived since the last call: the time-out counts from the last trace, not the start.
  bool Progressed() {
    const int count = window_.Profile().NumTraces();
    const bool grew = count != counted_;
    counted_ = count;
    return grew;
  }
  // Engages the mode again where it ended before the count was reached (Step ends with every trace).
  void KeepGoing() {
    if (!Done() && modes_->Mode() == TAcquisitionMode::None) modes_->Toggle(job_.mode);
  }

 private:
  const TAcquireJob& job_;
  THeadlessAcquisition& window_;
  TAcquisitionModes* modes_ = nullptr;
  int counted_ = 0;
};

// What zarn says when the unit stops sending traces.
std::string SilenceMessage(const TAcquireJob& job);

// Acquires into `window` from a closed port that must be pumped and reads the clock `now`, which the run
// moves; returns the failure, empty on success.
std::string AcquireOnPumpedPort(const TAcquireJob& job, TLinkPort& port, std::int64_t& now,
                                THeadlessAcquisition& window, TBatchDriver& driver);

}  // namespace dorvane
