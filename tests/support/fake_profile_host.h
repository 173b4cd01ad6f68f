// A profile host for tool tests: a plain sample vector, counters for every service a tool calls, and the
// profile window's geometry as plain fields; also an in-memory plug-in stream.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/plugin_api.h"

namespace dorvane::test {

// Tests set these public fields directly before a tool runs and read the counters afterwards.
class TFakeProfileHost final : public plugin::IHostProfile {
 public:
  TFakeProfileHost(std::vector<TSample> values, std::int32_t samplesPerTrace)
      : samples(std::move(values)), longTrace(samplesPerTrace) {}

  // Counts two bytes for each sample. Tools divide by 2 to get the sample count back.
  std::int32_t RawSize() const override { return static_cast<std::int32_t>(samples.size() * 2); }
  std::int32_t LongTrace() const override { return longTrace; }
  // The pointer is valid only until samples is resized or replaced, which a hook such as onEvents
  // may do during a run.
  TSample* ExDat() override { return samples.data(); }
  bool HasWindow() const override { return window; }
  void NotifyToolChanged() override {
    ++notifications;
    // The hook runs after the counter is raised, so it sees the count that includes this call.
    if (onNotify) onNotify();
  }
  void PostToolChanged() override { ++posts; }
  std::int32_t Language() const override { return language; }
  void IncrementOpenToolDialogs() override { ++openDialogs; }
  void DecrementOpenToolDialogs() override { --openDialogs; }
  void HideAreaOverlay() override { ++overlayHides; }
  std::int32_t VerticalZoomPerMille() const override { return zoomPerMille; }
  plugin::TRect32 ClientScreenRect() const override { return client; }
  std::int32_t PlotAreaTop() const override { return plotAreaTop; }
  // Moves the rectangle so its top is 0. The bottom drops by the same amount, so the height is
  // kept.
  void MoveWindowToScreenTop() override {
    ++movesToTop;
    client.bottom -= client.top;
    client.top = 0;
  }
  void FitToHeight() override {
    ++fits;
    if (onFit) onFit();
  }
  void ProcessEvents() override {
    ++processed;
    if (onEvents) onEvents();
  }
  void* DialogParent() const override { return nullptr; }

  std::vector<TSample> samples;
  std::int32_t longTrace;
  // The defaults are an open window, English and 100 % vertical zoom.
  bool window = true;
  std::int32_t language = plugin::kLanguageEnglish;
  std::int32_t zoomPerMille = 1000;
  plugin::TRect32 client{100, 200, 700, 900};
  std::int32_t plotAreaTop = 30;
  int notifications = 0;
  int posts = 0;
  int openDialogs = 0;
  int overlayHides = 0;
  int processed = 0;
  int movesToTop = 0;
  int fits = 0;
  // Optional hooks let a test act in the middle of a tool's run, for example by changing samples
  // while events are processed.
  std::function<void()> onNotify;
  std::function<void()> onFit;
  std::function<void()> onEvents;
};

// A growable in-memory plug-in stream.
class TFakeStream final : public plugin::IStream {
 public:
  std::int64_t Read(void* buffer, std::int64_t count) override {
    // Reads at most the bytes left after position. At or past the end, n is 0 and nothing is
    // copied.
    const std::int64_t n = std::max<std::int64_t>(0, std::min<std::int64_t>(count, Size() - position));
    std::copy_n(bytes.begin() + position, n, static_cast<std::uint8_t*>(buffer));
    position += n;
    return n;
  }
  void Write(const void* buffer, std::int64_t count) override {
    // Grows the buffer when a write runs past the end. Seeking past the end and then writing
    // zero-fills the gap.
    if (position + count > Size()) bytes.resize(static_cast<std::size_t>(position + count));
    std::copy_n(static_cast<const std::uint8_t*>(buffer), count, bytes.begin() + position);
    position += count;
  }
  void Seek(std::int64_t to) override { position = to; }
  std::int64_t Position() const override { return position; }
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes.size()); }

  std::vector<std::uint8_t> bytes;
  std::int64_t position = 0;
};

// Saves the tool's block and positions the stream after its name, where the host hands it back to a tool.
template <typename Tool>
TFakeStream SavedBlock(Tool& tool) {
  TFakeStream stream;
  tool.SaveToStream(stream);
  // Byte 4 is the one-byte length of the name that follows the first four bytes. at() throws if
  // the block is shorter than five bytes.
  const std::size_t nameLength = stream.bytes.at(4);
  // Skips the 4-byte field, the length byte and the name. A 4-character name leaves the position
  // at 9.
  stream.position = static_cast<std::int64_t>(4 + 1 + nameLength);
  return stream;
}

}  // namespace dorvane::test
