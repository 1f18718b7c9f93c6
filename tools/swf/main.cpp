// veridane-swf: writes a Flash movie of empty frames (stage size, frame rate, frame count).
// Movies with content are written through the library (MovieBuilder), as the demo title does.
#include <charconv>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/swf/swf_writer.h"

namespace {

constexpr std::string_view kUsage =
    "usage: veridane-swf OUT --size W H --rate FPS --frames N [--compress none|zlib|lzma]\n";

// Errors of this type print the usage text after the message and give status 2, unlike other
// errors.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class T>
T number(std::string_view text) {
  T value{};
  // The whole text must be consumed, so "12x", " 12" and an empty text are all rejected.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) {
    throw UsageError("not a number: " + std::string(text));
  }
  return value;
}

vd::SwfCompression compressionNamed(std::string_view name) {
  static const std::map<std::string_view, vd::SwfCompression> kNames{
      {"none", vd::SwfCompression::none},
      {"zlib", vd::SwfCompression::zlib},
      {"lzma", vd::SwfCompression::lzma},
  };
  const auto it = kNames.find(name);
  if (it == kNames.end()) throw UsageError("unknown compression: " + std::string(name));
  return it->second;
}

using Args = std::vector<std::string_view>;

// `valueCount` is the number of words that follow the option's name, and a `required` option must
// appear at least once.
struct Option {
  std::string_view name;
  std::size_t valueCount;
  bool required;
  std::function<void(vd::swf::MovieSpec&, const Args&)> apply;
};

const std::vector<Option> kOptions{
    {"--size", 2, true,
     [](auto& spec, const Args& v) {
       spec.width = number<int>(v[0]);
       spec.height = number<int>(v[1]);
     }},
    {"--rate", 1, true, [](auto& spec, const Args& v) { spec.frameRate = number<double>(v[0]); }},
    {"--frames", 1, true, [](auto& spec, const Args& v) { spec.frameCount = number<int>(v[0]); }},
    {"--compress", 1, false,
     [](auto& spec, const Args& v) { spec.compression = compressionNamed(v[0]); }},
};

const Option& optionNamed(std::string_view name) {
  for (const auto& o : kOptions) {
    if (o.name == name) return o;
  }
  throw UsageError("unknown option: " + std::string(name));
}

vd::swf::MovieSpec parse(const Args& args) {
  vd::swf::MovieSpec spec;
  std::set<std::string_view> seen;
  // Parsing starts at 1 because args[0] is OUT.
  for (std::size_t i = 1; i < args.size();) {
    const Option& o = optionNamed(args[i]);
    // For example, "OUT --size 100" has i = 1 and a count of 2. Since 1 + 2 >= 3, the second value
    // is missing.
    if (i + o.valueCount >= args.size())
      throw UsageError("missing value of " + std::string(o.name));
    o.apply(spec, Args(args.begin() + static_cast<long>(i) + 1,
                       args.begin() + static_cast<long>(i + 1 + o.valueCount)));
    // A repeated option applies again, so the last value wins.
    seen.insert(o.name);
    i += 1 + o.valueCount;
  }
  for (const auto& o : kOptions) {
    if (o.required && !seen.contains(o.name)) throw UsageError("missing " + std::string(o.name));
  }
  return spec;
}

}  // namespace

int main(int argc, char** argv) {
  const Args args(argv + 1, argv + argc);
  // OUT may not start with '-', so a missing OUT gives usage rather than a file named after an
  // option.
  if (args.empty() || args[0].starts_with("-")) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    vd::swf::writeMovieFile(std::string(args[0]), parse(args));
  } catch (const UsageError& e) {
    std::cerr << "veridane-swf: " << e.what() << '\n' << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "veridane-swf: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
