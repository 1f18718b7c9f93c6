/*
 * Implements the Timer1 deferral and the Timer4 repeat. deferAction stores the action's name and
 * line on the form and arms Timer1. vyvolej_pozdeji reruns that action while Timer1 is still
 * enabled, so onDeferredPass reports true. Timer4timer reruns ondown of its tagged line.
 */
#include "actions/deferral.h"

#include <string>

#include "actions/action_call.h"
#include "actions/run_action.h"
#include "page/form.h"

namespace vd {
namespace {

// Disables a timer when it goes out of scope, however the scope is left.
class DisableOnExit {
 public:
  explicit DisableOnExit(Timer& timer) : timer_(timer) {}
  ~DisableOnExit() { timer_.setEnabled(false); }
  DisableOnExit(const DisableOnExit&) = delete;
  DisableOnExit& operator=(const DisableOnExit&) = delete;

 private:
  Timer& timer_;
};

}  // namespace

bool onDeferredPass(const TForm1& form) {
  return form.Timer1.enabled();
}

void deferAction(const ActionCall& call) {
  TForm1& form = call.form;
  form.deferredAction = call.name;
  form.deferredLine = call.line;
  form.Timer1.setInterval(1);
  form.Timer1.setEnabled(true);
}

void vyvolej_pozdeji(TForm1& form) {
  DisableOnExit disable(form.Timer1);
  // A copy, because the rerun may call deferAction, which overwrites form.deferredAction.
  const std::string action = form.deferredAction;
  runAction(form, action, form.deferredLine);
}

void Timer4timer(TForm1& form) {
  form.Timer4.setEnabled(false);
  runAction(form, "ondown", form.Timer4.tag);
  form.Timer4.setEnabled(true);
}

}  // namespace vd
