// Writes a sample profile of a synthetic survey (layers and buried objects) to the path given.
#include <iostream>

#include "profile/profile_container.h"
#include "simulator/ground_model.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: dorvane_make_sample OUT.zarn\n";
    return 2;
  }
  dorvane::T2Dview profile;
  dorvane::TSettingData& settings = profile.Settings();
  settings.SetCaption("Sample survey: layers and two buried pipes");
  settings.SetTypeGPR(dorvane::TTypeGPR::JEB2_300);
  // The span table for the chosen radar type is loaded before the span is set and its value is
  // read below.
  settings.LoadSpanTable();
  settings.SetStepofWheell(50);
  settings.SetSpeedLight(100);  // loam
  settings.SetSpan(9);          // 300 ns
  const double windowNs = settings.SpanTableValue(settings.Span());
  // A SpeedLight of 100 divided by 1000 gives 0.1, the speed per nanosecond that the ground model
  // takes.
  const dorvane::TGroundModel ground = dorvane::TGroundModel::ForWindow(windowNs, settings.SpeedLight() / 1000.0);
  const int traces = 400;
  for (int trace = 0; trace < traces; ++trace) {
    // Each trace sits 0.05 further along than the last, so the 400 traces cover positions 0 to
    // 19.95.
    profile.AppendTrace(ground.Trace(trace * 0.05, settings, 1, trace));
    // Markers fall on traces 50, 150, 250 and 350, named Picket 1 to 4 (e.g. 150 / 100 + 1 = 2),
    // and their second number is five times the trace index.
    if (trace % 100 == 50)
      settings.Markers().AddMarker(static_cast<std::int16_t>(trace), static_cast<std::int16_t>(trace * 5), "Picket " + std::to_string(trace / 100 + 1), 0);
  }
  profile.SaveToFile(argv[1]);
  return 0;
}
