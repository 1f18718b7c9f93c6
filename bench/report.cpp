/*
 * Prints benchmark figures as a fixed-width text table, or writes them as one JSON object with a
 * title and a figures array. Two helpers do the formatting: one picks the precision of a number by
 * its size, the other quotes a string.
 */
#include "bench/report.h"

#include <iomanip>
#include <ostream>
#include <sstream>

namespace bench {
namespace {

// Values below 10 get two decimals and larger ones one: 3.14159 prints "3.14" and 123.456 prints
// "123.5".
std::string number(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(v < 10 ? 2 : 1) << v;
  return s.str();
}

// Only double quotes and backslashes get a backslash before them; every other character, control
// characters included, is copied as it is.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

void printTable(const std::vector<Figure>& figures, std::ostream& out) {
  out << std::left << std::setw(44) << "figure" << std::right << std::setw(12) << "player"
      << std::setw(12) << "floor" << std::setw(8) << "ratio" << std::setw(8) << "repeats"
      << "  goal\n";
  for (const Figure& f : figures) {
    // A floor of 0 marks an absolute goal, so the floor and ratio columns show "-" instead of
    // numbers.
    out << std::left << std::setw(44) << f.name << std::right << std::setw(12)
        << (number(f.player) + " " + f.unit) << std::setw(12)
        << (f.floor > 0 ? number(f.floor) + " " + f.unit : "-") << std::setw(8)
        << (f.floor > 0 ? number(f.ratio()) : "-") << std::setw(8) << f.repeats << "  " << f.goal
        << (f.met ? "  met" : "  NOT MET") << "\n";
    // A non-empty note goes on its own indented line under its figure.
    if (!f.note.empty()) out << "    " << f.note << "\n";
  }
}

void writeJson(const std::vector<Figure>& figures, const std::string& title, std::ostream& out) {
  out << "{\"title\": " << quoted(title) << ", \"figures\": [";
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const Figure& f = figures[i];
    // The first figure opens a new line without a comma and each later one is preceded by a comma.
    // Numbers use the stream's default formatting, and ratio is 0 when there is no floor.
    out << (i ? ",\n  " : "\n  ") << "{\"figure\": " << quoted(f.name)
        << ", \"player\": " << f.player << ", \"floor\": " << f.floor
        << ", \"ratio\": " << f.ratio() << ", \"unit\": " << quoted(f.unit)
        << ", \"repeats\": " << f.repeats << ", \"goal\": " << quoted(f.goal)
        << ", \"met\": " << (f.met ? "true" : "false") << ", \"note\": " << quoted(f.note) << "}";
  }
  out << "\n]}\n";
}

}  // namespace bench
