#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "platform/program_dir.h"
#include "platform/qt_audio_sink.h"

namespace vd {
namespace {

using OpenSink = AudioSink* (*)();

// The module's file: beside the program (a build), else in the installed player's library
// folder, which lies at a fixed place relative to the program.
std::filesystem::path moduleFile(const std::filesystem::path& programDir) {
  const auto beside = programDir / qtAudioModuleFile;
  std::error_code ec;
  if (std::filesystem::exists(beside, ec)) return beside;
  return (programDir / VERIDANE_INSTALLED_MODULES / qtAudioModuleFile).lexically_normal();
}

// The module's entry, looked up once from the program's own directory; null when the module is
// missing or does not load (the sounds then play on silently). The module stays loaded: the
// sinks it makes run its code until the player ends.
OpenSink moduleEntry() {
  static const OpenSink entry = []() -> OpenSink {
    const auto dir = executableDir();
    if (!dir) return nullptr;
    const std::string path = moduleFile(*dir).string();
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
