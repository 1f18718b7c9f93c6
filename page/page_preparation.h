#pragma once

#include <string>
#include <vector>

namespace vd {

class TForm1;
class Taplikace;

// The pages that an "ns" action in any attribute of the page's lines switches to, in line order,
// each once, without the page itself.
std::vector<int> pagesReachableFrom(const Taplikace& doc, int page);

// The picture files the lines of a page name in their "src" attributes, in line order.
std::vector<std::string> picturesOfPage(const Taplikace& doc, int page);

// Hands the platform, as idle work, the decoding of the pictures of every page that the page on
// show can switch to, one picture a step, into the media store's picture cache.
void preparePagesReachableFromCurrent(TForm1& form);

}  // namespace vd
