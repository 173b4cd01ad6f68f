// Markers of a profile: TMarkTopo pins a picket to one trace; TTopoData keeps them in ascending trace order.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dorvane {

struct TMarkTopo {
  std::string Description;
  std::int16_t Trace = 0;
  std::int16_t ShiftHor = 0;  // hundredths of a metre along the line
  std::int16_t ShiftVer = 0;  // hundredths
  friend bool operator==(const TMarkTopo&, const TMarkTopo&) = default;
};

class TTopoData {
 public:
  int Count() const { return static_cast<int>(markers_.size()); }
  int GetListCount() const { return Count(); }
  // Inserts after the markers of the same or an earlier trace; a list left out of order by EditMarker is
  // sorted again first (stable, by trace).
  void AddMarker(std::int16_t trace, std::int16_t shiftHor, const std::string& description, std::int16_t shiftVer);
  // Overwrites in place without re-sorting.
  void EditMarker(int index, std::int16_t trace, const std::string& description, std::int16_t shiftVer,
                  std::int16_t shiftHor);
  void DeleteMarker(int index);
  void Clear() {
    markers_.clear();
    ordered_ = true;
  }

  std::int16_t GetTrace(int index) const { return markers_.at(index).Trace; }
  std::int16_t GetShiftHor(int index) const { return markers_.at(index).ShiftHor; }
  std::int16_t GetShiftVer(int index) const { return markers_.at(index).ShiftVer; }
  const std::string& GetMarkerDescription(int index) const { return markers_.at(index).Description; }
  const std::vector<TMarkTopo>& TopoDataArray() const { return markers_; }

  // Called after a marker is deleted; the owning record sets its NeedForSave.
  std::function<void()> OnDeleted;

 private:
  std::vector<TMarkTopo> markers_;
  bool ordered_ = true;  // ascending by trace; EditMarker may break it
};

}  // namespace dorvane
