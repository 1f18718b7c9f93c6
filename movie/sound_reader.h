#pragma once

#include "movie/sound.h"
#include "movie/swf_stream.h"

namespace vd::flash {

// The format bits of DefineSound and of a stream head: codec, rate, sample size, channels.
SoundFormat readSoundFormat(SwfStream& in);
// DefineSound: the tag body after the sound id.
Sound readSound(SwfStream& in);
// The SOUNDINFO record of StartSound and StartSound2.
SoundInfo readSoundInfo(SwfStream& in);
// SoundStreamHead and SoundStreamHead2: a stream without blocks yet.
SoundStream readStreamHead(SwfStream& in);
// SoundStreamBlock in `frame`: appends the block to `stream`.
void readStreamBlock(SwfStream& in, int frame, SoundStream& stream);

}  // namespace vd::flash
