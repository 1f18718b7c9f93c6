#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "movie/sound.h"
#include "movie/swf_stream.h"

namespace vd::flash {

// Sound data that does not decode. The sound ends where it happens; the movie plays on.
struct SoundDamage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Turns the bytes of a sound into 16-bit samples, interleaved by channel, a piece at a time.
class SoundDecoder {
 public:
  virtual ~SoundDecoder() = default;
  // Hands over the next bytes: a whole event sound or one stream block. They must stay alive
  // until read() has used them up.
  virtual void feed(Bytes data) = 0;
  // Appends up to `frames` frames to `out` and returns how many; 0 when the bytes fed so far
  // are used up. Throws SoundDamage.
  virtual std::size_t read(std::vector<std::int16_t>& out, std::size_t frames) = 0;
  // Forgets what was fed, before feeding from another place of the sound.
  virtual void reset() = 0;
  // Samples a second of what read() gives: an MP3 may hold another rate than the movie states.
  virtual int rate() const = 0;
};

// A decoder for sounds of `format` that gives format.channels() channels; null for a codec that
// is not played.
std::unique_ptr<SoundDecoder> makeSoundDecoder(const SoundFormat& format);

}  // namespace vd::flash
