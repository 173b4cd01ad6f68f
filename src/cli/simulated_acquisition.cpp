#include "cli/simulated_acquisition.h"

#include <algorithm>

#include "acquisition/link/control_link.h"

namespace dorvane {

std::string SilenceMessage(const TAcquireJob& job) {
  return "The control unit on " + job.port + " sent no trace for " + std::to_string(job.timeoutMs / 1000) + " s";
}

// A clock that jumps from one event to the next: as fast as the machine allows and the same result on
// every run.
std::string AcquireOnPumpedPort(const TAcquireJob& job, TLinkPort& port, std::int64_t& now,
                                THeadlessAcquisition& window, TBatchDriver& driver) {
  TControlLink link(port, [&] { return now; });
  TAcquisitionModes modes(link, window);
  driver.Attach(modes);
  port.OnError = [&](const TUserText& text) { window.Warn(text); };
  port.SetLinkOpen(true);
  constexpr std::int64_t kLongestJumpMs = 20;  // the waiter's and the matcher's clocks stay fine-grained
  std::int64_t lastTraceMs = 0;
  while (!driver.Done() && now - lastTraceMs < job.timeoutMs) {
    driver.KeepGoing();
    if (!port.Pump()) {
      const auto next = port.NextEventMs();
      now = next && *next > now ? std::min(*next, now + kLongestJumpMs) : now + kLongestJumpMs;
    }
    link.Poll();
    if (driver.Progressed()) lastTraceMs = now;
  }
  modes.Disengage();
  port.SetLinkOpen(false);
  return driver.Done() ? "" : SilenceMessage(job);
}

}  // namespace dorvane
