#pragma once

#include <cstdint>

#include "movie/movie.h"
#include "movie/read_budget.h"
#include "movie/swf_stream.h"

namespace vd::flash {

// Collects the control tags of one timeline (the movie's or a sprite's) into frames.
class TimelineBuilder {
 public:
  explicit TimelineBuilder(ReadBudget& budget) : budget_(budget) {}

  // Reads the control tag `code` into the frame being built; false when `code` is no control tag.
  // ShowFrame closes the frame.
  bool readControlTag(std::uint16_t code, SwfStream& in);
  // The frames closed so far; what followed the last ShowFrame is left out.
  Timeline take() { return std::move(timeline_); }
  int framesRead() const { return static_cast<int>(timeline_.frames.size()); }

 private:
  void placeObject(SwfStream& in);
  void placeObject2(SwfStream& in, bool third);
  void sound(std::uint16_t code, SwfStream& in);
  void startSound(SwfStream& in, bool byName);
  void remove(int depth);
  void add(PlaceOp op);

  ReadBudget& budget_;
  Timeline timeline_;
  Frame frame_;
  std::uint32_t nextSerial_ = 1;
};

}  // namespace vd::flash
