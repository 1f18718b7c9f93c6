#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vd {

// An error the user is told about: its text is Czech, in code page 1250, and the general error
// handler shows it in a message box; the operation in progress stops and the player goes on.
class PlayerError : public std::runtime_error {
 public:
  explicit PlayerError(const std::string& textCp1250) : std::runtime_error(textCp1250) {}

  // The same error with the place where it arose (a line of the document) in front of its text.
  // An error that already names its place keeps it: the innermost place is the most precise.
  PlayerError at(std::string_view placeCp1250) const;
  bool namesPlace() const { return namesPlace_; }

 private:
  bool namesPlace_ = false;
};

// Builds the error from a UTF-8 text written in the source (converted to code page 1250).
PlayerError playerError(std::string_view utf8Text);

}  // namespace vd
