// Restoring scrambled media files: whatever a file holds, restoring changes only what carries the
// trailer, never grows a file, and gives back exactly what scrambling was given.
#include <string>
#include <vector>

#include "media/scrambling.h"
#include "media/tbuffik.h"
#include "platform/platform.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

using vd::fuzz::expect;

// Scrambling then restoring with the same constants gives the file back (a picture with a spare
// copy of its leading block at the end, after padding to at least one block).
void checkRoundTrip(const std::vector<std::uint8_t>& plain, bool picture,
                    const vd::ScramblingConstants& constants) {
  std::vector<std::uint8_t> bytes = vd::scrambleMedia(plain, picture, constants);
  expect(vd::endsWithTrailer(bytes), "a scrambled file ends with the trailer");
  expect(vd::restoreMediaBytes(bytes, picture, constants), "a scrambled file restores");
  if (!picture) {
    expect(bytes == plain, "a restored file is the file scrambled");
    return;
  }
  std::vector<std::uint8_t> padded = plain;
  if (padded.size() < constants.blockLength) padded.resize(constants.blockLength, 0);
  expect(bytes.size() == padded.size() + constants.blockLength &&
             std::equal(padded.begin(), padded.end(), bytes.begin()),
         "a restored picture begins with the picture scrambled");
}

// The store restoring bytes as they come from a file, looking for the title's constants itself.
void checkStore(const std::vector<std::uint8_t>& file, bool picture) {
  vd::HeadlessPlatform platform;
  vd::Tbuffik media(platform, "/nonexistent");
  std::vector<std::uint8_t> bytes = file;
  const bool restored =
      media.restoreMedia(picture ? "/title/obr/a.png" : "/title/texty/a.txt", bytes);
  if (!vd::endsWithTrailer(file)) {
    expect(restored && bytes == file, "a file without the trailer is used unchanged");
    return;
  }
  if (!restored) {
    expect(!picture, "only texts fail to restore");
    return;
  }
  expect(bytes.size() == file.size() - vd::scrambling::trailer.size() || bytes == file,
         "restoring cuts exactly the trailer");
  const vd::ScramblingConstants found = media.titleScrambling.values();
  expect(found.blockLength >= 1, "a block length is at least one byte");
}

}  // namespace

VERIDANE_FUZZ_TARGET(media_restore) {
  if (data.size() < 3) return;
  const bool picture = data[0] & 1;
  vd::ScramblingConstants constants;
  constants.blockLength = 1 + (data[1] | (data[0] & 0xF0) << 4);
  constants.byteShift = data[2];
  const std::vector<std::uint8_t> rest(data.begin() + 3, data.end());
  checkRoundTrip(rest, picture, constants);
  const std::vector<std::uint8_t> whole(data.begin(), data.end());
  checkStore(whole, picture);
}
