#include "shell/media/pack_sounds.h"

#include "shell/window/globals.h"
#include "shell/media/resource_scrambler.h"
#include "shell/window/timers.h"
#include "shell/window/waits.h"
#include "shell/media/wave_image.h"

#include <QFile>

#include <cstdint>

// The resource set lives in the static shell library; naming it here keeps the linker from
// dropping it. Qt's macro must be used outside any namespace.
static void InitSoundResources() { Q_INIT_RESOURCE(sounds); }

namespace shell {

const std::array<const char*, kPackSoundCount> kPackSoundNames = {
    "SND_BOTTLE", "SND_BOMB", "SND_WATER", "SND_OVER",  "SND_YAHOO",   "SND_ROTATE",
    "SND_WOOSH",  "SND_OVATION", "SND_CLICK", "SND_O_NO", "SND_KLOP",  "SND_TRUMPET",
    "SND_ROLL",   "SND_HELLO", "SND_SHUFFLE", "SND_THROW", "SND_PICKUP", "SND_DROP",
};

namespace {

constexpr int kSilentPauseMs = 300;
// A device that never reports the end must not hold a waiting call for ever.
constexpr double kWaitMarginMs = 500;

std::array<QByteArray, kPackSoundCount> gSounds;
std::array<bool, kPackSoundCount> gSoundLoaded{};
std::unique_ptr<AudioSink> gSink;
std::uint64_t gPlayTicket = 0;

AudioSink& Sink() {
  if (!gSink) gSink = MakeSystemAudioSink();
  return *gSink;
}

}  // namespace

QByteArray LoadSoundRes(const QString& name) {
  static const bool initialised = (InitSoundResources(), true);
  (void)initialised;
  QFile file(QStringLiteral(":/sounds/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return FlipResourceHead(file.readAll()).value_or(QByteArray());
}

void LoadPackSounds() {
  for (int number = 1; number <= kPackSoundCount; ++number) PackSoundImage(number);
}

// A game plays a few of the sounds: each is read from the program's resources when first played.
QByteArray PackSoundImage(int number) {
  if (number < 1 || number > kPackSoundCount) return {};
  const int i = number - 1;
  if (!gSoundLoaded[i]) {
    gSounds[i] = LoadSoundRes(QString::fromLatin1(kPackSoundNames[i]));
    gSoundLoaded[i] = true;
  }
  return gSounds[i];
}

void PlayPackSound(int number, bool wait) {
  if (!gSoundOn) {
    if (wait) WaitMs(kSilentPauseMs);
    return;
  }
  DoEventsIfInput();
  const QByteArray image = PackSoundImage(number);
  if (image.isEmpty()) return;
  const std::uint64_t ticket = ++gPlayTicket;
  if (!Sink().Play(image) || !wait) return;

  // Waits until the sound ends, or until a later call has cut it off.
  const double limitMs = ReadWaveInfo(image).value_or(WaveInfo{}).DurationMs() + kWaitMarginMs;
  PerformanceTimer waited;
  waited.StartTimer();
  while (ticket == gPlayTicket && Sink().IsPlaying() && !QuitRequested()) {
    waited.StopTimer();
    if (waited.TimeElapsed(1000).value_or(0.0) > limitMs) break;
    WaitMs(5);
  }
}

void BeepIfSound() {
  if (gSoundOn) Sink().Beep();
}

void SetPackAudioSink(std::unique_ptr<AudioSink> sink) { gSink = std::move(sink); }

}  // namespace shell
