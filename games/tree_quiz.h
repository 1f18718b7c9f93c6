#pragma once

#include <string>

#include "games/tree_list.h"

namespace vd {

class TForm1;
class Container;
struct ActionCall;

// The picture series of the tree quiz, and the picture of a tree in one of them (from 1).
constexpr int treeSeriesCount = 4;
std::string treePictureName(const TreeEntry& tree, int series);

// The tree quiz: photographs of three trees and their names in shuffled order; the pupil drags
// each name under its tree. Each build of the page deals three trees of the next of four picture
// series; running statistics count every answer since the start.

// "<kvizstromy": reads the tree list `src` and deals. The pictures strom1 to strom3 and the texts
// odpoved1 to odpoved3 must stand on earlier lines of the page.
void buildTreeQuizHost(TForm1& form, int line, Container* parent);

// "vyhodnotkvizstromu": marks each name right (green) or wrong (red, struck out) and counts it.
void vyhodnotkvizstromu(ActionCall& call);
// "spravnekvizstromu": moves every name under its own tree, green.
void spravnekvizstromu(ActionCall& call);
// "statistika": "0" resets the statistics first; the text statistika shows them.
void statistika(ActionCall& call);

}  // namespace vd
