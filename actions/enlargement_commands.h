#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "actions/command_table.h"

namespace vd {

struct ActionCall;

// Opens the framed enlargement of an organism. Argument 1 is a section prefix ("pr", "ho", "dt",
// "st", "ll") followed by the organism's `name1` on that section's page: the drawing goes into
// ramecek3, the large photograph into ramecek2, over the backdrop mlici and the frame ramecek1.
void maxd(ActionCall& call);
// The large photograph of a picture code, a cached picture of "velkeobr/".
std::string enlargementPhotoName(std::string_view code);
// What "maxd" with these items names: the photograph of a known section's code, and the page
// that holds the section's drawings.
BuiltNames maxdNames(const std::vector<std::string>& items);

// The strip named by argument 1 one step of 15 pixels on to the left (abiotprav) or back to the
// right (abiotlev), within its limits, with the texts that lie on it (`name1` pruh) and its two
// arrows (`name1` leva and prava) following; then the own line's `ondown` repeats on Timer4.
void abiotprav(ActionCall& call);
void abiotlev(ActionCall& call);
// Stops the repetition.
void abiotoff(ActionCall& call);

}  // namespace vd
