#include "actions/event_binding.h"

#include "app/form.h"
#include "document/taplikace.h"
#include "document/text.h"
#include "platform/text_encoding.h"

namespace vd {

void bindElementEvents(TForm1& form, Control& control, int line) {
  const Taplikace& doc = *form.document;
  const std::string hint = doc.getAttribute(line, "hint");
  if (!hint.empty()) {
    control.hint = hint;
    if (hint == "staytop") {
      control.hint = utf8ToCp1250(form.window.stayOnTop ? "Okno vždy navrchu [ano]"
                                                        : "Okno vždy navrchu [ne]");
    }
    control.showHint = true;
  }
  if (lowerCase(doc.getAttribute(line, "cursor")) == "hand") control.cursor = Cursor::hand;
}

}  // namespace vd
