/*
 * TimelineBuilder turns the control tags of one timeline into Frame values. Placements and
 * removals become PlaceOps numbered by a running serial. Actions and sound starts are appended to
 * the open frame, while labels and the stream head go to the Timeline itself. ShowFrame moves the
 * open frame into the timeline and starts an empty one, so framesRead() is the index of the frame
 * being built. Each PlaceOp and each sound start is charged to the ReadBudget.
 */
#include "movie/timeline_reader.h"

#include <algorithm>
#include <cctype>

#include "movie/action_reader.h"
#include "movie/sound_reader.h"
#include "movie/swf_records.h"

namespace vd::flash {
namespace {

// readControlTag reports any code outside this set as not a control tag, so the caller can handle
// it otherwise.
enum ControlTag : std::uint16_t {
  kShowFrame = 1,
  kPlaceObject = 4,
  kRemoveObject = 5,
  kDoAction = 12,
  kPlaceObject2 = 26,
  kRemoveObject2 = 28,
  kFrameLabel = 43,
  kPlaceObject3 = 70,
  kStartSound = 15,
  kStartSound2 = 89,
  kSoundStreamHead = 18,
  kSoundStreamHead2 = 45,
  kSoundStreamBlock = 19,
};

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

bool TimelineBuilder::readControlTag(std::uint16_t code, SwfStream& in) {
  switch (code) {
    case kShowFrame:
      timeline_.frames.push_back(std::move(frame_));
      frame_ = Frame{};
      return true;
    case kPlaceObject:
      placeObject(in);
      return true;
    case kPlaceObject2:
    case kPlaceObject3:
      placeObject2(in, code == kPlaceObject3);
      return true;
    case kRemoveObject:
      // RemoveObject stores the character as well as the depth; only the depth is used.
      in.u16();  // the character
      remove(in.u16());
      return true;
    case kRemoveObject2:
      remove(in.u16());
      return true;
    case kDoAction:
      frame_.actions.push_back(readActions(in, budget_));
      return true;
    case kFrameLabel:
      // The first frame of a label wins.
      timeline_.labels.emplace(lowerCase(in.string()), framesRead());
      return true;
    case kStartSound:
    case kStartSound2:
    case kSoundStreamHead:
    case kSoundStreamHead2:
    case kSoundStreamBlock:
      sound(code, in);
      return true;
    default:
      return false;
  }
}

void TimelineBuilder::placeObject(SwfStream& in) {
  PlaceOp op;
  op.character = in.u16();
  op.depth = in.u16();
  op.matrix = readMatrix(in);
  // The colour transform is optional here and is read only when bytes remain in the tag.
  if (!in.atEnd()) op.colourTransform = readColourTransform(in, false);
  add(op);
}

void TimelineBuilder::placeObject2(SwfStream& in, bool third) {
  PlaceOp op;
  const std::uint8_t flags = in.u8();
  // PlaceObject2 has no second flags byte, so moreFlags is 0 and none of its bits apply.
  const std::uint8_t moreFlags = third ? in.u8() : 0;
  op.depth = in.u16();
  op.move = flags & 0x01;
  const bool hasImage = moreFlags & 0x10;
  // The class name comes before the character id. It is read when moreFlags has 0x08, or has 0x10
  // together with the character flag.
  if (third && ((moreFlags & 0x08) || (hasImage && (flags & 0x02)))) in.string();  // class name
  // Each following field is present only when its flag bit is set, and the fields come in this
  // fixed order.
  if (flags & 0x02) op.character = in.u16();
  if (flags & 0x04) op.matrix = readMatrix(in);
  if (flags & 0x08) op.colourTransform = readColourTransform(in, true);
  if (flags & 0x10) op.ratio = in.u16();
  if (flags & 0x20) in.string();  // the instance name: no action refers to it
  if (flags & 0x40) op.clipDepth = in.u16();
  // Filters, blend modes and clip actions that may follow are not drawn.
  add(op);
}

// A damaged sound tag is left out: the movie plays on without that sound.
void TimelineBuilder::sound(std::uint16_t code, SwfStream& in) {
  try {
    switch (code) {
      case kStartSound:
      case kStartSound2:
        startSound(in, code == kStartSound2);
        break;
      case kSoundStreamBlock:
        // Blocks that arrive before any head are dropped; each block is filed under the frame
        // being built.
        if (timeline_.stream) readStreamBlock(in, framesRead(), *timeline_.stream);
        break;
      default:
        // The first head holds: blocks already read keep their format.
        if (!timeline_.stream) timeline_.stream = readStreamHead(in);
    }
  } catch (const SwfDamage&) {
  }
}

void TimelineBuilder::startSound(SwfStream& in, bool byName) {
  // The charge comes before parsing, so a damaged start still counts against the budget even
  // though sound() drops it.
  budget_.addFrameOp();
  SoundStart start;
  if (byName) {
    start.className = in.string();
  } else {
    start.character = in.u16();
  }
  start.info = readSoundInfo(in);
  frame_.sounds.push_back(std::move(start));
}

void TimelineBuilder::remove(int depth) {
  PlaceOp op;
  op.kind = PlaceOp::Kind::remove;
  op.depth = depth;
  add(op);
}

void TimelineBuilder::add(PlaceOp op) {
  budget_.addFrameOp();
  // Serials start at 1 and rise across all frames of this timeline, so every op has an order of
  // its own.
  op.serial = nextSerial_++;
  frame_.ops.push_back(std::move(op));
}

}  // namespace vd::flash
