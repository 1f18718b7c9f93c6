#pragma once

namespace vd {

class TForm1;
class Control;

// The object that a line of the page built: the entry of its record's object index in the array
// its tag or element kind selects ("<flash" lines lie in the Flash array). Null when the line built
// nothing or its object was freed.
Control* objectOfLine(const TForm1& form, int line);

}  // namespace vd
