// A cheap look at the first bytes of a file: is it a profile or settings file, and of which header version.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace dorvane {

class TByteStream;

inline constexpr char kZarnSignature[4] = {'Z', 'A', 'R', 'N'};

struct THeaderProbe {
  bool isZarnFile = false;
  std::optional<std::uint8_t> version;  // when the file is long enough to hold it
};

// Reads the signature from the stream's start; leaves the stream after it (or at its end when shorter).
bool ReadZarnSignature(TByteStream& stream);
// Reads at most the first 13 bytes. Throws TFileError when the file cannot be opened.
THeaderProbe ProbeHeader(const std::string& path);

}  // namespace dorvane
