#pragma once

namespace vd {

class TForm1;

// The spring exercise: checks the spring piece whose name1 is `n` against its area (`spravne`
// corner, `velikost` size), testing every unsolved spring piece (name2 "pramen") by its corner
// plus half the area's size. The right piece disappears, the area is covered with the blank
// patch at 780, 120 of the background, the calling element's caption (its `pozice` and `prepis`
// rectangle in "obr2") is written there and the calling element is hidden; any other piece in
// the area goes back to its starting place. A solved spring is not checked again.
void checkSpring(TForm1& form, int callingLine, int n);

}  // namespace vd
