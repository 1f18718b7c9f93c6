/*
 * startWaterAnimation stores the frame count and starting frame on the form and arms Timer6 with
 * vodatece. Each tick advances the frame and runs display actions, wrapping to frame 1 after the
 * last.
 */
#include "exercises/water_animation.h"

#include <string>

#include "actions/run_action.h"
#include "page/form.h"

namespace vd {
namespace {

constexpr int tickMs = 330;

void run(TForm1& form, const std::string& action) {
  runAction(form, action, -1);
}

}  // namespace

void startWaterAnimation(TForm1& form, int frameCount, int frame) {
  form.waterFrameCount = frameCount;
  form.waterFrame = frame;
  form.Timer6.setInterval(tickMs);
  // The handler holds the form by reference, so the form must outlive the timer.
  form.Timer6.setHandler("vodatece", [&form] { vodatece(form); });
  form.Timer6.setEnabled(true);
}

void vodatece(TForm1& form) {
  form.Timer6.setEnabled(false);
  // With a frame count of 0 the tick changes nothing, but the timer is still re-enabled and keeps
  // ticking.
  if (form.waterFrameCount > 0) {
    ++form.waterFrame;
    // Example with count 3: ticks show frames 1, 2 and 3; the fourth tick resets to 1 and runs the
    // two fixed reset actions.
    if (form.waterFrame > form.waterFrameCount) {
      form.waterFrame = 1;
      run(form, "onobr-animac12");
      run(form, "offobr-animac2-animac3");
    } else {
      run(form, "onobr-animac" + std::to_string(form.waterFrame));
    }
  }
  form.Timer6.setEnabled(true);
}

}  // namespace vd
