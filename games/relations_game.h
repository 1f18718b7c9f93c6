#pragma once

namespace vd {

class TForm1;
struct ActionCall;

// The relations grid: organisms (pictures zd1 to zd25 with their organism number in `stredni`)
// dropped into the 5 x 5 slots odp1 to odp25. Slot 14 of a slot's record holds the organism in
// it, slot 14 of a piece's record the slot it lies in.

// Colours every border between neighbouring slots in the picture sraf by the kind of relation
// of the two organisms (lists `vztahy` of vztahyzelene, vztahyzlute, vztahyhnede) and shows the
// number of related neighbours in the text skore.
void evaluateRelations(TForm1& form);
// Places one of the stored arrangements (`vztahy` of reseni) drawn at random and evaluates it.
void showRelationsSolution(TForm1& form);
// Evaluates one random arrangement without moving the pictures; an arrangement that reaches the
// best score so far is appended to "maxbodu.txt" of the title's folder, or of the user's data
// folder for the title when the title's folder cannot be written.
void searchArrangement(TForm1& form);
// Tick of Timer5 while the search runs: one arrangement per tick.
void Timer5Timer(TForm1& form);

// "vyhodnocenistrednihra", "resenistredni" and "resenistredni2" (starts the search).
void vyhodnocenistrednihra(ActionCall& call);
void resenistredni(ActionCall& call);
void resenistredni2(ActionCall& call);

}  // namespace vd
