// TSiteGround: a synthetic 3D ground under a surveyed site, so that parallel lines over it show the same
// objects: dipping layers, pipes that cross the lines at different angles and a buried box. Positions are in
// metres, x along the lines and y across them.
#pragma once
#include <vector>

namespace dorvane {

struct TSitePipe {
  double x, y;          // a point of the pipe's axis
  double angleDegrees;  // its direction, 0 along the lines
  double depth;         // of the axis
  double reflectivity;
};

struct TSiteBox {
  double xMin, xMax, yMin, yMax;  // outline seen from above
  double top;                     // depth of its top face
  double reflectivity;
};

struct TSiteLayer {
  double depth;  // at the origin
  double dipX, dipY;  // metres of depth per metre along and across the lines
  double reflectivity;
};

class TSiteGround {
 public:
  // A street of `lengthMetres` × `widthMetres`: two layers, three pipes at 90°, 45° and 120° to the lines and
  // a box, sized for a survey window that reaches a few metres down.
  static TSiteGround Example(double lengthMetres, double widthMetres);

  double centreFrequencyMHz = 400;
  double attenuationPerNs = 0.015;
  std::vector<TSiteLayer> layers;
  std::vector<TSitePipe> pipes;
  std::vector<TSiteBox> boxes;

  // Normalised amplitude (about -1..1) at two-way time t nanoseconds for an antenna at (x, y).
  double Amplitude(double x, double y, double t, double speedMetresPerNs) const;
};

}  // namespace dorvane
