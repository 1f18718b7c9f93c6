/*
 * Keeps the list of fuzz targets: each Registration appends a name and function, and findTarget
 * returns the first entry with that name, or null.
 */
#include "tests/fuzz/fuzz_target.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vd::fuzz {

namespace {
// A function-local static, so registrations made during other files' static initialization never
// see an unbuilt list.
std::vector<Target>& registry() {
  static std::vector<Target> all;
  return all;
}
}  // namespace

const std::vector<Target>& targets() {
  return registry();
}

const Target* findTarget(std::string_view name) {
  for (const Target& t : registry())
    if (t.name == name) return &t;
  return nullptr;
}

Registration::Registration(std::string_view name, TargetFunction run) {
  registry().push_back({name, run});
}

void expect(bool kept, std::string_view promise) {
  if (kept) return;
  std::fprintf(stderr, "Broken promise: %s\n", std::string(promise).c_str());
  std::abort();
}

}  // namespace vd::fuzz
