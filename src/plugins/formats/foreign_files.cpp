/*
 * Turns a path into the profiles of a foreign radar file. FormatOfPath picks the reader from the
 * lowercased extension, and ReadForeignFile reads the whole file into memory with ReadBytes and
 * hands the bytes to the matching reader. For the paired formats, ReadPairOf accepts either file
 * of the pair and finds the other one in the same folder with Companion. It reads the text header
 * under a 1 MiB limit and the samples under the 4 GiB limit, then passes both to the reader with
 * their file names. Every failure leaves as a TFormatError whose text begins with the file's name.
 */
#include "plugins/formats/foreign_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "plugins/formats/dt1_reader.h"
#include "plugins/formats/dzt_reader.h"
#include "plugins/formats/rd3_reader.h"

namespace dorvane::formats {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{4} << 30;  // twice the samples a profile can keep
constexpr std::uintmax_t kMaxTextHeaderBytes = 1 << 20;

std::string Lower(std::string text) {
  // The cast through unsigned char keeps negative char values away from std::tolower, where they
  // would be undefined; only ASCII letters change.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string NameOf(const fs::path& path) { return path.filename().string(); }

// `pattern` with the file's name and the system's reason for the last failure.
TUserText SystemFailure(const char* pattern, const fs::path& path) {
  // errno is copied before any string is built, since building the message could overwrite it.
  const int error = errno;
  return TUserText(pattern, {TUserText::Plain(NameOf(path)), SystemErrorText(error)});
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path, std::uintmax_t limit) {
  struct TCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  // The unique_ptr closes the file on every exit from this function, including each throw below.
  std::unique_ptr<std::FILE, TCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw TFormatError(SystemFailure(QT_TRANSLATE_NOOP("Core", "%1: cannot be opened (%2)"), path));
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error)
    throw TFormatError(
        FormatText(QT_TRANSLATE_NOOP("Core", "%1: cannot be opened (%2)"), {NameOf(path), error.message()}));
  // The size is checked before the vector is allocated, so an oversized file fails without
  // reserving its memory.
  if (size > limit)
    throw TFormatError(
        FormatText(QT_TRANSLATE_NOOP("Core", "%1: file size is larger than a profile can keep"), {NameOf(path)}));
  std::vector<std::uint8_t> bytes(size);
  // An empty file returns an empty vector without calling fread; a short read, such as from a file
  // that shrank after file_size, throws.
  if (size > 0 && std::fread(bytes.data(), 1, size, file.get()) != size)
    throw TFormatError(SystemFailure(QT_TRANSLATE_NOOP("Core", "%1: cannot be read (%2)"), path));
  return bytes;
}

// The file beside `path` with the same stem and the extension `extension` in any letter case.
fs::path Companion(const fs::path& path, const std::string& extension) {
  // A bare file name has no parent path, so the search runs in the current directory.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string stem = path.stem().string();
  std::error_code error;
  // If the folder cannot be listed, the error_code overload leaves the loop empty and the search
  // ends in the "missing" error. The stem must match exactly, letter case included, while only the
  // extension is lowercased, so `extension` must be passed lowercase with its dot. The first match
  // in directory order wins.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const fs::path& candidate = entry.path();
    if (candidate.stem().string() == stem && Lower(candidate.extension().string()) == extension) return candidate;
  }
  throw TFormatError(FormatText(QT_TRANSLATE_NOOP("Core", "%1: its %2 file is missing"), {NameOf(path), extension}));
}

template <typename ReadPair>
TForeignProfile ReadPairOf(const fs::path& path, const std::string& dataExtension, const std::string& textExtension,
                           ReadPair read) {
  // For example, "LINE1.HD" is the text side, so the samples are looked for as "LINE1" with ".dt1"
  // in any case; "line1.DT1" would not match, because the stem differs in case.
  const bool isText = Lower(path.extension().string()) == textExtension;
  const fs::path data = isText ? Companion(path, dataExtension) : path;
  const fs::path text = isText ? path : Companion(path, textExtension);
  // The small text header is read first, so a missing or oversized header fails before the large
  // sample file is loaded.
  const std::vector<std::uint8_t> textBytes = ReadBytes(text, kMaxTextHeaderBytes);
  const std::vector<std::uint8_t> dataBytes = ReadBytes(data, kMaxFileBytes);
  // The data file's name comes before the text file's name, matching the parameter order of
  // ReadRd3 (rd3, radText, rd3Name, radName).
  return read(dataBytes, std::string(textBytes.begin(), textBytes.end()), NameOf(data), NameOf(text));
}

}  // namespace

TForeignFormat FormatOfPath(const std::string& path) {
  const std::string extension = Lower(fs::path(path).extension().string());
  if (extension == ".dzt") return TForeignFormat::dzt;
  if (extension == ".dt1" || extension == ".hd") return TForeignFormat::dt1;
  if (extension == ".rd3" || extension == ".rad") return TForeignFormat::rd3;
  if (extension == ".sgy" || extension == ".segy") return TForeignFormat::segy;
  return TForeignFormat::none;
}

std::vector<TForeignProfile> ReadForeignFile(const std::string& path) {
  // SEG-Y paths fall through to the error as well, since this function has no SEG-Y reader;
  // ReadSegY reads them.
  switch (FormatOfPath(path)) {
    // A DZT file is a single file; ReadDzt returns one profile per channel.
    case TForeignFormat::dzt: return ReadDzt(ReadBytes(path, kMaxFileBytes), NameOf(path));
    case TForeignFormat::dt1: return {ReadPairOf(path, ".dt1", ".hd", ReadDt1)};
    case TForeignFormat::rd3: return {ReadPairOf(path, ".rd3", ".rad", ReadRd3)};
    case TForeignFormat::segy:
    case TForeignFormat::none: break;
  }
  throw TFormatError(
      FormatText(QT_TRANSLATE_NOOP("Core", "%1: extension is not one of DZT, DT1, HD, RD3, RAD"), {NameOf(path)}));
}

}  // namespace dorvane::formats
