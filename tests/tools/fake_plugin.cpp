// A stand-in plug-in library for registry and chain tests, built in several variants from compile
// definitions: FAKE_NAME, FAKE_KIND, FAKE_VERSION, FAKE_THROW (1 in GetTool, 2 in GetVersion), FAKE_NO_EXPORT.
// The tool adds its offset (payload: one 32-bit value) to every sample; its dialog answers with the value of
// the environment variable FAKE_DIALOG_RESULT (default 1).
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/plugin_api.h"

namespace {

using namespace dorvane::plugin;

// Zero-fills the buffer, then copies at most `size` bytes. Text of `size` bytes or more leaves no
// terminating zero.
void Transfer(const std::string& text, char* buffer, std::int32_t size) {
  std::memset(buffer, 0, static_cast<std::size_t>(size));
  std::memcpy(buffer, text.data(), std::min<std::size_t>(text.size(), static_cast<std::size_t>(size)));
}

void WriteI32(IStream& stream, std::int32_t value) { stream.Write(&value, 4); }

// A short read throws instead of returning a partial value.
std::int32_t ReadI32(IStream& stream) {
  std::int32_t value = 0;
  if (stream.Read(&value, 4) != 4) throw std::runtime_error("Stream read error");
  return value;
}

// A one-byte length comes first, then that many bytes of text.
void WriteString(IStream& stream, const std::string& text) {
  const auto length = static_cast<std::uint8_t>(text.size());
  stream.Write(&length, 1);
  stream.Write(text.data(), length);
}

std::string ReadString(IStream& stream) {
  std::uint8_t length = 0;
  if (stream.Read(&length, 1) != 1) throw std::runtime_error("Stream read error");
  std::string text(length, '\0');
  if (stream.Read(text.data(), length) != length) throw std::runtime_error("Stream read error");
  return text;
}

class TFakeTool final : public IPlugin {
 public:
  // With FAKE_THROW 2, the version probe itself fails. A FAKE_VERSION of 0 means the current
  // interface version.
  std::uint8_t GetVersion() override {
    if (FAKE_THROW == 2) throw std::runtime_error("probe failure");
    return FAKE_VERSION != 0 ? FAKE_VERSION : kInterfaceVersion;
  }
  const char* GetKind() override { return FAKE_KIND; }
  void GetText(std::uint32_t kind, char* buffer, std::int32_t size) override {
    std::string text;
    switch (kind) {
      case 0: text = FAKE_KIND; break;
      case 1: text = caption_; break;
      case 2: text = FAKE_NAME; break;
      case 3: text = std::string(FAKE_NAME) + " in English"; break;
      case 4: text = std::string(FAKE_NAME) + " \xEF\xEE-\xF0\xF3\xF1\xF1\xEA\xE8"; break;
      case 5: text = std::string("Import ") + FAKE_NAME; break;
      case 6: text = std::string("Export ") + FAKE_NAME; break;
      default: break;
    }
    Transfer(text, buffer, size);
  }
  void SetProfile(IHostProfile* profile) override { profile_ = profile; }
  // Lets events run after each sample, as the long-running tools do after each trace; the samples may
  // move meanwhile, so each is written through the host's current pointer.
  void Execute(bool restart) override {
    const auto count = static_cast<std::size_t>(profile_->RawSize() / 2);
    // Keeps input_ as long as the profile, so a restart reads a buffer of the current length.
    input_.resize(count);
    if (!restart) input_.assign(profile_->ExDat(), profile_->ExDat() + count);
    for (std::size_t i = 0; i < count; ++i) {
      // Skips samples past the current size, in case the profile shrank during ProcessEvents.
      if (i < static_cast<std::size_t>(profile_->RawSize() / 2)) profile_->ExDat()[i] = input_[i] + (executing_ ? offset_ : 0);
      profile_->ProcessEvents();
    }
  }
  // Writes a 4-byte placeholder, the name, the caption, the executing flag and the offset. It then
  // seeks back to store the end position in the placeholder and returns to the end. With start 0
  // and a two-letter name and caption, that gives 4 + 3 + 3 + 1 + 4 = 15.
  void SaveToStream(IStream& stream) override {
    const std::int64_t start = stream.Position();
    WriteI32(stream, static_cast<std::int32_t>(start));
    WriteString(stream, FAKE_NAME);
    WriteString(stream, caption_);
    const std::uint8_t flag = executing_ ? 1 : 0;
    stream.Write(&flag, 1);
    WriteI32(stream, offset_);
    const std::int64_t end = stream.Position();
    stream.Seek(start);
    WriteI32(stream, static_cast<std::int32_t>(end));
    stream.Seek(end);
  }
  // Starts after the name, where the host hands the block back. It reads the fields in the order
  // SaveToStream wrote them.
  void LoadFromStream(IStream& stream) override {
    caption_ = ReadString(stream);
    std::uint8_t flag = 0;
    if (stream.Read(&flag, 1) != 1) throw std::runtime_error("Stream read error");
    executing_ = flag != 0;
    offset_ = ReadI32(stream);
  }
  std::int32_t ShowDialog(bool) override {
    const char* result = std::getenv("FAKE_DIALOG_RESULT");
    // FAKE_DIALOG_OFFSET changes the offset and notifies the host before the dialog answers. atoi
    // turns a non-numeric value into 0.
    if (std::getenv("FAKE_DIALOG_OFFSET") != nullptr) {
      offset_ = std::atoi(std::getenv("FAKE_DIALOG_OFFSET"));
      profile_->NotifyToolChanged();
    }
    return result != nullptr ? std::atoi(result) : 1;
  }
  TRect32 GetPluginArea() override { return {}; }
  void AreaPicked(std::int32_t, std::int32_t, std::int32_t) override {}
  void Import(IHostApplication&) override {}
  void Export(IHostApplication&) override {}
  void GetCaption(char* buffer, std::int32_t size) override { Transfer(caption_, buffer, size); }
  void SetCaption(const char* caption) override { caption_ = caption; }
  bool GetExecuting() override { return executing_; }
  void SetExecuting(bool executing) override { executing_ = executing; }
  bool GetUsesArea() override { return false; }

 private:
  IHostProfile* profile_ = nullptr;
  std::string caption_ = FAKE_NAME;
  bool executing_ = true;
  std::int32_t offset_ = 1;
  std::vector<TSample> input_;
};

}  // namespace

#ifndef FAKE_NO_EXPORT
// With FAKE_THROW 1, the factory fails. The caller takes ownership and hands the tool back through
// DestroyTool.
extern "C" __attribute__((visibility("default"))) IPlugin* GetTool() {
  if (FAKE_THROW == 1) throw std::runtime_error("probe failure");
  return std::make_unique<TFakeTool>().release();
}
// C linkage keeps both names unmangled, so they can be looked up by name. The tool is deleted
// here, inside this library.
extern "C" __attribute__((visibility("default"))) void DestroyTool(IPlugin* tool) { std::unique_ptr<IPlugin> owned(tool); }
#endif
