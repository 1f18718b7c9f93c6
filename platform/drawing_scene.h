#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/drawing_paint.h"
#include "platform/drawing_path.h"

// A vector drawing to paint: shapes in groups that place them, and masks. Higher layers describe
// what they show this way; the platform paints it (see drawing_painter.h).

namespace vd::draw {

// A filled area, or a line along the path when `stroke` is set.
struct Shape {
  std::shared_ptr<const Path> path;
  Paint paint;
  std::optional<Stroke> stroke;
};

struct Item;

// Items in a plane of their own, which `matrix` maps into the plane around the group.
struct Group {
  Matrix matrix;
  std::vector<Item> items;
};

// Items that show only where the mask's items cover (by their alpha; their colours do not show).
// Both are in the plane around.
struct Masked {
  std::vector<Item> mask;
  std::vector<Item> content;
};

// One thing drawn; items are drawn in order, later ones over earlier ones.
struct Item {
  std::variant<Shape, Group, Masked> value;
};

using Scene = std::vector<Item>;

}  // namespace vd::draw
