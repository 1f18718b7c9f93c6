#pragma once

namespace vd {

class TForm1;
class Control;

// What a piece does when the exercises have judged it: its handlers are replaced, so it no
// longer drags.

// A piece judged right: pressing it runs its ondown action; it neither moves nor takes clicks.
void freezePiece(TForm1& form, Control& piece);
// A finished forest piece: pressing it opens its enlarged picture; no move, release or click.
void makePieceEnlarge(TForm1& form, Control& piece);
// A piece sliding to its place: no move, press or click until the slide has ended.
void stopPiece(Control& piece);

}  // namespace vd
