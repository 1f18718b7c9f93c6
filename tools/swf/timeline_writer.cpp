/*
 * Writes timeline events as tag bytes. Each Timeline method builds a body with BitWriter and
 * passes it to tag, which wraps it with tagBytes and appends it to tags_ in call order. Only
 * showFrame and streamedFrames advance frames_, so a frame's content is whatever was appended
 * since the previous ShowFrame. Actions gathers action records in its own buffer, and act wraps
 * them as DoAction. The place methods share placeTag, whose flag byte says which optional fields
 * follow.
 */
#include "tools/swf/timeline_writer.h"

#include <algorithm>

namespace vd::swf {
namespace {

constexpr std::uint16_t kShowFrame = 1;
constexpr std::uint16_t kPlaceObject = 4;
constexpr std::uint16_t kRemoveObject = 5;
constexpr std::uint16_t kDoAction = 12;
constexpr std::uint16_t kPlaceObject2 = 26;
constexpr std::uint16_t kRemoveObject2 = 28;
constexpr std::uint16_t kFrameLabel = 43;
constexpr std::uint16_t kPlaceObject3 = 70;
constexpr std::uint16_t kStartSound = 15;
constexpr std::uint16_t kStartSound2 = 89;
constexpr std::uint16_t kSoundStreamHead2 = 45;
constexpr std::uint16_t kSoundStreamBlock = 19;

Bytes stringBytes(const std::string& s) {
  BitWriter out;
  out.string(s);
  return out.data();
}

}  // namespace

// The short form packs the code into the top 10 bits and the length into the low 6. A length of
// 0x3f marks the long form with a 32-bit length, so bodies of 63 bytes or more use it. ShowFrame
// with an empty body gives 0x0040.
Bytes tagBytes(std::uint16_t code, const Bytes& body) {
  BitWriter out;
  if (body.size() < 0x3f) {
    out.u16(static_cast<unsigned>(code << 6 | body.size()));
  } else {
    out.u16(static_cast<unsigned>(code << 6 | 0x3f));
    out.u32(static_cast<std::uint32_t>(body.size()));
  }
  out.bytes(body);
  return out.data();
}

Actions& Actions::gotoFrame(int frame) {
  BitWriter data;
  data.u16(static_cast<unsigned>(frame));
  return raw(0x81, data.data());
}

Actions& Actions::gotoLabel(const std::string& label) {
  return raw(0x8c, stringBytes(label));
}

Actions& Actions::setTarget(const std::string& target) {
  return raw(0x8b, stringBytes(target));
}

Actions& Actions::raw(std::uint8_t code, const Bytes& data) {
  records_.push_back(code);
  // Codes below 0x80 are a single byte, and `data` is ignored for them. Longer records carry a
  // 16-bit little-endian length.
  if (code >= 0x80) {
    records_.push_back(static_cast<std::uint8_t>(data.size() & 0xff));
    records_.push_back(static_cast<std::uint8_t>(data.size() >> 8));
    records_.insert(records_.end(), data.begin(), data.end());
  }
  return *this;
}

Bytes Actions::bytes() const {
  Bytes out = records_;
  // The end record goes on a copy, so records_ is unchanged and bytes() can be called again.
  out.push_back(0);
  return out;
}

void Timeline::placeTag(std::uint16_t code, std::optional<std::uint16_t> id, int depth, bool move,
                        const Place& p) {
  BitWriter out;
  // Each optional field below is written only when its bit is set, in bit order; an empty name
  // counts as absent.
  unsigned flags = (move ? 0x01 : 0) | (id ? 0x02 : 0) | (p.matrix ? 0x04 : 0) |
                   (p.colour ? 0x08 : 0) | (p.ratio ? 0x10 : 0) | (p.name.empty() ? 0 : 0x20) |
                   (p.clipDepth ? 0x40 : 0);
  out.u8(flags);
  // PlaceObject3's second flag byte is zero, so none of its extra fields follow.
  if (code == kPlaceObject3) out.u8(0);
  out.u16(static_cast<unsigned>(depth));
  if (id) out.u16(*id);
  if (p.matrix) writeMatrix(out, *p.matrix);
  // With alpha here, unlike placeFirstKind's transform.
  if (p.colour) writeColourTransform(out, *p.colour, true);
  if (p.ratio) out.u16(static_cast<unsigned>(*p.ratio));
  if (!p.name.empty()) out.string(p.name);
  if (p.clipDepth) out.u16(static_cast<unsigned>(*p.clipDepth));
  tag(code, out.data());
}

void Timeline::place(std::uint16_t id, int depth, const Place& p) {
  placeTag(kPlaceObject2, id, depth, false, p);
}

void Timeline::placeFirstKind(std::uint16_t id, int depth, const Matrix& m,
                              const std::optional<ColourTransform>& colour) {
  BitWriter out;
  out.u16(id);
  out.u16(static_cast<unsigned>(depth));
  writeMatrix(out, m);
  // PlaceObject has no flags; the transform is simply omitted when absent.
  if (colour) writeColourTransform(out, *colour, false);
  tag(kPlaceObject, out.data());
}

void Timeline::placeThirdKind(std::uint16_t id, int depth, const Place& p) {
  placeTag(kPlaceObject3, id, depth, false, p);
}

// No character and the move flag set: changes whatever is at `depth`. replace sets both.
void Timeline::move(int depth, const Place& p) {
  placeTag(kPlaceObject2, std::nullopt, depth, true, p);
}

void Timeline::replace(int depth, std::uint16_t id, const Place& p) {
  placeTag(kPlaceObject2, id, depth, true, p);
}

void Timeline::remove(int depth) {
  BitWriter out;
  out.u16(static_cast<unsigned>(depth));
  tag(kRemoveObject2, out.data());
}

void Timeline::removeFirstKind(std::uint16_t id, int depth) {
  BitWriter out;
  out.u16(id);
  out.u16(static_cast<unsigned>(depth));
  tag(kRemoveObject, out.data());
}

void Timeline::label(const std::string& name) {
  tag(kFrameLabel, stringBytes(name));
}

void Timeline::act(const Actions& actions) {
  tag(kDoAction, actions.bytes());
}

void Timeline::showFrame(int count) {
  // One empty ShowFrame tag is built and copied `count` times; a count of zero or less appends no
  // tags.
  const Bytes show = tagBytes(kShowFrame, {});
  tags_.reserve(tags_.size() + show.size() * static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) tags_.insert(tags_.end(), show.begin(), show.end());
  frames_ += count;
}

void Timeline::tag(std::uint16_t code, const Bytes& body) {
  const Bytes t = tagBytes(code, body);
  tags_.insert(tags_.end(), t.begin(), t.end());
}

void Timeline::startSound(std::uint16_t id, const SoundInfo& info) {
  BitWriter out;
  out.u16(id);
  out.bytes(soundInfoBytes(info));
  tag(kStartSound, out.data());
}

// StartSound2 names the sound by a string instead of an id.
void Timeline::startSound(const std::string& name, const SoundInfo& info) {
  BitWriter out;
  out.string(name);
  out.bytes(soundInfoBytes(info));
  tag(kStartSound2, out.data());
}

void Timeline::streamHead(const Bytes& head) {
  tag(kSoundStreamHead2, head);
}

void Timeline::streamBlock(const Bytes& block) {
  tag(kSoundStreamBlock, block);
}

// The head comes first, then one frame per block, so frames_ grows by the number of blocks.
void Timeline::streamedFrames(const StreamSound& stream) {
  streamHead(stream.head);
  for (const Bytes& block : stream.blocks) {
    streamBlock(block);
    showFrame();
  }
}

}  // namespace vd::swf
