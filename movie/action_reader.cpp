/*
 * Walks a stream of action records and keeps the few frame-control and target actions as Action
 * values. Every other action is dropped, and every record, kept or not, is charged to the read
 * budget.
 */
#include "movie/action_reader.h"

namespace vd::flash {
namespace {

// The actions without data that are kept.
struct SimpleAction {
  std::uint8_t code;
  ActionOp op;
};
constexpr SimpleAction kSimpleActions[] = {
    {0x04, ActionOp::nextFrame},
    {0x05, ActionOp::prevFrame},
    {0x06, ActionOp::play},
    {0x07, ActionOp::stop},
};

constexpr std::uint8_t kGotoFrame = 0x81;
constexpr std::uint8_t kSetTarget = 0x8b;
constexpr std::uint8_t kGotoLabel = 0x8c;

std::optional<Action> actionWithData(std::uint8_t code, Bytes data) {
  SwfStream in(data);
  switch (code) {
    case kGotoFrame:
      return Action{ActionOp::gotoFrame, in.u16(), {}};
    case kGotoLabel:
      return Action{ActionOp::gotoLabel, 0, in.string()};
    case kSetTarget:
      return Action{ActionOp::setTarget, 0, in.string()};
    default:
      return std::nullopt;
  }
}

}  // namespace

ActionList readActions(SwfStream& in, ReadBudget& budget) {
  ActionList list;
  while (!in.atEnd()) {
    const std::uint8_t code = in.u8();
    // A zero code is the end record; it is not charged to the budget.
    if (code == 0) break;
    budget.addActions(1);
    if (code >= 0x80) {
      // Codes from 0x80 carry a 16-bit length and that many bytes. These are taken whole even for
      // unknown actions, so the next code is read from the right place; the payload is parsed from
      // its own stream.
      const Bytes data = in.bytes(in.u16());
      if (auto action = actionWithData(code, data)) list.push_back(*action);
      continue;
    }
    for (const SimpleAction& a : kSimpleActions) {
      if (a.code == code) list.push_back(Action{a.op, 0, {}});
    }
  }
  return list;
}

}  // namespace vd::flash
