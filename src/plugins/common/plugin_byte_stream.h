// The host's plug-in stream seen as a TByteStream, so that the tools' payload codecs, which are written and
// tested against TByteStream, read and write tool-list blocks directly. Shared by the four filter libraries.
#pragma once
#include "base/byte_stream.h"
#include "tools/plugin_api.h"

namespace dorvane {

class TPluginByteStream final : public TByteStream {
 public:
  explicit TPluginByteStream(plugin::IStream& stream) : stream_(stream) {}
  std::size_t ReadSome(void* destination, std::size_t n) override {
    const std::int64_t read = stream_.Read(destination, static_cast<std::int64_t>(n));
    return read > 0 ? static_cast<std::size_t>(read) : 0;
  }
  void Write(const void* source, std::size_t n) override { stream_.Write(source, static_cast<std::int64_t>(n)); }
  void Seek(std::int64_t position) override { stream_.Seek(position); }
  std::int64_t Position() const override { return stream_.Position(); }
  std::int64_t Size() const override { return stream_.Size(); }

 private:
  plugin::IStream& stream_;
};

}  // namespace dorvane
