#pragma once
// The sound card's side of the speaker: a queue of samples SDL plays out.

#include <SDL_audio.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "pc/frontend/window_run/window_system.h"

namespace pc::frontend {

class AudioStream final : public SoundOutput {
 public:
  // Opens the default output (mono floats); nothing, with `error` set, when
  // there is none. Needs SDL's audio subsystem started.
  static std::unique_ptr<AudioStream> open(std::string& error);
  ~AudioStream() override;
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  int sample_rate() const override { return sample_rate_; }
  // Safe from any thread: SDL locks the device around its queue.
  std::size_t queued_samples() const override;
  void queue(std::span<const float> samples) override;
  void clear() override;

 private:
  AudioStream(SDL_AudioDeviceID device, int sample_rate)
      : device_(device), sample_rate_(sample_rate) {}
  SDL_AudioDeviceID device_;
  int sample_rate_;
};

}  // namespace pc::frontend
