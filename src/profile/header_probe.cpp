/*
 * Recognizes a profile or settings file by its four-byte signature and reads the header version
 * byte at offset 12 without parsing anything else. ReadZarnSignature is shared with the full
 * header reader, which calls it first.
 */
#include "profile/header_probe.h"

#include <algorithm>

#include "base/file_stream.h"

namespace dorvane {
namespace {

constexpr std::int64_t kVersionOffset = 12;  // after the signature and the two length fields

}  // namespace

bool ReadZarnSignature(TByteStream& stream) {
  stream.Seek(0);
  char signature[sizeof kZarnSignature] = {};
  // A file shorter than the signature gives a short read and so false, with no exception.
  return stream.ReadSome(signature, sizeof signature) == sizeof signature &&
         std::equal(signature, signature + sizeof signature, kZarnSignature);
}

THeaderProbe ProbeHeader(const std::string& path) {
  TFileStream stream = TFileStream::OpenRead(path);
  THeaderProbe probe;
  probe.isZarnFile = ReadZarnSignature(stream);
  // The version byte at offset 12 exists only when the file holds more than 12 bytes.
  if (probe.isZarnFile && stream.Size() > kVersionOffset) {
    stream.Seek(kVersionOffset);
    probe.version = stream.ReadU8();
  }
  return probe;
}

}  // namespace dorvane
