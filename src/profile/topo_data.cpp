#include "profile/topo_data.h"

#include <algorithm>
#include <stdexcept>

namespace dorvane {

void TTopoData::AddMarker(std::int16_t trace, std::int16_t shiftHor, const std::string& description,
                          std::int16_t shiftVer) {
  markers_.push_back(TMarkTopo{description, trace, shiftHor, shiftVer});
  std::stable_sort(markers_.begin(), markers_.end(),
                   [](const TMarkTopo& a, const TMarkTopo& b) { return a.Trace < b.Trace; });
}

void TTopoData::EditMarker(int index, std::int16_t trace, const std::string& description, std::int16_t shiftVer,
                           std::int16_t shiftHor) {
  auto& marker = markers_.at(index);
  marker.Trace = trace;
  marker.Description = description;
  marker.ShiftVer = shiftVer;
  marker.ShiftHor = shiftHor;
}

void TTopoData::DeleteMarker(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  markers_.erase(markers_.begin() + index);
  if (OnDeleted) OnDeleted();
}

}  // namespace dorvane
