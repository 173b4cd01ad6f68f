/*
 * Reads and writes the view's fields of a tool-list file. The layout is a five-byte signature,
 * brightness and contrast as 32-bit integers, then the palette name as a stream string. The writer
 * adds a version byte after the name. TDisplayOnlyChain uses these two functions to move the three
 * fields between the file and a profile.
 */
#include "view/render/view_chain.h"

#include <filesystem>

#include "base/file_stream.h"
#include "profile/profile_container.h"
#include "profile/stream_string.h"

namespace dorvane {
namespace {

constexpr char kSignature[5] = {'T', 'O', 'O', 'L', 'S'};
constexpr std::uint8_t kToolListVersion = 8;

}  // namespace

std::optional<TToolListDisplay> ReadToolListDisplay(const std::string& path) {
  std::error_code error;
  // The error_code overload keeps a missing or unreadable path from throwing; it yields nothing
  // instead.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  TFileStream stream = TFileStream::OpenRead(path);
  char signature[5] = {};
  // A file shorter than the signature, or with other bytes there, yields nothing.
  if (stream.ReadSome(signature, sizeof signature) != sizeof signature ||
      !std::equal(signature, signature + 5, kSignature))
    return std::nullopt;
  TToolListDisplay display;
  display.brightness = stream.ReadI32();
  display.contrast = stream.ReadI32();
  // Anything after the palette name, including the version byte, is not read.
  display.palName = ReadStreamString(stream);
  return display;
}

void WriteToolListDisplay(const std::string& path, const TToolListDisplay& display) {
  TReplacingFileStream stream(path);
  // Field order must match ReadToolListDisplay. Commit comes only after every field is written.
  stream.Write(kSignature, sizeof kSignature);
  stream.WriteI32(display.brightness);
  stream.WriteI32(display.contrast);
  WriteStreamString(stream, display.palName);
  stream.WriteU8(kToolListVersion);
  stream.Commit();
}

void TDisplayOnlyChain::LoadToolList(const std::string& path, T2Dview& profile) {
  const std::optional<TToolListDisplay> display = ReadToolListDisplay(path);
  // With no readable file, the profile keeps its brightness, contrast and palette name.
  if (!display) return;
  profile.SetBrightness(display->brightness);
  profile.SetContrast(display->contrast);
  profile.Settings().SetPalName(display->palName);
}

void TDisplayOnlyChain::SaveToolList(const std::string& path, const T2Dview& profile) {
  WriteToolListDisplay(path, {profile.Brightness(), profile.Contrast(), profile.Settings().PalName()});
}

}  // namespace dorvane
