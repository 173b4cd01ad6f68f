/*
 * Keeps markers in trace order lazily: edits may break the order, and the next AddMarker restores
 * it before it inserts.
 */
#include "profile/topo_data.h"

#include <algorithm>
#include <stdexcept>

namespace dorvane {

void TTopoData::AddMarker(std::int16_t trace, std::int16_t shiftHor, const std::string& description,
                          std::int16_t shiftVer) {
  const auto byTrace = [](const TMarkTopo& a, const TMarkTopo& b) { return a.Trace < b.Trace; };
  if (!ordered_) std::stable_sort(markers_.begin(), markers_.end(), byTrace);
  ordered_ = true;
  TMarkTopo marker{description, trace, shiftHor, shiftVer};
  // upper_bound places the new marker after equal traces: with traces 3, 5, 5, 8, a new 5 lands at
  // index 3.
  markers_.insert(std::upper_bound(markers_.begin(), markers_.end(), marker, byTrace), std::move(marker));
}

// Takes shiftVer before shiftHor, the reverse of AddMarker's order.
void TTopoData::EditMarker(int index, std::int16_t trace, const std::string& description, std::int16_t shiftVer,
                           std::int16_t shiftHor) {
  auto& marker = markers_.at(index);
  marker.Trace = trace;
  marker.Description = description;
  marker.ShiftVer = shiftVer;
  marker.ShiftHor = shiftHor;
  ordered_ = false;
}

void TTopoData::DeleteMarker(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  markers_.erase(markers_.begin() + index);
  // OnDeleted fires only after the erase; an invalid index throws first and fires nothing.
  if (OnDeleted) OnDeleted();
}

}  // namespace dorvane
