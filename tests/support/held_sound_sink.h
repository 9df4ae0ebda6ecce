#pragma once
// A sound output for window tests that holds the next sound a command waits for until the
// test's own action has run from inside that wait, so that what the player does while a
// move's sound still plays can be tried. It records sounds and beeps as the fixture's does.
#include "support/window_test.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace shell_test {

class HeldSoundSink final : public shell::AudioSink {
 public:
  HeldSoundSink(std::shared_ptr<shell_test::SoundRecord> record, std::function<void()> whilePlaying)
      : record_(record), recorder_(std::move(record)), whilePlaying_(std::move(whilePlaying)) {}

  bool Play(const QByteArray& wave) override {
    recorder_.Play(wave);
    if (whilePlaying_ && !playing_) {
      playing_ = true;
      QTimer::singleShot(0, &context_, [this] {
        auto action = std::move(whilePlaying_);
        whilePlaying_ = nullptr;
        action();
        playing_ = false;
      });
    }
    return true;
  }
  bool IsPlaying() const override { return playing_; }
  void Beep() override { ++record_->beeps; }
  bool actionRan() const { return !whilePlaying_ && !playing_; }

 private:
  std::shared_ptr<shell_test::SoundRecord> record_;
  shell_test::RecordingSink recorder_;
  std::function<void()> whilePlaying_;
  bool playing_ = false;
  QObject context_;
};

}  // namespace shell_test
