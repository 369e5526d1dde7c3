/*
 * Plays mono float samples through SDL's queue; open starts the device, and the object owns it
 * until its destructor closes it.
 */
#include "pc/frontend/sdl_module/audio_stream.h"

namespace pc::frontend {
namespace {

constexpr int kSampleRate = 48000;
constexpr Uint16 kDeviceBufferSamples = 512;  // about 10 ms

}  // namespace

std::unique_ptr<AudioStream> AudioStream::open(std::string& error) {
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceBufferSamples;
  SDL_AudioSpec got{};
  // Only the rate may differ from the request, so samples must be made at sample_rate(), not at
  // kSampleRate.
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL opens devices paused; 0 starts the playing.
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<AudioStream>(new AudioStream(device, got.freq));
}

AudioStream::~AudioStream() {
  SDL_CloseAudioDevice(device_);
}

std::size_t AudioStream::queued_samples() const {
  // 1920 bytes are 480 samples.
  return SDL_GetQueuedAudioSize(device_) / sizeof(float);
}

void AudioStream::queue(std::span<const float> samples) {
  if (samples.empty()) return;
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

void AudioStream::clear() {
  SDL_ClearQueuedAudio(device_);
}

}  // namespace pc::frontend
