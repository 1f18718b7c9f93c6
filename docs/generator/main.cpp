// Writes the generated sections of the authors' reference anew from the player's tables:
//   veridane-docs docs/authoring.md           prints the document as it should be
//   veridane-docs --write docs/authoring.md   rewrites the document in place
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "generator/reference_sections.h"

int main(int argc, char** argv) {
  const bool write = argc == 3 && std::string(argv[1]) == "--write";
  if (argc != 2 && !write) {
    std::cerr << "usage: veridane-docs [--write] docs/authoring.md\n";
    return 2;
  }
  const std::string file = argv[argc - 1];
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "veridane-docs: cannot read " << file << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    const std::string result = vd::docs::regenerateReference(text.str());
    if (!write) {
      std::cout << result;
      return 0;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << result;
    if (!out) {
      std::cerr << "veridane-docs: cannot write " << file << "\n";
      return 1;
    }
    for (const std::string& word : vd::docs::undescribedWords(result))
      std::cerr << "veridane-docs: " << word << " has no description yet\n";
  } catch (const std::exception& e) {
    std::cerr << "veridane-docs: " << file << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
