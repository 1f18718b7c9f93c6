#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "movie/colour_transform.h"
#include "movie/sound.h"
#include "platform/drawing_paint.h"
#include "platform/drawing_path.h"

// A movie as read from its file: the characters it defines and the timelines that place them.
// Everything here is read once and never changes; the playing state lives in the Stage.

namespace vd::flash {

// One filled area or one stroked line of a drawing, in the drawing's twips.
struct DrawingPart {
  std::shared_ptr<const draw::Path> path;
  draw::Paint paint;
  std::optional<draw::Stroke> stroke;  // a line when set, an area otherwise
};

// What shapes, texts and bitmaps become: parts painted in order.
struct Drawing {
  std::vector<DrawingPart> parts;
};

struct BitmapCharacter {
  std::shared_ptr<const draw::Image> image;  // null when it could not be decoded
  Drawing drawing;  // the bitmap placed on its own, one twip per 1/20 pixel
};

struct Font {
  std::vector<draw::Path> glyphs;  // outlines in font units
  double emSize = 1024;            // font units per text height
};

enum class ActionOp { stop, play, gotoFrame, gotoLabel, nextFrame, prevFrame, setTarget };

struct Action {
  ActionOp op = ActionOp::stop;
  int frame = 0;     // gotoFrame: the frame, from 0
  std::string text;  // gotoLabel: the label; setTarget: the target
};
using ActionList = std::vector<Action>;

// One change to a timeline's display list, as a place or remove tag makes it.
struct PlaceOp {
  enum class Kind { place, remove };
  Kind kind = Kind::place;
  int depth = 0;
  std::uint32_t serial = 0;  // unique within its timeline: which tag created an instance
  bool move = false;         // changes the object at the depth instead of placing a new one
  std::optional<std::uint16_t> character;
  std::optional<draw::Matrix> matrix;
  std::optional<ColourTransform> colourTransform;
  std::optional<int> ratio;
  std::optional<int> clipDepth;
};

struct Frame {
  std::vector<PlaceOp> ops;
  std::vector<ActionList> actions;
  std::vector<SoundStart> sounds;  // event sounds started or stopped as the frame is entered
};

struct Timeline {
  std::vector<Frame> frames;
  std::map<std::string, int> labels;  // lower-case label -> frame
  std::optional<SoundStream> stream;  // the sound that follows the frames
};

// The states a button record shows in.
enum ButtonStates : std::uint8_t { upState = 1, overState = 2, downState = 4, hitState = 8 };

struct ButtonRecord {
  std::uint16_t character = 0;
  int depth = 0;
  draw::Matrix matrix;
  ColourTransform colourTransform;
  std::uint8_t states = 0;
};

// Which state changes of a button run an action list.
enum ButtonCondition : std::uint16_t {
  idleToOverUp = 0x0100,
  overUpToIdle = 0x0200,
  overUpToOverDown = 0x0400,
  overDownToOverUp = 0x0800,
  overDownToOutDown = 0x1000,
  outDownToOverDown = 0x2000,
  outDownToIdle = 0x4000,
  idleToOverDown = 0x8000,
  overDownToIdle = 0x0001,
};

struct ButtonAction {
  std::uint16_t conditions = 0;
  ActionList actions;
};

struct Button {
  std::vector<ButtonRecord> records;
  std::vector<ButtonAction> actions;
};

using Character = std::variant<Drawing, BitmapCharacter, Font, Timeline, Button, Sound>;

struct Movie {
  int version = 0;
  draw::RectF stage;                 // twips
  std::uint16_t frameRateFixed = 0;  // 8.8 fixed point
  std::map<std::uint16_t, Character> characters;
  std::map<std::string, std::uint16_t> exports;  // characters by the names they are exported as
  Timeline main;
  bool hasStreams = false;  // whether any timeline carries a stream
  // Whether the movie was read to its end. A movie cut short by damage or a limit stands at its
  // last good frame instead of looping, and `problem` says why.
  bool complete = true;
  std::string problem;

  const Character* character(std::uint16_t id) const {
    const auto it = characters.find(id);
    return it == characters.end() ? nullptr : &it->second;
  }
};

// The drawing that a shape, text or bitmap character shows; null for other characters.
const Drawing* drawingOf(const Character& character);

}  // namespace vd::flash
