/*
 * Parses a pairing file line by line into the shared work table and the hint list. Row 0 gets the
 * hit radius and the running point count; row i gets point i's centre and predecessors. An error
 * stops reading, keeping the points before the bad line.
 */
#include "games/pair_file_reader.h"

#include "document/attribute_list.h"
#include "games/game_files.h"
#include "page/work_table.h"
#include "platform/cp1250_text.h"

namespace vd {
namespace {

std::int32_t numberOrZero(std::string_view text) {
  return parseInteger(text).value_or(0);
}

// Reads line `i` (point i) into row i of the table and its hint into `texts`.
void readPoint(const std::string& line, int i, std::vector<std::string>& texts, WorkTable& table,
               std::string_view fileName) {
  const std::vector<std::string> fields = splitText(":", line);
  // More than four parts are allowed; parts past the fourth, and the label in part 0, are not used
  // here.
  if (fields.size() < 4) {
    throw gameFileError(fileName, i, "bod potřebuje čtyři části oddělené dvojtečkou.");
  }
  // This check makes sure the centre splits into at least two items, so centre[1] exists below.
  if (fields[2].find(',') == std::string::npos) {
    throw gameFileError(fileName, i, "souřadnice bodu musí být dvě čísla oddělená čárkou.");
  }
  std::vector<std::string> predecessors;
  // An empty part means no predecessors rather than one empty predecessor.
  if (!fields[3].empty()) predecessors = splitText(",", fields[3]);
  // All checks come before any write, so a rejected line leaves texts and row i unchanged.
  if (predecessors.size() > pairs::maxPredecessors) {
    throw gameFileError(fileName, i, "bod smí mít nejvýš 17 předchůdců.");
  }
  texts.push_back(fields[1]);
  const std::vector<std::string> centre = splitText(",", fields[2]);
  // A part that is not a number reads as 0.
  table.at(i, pairs::xField) = numberOrZero(centre[0]);
  table.at(i, pairs::yField) = numberOrZero(centre[1]);
  table.at(i, pairs::predecessorCountField) = static_cast<std::int32_t>(predecessors.size());
  for (std::size_t n = 0; n < predecessors.size(); ++n) {
    table.at(i, pairs::firstPredecessorField + static_cast<int>(n)) = numberOrZero(predecessors[n]);
  }
}

}  // namespace

void pairFileReader(const std::vector<std::string>& lines, std::vector<std::string>& texts,
                    WorkTable& table, std::string_view fileName) {
  // The " " placeholder at index 0 makes texts[i] the hint of point i.
  texts.assign(1, " ");
  table.at(0, pairs::radiusField) = pairs::hitRadius;
  table.at(0, pairs::countField) = 0;
  for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
    if (i > pairs::maxPoints) throw gameFileError(fileName, i, "soubor smí mít nejvýš 600 bodů.");
    readPoint(lines[i - 1], i, texts, table, fileName);
    // Updated after each good line, so after an error the count covers exactly the lines read.
    table.at(0, pairs::countField) = i;
  }
}

}  // namespace vd
