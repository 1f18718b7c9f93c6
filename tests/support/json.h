#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vd::testing {

// A parsed JSON value, enough to compare the player's state dumps.
struct Json {
  using Object = std::map<std::string, Json>;
  using Array = std::vector<Json>;
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;
  friend bool operator==(const Json&, const Json&) = default;
};

// Parses one JSON text; nothing when it is not valid JSON.
std::optional<Json> parseJson(std::string_view text);

// Whether `actual` has everything `expected` has: objects may hold more members, arrays must
// have the same length, other values must be equal. `difference` says where they differ.
bool jsonContains(const Json& actual, const Json& expected, std::string& difference,
                  const std::string& path = "");

}  // namespace vd::testing
