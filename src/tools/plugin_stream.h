// The host's byte streams offered to plug-ins through the plug-in stream interface.
#pragma once
#include "base/byte_stream.h"
#include "tools/plugin_api.h"

namespace dorvane {

class TPluginStream final : public plugin::IStream {
 public:
  explicit TPluginStream(TByteStream& stream) : stream_(stream) {}
  std::int64_t Read(void* buffer, std::int64_t count) override;
  void Write(const void* buffer, std::int64_t count) override;
  void Seek(std::int64_t position) override { stream_.Seek(position); }
  std::int64_t Position() const override { return stream_.Position(); }
  std::int64_t Size() const override { return stream_.Size(); }

 private:
  TByteStream& stream_;
};

}  // namespace dorvane
