/*
 * Builds the bytes of the four commands the PC sends to the control unit. "wait" and "start" are
 * plain words. "data" carries a 16-bit entry count followed by 3-byte gain entries, one for each
 * position selected by the stored mask, repeated Sum times. "table" carries the stored mask
 * between a size byte and a closing 0.
 */
#include "acquisition/link/link_commands.h"

#include "base/rounding.h"

namespace dorvane {

TBytes BytesOf(std::string_view text) { return TBytes(text.begin(), text.end()); }

void AppendGainEntry(TBytes& out, int gainCode, int span, int positionCode) {
  out.push_back(static_cast<std::uint8_t>(gainCode & 0xFF));
  // Gain 677 (0x2A5), span 3 and position code 496 (0x1F0) give 0xA5, then 0x8D (2<<6 | 3<<2 | 1),
  // then 0xF0; span keeps only its 4 low bits.
  out.push_back(static_cast<std::uint8_t>(((gainCode >> 8) & 0x03) << 6 | (span & 0x0F) << 2 | ((positionCode >> 8) & 0x03)));
  out.push_back(static_cast<std::uint8_t>(positionCode & 0xFF));
}

TBytes BuildGainTable(const TSettingData& settings) {
  TBytes entries;
  const TGainCurve curve = SampleGainCurve(KnotsOf(settings), 1);
  if (curve.empty()) return entries;
  const std::int64_t first = RoundHalfEven(curve.front().x);
  const std::int64_t last = RoundHalfEven(curve.back().x);
  const auto count = static_cast<std::int64_t>(curve.size());
  const TSamplingMask& mask = settings.GridOfDots();
  for (int pass = 0; pass < settings.Sum(); ++pass) {
    for (int i = 0; i < kPositions; ++i) {
      // These conditions match the mask's rule of staying strictly inside the curve's ends, and
      // they keep i - first a valid index into the curve.
      if (i <= first || i >= last || !MaskSelects(mask, i) || i - first >= count) continue;
      // At step 1 the curve holds one point per position starting at its first x, so position i is
      // found at index i - first.
      const auto gain = static_cast<int>(RoundHalfEven(curve[static_cast<std::size_t>(i - first)].y));
      AppendGainEntry(entries, gain, settings.Span(), kPositions - 1 - i);
    }
  }
  return entries;
}

TBytes EncodeDataCommand(const TSettingData& settings) {
  const TBytes entries = BuildGainTable(settings);
  const std::size_t count = entries.size() / kGainEntryBytes;
  TBytes out = BytesOf(kDataCommand);
  out.push_back(static_cast<std::uint8_t>(count & 0xFF));
  // The count is sent low byte first; 300 entries go out as 0x2C then 0x01.
  out.push_back(static_cast<std::uint8_t>((count >> 8) & 0xFF));
  out.insert(out.end(), entries.begin(), entries.end());
  return out;
}

TBytes EncodeTableCommand(const TSettingData& settings) {
  TBytes out = BytesOf(kTableCommand);
  out.push_back(static_cast<std::uint8_t>(settings.SizeGridOfDots()));
  out.insert(out.end(), settings.GridOfDots().begin(), settings.GridOfDots().end());
  out.push_back(0);
  return out;
}

}  // namespace dorvane
