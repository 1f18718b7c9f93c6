/*
 * Parses a "CxR" grid size and rejects sizes that have no cells or would not fit in the work
 * table.
 */
#include "games/grid_size.h"

#include <string>
#include <vector>

#include "document/attribute_list.h"
#include "page/work_table.h"
#include "platform/cp1250_text.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"

namespace vd {

GridSize readGridSize(std::string_view text, bool withTray) {
  const std::vector<std::string> items = splitText("x", text);
  GridSize size;
  size.columns = parseInteger(items[0]).value_or(5);
  // Without an "x" part the rows keep their default of 4.
  if (items.size() > 1) size.rows = parseInteger(items[1]).value_or(4);
  // Computed in long long, so a huge column count cannot overflow the product. Example: 5x4 with a
  // tray needs (5 + 1) * 4 = 24 rows.
  const long long rowsNeeded =
      (static_cast<long long>(size.columns) + (withTray ? 1 : 0)) * size.rows;
  if (size.columns < 1 || size.rows < 1 || rowsNeeded >= WorkTable::rowCount) {
    throw PlayerError(utf8ToCp1250("Velikost hry \"") + std::string(text) +
                      utf8ToCp1250("\" nelze použít: sloupců i řádků musí být aspoň 1 a políček "
                                   "nejvýš 600."));
  }
  return size;
}

}  // namespace vd
