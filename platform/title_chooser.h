#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vd {

// One line of the title chooser's list (UTF-8 texts).
struct TitleEntry {
  std::string name;    // the title's name, as the line shows it
  std::string folder;  // the title's folder
};

// What the chooser shows and how it tells a title from any other folder.
struct TitleChooserSetup {
  std::vector<TitleEntry> entries;  // in the order shown
  // Why the folder holds no title the player can open (a Czech sentence, UTF-8); empty when it
  // holds one.
  std::function<std::string(const std::string& folder)> problemOf;
  // Asks the user for a folder, starting in `start`; none when the user cancels. The folder
  // dialog when not given.
  std::function<std::optional<std::string>(const std::string& start)> askFolder;
};

// The window "Veridane - Výběr titulu", shown before the player's window when no title is given:
// a list of titles, a button that opens the chosen one (a double click does the same), a button
// to choose a folder and one to end. A folder that holds no title says so under the list and the
// user chooses again.
class TitleChooser {
 public:
  explicit TitleChooser(TitleChooserSetup setup);
  ~TitleChooser();
  TitleChooser(const TitleChooser&) = delete;
  TitleChooser& operator=(const TitleChooser&) = delete;

  // Shows the window and waits until a title is chosen (its folder) or the window is closed
  // (nothing).
  std::optional<std::string> run();

  // What the window shows and what a user does in it.
  std::string caption() const;
  std::vector<std::string> lines() const;  // the list's lines, one text each
  std::string message() const;             // the message under the list; empty when none
  void openLine(int index);                // opens the title of that line
  void chooseFolder();                     // the folder button
  std::optional<std::string> chosen() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vd
