#pragma once

namespace vd {

class TForm1;
struct ActionCall;

// The deferral on Timer1: a command that works one tick after its event runs twice. The first
// pass (Timer1 disabled) prepares and holds the action; the tick runs the whole action again,
// and during that run Timer1 is still enabled, so the command does its real work.
bool onDeferredPass(const TForm1& form);
// Holds the action for the tick (replacing any action held before) and arms Timer1 for 1 ms.
void deferAction(const ActionCall& call);

// Tick of Timer1: runs the held action again, then disables Timer1 (also when the action fails;
// the failure then goes on to the general error handler).
void vyvolej_pozdeji(TForm1& form);

// Tick of Timer4: runs the `ondown` action of the line in Timer4's tag again, with Timer4
// disabled while it runs. An action that fails leaves Timer4 disabled, so it is not repeated.
void Timer4timer(TForm1& form);

}  // namespace vd
