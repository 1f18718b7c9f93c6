#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/gui.h"

// Every test binary runs headless: the GUI toolkit is started once on the offscreen platform.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  vd::GuiSession gui(/*headless=*/true);
  vd::registerTitleFonts();
  return RUN_ALL_TESTS();
}
