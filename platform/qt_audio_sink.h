#pragma once

#include <memory>

#include "platform/audio_output.h"

namespace vd {

// The desktop's default sound device through Qt Multimedia, fed as the mixer's clock runs; null
// when there is no device, it does not take the mixer's format, or the sound module is missing.
// Qt Multimedia and the sound libraries under it live in a module beside the program that is
// loaded when the first sound plays: loading them takes longer than the rest of the start-up,
// and many pages play no sound.
std::unique_ptr<AudioSink> openQtAudioSink();

// The module's file and its one entry, which returns a new sink (the caller owns it) or null.
inline constexpr char qtAudioModuleFile[] = "libveridane_qt_audio.so";
inline constexpr char qtAudioModuleEntry[] = "veridaneOpenQtAudioSink";
extern "C" AudioSink* veridaneOpenQtAudioSink();

}  // namespace vd
