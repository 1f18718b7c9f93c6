#include <dlfcn.h>

#include <iostream>

#include "platform/program_dir.h"
#include "platform/qt_audio_sink.h"

namespace vd {
namespace {

using OpenSink = AudioSink* (*)();

// The module's entry, looked up once from the program's own directory; null when the module is
// missing or does not load (the sounds then play on silently). The module stays loaded: the
// sinks it makes run its code until the player ends.
OpenSink moduleEntry() {
  static const OpenSink entry = []() -> OpenSink {
    const auto dir = executableDir();
    if (!dir) return nullptr;
    const std::string path = (*dir / qtAudioModuleFile).string();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      std::cerr << "veridane: no sound device: " << dlerror() << "\n";
      return nullptr;
    }
    return reinterpret_cast<OpenSink>(dlsym(module, qtAudioModuleEntry));
  }();
  return entry;
}

}  // namespace

std::unique_ptr<AudioSink> openQtAudioSink() {
  const OpenSink open = moduleEntry();
  return std::unique_ptr<AudioSink>(open ? open() : nullptr);
}

}  // namespace vd
