#pragma once

#include <memory>

#include "platform/audio_output.h"

namespace vd {

// The desktop's default sound device through Qt Multimedia, fed as the mixer's clock runs; null
// when there is no device or it does not take the mixer's format.
std::unique_ptr<AudioSink> openQtAudioSink();

}  // namespace vd
