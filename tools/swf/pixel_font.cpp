/*
 * Builds glyph outlines for a small built-in font from text patterns of 5 x 7 cells. pixelGlyph
 * looks up the character's pattern, and outline turns its filled cells into closed polygons, one
 * per boundary loop. The polygons are scaled into font units, with the baseline along the
 * pattern's bottom edge. pixelGlyphs maps a string through pixelGlyph, one glyph per character.
 */
#include "tools/swf/pixel_font.h"

#include <array>
#include <map>

namespace vd::swf {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 7;
constexpr double kCell = 100;  // font units: the letters are 700 units tall
// Five columns of letter plus one empty column between letters.
constexpr double kAdvance = 6 * kCell;

struct Pattern {
  char c;
  std::array<const char*, kRows> rows;
};

// '#' marks a filled cell.
constexpr Pattern kPatterns[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
};

using Corner = std::pair<int, int>;  // grid corner: column, row

// Cells outside the grid count as empty, so the outer sides of edge cells become outline edges.
bool filled(const Pattern& p, int x, int y) {
  return x >= 0 && y >= 0 && x < kColumns && y < kRows && p.rows[y][x] == '#';
}

// The outline of the filled cells: every cell side between a filled and an empty cell, turning
// clockwise around the filled cells, linked end to start and straight runs merged.
std::vector<std::vector<Point>> outline(const Pattern& p) {
  // Keyed by start corner. It is a multimap because a corner where two filled cells touch
  // diagonally starts two edges.
  std::multimap<Corner, Corner> edges;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      if (!filled(p, x, y)) continue;
      // Each side is directed so the filled cell stays on the same hand while going around: top
      // left to right, right side downward, bottom right to left, left side upward.
      if (!filled(p, x, y - 1)) edges.emplace(Corner{x, y}, Corner{x + 1, y});
      if (!filled(p, x + 1, y)) edges.emplace(Corner{x + 1, y}, Corner{x + 1, y + 1});
      if (!filled(p, x, y + 1)) edges.emplace(Corner{x + 1, y + 1}, Corner{x, y + 1});
      if (!filled(p, x - 1, y)) edges.emplace(Corner{x, y + 1}, Corner{x, y});
    }
  }
  std::vector<std::vector<Point>> contours;
  while (!edges.empty()) {
    // Each pass traces one loop from the lowest remaining start corner, removing edges as it
    // follows them, until it returns to that corner.
    auto it = edges.begin();
    const Corner start = it->first;
    std::vector<Corner> corners{start};
    Corner at = it->second;
    edges.erase(it);
    while (at != start) {
      corners.push_back(at);
      it = edges.find(at);
      if (it == edges.end()) break;
      at = it->second;
      edges.erase(it);
    }
    std::vector<Point> contour;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Corner& prev = corners[(i + n - 1) % n];
      const Corner& here = corners[i];
      const Corner& next = corners[(i + 1) % n];
      // A corner whose neighbours lie on the same row or column is dropped. The top of a full row,
      // corners (0,0) to (5,0), keeps only its two ends.
      const bool straight = (prev.first == here.first && here.first == next.first) ||
                            (prev.second == here.second && here.second == next.second);
      // Rows are shifted up by seven rows. A lone cell at column 0, row 0 becomes the square
      // (0,-700), (100,-700), (100,-600), (0,-600), and the bottom row ends at y = 0.
      if (!straight) contour.push_back({here.first * kCell, (here.second - kRows) * kCell});
    }
    contours.push_back(contour);
  }
  return contours;
}

}  // namespace

// Linear search through the table. A character with no pattern, lower case included, gets no
// contours but the usual advance, so spacing stays even.
Glyph pixelGlyph(char c) {
  for (const Pattern& p : kPatterns) {
    if (p.c == c) return Glyph{outline(p), kAdvance};
  }
  return Glyph{{}, kAdvance};
}

std::vector<Glyph> pixelGlyphs(std::string_view text) {
  std::vector<Glyph> glyphs;
  for (char c : text) glyphs.push_back(pixelGlyph(c));
  return glyphs;
}

}  // namespace vd::swf
