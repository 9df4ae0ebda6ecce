#pragma once
// Where the pack's sounds go. The program plays through the system's audio output;
// tests put a fake in its place.
#include <QByteArray>

#include <memory>

namespace shell {

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // Starts a WAVE image from memory and returns at once, cutting off whatever still plays;
  // false when the image cannot be played.
  virtual bool Play(const QByteArray& wave) = 0;
  virtual bool IsPlaying() const = 0;
  virtual void Beep() = 0;
};

// The default audio output, or a silent sink when the machine has none; asking takes
// no noticeable time either way.
std::unique_ptr<AudioSink> MakeSystemAudioSink();

}  // namespace shell
