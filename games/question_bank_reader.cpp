#include "games/question_bank_reader.h"

#include "document/attribute_list.h"
#include "games/game_files.h"
#include "page/game_state.h"
#include "platform/cp1250_text.h"

namespace vd {
namespace {

constexpr int maxAnswers = 8;

bool beginsWith(const std::string& line, std::string_view prefix) {
  return equalsIgnoreCase(std::string_view(line).substr(0, prefix.size()), prefix);
}

// A walk through the bank's lines; `p` is the index of the next line (line p + 1 of the file).
class BankCursor {
 public:
  BankCursor(const std::vector<std::string>& lines, std::string_view fileName)
      : lines_(lines), fileName_(fileName) {}

  // The lines from here up to (not including) the first one that begins with one of the
  // prefixes, joined, without their first two characters. The file must go on to such a line.
  std::string collectUntil(std::initializer_list<std::string_view> stops, bool takeFirst) {
    std::string text;
    if (takeFirst) text = next();
    while (!atStop(stops)) text += next();
    return text.size() > 2 ? text.substr(2) : std::string();
  }

  bool atEnd() const { return p_ >= lines_.size(); }
  const std::string& current() const { return lines_[p_]; }
  int lineNumber() const { return static_cast<int>(p_) + 1; }
  GameFileError error(std::string_view what) const {
    return gameFileError(fileName_, lineNumber(), what);
  }
  GameFileError missingEnd() const {
    return gameFileError(fileName_, static_cast<int>(lines_.size()),
                         "soubor končí bez řádku o:konec.");
  }

  const std::string& next() {
    if (atEnd()) throw missingEnd();
    return lines_[p_++];
  }

 private:
  bool atStop(std::initializer_list<std::string_view> stops) const {
    if (atEnd()) throw missingEnd();
    for (std::string_view stop : stops) {
      if (beginsWith(current(), stop)) return true;
    }
    return false;
  }

  const std::vector<std::string>& lines_;
  std::string_view fileName_;
  std::size_t p_ = 1;
};

int readHeader(const std::vector<std::string>& lines, std::string_view fileName) {
  if (lines.empty() || lines[0].find(':') == std::string::npos) {
    throw gameFileError(fileName, 1, "první řádek musí mít tvar název:počet odpovědí.");
  }
  const int n = parseInteger(splitText(":", lines[0])[1]).value_or(3);
  if (n < 1 || n > maxAnswers) {
    throw gameFileError(fileName, 1, "otázka smí mít 1 až 8 odpovědí.");
  }
  return n;
}

// Reads one question with its answers into `texts`.
void readQuestion(BankCursor& cursor, int answers, std::vector<std::string>& texts) {
  texts.push_back(cursor.collectUntil({"v:"}, false));
  for (int i = 1; i <= answers; ++i) {
    if (!beginsWith(cursor.current(), "v:")) {
      throw cursor.error("otázka má méně odpovědí, než udává první řádek.");
    }
    texts.push_back(cursor.collectUntil({"v:", "o:"}, true));
  }
}

}  // namespace

void questionBankReader(const std::vector<std::string>& lines, std::vector<std::string>& texts,
                        GameState& games, std::string_view fileName) {
  texts.clear();
  games.questionCount = 0;
  games.answersPerQuestion = readHeader(lines, fileName);
  BankCursor cursor(lines, fileName);
  for (;;) {
    if (games.questionCount == GameState::maxQuestions) {
      throw cursor.error("soubor smí mít nejvýš 1000 otázek.");
    }
    const std::size_t questionStart = texts.size();
    try {
      readQuestion(cursor, games.answersPerQuestion, texts);
    } catch (...) {
      texts.resize(questionStart);  // an unfinished question is not asked
      throw;
    }
    QuestionRecord& record = games.questionRecords[++games.questionCount];
    record.first = record.second = 0;
    if (lowerCase(cursor.current()).find("o:konec") != std::string::npos) return;
  }
}

}  // namespace vd
