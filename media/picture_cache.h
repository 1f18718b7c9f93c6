#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/bitmap.h"
#include "platform/gif_animation.h"

namespace vd {

using ByteStream = std::vector<std::uint8_t>;

// A picture as the media store decoded it from one file.
struct DecodedPicture {
  std::shared_ptr<const ByteStream> source;    // the bytes it was decoded from, as read
  std::shared_ptr<const ByteStream> restored;  // those bytes restored (shared when unchanged)
  Bitmap bitmap;                               // what the working bitmap shows
  std::shared_ptr<const GifAnimation> gif;     // for a GIF: every frame
  std::optional<Bitmap> png;                   // for a PNG: the picture with its alpha

  std::size_t byteSize() const;
};

// The decoded pictures of the title, shared by every element and page. An entry is keyed by the
// file it came from and what was asked of it (which decoders its name calls for); it serves a
// later load only while the bytes read are the same. The least recently used entries are dropped
// once the pictures take more than the byte bound.
class PictureCache {
 public:
  // Room for about forty full-window pictures: little beside the memory of a classroom PC.
  static constexpr std::size_t defaultByteBound = 128u * 1024 * 1024;

  std::size_t byteBound() const { return bound_; }
  void setByteBound(std::size_t bytes);
  std::size_t bytesHeld() const { return held_; }
  std::size_t size() const { return entries_.size(); }

  // The entry for this key, when it was decoded from exactly `source`; it becomes the most
  // recently used.
  std::shared_ptr<const DecodedPicture> find(const std::string& key, const ByteStream& source);
  // Whether there is an entry for this key at all (whatever bytes it came from).
  bool holds(const std::string& key) const { return index_.contains(key); }
  void put(const std::string& key, std::shared_ptr<const DecodedPicture> picture);
  void clear();
  // Every picture held, the most recently used first.
  std::vector<std::shared_ptr<const DecodedPicture>> pictures() const;

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<const DecodedPicture> picture;
  };
  void dropBeyondBound();
  void drop(std::list<Entry>::iterator entry);
  std::size_t bound_ = defaultByteBound;
  std::size_t held_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace vd
