#include "simulator/ground_model.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"

namespace dorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDirectWaveNs = 4.0;
constexpr double kSweepCounts = 400.0;  // one sweep's amplitude at 1.0, as the unit's converter gives it
constexpr double kRecordingGainShare = 0.85;  // how much of the loss with depth a rising gain curve makes up

// Ricker wavelet of centre frequency f (GHz) at time t (ns).
double Ricker(double t, double fGHz) {
  const double a = kPi * fGHz * t;
  return (1 - 2 * a * a) * std::exp(-a * a);
}

// Deterministic noise in -1..1.
double Noise(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
}

}  // namespace

TGroundModel TGroundModel::Example() {
  TGroundModel model;
  model.layers = {{0.35, 0.35}, {1.1, -0.25}, {2.4, 0.3}};
  model.reflectors = {{5.0, 0.9, 0.8}, {13.5, 1.6, -0.7}};
  return model;
}

TGroundModel TGroundModel::ForWindow(double windowNs, double speedMetresPerNs) {
  TGroundModel model;
  const double depth = std::max(0.5, windowNs * speedMetresPerNs / 2);
  model.layers = {{0.08 * depth, 0.35}, {0.3 * depth, -0.25}, {0.6 * depth, 0.3}};
  model.reflectors = {{5.0, 0.18 * depth, 0.8}, {13.5, 0.42 * depth, -0.7}};
  model.attenuationPerNs = std::log(6.0) / std::max(10.0, windowNs);  // deep echoes still show at a flat gain
  return model;
}

double TGroundModel::Amplitude(double x, double t, double speedMetresPerNs) const {
  const double f = centreFrequencyMHz / 1000.0;
  double value = 1.2 * Ricker(t - kDirectWaveNs, f);
  for (const TLayer& layer : layers) {
    // A gently undulating interface, so the layers look like real ground.
    const double depth = layer.depth * (1 + 0.06 * std::sin(x / 3.1 + layer.depth));
    value += layer.reflectivity * Ricker(t - kDirectWaveNs - 2 * depth / speedMetresPerNs, f);
  }
  for (const TPointReflector& point : reflectors) {
    const double range = std::hypot(x - point.x, point.depth);
    value += point.reflectivity * (point.depth / range) * Ricker(t - kDirectWaveNs - 2 * range / speedMetresPerNs, f);
  }
  return value * std::exp(-attenuationPerNs * std::max(0.0, t - kDirectWaveNs));
}

std::vector<std::int16_t> TGroundModel::Trace(double x, const TSettingData& settings, int sum, std::uint32_t seed) const {
  const double speed = std::max(1, settings.SpeedLight()) / 1000.0;  // m/ns
  const double span = settings.SpanTableValue(settings.Span());
  const int step = std::max(1, settings.OverStep());
  std::uint32_t state = seed * 2654435761u + 12345u;
  std::vector<std::int16_t> samples;
  for (int pos = settings.Start(); pos < settings.Stop(); pos += step) {
    const double t = pos * span / 1023.0;
    const double gain = std::exp(kRecordingGainShare * attenuationPerNs * std::max(0.0, t - kDirectWaveNs));
    const double value = (Amplitude(x, t, speed) * gain + noiseLevel * Noise(state)) * kSweepCounts * std::max(1, sum);
    samples.push_back(static_cast<std::int16_t>(std::clamp<std::int64_t>(RoundHalfEven(value), -32768, 32767)));
  }
  return samples;
}

}  // namespace dorvane
