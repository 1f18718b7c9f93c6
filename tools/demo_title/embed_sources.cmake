# Writes OUT: a C++ file that holds the bytes of FILES (comma-separated, relative to SOURCE_DIR)
# for embeddedSources() (embedded_sources.h).
string(REPLACE "," ";" files "${FILES}")
set(arrays "")
set(entries "")
set(index 0)
foreach(name IN LISTS files)
  file(READ "${SOURCE_DIR}/${name}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND arrays "const unsigned char kFile${index}[] = {\n${bytes}};\n")
  string(APPEND entries "      {\"${name}\", bytesOf(kFile${index}, sizeof kFile${index})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUT}.tmp" "// Generated from the sources of the demo title; do not edit.
#include \"tools/demo_title/embedded_sources.h\"

namespace vd::demo {

namespace {

${arrays}
std::string_view bytesOf(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

const std::vector<EmbeddedSource>& embeddedSources() {
  static const std::vector<EmbeddedSource> sources{
${entries}  };
  return sources;
}

}  // namespace vd::demo
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
