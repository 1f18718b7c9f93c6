#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "movie/flash_player.h"

namespace vd {

class Window;
class TJstLabel;

// The visual objects of the page on show, in five arrays. An object's index never changes while
// the page is shown; an entry whose object was freed reads as null.
class Tstrana {
 public:
  explicit Tstrana(Window& window);
  ~Tstrana();

  std::vector<std::string> openPanels;  // lower-cased names of the panel pages opened into the page
  std::vector<std::weak_ptr<PictureControl>> pictures;
  std::vector<std::weak_ptr<FlashPlayer>> flashPlayers;
  std::vector<std::weak_ptr<LabelControl>> labels;
  std::vector<std::weak_ptr<TJstLabel>> justifiedLabels;
  std::vector<std::weak_ptr<Panel>> panels;

  // Create an object with the common defaults (hidden, parent the window, no tooltip, default
  // cursor, no handlers) and return its index.
  int addPicture();
  int addLabel();
  int addJustifiedLabel();
  int addPanel();
  int addFlashPlayer();

  // The object at an index, or null when the index is outside the array or the object was freed.
  PictureControl* picture(int index) const;
  LabelControl* label(int index) const;
  TJstLabel* justifiedLabel(int index) const;
  Panel* panel(int index) const;
  FlashPlayer* flashPlayer(int index) const;
  // The object of a line's record: the array chosen by the element kind (null for other kinds).
  Control* objectOfKind(int elementKind, int index) const;

  // Frees one object and empties its entry.
  void freeObject(int elementKind, int index);
  // Frees every object of the page and empties the arrays and openPanels.
  void clearPage();

 private:
  Window& window_;
};

}  // namespace vd
