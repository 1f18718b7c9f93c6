/*
 * Turns the findings of a title check into a report for the command line. checkTitle gathers them
 * using the player's command table and entry points. Either the text writer or the JSON writer
 * then prints them, with file names and messages converted from CP1250 to UTF-8. The error count
 * becomes the exit status.
 */
#include "app/title_check_report.h"

#include <string>

#include "app/command_table.h"
#include "app/json_writer.h"
#include "app/player_entry_points.h"
#include "check/title_check.h"
#include "platform/text_encoding.h"

namespace vd {

void writeFindingsText(const std::vector<Finding>& findings, std::ostream& out) {
  for (const Finding& f : findings) {
    out << cp1250ToUtf8(f.file) << ':' << f.line << ": " << severityWord(f.severity) << ": "
        << cp1250ToUtf8(f.message) << '\n';
  }
  // Each severity is counted separately, so a check with only warnings and notes still reports
  // zero errors.
  out << "Kontrola titulu: chyby " << countFindings(findings, Severity::error) << ", varování "
      << countFindings(findings, Severity::warning) << ", poznámky "
      << countFindings(findings, Severity::note) << ".\n";
}

void writeFindingsJson(const std::vector<Finding>& findings, std::ostream& out) {
  JsonWriter json;
  json.beginObject().key("findings").beginArray();
  for (const Finding& f : findings) {
    json.beginObject()
        .member("file", cp1250ToUtf8(f.file))
        .member("line", f.line)
        .member("severity", severityWord(f.severity))
        .member("message", cp1250ToUtf8(f.message))
        .endObject();
  }
  // The counts are written after the array closes, so they sit beside "findings" in the same
  // top-level object.
  json.endArray()
      .member("errors", countFindings(findings, Severity::error))
      .member("warnings", countFindings(findings, Severity::warning))
      .member("notes", countFindings(findings, Severity::note))
      .endObject();
  out << json.text() << '\n';
}

int runTitleCheck(const std::filesystem::path& programDir,
                  const std::optional<ScramblingConstants>& scramblingByHand, bool json,
                  std::ostream& out) {
  const std::vector<Finding> findings =
      checkTitle({programDir, commandTable(), playerEntryPoints(), scramblingByHand});
  if (json) {
    writeFindingsJson(findings, out);
  } else {
    writeFindingsText(findings, out);
  }
  // Only errors fail the run; warnings and notes alone still return 0.
  return countFindings(findings, Severity::error) == 0 ? 0 : 1;
}

}  // namespace vd
