#pragma once

#include <string>
#include <string_view>

#include "document/attribute_list.h"
#include "document/lookup.h"
#include "document/taplikace.h"
#include "page/form.h"

namespace vd {

// What one document line says, read from the builder's own copy of its attribute list.
struct LineReader {
  const TForm1& form;
  AttributeList attributes;
  std::string get(std::string_view name) const { return getAttribute(attributes, name); }
  bool has(std::string_view name) const { return !get(name).empty(); }
  NumberList numbers(std::string_view name) const {
    return readNumberList(form.document->layoutSide, get(name));
  }
};

// The value of an attribute that must be an integer; a PlayerError when it is not one.
int integerAttribute(const LineReader& line, std::string_view name);

}  // namespace vd
