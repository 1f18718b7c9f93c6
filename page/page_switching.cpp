/*
 * Replaces the page on show. showPage stops the five timers, clears column 0 of the work table's
 * rows 1 to 100, disables the window and hides Panel1. It then frees the old objects and builds
 * every line of the new page. Finally it adds the moving bar again, re-enables the window and
 * queues the pictures of reachable pages for preparation, so the window stays disabled until the
 * new objects exist.
 */
#include "page/page_switching.h"

#include <algorithm>

#include "document/taplikace.h"
#include "page/element_builder.h"
#include "page/form.h"
#include "page/form_handlers.h"
#include "page/page_preparation.h"
#include "page/tstrana.h"
#include "platform/text_encoding.h"

namespace vd {

void addMoveBar(TForm1& form) {
  LabelControl* bar = form.page->label(form.page->addLabel());
  // Page elements are tagged with their document line; the bar gets a fixed negative tag instead.
  bar->tag = -999;
  bar->setAutoSize(false);
  bar->setTransparent(true);
  bar->setBounds(0, 0, form.Image1->width() - 50, 15);
  bar->cursor = Cursor::hand;
  bar->hint = utf8ToCp1250("Můžete přesouvat toto okno");
  bar->showHint = true;
  bar->onMouseDown = pressHandler(form, form.entry.drag.downName, form.entry.drag.down);
  bar->onMouseMove = moveHandler(form, "formPresun", form.entry.moveWindow);
  bar->show();
}

void showPage(TForm1& form, std::string_view pageName, int pageNumber) {
  for (Timer* t : {&form.Timer2, &form.Timer3, &form.Timer4, &form.Timer5, &form.Timer6}) {
    t->setEnabled(false);
  }
  for (int row = 1; row <= 100; ++row) form.workTable.at(row, 0) = 0;
  form.window.setEnabled(false);
  form.Panel1->hide();

  Taplikace& doc = *form.document;
  // A nonzero number wins over the name: showPage(form, "x", 3) shows page 3 whatever "x" names.
  const int page = pageNumber != 0 ? pageNumber : doc.pageNumber(pageName);
  // Entry 0 of pageNames is not a page, so the count is its size minus 1, capped at maxPages.
  const int pageCount =
      std::min<int>(static_cast<int>(doc.pageNames.size()) - 1, Taplikace::maxPages);
  // For a page outside 1..pageCount, the current page and its objects stay as they were, but the
  // bar is still added and preparation still runs.
  if (page >= 1 && page <= pageCount) {
    doc.currentPage = page;
    form.page->clearPage();
    const PageRange range = doc.pageTable[page];
    for (int line = range.first; line <= range.last; ++line) buildElement(form, line);
  }
  // clearPage frees every label, the previous bar among them, so the bar is added anew after each
  // build.
  addMoveBar(form);
  form.window.setEnabled(true);
  preparePagesReachableFromCurrent(form);
}

}  // namespace vd
