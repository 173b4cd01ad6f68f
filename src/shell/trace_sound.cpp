/*
 * Synthesises the boom once in the constructor and opens the default ALSA playback device without
 * blocking, mono, 16-bit, at kRate. Play restarts the stream and queues the whole sound. Any
 * failure while opening leaves pcm_ null, which makes Play return false.
 */
#include "shell/trace_sound.h"

#include <alsa/asoundlib.h>

#include <cmath>
#include <numbers>

namespace dorvane {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::vector<std::int16_t> TTraceSound::Boom() {
  // 0.15 s with integer division: 22050 × 15 / 100 = 3307 samples.
  const int count = kRate * 15 / 100;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Pitch falls from 230 Hz at t = 0 towards 90 Hz; at 0.15 s it is about 92 Hz.
    const double frequency = 90.0 + 140.0 * std::exp(-t * 30.0);
    // Accumulating the phase, rather than using frequency × t, keeps the wave continuous while the
    // frequency changes.
    phase += 2 * std::numbers::pi * frequency / kRate;
    // Rises linearly over the first 2.5 ms (t × 400 reaches 1), then decays; exp(−3.3) leaves
    // about 4% at the end.
    const double envelope = std::min(1.0, t * 400.0) * std::exp(-t * 22.0);
    // Envelope and sine are both at most 1, so the peak of 26000 stays inside the int16 range.
    samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(26000.0 * envelope * std::sin(phase)));
  }
  return samples;
}

TTraceSound::TTraceSound() : samples_(Boom()) {
  // Quiet ALSA: a machine without sound is normal for this program.
  snd_lib_error_set_handler(IgnoreAlsaError);
  if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    pcm_ = nullptr;
    return;
  }
  // Mono, software resampling allowed, 300000 µs latency. If the device rejects these settings it
  // is closed and treated as absent.
  if (snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1, 300000) < 0) {
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
  }
}

TTraceSound::~TTraceSound() {
  if (pcm_) snd_pcm_close(pcm_);
}

bool TTraceSound::Play() {
  if (!pcm_) return false;
  // drop discards a sound still playing and prepare readies the stream again, so each Play starts
  // from the beginning.
  snd_pcm_drop(pcm_);
  snd_pcm_prepare(pcm_);
  // Mono means one sample per frame. A short write counts as failure.
  return snd_pcm_writei(pcm_, samples_.data(), samples_.size()) == static_cast<snd_pcm_sframes_t>(samples_.size());
}

}  // namespace dorvane
