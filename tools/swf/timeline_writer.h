#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/swf/sound_writer.h"
#include "tools/swf/swf_types.h"

namespace vd::swf {

// A tag: its header (short or long form by the body's length) and its body.
Bytes tagBytes(std::uint16_t code, const Bytes& body);

// An action list as DoAction and buttons hold it.
class Actions {
 public:
  Actions& stop() { return raw(0x07); }
  Actions& play() { return raw(0x06); }
  Actions& nextFrame() { return raw(0x04); }
  Actions& prevFrame() { return raw(0x05); }
  Actions& gotoFrame(int frame);  // from 0
  Actions& gotoLabel(const std::string& label);
  Actions& setTarget(const std::string& target);
  // Any action: codes from 0x80 carry `data` behind a length.
  Actions& raw(std::uint8_t code, const Bytes& data = {});
  // The records and the end record.
  Bytes bytes() const;

 private:
  Bytes records_;
};

// What a place tag says besides the character and depth.
struct Place {
  std::optional<Matrix> matrix;
  std::optional<ColourTransform> colour;
  std::optional<int> ratio;
  std::optional<int> clipDepth;
  std::string name;
};

// The tags of a timeline: the movie's own or a sprite's.
class Timeline {
 public:
  void place(std::uint16_t id, int depth, const Place& p = {});  // PlaceObject2
  void placeFirstKind(std::uint16_t id, int depth, const Matrix& m,
                      const std::optional<ColourTransform>& colour = {});  // PlaceObject
  void placeThirdKind(std::uint16_t id, int depth, const Place& p = {});   // PlaceObject3
  void move(int depth, const Place& p);
  void replace(int depth, std::uint16_t id, const Place& p = {});
  void remove(int depth);                             // RemoveObject2
  void removeFirstKind(std::uint16_t id, int depth);  // RemoveObject
  void label(const std::string& name);
  void act(const Actions& actions);                                      // DoAction
  void startSound(std::uint16_t id, const SoundInfo& info = {});         // StartSound
  void startSound(const std::string& name, const SoundInfo& info = {});  // StartSound2
  void streamHead(const Bytes& head);                                    // SoundStreamHead2
  void streamBlock(const Bytes& block);                                  // SoundStreamBlock
  // The stream's head, then each block in a frame of its own (a ShowFrame after each).
  void streamedFrames(const StreamSound& stream);
  void showFrame(int count = 1);
  void tag(std::uint16_t code, const Bytes& body);

  int frames() const { return frames_; }
  const Bytes& tags() const { return tags_; }

 private:
  void placeTag(std::uint16_t code, std::optional<std::uint16_t> id, int depth, bool move,
                const Place& p);
  Bytes tags_;
  int frames_ = 0;
};

}  // namespace vd::swf
