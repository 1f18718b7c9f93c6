#pragma once

#include <cstdint>
#include <vector>

#include "platform/drawing_path.h"

// Turning the edges of a shape into paths. A shape's records give each edge the fill
// styles on its left and right side; the edges of one fill come in any order and direction, so
// they are linked end to start into closed outlines here.

namespace vd::flash {

struct EdgePoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend auto operator<=>(const EdgePoint&, const EdgePoint&) = default;
};

// A straight edge (control unused) or a quadratic curve, in twips.
struct Edge {
  EdgePoint from;
  EdgePoint control;
  EdgePoint to;
  bool curved = false;
  Edge reversed() const { return {to, control, from, curved}; }
};

// Links the edges of one fill into outlines: each outline follows edges whose start is the end of
// the one before until it comes back to its start (or no edge goes on).
draw::Path linkedOutlines(const std::vector<Edge>& edges, draw::FillRule rule);

// The edges of one line style as lines: edges that meet continue one line. A line that ends where
// it started is closed (joined, not capped) unless `keepOpen`.
draw::Path strokeLines(const std::vector<Edge>& edges, bool keepOpen);

// The edges in their order as outlines, a new outline wherever an edge does not start at the end
// of the one before (glyphs are drawn this way).
draw::Path outlinesInOrder(const std::vector<Edge>& edges);

}  // namespace vd::flash
