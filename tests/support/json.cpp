/*
 * Reads JSON text with a small recursive-descent parser and checks whether one parsed value
 * contains another, to compare state dumps. Parser moves a single cursor through the text. value()
 * looks at the first non-blank character and passes to object, array, string, the three literals
 * or a strtod number. document() rejects any text left after the top value. jsonContains walks the
 * expected tree: objects need every expected key, arrays the same length, scalars equality. It
 * stores a path to the first mismatch, such as ".a.b[0]", in difference.
 */
#include "tests/support/json.h"

#include <cctype>
#include <cstdlib>

namespace vd::testing {
namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  std::optional<Json> document() {
    auto v = value();
    skipBlanks();
    // The leftover check makes "1 2" or "[1] x" fail instead of yielding their first value.
    if (!v || pos_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  void skipBlanks() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool eat(char c) {
    skipBlanks();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool word(std::string_view w) {
    // No blank skipping here, because value() has already skipped. A literal is matched as a
    // prefix, so "[truex]" reads true and then fails when neither ',' nor ']' follows.
    if (s_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }

  std::optional<Json> value() {
    skipBlanks();
    if (pos_ >= s_.size()) return std::nullopt;
    const char c = s_[pos_];
    if (c == '{') return object();
    if (c == '[') return array();
    if (c == '"') {
      auto text = string();
      return text ? std::optional<Json>(Json{*text}) : std::nullopt;
    }
    if (word("true")) return Json{true};
    if (word("false")) return Json{false};
    if (word("null")) return Json{nullptr};
    return number();
  }

  std::optional<Json> number() {
    // strtod needs a NUL-terminated buffer, so the rest of the text is copied. The count of
    // characters it consumed moves pos_; on "12.5]" it stops at ']' and pos_ advances by 4.
    const std::string rest(s_.substr(pos_));
    char* end = nullptr;
    const double d = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) return std::nullopt;
    pos_ += static_cast<std::size_t>(end - rest.c_str());
    return Json{d};
  }

  std::optional<std::string> string() {
    if (!eat('"')) return std::nullopt;
    std::string out;
    while (pos_ < s_.size() && s_[pos_] != '"') {
      char c = s_[pos_++];
      if (c == '\\' && pos_ < s_.size()) {
        const char e = s_[pos_++];
        if (e == 'u' && pos_ + 4 <= s_.size()) {
          const long code = std::strtol(std::string(s_.substr(pos_, 4)).c_str(), nullptr, 16);
          pos_ += 4;
          out += static_cast<char>(code);  // only control characters are written escaped
          continue;
        }
        c = e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
      }
      out += c;
    }
    // A string with no closing quote runs to the end of the text and fails here.
    if (!eat('"')) return std::nullopt;
    return out;
  }

  std::optional<Json> array() {
    eat('[');
    Json::Array items;
    // "[]" is handled before the loop, which needs at least one value. A trailing comma as in
    // "[1,]" fails because value() meets ']'.
    if (eat(']')) return Json{items};
    do {
      auto v = value();
      if (!v) return std::nullopt;
      items.push_back(*v);
    } while (eat(','));
    if (!eat(']')) return std::nullopt;
    return Json{items};
  }

  std::optional<Json> object() {
    eat('{');
    Json::Object members;
    if (eat('}')) return Json{members};
    do {
      skipBlanks();
      auto key = string();
      if (!key || !eat(':')) return std::nullopt;
      auto v = value();
      if (!v) return std::nullopt;
      // When a key repeats, the later value replaces the earlier one.
      members[*key] = *v;
    } while (eat(','));
    if (!eat('}')) return std::nullopt;
    return Json{members};
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

std::string show(const Json& j) {
  // Gives a short description for difference messages; arrays and objects are named, not printed.
  if (auto* s = std::get_if<std::string>(&j.value)) return "\"" + *s + "\"";
  if (auto* d = std::get_if<double>(&j.value)) return std::to_string(*d);
  if (auto* b = std::get_if<bool>(&j.value)) return *b ? "true" : "false";
  if (std::holds_alternative<Json::Array>(j.value)) return "an array";
  if (std::holds_alternative<Json::Object>(j.value)) return "an object";
  return "null";
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
  return Parser(text).document();
}

bool jsonContains(const Json& actual, const Json& expected, std::string& difference,
                  const std::string& path) {
  // The expected value drives the walk, so members that only the actual object has are never
  // looked at.
  if (auto* e = std::get_if<Json::Object>(&expected.value)) {
    auto* a = std::get_if<Json::Object>(&actual.value);
    // The comma operator stores the message and yields false in one statement.
    if (!a) return difference = path + ": expected an object, got " + show(actual), false;
    for (const auto& [key, value] : *e) {
      const auto found = a->find(key);
      if (found == a->end()) return difference = path + "." + key + ": missing", false;
      if (!jsonContains(found->second, value, difference, path + "." + key)) return false;
    }
    return true;
  }
  if (auto* e = std::get_if<Json::Array>(&expected.value)) {
    auto* a = std::get_if<Json::Array>(&actual.value);
    // For example, 2 expected items against 3 actual gives ": expected an array of 2 items, got 3
    // items".
    if (!a || a->size() != e->size()) {
      return difference = path + ": expected an array of " + std::to_string(e->size()) +
                          " items, got " +
                          (a ? std::to_string(a->size()) + " items" : show(actual)),
             false;
    }
    for (std::size_t i = 0; i < e->size(); ++i) {
      if (!jsonContains((*a)[i], (*e)[i], difference, path + "[" + std::to_string(i) + "]")) {
        return false;
      }
    }
    return true;
  }
  // Comparing the variants also compares their kinds, so the number 1 never equals true or the
  // string "1".
  if (actual.value != expected.value) {
    return difference = path + ": expected " + show(expected) + ", got " + show(actual), false;
  }
  return true;
}

}  // namespace vd::testing
