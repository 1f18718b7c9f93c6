/*
 * Ends a piece's dragging once it has been judged by replacing its mouse handlers. Every function
 * here clears the move and click handlers, and the first two install a named press handler through
 * pressHandler.
 */
#include "exercises/piece_handlers.h"

#include "actions/event_routing.h"
#include "exercises/enlarged_picture.h"
#include "page/form_handlers.h"

namespace vd {

void freezePiece(TForm1& form, Control& piece) {
  piece.onMouseMove = nullptr;
  piece.onClick = nullptr;
  piece.onMouseDown = pressHandler(form, "vyhodnotOnDown", vyhodnotOnDown);
}

void makePieceEnlarge(TForm1& form, Control& piece) {
  piece.onMouseMove = nullptr;
  piece.onMouseUp = nullptr;
  piece.onClick = nullptr;
  piece.onMouseDown = pressHandler(form, "OnMouseDownZastupceMaxi", OnMouseDownZastupceMaxi);
}

void stopPiece(Control& piece) {
  piece.onMouseMove = nullptr;
  piece.onMouseDown = nullptr;
  piece.onClick = nullptr;
}

}  // namespace vd
