#include "shell/window/globals.h"
#include "shell/media/pack_sounds.h"
#include "shell/media/resource_scrambler.h"
#include "shell/media/wave_image.h"

#include "shell/store/pack_paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace shell {

namespace {

// Records what is played and how often the shell asks whether it still plays. A sound
// "plays" until it has been asked about playPolls times, or for ever when that is negative.
struct FakeSinkLog {
  std::vector<QByteArray> played;
  int beeps = 0;
  int polls = 0;                  // questions about the sound played last
  std::function<void()> onPoll;   // runs at each question
};

class FakeSink final : public AudioSink {
 public:
  FakeSink(std::shared_ptr<FakeSinkLog> log, int playPolls) : log_(std::move(log)), playPolls_(playPolls) {}
  bool Play(const QByteArray& wave) override {
    log_->played.push_back(wave);
    log_->polls = 0;
    return true;
  }
  bool IsPlaying() const override {
    ++log_->polls;
    if (log_->onPoll) log_->onPoll();
    return !log_->played.empty() && (playPolls_ < 0 || log_->polls <= playPolls_);
  }
  void Beep() override { ++log_->beeps; }

 private:
  std::shared_ptr<FakeSinkLog> log_;
  int playPolls_;
};

class PackSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadPackSounds();
    gSoundOn = true;
  }
  void TearDown() override {
    SetPackAudioSink(nullptr);
    gSoundOn = true;
  }
  void UseFakeSink(int playPolls) { SetPackAudioSink(std::make_unique<FakeSink>(log, playPolls)); }
  static qint64 TimeOf(int number, bool wait) {
    QElapsedTimer t;
    t.start();
    PlayPackSound(number, wait);
    return t.elapsed();
  }

  std::shared_ptr<FakeSinkLog> log = std::make_shared<FakeSinkLog>();
};

// The program plays through the audio module built beside it; a machine without an audio
// device gets the module's silence, and a missing module the shell's.
TEST(SystemAudioSinkTest, TheAudioModuleBesideTheProgramMakesTheSink) {
  QLibrary module(AppFilePath(QStringLiteral("quendara_audio.so")));
  ASSERT_TRUE(module.load()) << module.errorString().toStdString();
  EXPECT_NE(module.resolve("quendara_CreateAudioSink"), nullptr);
  const std::unique_ptr<AudioSink> sink = MakeSystemAudioSink();
  ASSERT_NE(sink, nullptr);
  sink->IsPlaying();
}

TEST_F(PackSoundsTest, EachStoredSoundIsScrambledAndUnscramblesToTheGeneratedWave) {
  for (int number = 1; number <= kPackSoundCount; ++number) {
    const QString name = QString::fromLatin1(kPackSoundNames[number - 1]);
    SCOPED_TRACE(name.toStdString());
    QFile generated(QStringLiteral(QUENDARA_SOURCE_DIR "/data/sounds/") + name + QStringLiteral(".wav"));
    ASSERT_TRUE(generated.open(QIODevice::ReadOnly));
    const QByteArray plain = generated.readAll();

    QFile stored(QStringLiteral(":/sounds/") + name);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray raw = stored.readAll();
    EXPECT_FALSE(raw.startsWith("RIFF"));
    EXPECT_EQ(raw.mid(kScrambledHead), plain.mid(kScrambledHead));

    const QByteArray image = PackSoundImage(number);
    EXPECT_EQ(image, plain);
    EXPECT_LT(image.size(), 60 * 1024);
    const auto info = ReadWaveInfo(image);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->formatTag, 1);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_EQ(info->dataOffset + info->dataSize, image.size());
    EXPECT_GT(info->DurationMs(), 50.0);
  }
  EXPECT_TRUE(LoadSoundRes(QStringLiteral("SND_MISSING")).isEmpty());
}

TEST_F(PackSoundsTest, WithSoundOffAWaitingCallPausesWithoutPlaying) {
  UseFakeSink(0);
  gSoundOn = false;
  EXPECT_GE(TimeOf(SND_OVATION, true), 290);
  PlayPackSound(SND_OVATION, false);
  BeepIfSound();
  EXPECT_TRUE(log->played.empty());
  EXPECT_EQ(log->beeps, 0);
  gSoundOn = true;
  BeepIfSound();
  EXPECT_EQ(log->beeps, 1);
}

TEST_F(PackSoundsTest, NumbersOutsideTheSetPlayNothing) {
  UseFakeSink(-1);
  for (int number : {0, 19, -1, 255}) PlayPackSound(number, true);
  EXPECT_TRUE(log->played.empty());
}

TEST_F(PackSoundsTest, AWaitingCallReturnsWhenTheSoundHasPlayed) {
  UseFakeSink(3);
  PlayPackSound(SND_CLICK, true);
  ASSERT_EQ(log->played.size(), 1u);
  EXPECT_EQ(log->played[0], PackSoundImage(SND_CLICK));
  EXPECT_EQ(log->polls, 4);  // three times still playing, then done

  PlayPackSound(SND_CLICK, false);  // starts and returns while the sound still plays
  EXPECT_EQ(log->played.size(), 2u);
  EXPECT_EQ(log->polls, 0);
}

TEST_F(PackSoundsTest, ALaterSoundCutsOffTheOneAWaitingCallIsPlaying) {
  UseFakeSink(-1);  // a sink that would play for ever
  // A handler that runs during the wait, as a click would, plays another sound.
  log->onPoll = [this] {
    if (log->played.size() == 1 && log->polls == 1)
      QMetaObject::invokeMethod(qApp, [] { PlayPackSound(SND_KLOP, false); }, Qt::QueuedConnection);
  };
  PlayPackSound(SND_OVATION, true);
  ASSERT_EQ(log->played.size(), 2u);
  EXPECT_EQ(log->played[1], PackSoundImage(SND_KLOP));
  // The wait ended at the cut: it did not go on asking until it gave up.
  EXPECT_EQ(log->polls, 0);
}

TEST_F(PackSoundsTest, AWaitingCallGivesUpOnADeviceThatNeverFinishes) {
  UseFakeSink(-1);
  PlayPackSound(SND_CLICK, true);  // returns after the sound's length and a margin
  EXPECT_EQ(log->played.size(), 1u);
}

TEST_F(PackSoundsTest, WithoutAnAudioDeviceCallsReturnAtOnce) {
  SetPackAudioSink(MakeSystemAudioSink());  // the test machine has no sound server
  PlayPackSound(SND_OVATION, true);
  PlayPackSound(SND_CLICK, false);
  BeepIfSound();
}

TEST(WaveInfoTest, MalformedImagesAreRefused) {
  LoadPackSounds();
  const QByteArray good = PackSoundImage(SND_CLICK);
  ASSERT_TRUE(ReadWaveInfo(good));
  QByteArray badFormat = good;
  badFormat[34] = 12;  // 12 bits a sample
  QByteArray noFormat = good;
  noFormat.replace(12, 4, "junk");
  const QByteArray cases[] = {good.left(good.size() - 1), good.left(40), QByteArray("RIFF"), good.mid(4),
                              badFormat, noFormat};
  for (const QByteArray& image : cases) EXPECT_FALSE(ReadWaveInfo(image));
}

}  // namespace

}  // namespace shell
