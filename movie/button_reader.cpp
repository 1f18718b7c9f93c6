#include "movie/button_reader.h"

#include "movie/action_reader.h"
#include "movie/swf_records.h"

namespace vd::flash {
namespace {

// Sizes of the filters a record may carry, by filter id; the gradient filters (4 and 7) and the
// convolution filter (5) have sizes that depend on their contents.
constexpr std::size_t kFixedFilterSizes[] = {23, 9, 15, 27, 0, 0, 80, 0};

void skipFilters(SwfStream& in) {
  const int count = in.u8();
  for (int i = 0; i < count; ++i) {
    const std::uint8_t id = in.u8();
    if (id == 4 || id == 7) {
      const std::size_t colours = in.u8();
      in.skip(colours * 5 + 19);
    } else if (id == 5) {
      const std::size_t cells = static_cast<std::size_t>(in.u8()) * in.u8();
      in.skip(8 + cells * 4 + 5);
    } else if (id < std::size(kFixedFilterSizes)) {
      in.skip(kFixedFilterSizes[id]);
    } else {
      throw SwfDamage("unknown filter");
    }
  }
}

std::vector<ButtonRecord> readRecords(SwfStream& in, int version) {
  std::vector<ButtonRecord> records;
  for (;;) {
    const std::uint8_t flags = in.u8();
    if (flags == 0) return records;
    ButtonRecord r;
    r.states = flags & 0x0f;
    r.character = in.u16();
    r.depth = in.u16();
    r.matrix = readMatrix(in);
    if (version == 2) {
      r.colourTransform = readColourTransform(in, true);
      if (flags & 0x10) skipFilters(in);
      if (flags & 0x20) in.u8();  // blend mode
    }
    records.push_back(r);
  }
}

}  // namespace

Button readButton(SwfStream& in, int version, ReadBudget& budget) {
  Button button;
  if (version == 1) {
    button.records = readRecords(in, 1);
    button.actions.push_back({overDownToOverUp, readActions(in, budget)});
    return button;
  }
  in.u8();  // track as menu: presses that move from button to button are not followed
  const bool hasActions = in.u16() != 0;
  button.records = readRecords(in, 2);
  while (hasActions) {
    const std::uint16_t size = in.u16();
    if (size != 0 && size < 4) throw SwfDamage("a button action is shorter than its header");
    const std::uint16_t conditions = static_cast<std::uint16_t>(in.bits(16));
    SwfStream actions(size == 0 ? in.rest() : in.bytes(size - 4u));
    button.actions.push_back({conditions, readActions(actions, budget)});
    if (size == 0) break;
  }
  return button;
}

}  // namespace vd::flash
