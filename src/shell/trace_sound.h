// The short "boom" played when the wheel repeats a trace: synthesised once, played through ALSA without
// waiting, and silent on a machine without a sound device.
#pragma once
#include <cstdint>
#include <vector>

struct _snd_pcm;

namespace dorvane {

class TTraceSound {
 public:
  static constexpr int kRate = 22050;

  TTraceSound();
  ~TTraceSound();
  TTraceSound(const TTraceSound&) = delete;
  TTraceSound& operator=(const TTraceSound&) = delete;

  // Starts the sound (cutting one still playing) and returns at once: true when the device took it, false on
  // a machine without sound.
  bool Play();
  bool HasDevice() const { return pcm_ != nullptr; }
  // The samples of the sound: a low tone falling in pitch and fading out, about 0.15 s.
  static std::vector<std::int16_t> Boom();

 private:
  _snd_pcm* pcm_ = nullptr;
  std::vector<std::int16_t> samples_;
};

}  // namespace dorvane
