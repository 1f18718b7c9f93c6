/*
 * Maps a document line to the control it built: the record's object index picks the entry, and the
 * line's tag or its element kind picks the array.
 */
#include "page/line_objects.h"

#include "document/taplikace.h"
#include "page/form.h"
#include "page/tstrana.h"

namespace vd {

Control* objectOfLine(const TForm1& form, int line) {
  const Taplikace& doc = *form.document;
  if (!doc.validLine(line)) return nullptr;
  const ElementRecord& record = doc.elementRecords[line];
  const int index = record.get(slot::objectIndex);
  if (index < 0) return nullptr;
  if (doc.attributes(line)[0] == "<flash") return form.page->flashPlayer(index);
  return form.page->objectOfKind(record.get(slot::elementKind), index);
}

}  // namespace vd
