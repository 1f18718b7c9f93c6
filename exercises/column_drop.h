#pragma once

namespace vd {

class TForm1;

// The three-column exercise: a piece dropped with its centre in its column (its `spravne` "a",
// "b" or "c") disappears and its drawing is copied from the picture "obr2" onto the page
// background, where obr2's corner stands for the page point 165, 139. A piece placed once
// (slot 14 = 1) is not placed again; a piece outside its column stays where it was dropped.
void columnDrop(TForm1& form, int line);

}  // namespace vd
