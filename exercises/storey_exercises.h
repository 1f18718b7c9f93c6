#pragma once

namespace vd {

class TForm1;

// The forest-storey exercises: organisms sorted into the storeys of a drawing whose hidden colour
// map has one flat colour per storey. A piece is right when the map colour under its sample point
// equals the colour at its reference point (`spravne`, in map coordinates). A page whose map is
// missing judges nothing.

// One map ("<lesnipatra"), sampled at the piece's bottom-left corner: a green tick or a red
// cross; right pieces stop dragging and run their ondown when pressed.
void evaluateStoreys(TForm1& form);
// Slides the wrong pieces so that their bottom-left corner lies on their reference point.
void showStoreySolution(TForm1& form);

// Two layers shown one at a time, each with its layer map; sampled 12 pixels below the piece's
// top-left corner on the map of the layer it was dropped on, and right only on its own layer
// (`druh`): a green or red outline; right pieces open their enlarged picture when pressed.
void evaluateStoreyLayers(TForm1& form);
// Evaluates, then slides the wrong pieces onto their reference points and puts every piece on
// its own layer; afterwards every piece opens its enlarged picture.
void showStoreyLayerSolution(TForm1& form);

// The floodplain: layer map 1, sampled 5 pixels around the piece's centre against a list of
// reference points: a green or red line along the piece's bottom.
void evaluateFloodplain(TForm1& form);
// Slides the wrong pieces so that their centre lies on their first reference point.
void showFloodplainSolution(TForm1& form);

}  // namespace vd
