#include "games/logic/simon/simon_tones.h"

#include "games/logic/simon/simon_rules.h"

#include <algorithm>
#include <cmath>

namespace simon {
namespace {

constexpr double kPi = 3.14159265358979323846;

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> WaveOf(const std::vector<double>& samples) {
  std::vector<std::uint8_t> out;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  for (char c : {'R', 'I', 'F', 'F'}) out.push_back(static_cast<std::uint8_t>(c));
  PutLittleEndian(out, 36 + dataBytes, 4);
  for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(static_cast<std::uint8_t>(c));
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // integer PCM
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, kToneRate, 4);
  PutLittleEndian(out, kToneRate * 2, 4);
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  for (char c : {'d', 'a', 't', 'a'}) out.push_back(static_cast<std::uint8_t>(c));
  PutLittleEndian(out, dataBytes, 4);
  for (double s : samples) {
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
    PutLittleEndian(out, static_cast<std::uint16_t>(v), 2);
  }
  return out;
}

// Partials of a frequency, each with its weight and how fast it dies away (per second).
struct Partial {
  double ratio, weight, decay;
};

std::vector<double> Render(double seconds, double frequency, const std::vector<Partial>& partials, double gain) {
  std::vector<double> out(static_cast<std::size_t>(seconds * kToneRate));
  const double attack = 0.006 * kToneRate;  // a few ms, so that the start does not click
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kToneRate;
    double v = 0;
    for (const Partial& p : partials) {
      const double f = frequency * p.ratio;
      if (f >= kToneRate * 0.45) continue;  // above what the rate can carry
      v += p.weight * std::exp(-p.decay * t) * std::sin(2 * kPi * f * t);
    }
    out[i] = gain * v * std::min(1.0, static_cast<double>(i) / attack);
  }
  // The very end fades, in case a note is held to the end of its image.
  const std::size_t fade = std::min<std::size_t>(out.size(), kToneRate / 50);
  for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<double>(i) / fade;
  return out;
}

// Bright partials that die fast over a body that rings on: a soft pluck.
const std::vector<Partial> kPluck = {
    {1, 1.0, 1.1}, {2, 0.45, 2.6}, {3, 0.22, 4.0}, {4, 0.12, 6.0}, {5, 0.06, 8.0}, {6, 0.03, 10.0}};
// Odd, strong partials: a buzzy reed.
const std::vector<Partial> kBuzz = {{1, 1.0, 1.6}, {3, 0.6, 2.0}, {5, 0.45, 2.4}, {7, 0.3, 3.0}, {9, 0.2, 3.5}};

}  // namespace

double NoteFrequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

std::vector<std::uint8_t> NoteWave(int program, int note) {
  if (program != kMistakeProgram) return WaveOf(Render(2.5, NoteFrequency(note), kPluck, 0.42));
  // The note with a semitone and a tritone above it: a chord that clashes on purpose.
  std::vector<double> chord(static_cast<std::size_t>(2.2 * kToneRate), 0.0);
  for (const int above : {0, 1, 6}) {
    const std::vector<double> voice = Render(2.2, NoteFrequency(note + above), kBuzz, 0.12);
    for (std::size_t i = 0; i < chord.size(); ++i) chord[i] += voice[i];
  }
  return WaveOf(chord);
}

std::vector<std::uint8_t> SilenceWave() { return WaveOf(std::vector<double>(kToneRate / 100, 0.0)); }

}  // namespace simon
