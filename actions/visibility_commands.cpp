/*
 * Commands that show, hide or toggle the pictures and texts named by their arguments. Each command
 * pairs one effect for pictures with one for texts, and `applyToNamed` passes each object found by
 * name to `apply` with the effect for its kind. Two commands also reach a numbered family of
 * names. `onoffgif` toggles its arguments first and then hides `gif1` to `gif10`, sparing the
 * names it was given. `onobrtext` first hides `text1` to `text10` and then shows its arguments, so
 * a named text that belongs to the family ends up visible.
 */
#include <string>

#include "actions/action_call.h"
#include "actions/display_commands.h"
#include "actions/element_search.h"
#include "document/lookup.h"
#include "page/form.h"

namespace vd {
namespace {

enum class Visibility { show, hide, toggle };

// What a command does to one object.
struct Effect {
  Visibility visibility;
  bool disable = false;
  bool toFront = false;
};

// What a by-name command does to pictures and to texts (plain and justified).
struct NamedEffect {
  Effect picture;
  Effect text;
};

constexpr NamedEffect showing{{Visibility::show}, {Visibility::show}};
constexpr NamedEffect hiding{{Visibility::hide}, {Visibility::hide}};
constexpr NamedEffect toggling{{Visibility::toggle}, {Visibility::toggle}};
constexpr NamedEffect togglingToFront{{Visibility::toggle, false, true},
                                      {Visibility::toggle, false, true}};
// Pictures are toggled, disabled and brought to front; texts are only toggled. Disabling happens
// whichever way the toggle goes, so a picture made visible this way cannot take clicks.
constexpr NamedEffect togglingDisabled{{Visibility::toggle, true, true}, {Visibility::toggle}};
constexpr NamedEffect showingToFront{{Visibility::show, false, true},
                                     {Visibility::show, false, true}};

void apply(Control& object, const Effect& effect) {
  switch (effect.visibility) {
    case Visibility::show:
      object.show();
      break;
    case Visibility::hide:
      object.hide();
      break;
    case Visibility::toggle:
      // The new state is the opposite of the object's current visibility, so the same call twice
      // restores it.
      object.setVisible(!object.visible());
      break;
  }
  if (effect.disable) object.setEnabled(false);
  if (effect.toFront) object.bringToFront();
}

void applyToNamed(const TForm1& form, std::string_view item, const NamedEffect& effect) {
  forEachNamedObject(form, item, [&effect](Control& object, int elementKind) {
    // Only the picture kind takes `effect.picture`; every other kind the lookup reports gets the
    // text effect.
    apply(object, elementKind == kind::picture ? effect.picture : effect.text);
  });
}

void applyToArguments(const ActionCall& call, const NamedEffect& effect) {
  for (const std::string& item : call.arguments()) applyToNamed(call.form, item, effect);
}

// Hides the elements named `family` followed by 1 to 10, except those whose name="..." search
// text occurs in `keep` (compared exactly).
void hideFamily(const TForm1& form, std::string_view family, std::string_view keep) {
  // The family is exactly ten names, from `family` + "1" up to `family` + "10".
  for (int k = 1; k <= 10; ++k) {
    const std::string name = std::string(family) + std::to_string(k);
    // The test is a substring search in `keep`, so `keep` may hold several search texts joined by
    // spaces. An empty `keep`, as `onobrtext` passes, spares nothing.
    if (keep.find(searchText("name", name)) != std::string_view::npos) continue;
    applyToNamed(form, name, hiding);
  }
}

}  // namespace

void onobr(ActionCall& call) {
  applyToArguments(call, showing);
}

void offobr(ActionCall& call) {
  applyToArguments(call, hiding);
}

void onoffobr(ActionCall& call) {
  applyToArguments(call, toggling);
}

void onoffobrtop(ActionCall& call) {
  applyToArguments(call, togglingToFront);
}

void onoffobrenab(ActionCall& call) {
  applyToArguments(call, togglingDisabled);
}

void onobrtop(ActionCall& call) {
  applyToArguments(call, showingToFront);
}

void onoffgif(ActionCall& call) {
  std::string named;
  // Builds the list of names to spare. Each argument's search text is added after a space, in the
  // same form `hideFamily` looks for.
  for (const std::string& item : call.arguments()) named += " " + searchText("name", item);
  applyToArguments(call, toggling);
  hideFamily(call.form, "gif", named);
}

void onobrtext(ActionCall& call) {
  hideFamily(call.form, "text", "");
  applyToArguments(call, showing);
}

void ukaz(ActionCall& call) {
  call.form.Label1->bringToFront();
  call.form.Label1->show();
}

}  // namespace vd
