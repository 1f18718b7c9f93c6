/*
 * Splits each line of a tree list at colons and keeps the first two fields as name and picture
 * base, ignoring any further fields. It throws on the first bad line, naming the file and the line
 * number.
 */
#include "games/tree_list.h"

#include "document/attribute_list.h"
#include "games/game_files.h"
#include "page/work_table.h"
#include "platform/text_encoding.h"

namespace vd {

void treeListReader(const std::vector<std::string>& lines, std::vector<TreeEntry>& trees,
                    std::string_view fileName) {
  trees.clear();
  // One table row fewer than the work table has. The limit applies before a line is read, so line
  // maxTrees + 1 is the first rejected.
  constexpr int maxTrees = WorkTable::rowCount - 1;
  for (int t = 1; t <= static_cast<int>(lines.size()); ++t) {
    if (t > maxTrees) throw gameFileError(fileName, t, "seznam smí mít nejvýš 600 stromů.");
    const std::vector<std::string> fields = splitText(":", lines[t - 1]);
    if (fields.size() < 2) {
      throw gameFileError(fileName, t, "strom potřebuje jméno a obrázek oddělené dvojtečkou.");
    }
    trees.push_back(TreeEntry{fields[0], fields[1]});
  }
  if (trees.size() < 3) {
    throw PlayerError(utf8ToCp1250("Seznam stromů \"") + std::string(fileName) +
                      utf8ToCp1250("\" musí obsahovat aspoň tři stromy."));
  }
}

}  // namespace vd
