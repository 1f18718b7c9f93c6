/*
 * Implements the CheckContext members: findings placed at document lines or in named files, the
 * lookup of a command row by its word, and page labels. It also has helpers that quote a word and
 * turn the source's UTF-8 message text into code page 1250.
 */
#include "check/check_context.h"

#include "document/taplikace.h"
#include "media/file_names.h"
#include "page/form.h"
#include "platform/text_encoding.h"

namespace vd {

void CheckContext::atLine(int line, Severity severity, const std::string& messageCp1250) {
  const int number = doc.validLine(line) && line < static_cast<int>(doc.sourceLines.size())
                         ? doc.sourceLines[line]
                         : 1;
  findings.push_back({documentFileName(), number, severity, messageCp1250});
}

void CheckContext::inFile(std::string_view file, int line, Severity severity,
                          const std::string& messageCp1250) {
  findings.push_back({messageFileName(file), line, severity, messageCp1250});
}

const CommandRow* CheckContext::command(std::string_view word) const {
  // A linear, case-sensitive search; the first row whose word matches exactly wins.
  for (const CommandRow& row : commands) {
    if (row.word == word) return &row;
  }
  return nullptr;
}

std::string CheckContext::pageLabel(int page) const {
  // page must be a valid index into pageNames.
  const std::string& name = doc.pageNames[page];
  return name.empty() ? std::to_string(page) : quote(name);
}

std::string documentFileName() {
  return messageFileName(titleDocumentName);
}

// Nothing inside the word is escaped.
std::string quote(std::string_view cp1250) {
  return "\"" + std::string(cp1250) + "\"";
}

std::string cz(std::string_view utf8) {
  return utf8ToCp1250(utf8);
}

}  // namespace vd
