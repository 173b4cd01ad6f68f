// What the open dialog's preview panel shows for a profile or settings file, computed without a window:
// the texts of its labels, the radargram thumbnail of a profile and the gain curve of a settings file.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_stream.h"
#include "profile/settings_data.h"

namespace dorvane {

// The top-left part of a radargram thumbnail that fits the preview frame. Pixels as 0xRRGGBB, row after
// row, width × height of them; fullWidth × fullHeight is the size of the whole thumbnail.
struct TThumbnail {
  static constexpr int kFrameWidth = 250;
  static constexpr int kFrameHeight = 256;
  int width = 0;
  int height = 0;
  std::int64_t fullWidth = 0;
  std::int64_t fullHeight = 0;
  std::vector<std::uint32_t> pixels;
};

struct TGainCurveImage {
  static constexpr int kWidth = 250;
  static constexpr int kHeight = 200;
  std::vector<std::pair<int, int>> polyline;  // starts at (0, 170)
};

enum class TPreviewKind { None, Profile, Settings };

struct TZarnPreview {
  TPreviewKind kind = TPreviewKind::None;
  bool valid = false;  // false: the comment reads "Not Valid"
  TUserText comment, start, stop, sum, overStep, span;
  std::optional<int> typeGPR;  // profiles only; the model label and picture keep their content otherwise
  TUserText typeGPRName;
  TThumbnail thumbnail;        // profiles
  TGainCurveImage gainCurve;   // settings files
};

// Decimated by 5 in both directions; the last row is not drawn. Reads only the samples it draws from the
// stream, whose samples (rawSize bytes) start at dataOffset. Throws std::domain_error when the profile holds
// samples but its Sum is 0 (the scale has no meaning).
TThumbnail MakeThumbnail(const TSettingData& settings, TByteStream& stream, std::int64_t dataOffset,
                         std::int64_t rawSize);
TGainCurveImage MakeGainCurveImage(const TSettingData& settings);

// Which preview an extension asks for; compared exactly, letter case included.
TPreviewKind PreviewKindOf(const std::string& path);
// Reads the header and the samples the thumbnail shows, and fills the preview; a file that cannot be read
// or computed gives valid = false. Profiles report a damaged header through the environment's messages,
// settings files do not.
TZarnPreview MakeZarnPreview(const std::string& path, const TProfileEnvironment& environment);

}  // namespace dorvane
