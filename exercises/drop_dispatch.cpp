#include "exercises/drop_dispatch.h"

#include <string>
#include <string_view>

#include "actions/run_action.h"
#include "document/taplikace.h"
#include "exercises/answer_slots.h"
#include "exercises/column_drop.h"
#include "page/form.h"
#include "page/page_elements.h"

namespace vd {
namespace {

// A forest piece remembers the layer it was dropped on: 1 while the picture "vrstva1" is shown,
// else 2. A page without layer pictures leaves the layer its line gave the piece.
void recordLayer(TForm1& form, int line) {
  Taplikace& doc = *form.document;
  if (doc.getAttribute(line, "druh").empty()) return;
  const PictureControl* layer1 = namedPicture(form, "name1", "vrstva1");
  if (!layer1) return;
  doc.record(line).set(slot::vrstva, layer1->visible() ? 1 : 2);
}

void runReleaseAction(TForm1& form, int line) {
  runAction(form, "onup", line);
}

// An evaluation that a drop hands the element to, when the element's attribute holds the word
// (whole, or anywhere in the value).
struct DropRule {
  std::string_view attribute;
  std::string_view word;
  bool whole;
  void (*evaluate)(TForm1& form, int line);
};

// In the order in which they are tested; each rule is tested on its own.
constexpr DropRule dropRules[] = {
    {"onup", "vyhodnothorni", true, columnDrop},
    {"onup", "vyhodnotstredni", true, relationsSlotDrop},
    {"name2", "luzn2", true, answerSlotDrop},
    {"onup", "vyhodnotpangea", false, runReleaseAction},
    {"onup", "vyhodnotkras", false, runReleaseAction},
    {"onup", "vyhodnotveri", false, runReleaseAction},
};

bool matches(const DropRule& rule, const std::string& value) {
  return rule.whole ? value == rule.word : value.find(rule.word) != std::string::npos;
}

}  // namespace

bool dropReadsItself(std::string_view onup) {
  for (const DropRule& rule : dropRules) {
    if (rule.attribute == "onup" && rule.whole && rule.evaluate != runReleaseAction &&
        onup == rule.word)
      return true;
  }
  return false;
}

void presunMouseUp(TForm1& form, Control& sender, MouseButton, ShiftState, int, int) {
  const int line = sender.tag;
  recordLayer(form, line);
  for (const DropRule& rule : dropRules) {
    if (matches(rule, form.document->getAttribute(line, rule.attribute))) {
      rule.evaluate(form, line);
    }
  }
}

}  // namespace vd
