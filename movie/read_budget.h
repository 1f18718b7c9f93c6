#pragma once

#include <stdexcept>
#include <string>

#include "movie/movie_limits.h"

namespace vd::flash {

// A movie needs more than a limit allows; reading stops at the tag where it happens.
struct SwfLimit : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the tags read so far have taken, against the limits of a whole movie.
class ReadBudget {
 public:
  void addEdges(long long n) { take(edges_, n, limits::maxEdges, "too many shape edges"); }
  void addPixels(long long n) {
    take(pixels_, n, limits::maxMoviePixels, "too many bitmap pixels");
  }
  void addCharacter() { take(characters_, 1, limits::maxCharacters, "too many characters"); }
  void addFrameOp() { take(frameOps_, 1, limits::maxFrameOps, "too many place and remove tags"); }
  void addActions(long long n) { take(actions_, n, limits::maxActions, "too many actions"); }

 private:
  static void take(long long& used, long long n, long long limit, const char* what) {
    if (n > limit - used) throw SwfLimit(what);
    used += n;
  }
  long long edges_ = 0;
  long long pixels_ = 0;
  long long characters_ = 0;
  long long frameOps_ = 0;
  long long actions_ = 0;
};

}  // namespace vd::flash
