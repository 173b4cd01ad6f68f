/*
 * Computes a synthetic radar amplitude at a point of a site and a time as a sum of Ricker
 * wavelets. A direct wave at 4 ns is joined by echoes from dipping layers, pipes and boxes, each
 * delayed by its two-way travel time at the given wave speed. The sum is then damped exponentially
 * after the direct wave. Example builds a small site scaled to a given length and width.
 */
#include "simulator/site_ground.h"

#include <algorithm>
#include <cmath>

namespace dorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDirectWaveNs = 4.0;

double Ricker(double t, double fGHz) {
  // Peaks at 1 when t is 0 and is symmetric about it; frequency in GHz times time in ns makes the
  // argument dimensionless.
  const double a = kPi * fGHz * t;
  return (1 - 2 * a * a) * std::exp(-a * a);
}

// Horizontal distance from (x, y) to the pipe's axis.
double DistanceToAxis(const TSitePipe& pipe, double x, double y) {
  const double angle = pipe.angleDegrees * kPi / 180.0;
  // Perpendicular distance to the line through the pipe's point at the given angle from the x
  // axis: at 90 degrees it is |x - pipe.x|, at 0 degrees |y - pipe.y|.
  return std::abs(-(x - pipe.x) * std::sin(angle) + (y - pipe.y) * std::cos(angle));
}

// Distance from (x, y) to the nearest point of the box's outline, 0 above it.
double DistanceToOutline(const TSiteBox& box, double x, double y) {
  const double dx = std::max({box.xMin - x, 0.0, x - box.xMax});
  const double dy = std::max({box.yMin - y, 0.0, y - box.yMax});
  return std::hypot(dx, dy);
}

}  // namespace

TSiteGround TSiteGround::Example(double lengthMetres, double widthMetres) {
  TSiteGround ground;
  const double midY = widthMetres / 2;
  ground.layers = {{0.45, 0.004, 0.01, 0.3}, {2.6, -0.01, 0.02, -0.25}};
  ground.pipes = {{0.2 * lengthMetres, midY, 90, 0.8, 0.9},
                  {0.45 * lengthMetres, midY, 45, 1.0, -0.8},
                  {0.62 * lengthMetres, midY, 120, 1.4, 0.8}};
  ground.boxes = {{0.78 * lengthMetres, 0.9 * lengthMetres, 0.3 * widthMetres, 0.7 * widthMetres, 1.0, 0.7}};
  return ground;
}

double TSiteGround::Amplitude(double x, double y, double t, double speedMetresPerNs) const {
  const double f = centreFrequencyMHz / 1000.0;
  double value = 1.2 * Ricker(t - kDirectWaveNs, f);
  for (const TSiteLayer& layer : layers) {
    // Depth varies linearly across the site and is held at 0.05 m or more; at 0.45 m and 0.1 m/ns
    // the echo arrives 9 ns after the direct wave.
    const double depth = std::max(0.05, layer.depth + layer.dipX * x + layer.dipY * y);
    value += layer.reflectivity * Ricker(t - kDirectWaveNs - 2 * depth / speedMetresPerNs, f);
  }
  for (const TSitePipe& pipe : pipes) {
    const double range = std::hypot(DistanceToAxis(pipe, x, y), pipe.depth);
    // The range from the antenna to the axis traces a hyperbola, and depth over range weakens the
    // echo away from its apex.
    value += pipe.reflectivity * (pipe.depth / range) * Ricker(t - kDirectWaveNs - 2 * range / speedMetresPerNs, f);
  }
  for (const TSiteBox& box : boxes) {
    const double range = std::hypot(DistanceToOutline(box, x, y), box.top);
    const double weight = std::pow(box.top / range, 3);  // a flat face echoes mostly straight up
    value += box.reflectivity * weight * Ricker(t - kDirectWaveNs - 2 * range / speedMetresPerNs, f);
  }
  // Damping starts at the direct wave, so earlier samples are left as they are.
  return value * std::exp(-attenuationPerNs * std::max(0.0, t - kDirectWaveNs));
}

}  // namespace dorvane
