/*
 * Passes plug-in stream calls to a host byte stream; counts of zero or less do nothing rather than
 * becoming a huge size_t.
 */
#include "tools/plugin_stream.h"

namespace dorvane {

std::int64_t TPluginStream::Read(void* buffer, std::int64_t count) {
  if (count <= 0) return 0;
  return static_cast<std::int64_t>(stream_.ReadSome(buffer, static_cast<std::size_t>(count)));
}

void TPluginStream::Write(const void* buffer, std::int64_t count) {
  if (count > 0) stream_.Write(buffer, static_cast<std::size_t>(count));
}

}  // namespace dorvane
