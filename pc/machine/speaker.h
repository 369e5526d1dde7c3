#pragma once
// The PC speaker, driven directly through port 61h and timed on the virtual clock.

#include <cstdint>
#include <vector>

#include "pc/machine/speaker_tones.h"

namespace pc {

class Speaker {
 public:
  // Port 61h: bit 0 gates timer 2 onto the speaker, bit 1 is the speaker data.
  // With the gate closed, bit 1 alone moves the cone.
  void write_port61(std::uint8_t value, std::uint64_t now_ns);
  std::uint8_t port61() const { return port61_; }

  // The edges are kept for a listener (the window's sound) once it asks for
  // them, and only until it takes them: nobody else needs them.
  void keep_edges() { keep_edges_ = true; }
  // Moves the edges since the last call to the end of `into`.
  void take_edges(std::vector<SpeakerEdge>& into);

  // Every tone since the start, and the last few (oldest first).
  std::uint64_t tone_count() const { return tones_.count(); }
  std::vector<Tone> recent_tones() const { return tones_.recent(); }

 private:
  std::uint8_t port61_ = 0;
  bool level_ = false;
  bool keep_edges_ = false;
  std::vector<SpeakerEdge> edges_;
  ToneTracker tones_;
};

}  // namespace pc
