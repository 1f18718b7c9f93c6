/*
 * The sound module's entry opens the default Qt output as 16-bit stereo at the mixer's rate and
 * returns it only when it started. write then passes as many whole frames as the device buffer has
 * room for.
 */
#include "platform/qt_audio_sink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>

namespace vd {
namespace {

constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * 2;
// About 200 ms: enough to ride over a busy moment of the user-interface thread.
constexpr qsizetype kBufferBytes = SoundMixer::kRate / 5 * kFrameBytes;

class QtAudioSink : public AudioSink {
 public:
  QtAudioSink(const QAudioDevice& device, const QAudioFormat& format) : sink_(device, format) {
    sink_.setBufferSize(kBufferBytes);
    io_ = sink_.start();
  }
  bool started() const { return io_ && sink_.error() == QAudio::NoError; }

  void write(const std::vector<std::int16_t>& frames, long long) override {
    // A stopped sink takes nothing; the frames are dropped, not queued.
    if (!io_ || sink_.state() == QAudio::StoppedState) return;
    const qint64 wanted = static_cast<qint64>(frames.size() * sizeof(std::int16_t));
    // Rounded down to whole stereo frames so no frame is split, e.g. 1026 free bytes write 1024;
    // what does not fit is dropped.
    const qint64 bytes = std::min(wanted, sink_.bytesFree()) / kFrameBytes * kFrameBytes;
    if (bytes > 0) io_->write(reinterpret_cast<const char*>(frames.data()), bytes);
  }

 private:
  QAudioSink sink_;
  QIODevice* io_ = nullptr;
};

}  // namespace

extern "C" AudioSink* veridaneOpenQtAudioSink() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;
  QAudioFormat format;
  format.setSampleRate(SoundMixer::kRate);
  format.setChannelCount(kChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return nullptr;
  auto sink = std::make_unique<QtAudioSink>(device, format);
  if (!sink->started()) return nullptr;
  return sink.release();
}

}  // namespace vd
