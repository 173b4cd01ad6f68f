// A synthetic ground under the antenna: direct wave, layers, point reflectors (hyperbolas as the antenna
// moves) and noise. It gives the samples a real control unit would send for a position along the line.
#pragma once
#include <cstdint>
#include <vector>

#include "profile/settings_data.h"

namespace dorvane {

struct TLayer {
  double depth;        // metres
  double reflectivity; // -1..1
};

struct TPointReflector {
  double x;            // metres along the line
  double depth;        // metres
  double reflectivity;
};

class TGroundModel {
 public:
  // A ground with three layers and two buried pipes, as a surveyor meets it in a street.
  static TGroundModel Example();
  // The same kind of ground scaled to what a survey window of `windowNs` sees at `speedMetresPerNs`:
  // layers and pipes spread over the depth range, the signal fading to a few percent at the window's end.
  static TGroundModel ForWindow(double windowNs, double speedMetresPerNs);

  double centreFrequencyMHz = 300;
  double noiseLevel = 0.01;  // of full scale
  double attenuationPerNs = 0.012;
  std::vector<TLayer> layers;
  std::vector<TPointReflector> reflectors;

  // Samples at `x` metres, one per sampled position Start, Start + OverStep, ... below Stop, as recorded with a
  // gain curve that rises with depth, scaled for `sum` stacked sweeps; `seed` varies the noise between traces.
  std::vector<std::int16_t> Trace(double x, const TSettingData& settings, int sum, std::uint32_t seed) const;
  // Normalised amplitude (about -1..1) at two-way time t nanoseconds.
  double Amplitude(double x, double t, double speedMetresPerNs) const;
};

}  // namespace dorvane
