#include "document/attribute_list.h"

#include <algorithm>

#include "platform/cp1250_text.h"

namespace vd {

namespace {

constexpr std::string_view attributeStart = "=\"";

// The line as written and its lower-cased copy, cut from the front together so that their
// positions stay equal. Searches are made in the lower-cased copy; values are taken from the line
// as written.
class LineCursor {
 public:
  explicit LineCursor(std::string_view line)
      : written_(line), lowered_(lowerCase(line)), lower_(lowered_) {}
  LineCursor(const LineCursor&) = delete;
  LineCursor& operator=(const LineCursor&) = delete;

  std::string_view written() const { return written_; }
  std::string_view lower() const { return lower_; }

  void dropFront(std::size_t n) {
    n = std::min(n, written_.size());
    written_.remove_prefix(n);
    lower_.remove_prefix(n);
  }
  void dropBlanks() {
    while (written_.starts_with(' ')) dropFront(1);
  }
  // How many attributes the rest of the line can hold at most.
  std::size_t attributeStarts() const {
    std::size_t count = 0;
    for (std::size_t at = lower_.find(attributeStart); at != std::string_view::npos;
         at = lower_.find(attributeStart, at + attributeStart.size()))
      ++count;
    return count;
  }

 private:
  std::string_view written_;
  std::string lowered_;
  std::string_view lower_;
};

// The tag: up to the first blank (or the whole rest without its last character), without a ">"
// that ends it.
std::string takeTag(LineCursor& cursor) {
  std::size_t blank = cursor.lower().find(' ');
  // p is the 1-based position of the blank, or the length of the line as written.
  std::size_t p = blank != std::string_view::npos ? blank + 1 : cursor.written().size();
  if (p >= 2 && cursor.lower()[p - 2] == '>') --p;
  std::string tag(cursor.lower().substr(0, p > 0 ? p - 1 : 0));
  cursor.dropFront(p);
  return tag;
}

// One "name=value" item: the name (lower-cased) up to the first '="', the value as written up to
// the next double quote (or the rest of the line without its last character).
std::string takeAttribute(LineCursor& cursor) {
  cursor.dropBlanks();
  const std::size_t q = cursor.lower().find(attributeStart) + 1;  // 1-based position of the "="
  const std::string_view name = cursor.lower().substr(0, q);
  cursor.dropFront(q + 1);
  const std::size_t quote = cursor.lower().find('"');
  const std::size_t r = quote != std::string_view::npos ? quote + 1 : cursor.written().size();
  const std::string_view value = cursor.written().substr(0, r > 0 ? r - 1 : 0);
  cursor.dropFront(r);
  std::string item;
  item.reserve(name.size() + value.size());
  item.append(name).append(value);
  return item;
}

// The position of the first item whose name (the part before its first "=") equals `name`.
template <typename List>
auto findItem(List& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(), [name](const std::string& item) {
    std::size_t eq = item.find('=');
    return eq != std::string::npos && equalsIgnoreCase(std::string_view(item).substr(0, eq), name);
  });
}

}  // namespace

AttributeList parseLine(std::string_view line) {
  AttributeList list{std::string()};
  LineCursor cursor(line);
  cursor.dropBlanks();
  if (!cursor.lower().starts_with('<')) return list;
  list[0] = takeTag(cursor);
  list.reserve(1 + cursor.attributeStarts());
  while (contains(cursor.lower(), attributeStart)) list.push_back(takeAttribute(cursor));
  return list;
}

std::string getAttribute(const AttributeList& list, std::string_view name) {
  auto it = findItem(list, name);
  return it == list.end() ? std::string() : it->substr(it->find('=') + 1);
}

void setAttribute(AttributeList& list, std::string_view name, std::string_view value) {
  auto it = findItem(list, name);
  if (value.empty()) {
    if (it != list.end()) list.erase(it);
    return;
  }
  std::string item = std::string(name) + "=" + std::string(value);
  if (it != list.end())
    *it = std::move(item);
  else
    list.push_back(std::move(item));
}

std::vector<std::string> splitText(std::string_view separator, std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t at;
  while (!separator.empty() && (at = text.find(separator)) != std::string_view::npos) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace vd
