// The entry points libFuzzer calls: one program per target, named by VERIDANE_FUZZ_TARGET_NAME.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/font.h"
#include "platform/gui.h"
#include "tests/fuzz/fuzz_target.h"

namespace {
const vd::fuzz::Target* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The toolkit lives until the process ends and is never torn down: libFuzzer ends the process
  // with exit(), when the toolkit's own statics may already be gone.
  static vd::GuiSession& gui = *std::make_unique<vd::GuiSession>(/*headless=*/true).release();
  (void)gui;
  vd::registerTitleFonts();
  target = vd::fuzz::findTarget(VERIDANE_FUZZ_TARGET_NAME);
  if (!target) {
    std::fprintf(stderr, "no fuzz target %s\n", VERIDANE_FUZZ_TARGET_NAME);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->run(vd::fuzz::Bytes(data, size));
  return 0;
}
