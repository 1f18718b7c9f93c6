#pragma once

namespace vd {

class TForm1;

// Answer slots and relations slots: the elements named "odp" followed by the slot number, with
// their corner in `pozice` and size in `velikost`; slot 14 of a slot's record names its occupant
// (0 while free), slot 14 of a piece's record the slot it lies in (0 for none).

// A piece dropped with its centre in a free slot snaps to the slot's corner; only a piece whose
// `spravne` lists the slot occupies it (with its name1). Lifting a piece out frees its slot.
void answerSlotDrop(TForm1& form, int line);
// The same for the relations game: the piece snaps 4, 3 pixels into the slot and always leaves
// its `stredni` number there, right or wrong.
void relationsSlotDrop(TForm1& form, int line);
// Marks every "<zastupcepresun" piece with a green (right) or red (wrong) line along its bottom;
// right pieces stop dragging and run their ondown when pressed.
void evaluateAnswerSlots(TForm1& form);
// Slides every wrong "<zastupcepresun" piece into a free slot where it is right, or back to its
// starting place when there is none.
void showAnswerSlotSolution(TForm1& form);

}  // namespace vd
