// The PC's commands to the control unit: "wait", "start", "data" with the gain table and "table" with the
// sampling mask, built from a settings record.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "acquisition/link/gain_curve.h"

namespace dorvane {

using TBytes = std::vector<std::uint8_t>;

inline constexpr std::string_view kWaitCommand = "wait";
inline constexpr std::string_view kStartCommand = "start";
inline constexpr std::string_view kDataCommand = "data";
inline constexpr std::string_view kTableCommand = "table";
constexpr int kGainEntryBytes = 3;

TBytes BytesOf(std::string_view text);
// One 3-byte entry: gain code bits 7..0; gain bits 9..8, span, position code bits 9..8; code bits 7..0.
void AppendGainEntry(TBytes& out, int gainCode, int span, int positionCode);
// `Sum` passes over the selected positions inside the curve, position codes descending within a pass.
TBytes BuildGainTable(const TSettingData& settings);
// "data", the entry count (low byte first) and the entries.
TBytes EncodeDataCommand(const TSettingData& settings);
// "table", the size byte 128, the 128 mask bytes and a closing 0.
TBytes EncodeTableCommand(const TSettingData& settings);

}  // namespace dorvane
