#pragma once

#include <iosfwd>

namespace vd {

class TForm1;
class HeadlessPlatform;

// Runs an automation script against the headless player, one command per line (see the
// README). Returns 0 when every line ran, 1 when a line is malformed (the error, naming the line,
// goes to `err`). Output of "dump" and "pixel" goes to `out`.
int runScript(TForm1& form, HeadlessPlatform& platform, std::istream& script, std::ostream& out,
              std::ostream& err);

}  // namespace vd
