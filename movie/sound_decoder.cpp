/*
 * Picks the decoder for a sound format's codec.
 */
#include "movie/sound_decoder.h"

#include "movie/adpcm_decoder.h"
#include "movie/mp3_decoder.h"
#include "movie/pcm_decoder.h"

namespace vd::flash {

std::unique_ptr<SoundDecoder> makeSoundDecoder(const SoundFormat& format) {
  switch (format.codec) {
    case SoundCodec::pcm:
    case SoundCodec::pcmLittle:
      return std::make_unique<PcmDecoder>(format);
    case SoundCodec::adpcm:
      return std::make_unique<AdpcmDecoder>(format);
    case SoundCodec::mp3:
      return std::make_unique<Mp3Decoder>(format);
    default:
      // Nellymoser, speex and unknown codecs get no decoder; callers take null as not playable.
      return nullptr;
  }
}

}  // namespace vd::flash
