/*
 * Keeps decoded pictures under string keys, with the most recently used at the front of entries_
 * and index_ pointing each key at its list node. held_ is the sum of the entries' byteSize, kept
 * up to date by put and drop, and dropBeyondBound removes entries from the back until the sum fits
 * the bound.
 */
#include "media/picture_cache.h"

namespace vd {

std::size_t DecodedPicture::byteSize() const {
  std::size_t bytes = bitmap.byteSize() + (source ? source->size() : 0);
  // restored is counted only when it is a different object from source, so shared bytes are not
  // counted twice.
  if (restored && restored != source) bytes += restored->size();
  if (png) bytes += png->byteSize();
  if (gif) {
    for (const auto& frame : gif->frames) bytes += frame.image.byteSize();
  }
  return bytes;
}

void PictureCache::setByteBound(std::size_t bytes) {
  bound_ = bytes;
  dropBeyondBound();
}

std::shared_ptr<const DecodedPicture> PictureCache::find(const std::string& key,
                                                         const ByteStream& source) {
  const auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  const auto entry = found->second;
  // A key whose stored source differs from the given bytes is a miss, and the old entry stays
  // until put replaces it.
  if (*entry->picture->source != source) return nullptr;
  entries_.splice(entries_.begin(), entries_, entry);
  return entry->picture;
}

void PictureCache::put(const std::string& key, std::shared_ptr<const DecodedPicture> picture) {
  // Replacing the key first keeps held_ from counting the old picture.
  if (const auto found = index_.find(key); found != index_.end()) drop(found->second);
  held_ += picture->byteSize();
  entries_.push_front(Entry{key, std::move(picture)});
  index_[key] = entries_.begin();
  // A picture larger than the whole bound is dropped again here, along with every other entry.
  dropBeyondBound();
}

void PictureCache::clear() {
  entries_.clear();
  index_.clear();
  held_ = 0;
}

std::vector<std::shared_ptr<const DecodedPicture>> PictureCache::pictures() const {
  std::vector<std::shared_ptr<const DecodedPicture>> all;
  for (const Entry& entry : entries_) all.push_back(entry.picture);
  return all;
}

void PictureCache::dropBeyondBound() {
  while (held_ > bound_ && !entries_.empty()) drop(std::prev(entries_.end()));
}

void PictureCache::drop(std::list<Entry>::iterator entry) {
  // Relies on byteSize returning what it did when the entry was put.
  held_ -= entry->picture->byteSize();
  index_.erase(entry->key);
  entries_.erase(entry);
}

}  // namespace vd
