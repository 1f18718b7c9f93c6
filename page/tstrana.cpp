/*
 * Keeps the controls of the page on show in five arrays of weak pointers, one for each kind of
 * object, so the page does not keep the controls alive itself. The add methods create a control
 * through the window, apply the shared defaults, append it and return its index, which the element
 * records store. The lookups lock the entry and give null for a bad index or an object that is
 * gone. Freeing destroys the object through the window and resets its entry without removing it,
 * so the indexes of later objects stay valid until clearPage empties the arrays.
 */
#include "page/tstrana.h"

#include "document/element_record.h"
#include "page/jst_label.h"
#include "platform/window.h"

namespace vd {
namespace {

// The defaults every new page object starts with.
void applyCommonDefaults(Control& c) {
  c.hide();
  c.hint.clear();
  c.showHint = false;
  c.cursor = Cursor::standard;
  c.onClick = nullptr;
  c.onMouseMove = nullptr;
  c.onMouseDown = nullptr;
  c.onMouseUp = nullptr;
}

void applyLabelDefaults(Window& window, LabelControl& label) {
  Font font = label.font();
  font.name = "Tahoma";
  font.charset = 238;
  font.colour = colours::black;
  // Labels start with the window's font height until a line sets height or size.
  font.height = window.font.height;
  label.setFont(font);
}

template <class T>
int append(std::vector<std::weak_ptr<T>>& array, std::shared_ptr<T> object) {
  // Defaults are applied before the object is stored, so every new object starts hidden and
  // without handlers.
  applyCommonDefaults(*object);
  array.push_back(object);
  // The index is the new entry's position: the third object added gets 2.
  return static_cast<int>(array.size()) - 1;
}

template <class T>
T* entry(const std::vector<std::weak_ptr<T>>& array, int index) {
  if (index < 0 || index >= static_cast<int>(array.size())) return nullptr;
  // lock() gives an empty pointer once the object is gone, and get() on that pointer gives null.
  return array[index].lock().get();
}

template <class T>
void freeEntry(Window& window, std::vector<std::weak_ptr<T>>& array, int index) {
  if (index < 0 || index >= static_cast<int>(array.size())) return;
  // An object that is already gone is not destroyed again, and the entry is reset either way, so a
  // second free does nothing.
  if (auto object = array[index].lock()) window.destroy(*object);
  array[index].reset();
}

template <class T>
void freeAll(Window& window, std::vector<std::weak_ptr<T>>& array) {
  for (int i = 0; i < static_cast<int>(array.size()); ++i) freeEntry(window, array, i);
  // Every entry is freed before the array is emptied, so the next page's indexes start again at 0.
  array.clear();
}

}  // namespace

Tstrana::Tstrana(Window& window) : window_(window) {}

Tstrana::~Tstrana() = default;

int Tstrana::addPicture() {
  return append(pictures, window_.create<PictureControl>());
}

int Tstrana::addLabel() {
  auto label = window_.create<LabelControl>();
  applyLabelDefaults(window_, *label);
  return append(labels, label);
}

int Tstrana::addJustifiedLabel() {
  auto label = window_.create<TJstLabel>();
  applyLabelDefaults(window_, *label);
  return append(justifiedLabels, label);
}

int Tstrana::addPanel() {
  auto panel = window_.create<Panel>();
  panel->bevel = false;
  panel->caption.clear();
  return append(panels, panel);
}

int Tstrana::addFlashPlayer() {
  return append(flashPlayers, window_.create<FlashPlayer>());
}

PictureControl* Tstrana::picture(int index) const {
  return entry(pictures, index);
}
LabelControl* Tstrana::label(int index) const {
  return entry(labels, index);
}
TJstLabel* Tstrana::justifiedLabel(int index) const {
  return entry(justifiedLabels, index);
}
Panel* Tstrana::panel(int index) const {
  return entry(panels, index);
}
FlashPlayer* Tstrana::flashPlayer(int index) const {
  return entry(flashPlayers, index);
}

Control* Tstrana::objectOfKind(int elementKind, int index) const {
  switch (elementKind) {
    case kind::picture:
      // FlashPlayer has no case here, so a movie cannot be reached by kind.
      return picture(index);
    case kind::label:
      return label(index);
    case kind::justifiedLabel:
      return justifiedLabel(index);
    case kind::panel:
      return panel(index);
    default:
      return nullptr;
  }
}

// Unknown kinds do nothing, so in this file movies are freed only by clearPage.
void Tstrana::freeObject(int elementKind, int index) {
  switch (elementKind) {
    case kind::picture:
      freeEntry(window_, pictures, index);
      break;
    case kind::label:
      freeEntry(window_, labels, index);
      break;
    case kind::justifiedLabel:
      freeEntry(window_, justifiedLabels, index);
      break;
    case kind::panel:
      freeEntry(window_, panels, index);
      break;
    default:
      break;
  }
}

void Tstrana::clearPage() {
  // Objects that may lie inside panels go before the panels.
  freeAll(window_, pictures);
  freeAll(window_, labels);
  freeAll(window_, justifiedLabels);
  freeAll(window_, panels);
  freeAll(window_, flashPlayers);
  // openPanels is emptied together with the objects, so the panel pages opened into one page are
  // not carried over to the next.
  openPanels.clear();
}

}  // namespace vd
