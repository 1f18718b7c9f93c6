#include "platform/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace vd {
namespace {

// A conversion descriptor opened once and kept for the thread's life.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  iconv_t get() {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    return cd_;
  }

 private:
  iconv_t cd_;
};

// One conversion through iconv; characters the target cannot hold become "?".
std::string convert(std::string_view text, Converter& converter, bool fromUtf8) {
  iconv_t cd = converter.get();
  std::string out;
  out.reserve(text.size() * 2 + 4);
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr);
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      out.push_back('?');  // an invalid or unconvertible character: skip one input byte
      ++in;
      --inLeft;
      if (fromUtf8) {
        while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xc0) == 0x80) {
          ++in;
          --inLeft;
        }
      }
    }
  }
  return out;
}

}  // namespace

std::string cp1250ToUtf8(std::string_view cp1250) {
  thread_local Converter converter("UTF-8", "CP1250");
  return convert(cp1250, converter, false);
}

std::string utf8ToCp1250(std::string_view utf8) {
  thread_local Converter converter("CP1250", "UTF-8");
  return convert(utf8, converter, true);
}

}  // namespace vd
