#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/demo_title/picture_encoders.h"

namespace vd::demo {

struct TitleOptions {
  bool plainDocument = false;  // write media/defin1.htm readable instead of line-scrambled
};

// One file of the demo title and how it is made.
struct TitleFile {
  std::string path;  // below the title directory, with forward slashes
  std::function<Bytes()> make;
  bool scrambled = false;  // stored with the media store's scrambling (picture or byte shift)
};

// Every file of the demo title.
std::vector<TitleFile> titleFiles(const TitleOptions& options);

}  // namespace vd::demo
