#include "shell/media/audio_sink.h"
#include "shell/store/pack_paths.h"

#include <QApplication>
#include <QLibrary>

namespace shell {
namespace {

// The module that plays through Qt Multimedia, beside the program. Opened only when the first
// sound plays, so that a start (and a game played without sound) loads none of the audio
// libraries and reaches no audio device.
constexpr const char* kAudioModule = "quendara_audio.so";
using CreateAudioSink = AudioSink* (*)();

class SilentAudioSink final : public AudioSink {
 public:
  bool Play(const QByteArray&) override { return false; }
  bool IsPlaying() const override { return false; }
  void Beep() override { QApplication::beep(); }
};

}  // namespace

std::unique_ptr<AudioSink> MakeSystemAudioSink() {
  // Kept loaded to the end: the sink's code lives in it.
  static QLibrary module(AppFilePath(QString::fromLatin1(kAudioModule)));
  if (const auto create = reinterpret_cast<CreateAudioSink>(module.resolve("quendara_CreateAudioSink")))
    if (AudioSink* sink = create()) return std::unique_ptr<AudioSink>(sink);
  return std::make_unique<SilentAudioSink>();
}

}  // namespace shell
