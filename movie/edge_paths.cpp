/*
 * Builds drawing paths from shape edges in three ways. linkedOutlines reorders a fill's edges into
 * outlines by matching each edge's end to an unused edge's start. strokeLines and outlinesInOrder
 * keep the given order and start a subpath wherever an edge does not continue the last. Points are
 * compared exactly, so edges join only where their twip coordinates match.
 */
#include "movie/edge_paths.h"

#include <map>

namespace vd::flash {
namespace {

draw::PointF pointOf(EdgePoint p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

void append(draw::Path& path, const Edge& e) {
  if (e.curved) {
    path.quadTo(pointOf(e.control), pointOf(e.to));
  } else {
    path.lineTo(pointOf(e.to));
  }
}

// Appends the edges, starting a new subpath wherever one does not go on from the last; `finish`
// is called with each subpath's start and end before the next begins.
template <class Finish>
void chain(draw::Path& path, const std::vector<Edge>& edges, Finish finish) {
  bool open = false;
  EdgePoint start, at;
  for (const Edge& e : edges) {
    // At a gap the previous subpath is finished first, so the callback sees its real start and
    // end.
    if (!open || e.from != at) {
      if (open) finish(start, at);
      path.moveTo(pointOf(e.from));
      start = e.from;
      open = true;
    }
    append(path, e);
    at = e.to;
  }
  if (open) finish(start, at);
}

}  // namespace

draw::Path linkedOutlines(const std::vector<Edge>& edges, draw::FillRule rule) {
  draw::Path path;
  path.setFillRule(rule);
  // Unused edges indexed by start point; a multimap because several edges may start at one point.
  std::multimap<EdgePoint, std::size_t> unusedByStart;
  for (std::size_t i = 0; i < edges.size(); ++i) unusedByStart.emplace(edges[i].from, i);
  const auto take = [&](std::size_t i) {
    // Removes only edge i's entry among the edges sharing its start.
    auto [first, last] = unusedByStart.equal_range(edges[i].from);
    for (auto it = first; it != last; ++it) {
      if (it->second == i) {
        unusedByStart.erase(it);
        return;
      }
    }
  };
  std::vector<bool> used(edges.size(), false);
  for (std::size_t first = 0; first < edges.size(); ++first) {
    if (used[first]) continue;
    const EdgePoint start = edges[first].from;
    path.moveTo(pointOf(start));
    for (std::size_t i = first;;) {
      used[i] = true;
      take(i);
      append(path, edges[i]);
      const EdgePoint end = edges[i].to;
      // Closed only when the chain returns to its own start; an outline that runs out of edges
      // elsewhere is left open.
      if (end == start) {
        path.close();
        break;
      }
      // Continues with one unused edge starting at this end, whichever the multimap finds.
      const auto next = unusedByStart.find(end);
      if (next == unusedByStart.end()) break;
      i = next->second;
    }
  }
  return path;
}

draw::Path strokeLines(const std::vector<Edge>& edges, bool keepOpen) {
  draw::Path path;
  chain(path, edges, [&](EdgePoint start, EdgePoint end) {
    // Only a line that ends at its own start is closed.
    if (!keepOpen && start == end) path.close();
  });
  return path;
}

draw::Path outlinesInOrder(const std::vector<Edge>& edges) {
  draw::Path path;
  path.setFillRule(draw::FillRule::oddEven);
  // Every subpath is closed, whether or not it ends where it started.
  chain(path, edges, [&](EdgePoint, EdgePoint) { path.close(); });
  return path;
}

}  // namespace vd::flash
