// The system's audio output on Qt Multimedia, built as a module of its own beside the program
// (see shell/media/system_audio_sink.cpp, which opens it when the first sound plays).
#include "shell/media/audio_sink.h"
#include "shell/media/wave_image.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace shell {
namespace {

QAudioFormat FormatOf(const WaveInfo& info) {
  QAudioFormat format;
  format.setSampleRate(info.sampleRate);
  format.setChannelCount(info.channels);
  if (info.formatTag == 3) format.setSampleFormat(QAudioFormat::Float);
  else if (info.bitsPerSample == 8) format.setSampleFormat(QAudioFormat::UInt8);
  else if (info.bitsPerSample == 16) format.setSampleFormat(QAudioFormat::Int16);
  else format.setSampleFormat(QAudioFormat::Int32);
  return format;
}

class QtAudioSink final : public AudioSink {
 public:
  explicit QtAudioSink(QAudioDevice device) : device_(std::move(device)) {}
  ~QtAudioSink() override {
    if (sink_) sink_->stop();
  }

  bool Play(const QByteArray& wave) override {
    const auto info = ReadWaveInfo(wave);
    if (!info) return false;
    if (sink_) sink_->stop();
    buffer_.close();
    const QAudioFormat format = FormatOf(*info);
    if (!sink_ || sink_->format() != format) {
      sink_.reset();
      if (!device_.isFormatSupported(format)) return false;
      sink_ = std::make_unique<QAudioSink>(device_, format);
    }
    buffer_.setData(wave.mid(info->dataOffset, info->dataSize));
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
    return sink_->error() == QAudio::NoError;
  }

  bool IsPlaying() const override { return sink_ && sink_->state() == QAudio::ActiveState; }
  void Beep() override { QApplication::beep(); }

 private:
  QAudioDevice device_;
  QBuffer buffer_;
  std::unique_ptr<QAudioSink> sink_;
};

}  // namespace
}  // namespace shell

// The default output, or null when the machine has none; the caller owns it.
extern "C" Q_DECL_EXPORT shell::AudioSink* quendara_CreateAudioSink() {
  QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;
  return new shell::QtAudioSink(std::move(device));
}
