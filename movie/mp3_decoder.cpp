/*
 * Wraps a libmpg123 handle in feed mode, so MP3 bytes can be pushed in block by block and pulled
 * out as interleaved signed 16-bit samples. The constructor initialises the library once per
 * process. It then limits the output to 16-bit samples with the stated channel count at every rate
 * the library lists, and opens the feed. read() calls mpg123_read repeatedly until it has the
 * frames asked for or the bytes fed run out, and it takes the new rate whenever the frames
 * announce a format. reset() closes and reopens the feed.
 */
#include "movie/mp3_decoder.h"

#include <mpg123.h>

#include <mutex>

namespace vd::flash {
namespace {

// How far mpg123 looks for the next frame in bytes that are no MP3 before it gives up.
constexpr long kResyncLimit = 4096;

// mpg123_init must run before any handle is made; call_once keeps decoders built on several
// threads from running it twice.
void initialiseOnce() {
  static std::once_flag once;
  std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

// Owns the raw handle, so it is deleted with the decoder, and also when the constructor throws
// after mpg123_new succeeded.
struct Mp3Decoder::Handle {
  mpg123_handle* h = nullptr;
  ~Handle() {
    if (h) mpg123_delete(h);
  }
};

Mp3Decoder::Mp3Decoder(const SoundFormat& format)
    : handle_(std::make_unique<Handle>()), channels_(format.channels()), rate_(format.rate) {
  initialiseOnce();
  int error = MPG123_OK;
  handle_->h = mpg123_new(nullptr, &error);
  if (!handle_->h) throw SoundDamage("the MP3 decoder cannot start");
  mpg123_handle* h = handle_->h;
  mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  mpg123_param(h, MPG123_RESYNC_LIMIT, kResyncLimit, 0);
  // Every output format is cleared first, then only signed 16-bit at the movie's channel count is
  // allowed at each rate, so mpg123 converts whatever the frames hold into that form.
  mpg123_format_none(h);
  const long* rates = nullptr;
  std::size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  const int channels = channels_ == 2 ? MPG123_STEREO : MPG123_MONO;
  for (std::size_t i = 0; i < rateCount; ++i) {
    mpg123_format(h, rates[i], channels, MPG123_ENC_SIGNED_16);
  }
  reset();
}

Mp3Decoder::~Mp3Decoder() = default;

void Mp3Decoder::feed(Bytes data) {
  if (data.empty()) return;
  if (mpg123_feed(handle_->h, data.data(), data.size()) != MPG123_OK) {
    throw SoundDamage("the MP3 decoder takes no more data");
  }
}

std::size_t Mp3Decoder::read(std::vector<std::int16_t>& out, std::size_t frames) {
  std::size_t count = 0;
  while (count < frames) {
    const std::size_t start = out.size();
    // In samples, not frames: 100 frames still wanted in stereo ask for 200 samples, that is 400
    // bytes.
    const std::size_t wanted = (frames - count) * channels_;
    out.resize(start + wanted);
    std::size_t done = 0;
    const int rc = mpg123_read(handle_->h, reinterpret_cast<unsigned char*>(out.data() + start),
                               wanted * sizeof(std::int16_t), &done);
    // mpg123 reports bytes; they are cut down to whole frames, and the resize below drops any
    // partial frame.
    const std::size_t got = done / (sizeof(std::int16_t) * channels_);
    out.resize(start + got * channels_);
    count += got;
    // A new format comes with the first frames decoded; the loop reads on after checking it, so
    // the caller still gets samples.
    if (rc == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0, encoding = 0;
      mpg123_getformat(handle_->h, &rate, &channels, &encoding);
      if (channels != channels_ || encoding != MPG123_ENC_SIGNED_16) {
        throw SoundDamage("the MP3 frames have a form the player does not decode");
      }
      rate_ = static_cast<int>(rate);
      continue;
    }
    // NEED_MORE means the fed bytes are used up; the count so far, possibly 0, is returned.
    if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) break;
    if (rc != MPG123_OK) throw SoundDamage(mpg123_strerror(handle_->h));
  }
  return count;
}

void Mp3Decoder::reset() {
  mpg123_close(handle_->h);
  if (mpg123_open_feed(handle_->h) != MPG123_OK) throw SoundDamage("the MP3 decoder cannot start");
}

}  // namespace vd::flash
