// Synthesises the pack's 18 sounds as 16-bit mono WAVE files. Every sound is made from
// tones, noise and filters with a fixed seed, so running the tool again writes the same bytes.
//   sound_gen <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each sound is a function that builds a buffer of doubles at kRate by layering Tone, NoiseBurst
// and Knock parts with MixAt, with no care for the overall level. The main function walks a table
// of names and these functions, gives each one a freshly seeded Noise, passes the buffer through
// Finish to become 16-bit samples, and hands those to WriteWave. Noise is the shared state within
// a sound: every draw moves it on, so adding, dropping or reordering draws changes whatever random
// values follow in that sound, but not the other sounds.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double Next() {  // white noise in [-1, 1)
    // A linear congruential step that relies on unsigned wrap-around at 32 bits. The low bits of
    // such a generator repeat quickly, so the next line drops eight of them and scales the
    // remaining 24 from [0, 2^24) to [0, 2) before subtracting 1.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
  }
  // Uses up exactly one draw; a draw of 0 gives the midpoint of lo and hi.
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() + 1.0) / 2.0; }

 private:
  std::uint32_t state_;
};

// Second-order filter in the usual cookbook form.
class Biquad {
 public:
  static Biquad LowPass(double freq, double q) { return Make(freq, q, 0); }
  static Biquad BandPass(double freq, double q) { return Make(freq, q, 1); }
  static Biquad HighPass(double freq, double q) { return Make(freq, q, 2); }
  double Step(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must be overwritten first, or both history slots would end up holding the
    // same sample.
    x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
    return y;
  }
  // Carries the last two inputs and outputs into the new coefficients, so a gliding filter
  // continues its waveform instead of restarting from silence with a click.
  void Retune(double freq, double q, int kind) { *this = Make(freq, q, kind, x1_, x2_, y1_, y2_); }

 private:
  static Biquad Make(double freq, double q, int kind, double x1 = 0, double x2 = 0, double y1 = 0, double y2 = 0) {
    // The clamp to 20..9922.5 Hz keeps w above zero and below pi, the half-rate limit, so glides
    // with extreme targets still give usable coefficients.
    const double w = 2 * kPi * std::clamp(freq, 20.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    Biquad f;
    // Kind 0 is low-pass, 1 band-pass and 2 high-pass; the same numbers are passed through
    // NoiseBurst and Retune.
    if (kind == 0) { f.b0_ = (1 - c) / 2; f.b1_ = 1 - c; f.b2_ = (1 - c) / 2; }
    if (kind == 1) { f.b0_ = alpha; f.b1_ = 0; f.b2_ = -alpha; }
    if (kind == 2) { f.b0_ = (1 + c) / 2; f.b1_ = -(1 + c); f.b2_ = (1 + c) / 2; }
    // Dividing by a0 here lets Step leave out the division for each sample.
    f.b0_ /= a0; f.b1_ /= a0; f.b2_ /= a0;
    f.a1_ = -2 * c / a0; f.a2_ = (1 - alpha) / a0;
    f.x1_ = x1; f.x2_ = x2; f.y1_ = y1; f.y2_ = y2;
    return f;
  }
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The length is cut down to whole samples: 0.05 s is 1102.5 samples and gives 1102.
Samples Silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0); }

// Adds to what is already there and lengthens the buffer when the part runs past its end, filling
// any gap with silence. A sound can therefore start from an empty buffer. The start time must not
// be negative, as it is converted to an unsigned index.
void MixAt(Samples& into, const Samples& part, double atSeconds, double gain = 1.0) {
  const auto start = static_cast<std::size_t>(atSeconds * kRate);
  if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0);
  for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

// A tone whose frequency follows freqAt(t) and whose loudness follows envAt(t); the
// harmonics list gives the weight of each overtone (band-limited, so no aliasing).
Samples Tone(double seconds, const std::function<double(double)>& freqAt, const std::function<double(double)>& envAt,
             const std::vector<double>& harmonics = {1.0}) {
  Samples out = Silence(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate, f = freqAt(t);
    // Summing the phase step by step keeps the wave continuous while the frequency changes;
    // computing sin(2 * pi * f * t) directly would jump with each change of f.
    phase += 2 * kPi * f / kRate;
    double v = 0;
    for (std::size_t h = 0; h < harmonics.size(); ++h)
      if (f * static_cast<double>(h + 1) < kRate * 0.45) v += harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
    out[i] = v * envAt(t);
  }
  return out;
}

// Rises in a straight line to 1, then falls to about 37% of its level every tau seconds. The
// lambda copies its parameters because it outlives this call.
std::function<double(double)> Decay(double attack, double tau) {
  return [=](double t) { return (t < attack ? t / attack : 1.0) * std::exp(-std::max(0.0, t - attack) / tau); };
}

// Full level between two straight ramps. The length should equal the length of the Tone it shapes,
// so that the release reaches zero just as the tone ends; past the length it stays at zero.
std::function<double(double)> Held(double attack, double length, double release) {
  return [=](double t) {
    if (t < attack) return t / attack;
    if (t > length - release) return std::max(0.0, (length - t) / release);
    return 1.0;
  };
}

// Twelve semitones double the frequency: 3 gives about 523 Hz, 15 about 1047 Hz.
double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Filtered noise shaped by an envelope; the filter may glide from one centre to another.
Samples NoiseBurst(Noise& noise, double seconds, double fromHz, double toHz, double q, int kind,
                   const std::function<double(double)>& envAt) {
  Samples out = Silence(seconds);
  Biquad f = kind == 0 ? Biquad::LowPass(fromHz, q) : kind == 1 ? Biquad::BandPass(fromHz, q) : Biquad::HighPass(fromHz, q);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Retuning every 32 samples, about 1.5 ms, spares the trigonometry on the others. The glide
    // moves by equal ratios, as pitch is heard: from 300 to 2600 Hz it passes about 883 Hz at half
    // time.
    if (i % 32 == 0 && fromHz != toHz) f.Retune(fromHz * std::pow(toHz / fromHz, t / seconds), q, kind);
    out[i] = f.Step(noise.Next()) * envAt(t);
  }
  return out;
}

// A struck body with a brief noise click on its front. The pitch starts 15% above hz and settles
// with a 10 ms time constant, and only the fundamental and third harmonic sound. A larger tau
// rings longer, but the buffer is 0.12 s in any case.
Samples Knock(Noise& noise, double hz, double tau) {
  Samples body = Tone(0.12, [=](double t) { return hz * (1 + 0.15 * std::exp(-t / 0.01)); }, Decay(0.001, tau), {1.0, 0.0, 0.35});
  MixAt(body, NoiseBurst(noise, 0.02, 2500, 2500, 1.2, 1, Decay(0.0005, 0.004)), 0, 0.6);
  return body;
}

// --- the 18 sounds ---------------------------------------------------------------

Samples Bottle(Noise& noise) {  // a cork's pop, then the hollow note of the bottle
  Samples s = NoiseBurst(noise, 0.05, 1800, 700, 2.0, 1, Decay(0.001, 0.008));
  MixAt(s, Tone(0.09, [](double t) { return 500 + 900 * std::exp(-t / 0.02); }, Decay(0.002, 0.025)), 0.0, 0.9);
  // The note enters 50 ms in, as the pop's noise ends, and wavers by 0.4% five times a second.
  MixAt(s, Tone(0.34, [](double t) { return 392 * (1 + 0.004 * std::sin(2 * kPi * 5 * t)); }, Decay(0.01, 0.11),
                {1.0, 0.12, 0.05}), 0.05, 0.45);
  return s;
}

Samples Bomb(Noise& noise) {  // a thump under a rumbling blast
  Samples s = NoiseBurst(noise, 0.75, 1400, 120, 0.8, 0, Decay(0.004, 0.2));
  // The thump drops from 132 Hz towards 42 Hz within the first fraction of a second.
  MixAt(s, Tone(0.5, [](double t) { return 42 + 90 * std::exp(-t / 0.05); }, Decay(0.003, 0.14)), 0, 1.2);
  return s;
}

Samples Water(Noise& noise) {  // a handful of rising bubbles
  Samples s = Silence(0.55);
  for (int i = 0; i < 9; ++i) {
    // The latest start plus the longest bubble is 0.53 s, so the 0.55 s buffer never grows. Each
    // bubble climbs from base to 3.2 times base over its own length.
    const double at = noise.Uniform(0.0, 0.45), base = noise.Uniform(380, 900), len = noise.Uniform(0.04, 0.08);
    MixAt(s, Tone(len, [=](double t) { return base * (1 + 2.2 * t / len); }, Decay(0.002, len / 3)), at,
          noise.Uniform(0.4, 0.8));
  }
  return s;
}

Samples GameOver(Noise&) {  // four sinking notes, the last one long with a wobble
  Samples s;
  const int notes[] = {-2, -3, -4, -5};
  for (int i = 0; i < 4; ++i) {
    // Notes start 0.24 s apart and the first three last 0.22 s, which leaves 20 ms of silence
    // between them.
    const double len = i < 3 ? 0.22 : 0.6, hz = NoteHz(notes[i]);
    const bool last = i == 3;
    MixAt(s, Tone(len, [=](double t) { return hz * (1 + (last ? 0.012 * std::sin(2 * kPi * 6 * t) : 0.0)); },
                  Held(0.015, len, last ? 0.25 : 0.06), {1.0, 0.5, 0.33, 0.22, 0.12, 0.08}),
          i * 0.24);
  }
  return s;
}

Samples Yahoo(Noise&) {  // a quick rising cheer of bright notes
  Samples s;
  // Semitones above A4 that spell a major chord, C5 E5 G5 C6; starting every 70 ms, the 100 ms
  // notes overlap.
  const int notes[] = {3, 7, 10, 15};
  for (int i = 0; i < 4; ++i)
    MixAt(s, Tone(i < 3 ? 0.1 : 0.24, [=](double) { return NoteHz(notes[i]); }, Decay(0.004, i < 3 ? 0.08 : 0.12),
                  {1.0, 0.4, 0.2}), i * 0.07);
  return s;
}

Samples Rotate(Noise& noise) {  // a short ratchet of three ticks climbing in pitch
  Samples s;
  for (int i = 0; i < 3; ++i) MixAt(s, Knock(noise, 1400 + 300 * i, 0.008), i * 0.035, 0.8);
  return s;
}

Samples Woosh(Noise& noise) {  // air rushing past, swelling and fading
  // The squared sine starts and ends at zero without a corner. Its 0.4 must match the burst's
  // length.
  return NoiseBurst(noise, 0.4, 300, 2600, 2.5, 1, [](double t) { return std::sin(kPi * t / 0.4) * std::sin(kPi * t / 0.4); });
}

Samples Ovation(Noise& noise) {  // a crowd clapping over a bright major chord
  Samples s = Silence(1.25);
  for (int i = 0; i < 150; ++i) {
    // The gain below ramps claps in over the first 0.2 s and out over the last 0.25 s: one at
    // 1.025 s gets (1.15 - 1.025) / 0.25 = 0.5 of its level.
    const double at = noise.Uniform(0.0, 1.15);
    MixAt(s, NoiseBurst(noise, 0.03, noise.Uniform(900, 2200), 0, 1.5, 1, Decay(0.0005, 0.006)), at,
          noise.Uniform(0.3, 0.7) * (at < 0.2 ? at / 0.2 : 1.0) * (at > 0.9 ? (1.15 - at) / 0.25 : 1.0));
  }
  for (int semis : {3, 7, 10, 15})
    MixAt(s, Tone(1.2, [=](double) { return NoteHz(semis); }, Held(0.03, 1.2, 0.5), {1.0, 0.3, 0.1}), 0.0, 0.12);
  return s;
}

Samples Click(Noise& noise) { return Knock(noise, 1900, 0.006); }

Samples OhNo(Noise&) {  // "oh" held, then a falling "no"
  const auto voice = std::vector<double>{1.0, 0.6, 0.45, 0.2, 0.1};
  Samples s = Tone(0.25, [](double t) { return 330 * (1 + 0.01 * std::sin(2 * kPi * 5.5 * t)); }, Held(0.02, 0.25, 0.05), voice);
  // Starts 20 ms after the first syllable ends and slides from 300 down to 190 Hz.
  MixAt(s, Tone(0.42, [](double t) { return 300 - 110 * t / 0.42; }, Held(0.02, 0.42, 0.2), voice), 0.27);
  return s;
}

Samples Klop(Noise& noise) { return Knock(noise, 620, 0.02); }

Samples Trumpet(Noise&) {  // a short brass call
  const auto brass = std::vector<double>{1.0, 0.8, 0.65, 0.5, 0.38, 0.27, 0.18, 0.12};
  Samples s;
  const int notes[] = {-2, 3, 7};
  const double lengths[] = {0.1, 0.1, 0.34};
  double at = 0;
  for (int i = 0; i < 3; ++i) {
    MixAt(s, Tone(lengths[i], [=](double t) { return NoteHz(notes[i]) * (1 + 0.006 * std::sin(2 * kPi * 6 * t)); },
                  Held(0.012, lengths[i], 0.04), brass), at);
    // Each note waits for the previous one plus 10 ms, giving starts at 0, 0.11 and 0.22 s.
    at += lengths[i] + 0.01;
  }
  return s;
}

Samples Roll(Noise& noise) {  // dice tumbling: clacks that come ever slower
  Samples s;
  double at = 0, gap = 0.035;
  for (int i = 0; i < 11; ++i) {
    MixAt(s, Knock(noise, noise.Uniform(1100, 1800), 0.012), at, noise.Uniform(0.5, 0.9) * (1.0 - i * 0.05));
    at += gap;
    // Gaps grow by a fifth each time, which puts the eleventh knock at about 0.91 s, when the
    // loudness factor has fallen from 1 to 0.5.
    gap *= 1.2;
  }
  return s;
}

Samples Hello(Noise&) {  // a friendly two-note chime
  // Only the first, third and fifth harmonics sound.
  const auto bell = std::vector<double>{1.0, 0.0, 0.3, 0.0, 0.1};
  Samples s = Tone(0.3, [](double) { return NoteHz(7); }, Decay(0.004, 0.12), bell);
  MixAt(s, Tone(0.45, [](double) { return NoteHz(12); }, Decay(0.004, 0.18), bell), 0.16);
  return s;
}

Samples Shuffle(Noise& noise) {  // a riffle of cards, quickening then slowing
  Samples s;
  double at = 0;
  for (int i = 0; i < 40; ++i) {
    MixAt(s, NoiseBurst(noise, 0.012, 3500, 3500, 0.9, 1, Decay(0.0005, 0.003)), at, noise.Uniform(0.5, 0.9));
    // The gap shrinks from 18 ms at the first card to 8 ms at the twentieth step, then widens
    // again.
    at += 0.008 + 0.01 * std::abs(i - 20) / 20.0;
  }
  MixAt(s, Knock(noise, 300, 0.02), at + 0.01, 0.5);
  return s;
}

Samples Throw(Noise& noise) {  // a swish ending in a soft landing
  Samples s = NoiseBurst(noise, 0.16, 700, 3000, 2.0, 1, [](double t) { return std::sin(kPi * t / 0.16); });
  // The landing begins 10 ms before the swish ends, so the two join without a gap.
  MixAt(s, Knock(noise, 240, 0.03), 0.15, 0.8);
  return s;
}

Samples Pickup(Noise&) {  // a short upward blip
  // Rises exactly one octave, from 520 to 1040 Hz.
  return Tone(0.16, [](double t) { return 520 * std::pow(2.0, t / 0.16); }, Held(0.005, 0.16, 0.06), {1.0, 0.25});
}

Samples Drop(Noise& noise) {  // a short falling note and a soft tap
  Samples s = Tone(0.14, [](double t) { return 780 * std::pow(0.5, t / 0.14); }, Held(0.005, 0.14, 0.05), {1.0, 0.25});
  MixAt(s, Knock(noise, 360, 0.02), 0.12, 0.6);
  return s;
}

// Levels every sound to the same peak and softens the first and last milliseconds.
std::vector<std::int16_t> Finish(Samples s) {
  // The tiny starting value keeps the division below defined when the sound is pure silence.
  double peak = 1e-9;
  for (double v : s) peak = std::max(peak, std::abs(v));
  // 66 samples, about 3 ms at each end.
  const std::size_t fade = kRate * 3 / 1000;
  std::vector<std::int16_t> out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // The loudest sample lands at 0.7 of full scale, about 22937, and the fades that follow can
    // only lower it, so the conversion to 16 bits cannot overflow.
    double v = s[i] / peak * 0.7;
    if (i < fade) v *= static_cast<double>(i) / fade;
    // Reaches exactly zero on the last sample, where size - i - 1 is 0.
    if (s.size() - i <= fade) v *= static_cast<double>(s.size() - i - 1) / fade;
    out[i] = static_cast<std::int16_t>(std::lround(v * 32767));
  }
  return out;
}

// Writes the lowest byte first, as WAVE requires: 22050 is 0x5622 and goes out as 22 56 00 00. At
// most four bytes may be asked for, since v has 32 bits.
void PutLE(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool WriteWave(const std::string& path, const std::vector<std::int16_t>& pcm) {
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::string out = "RIFF";
  // The RIFF size leaves out its own 8-byte start: 4 for "WAVE", 24 for the format chunk and 8 for
  // the data chunk's header make 36.
  PutLE(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);  // PCM
  PutLE(out, 1, 2);  // mono
  PutLE(out, kRate, 4);
  // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
  // 16-bit mono and must change together.
  PutLE(out, kRate * 2, 4);
  PutLE(out, 2, 2);
  PutLE(out, 16, 2);
  out += "data";
  PutLE(out, dataBytes, 4);
  for (std::int16_t v : pcm) PutLE(out, static_cast<std::uint16_t>(v), 2);
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A file that could not be opened also ends up here as false, because the stream is already in a
  // failed state and the write does nothing.
  return static_cast<bool>(file);
}

}  // namespace

// Returns 2 for wrong usage and 1 at the first file that cannot be written, leaving those already
// made in place. The output folder must exist, as opening a file does not create it.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sound_gen <output folder>\n");
    return 2;
  }
  struct Recipe {
    const char* name;
    // One signature for all sounds, which is why those without noise still take an unnamed Noise.
    Samples (*make)(Noise&);
  };
  const Recipe recipes[] = {
      {"SND_BOTTLE", Bottle}, {"SND_BOMB", Bomb},       {"SND_WATER", Water},     {"SND_OVER", GameOver},
      {"SND_YAHOO", Yahoo},   {"SND_ROTATE", Rotate},   {"SND_WOOSH", Woosh},     {"SND_OVATION", Ovation},
      {"SND_CLICK", Click},   {"SND_O_NO", OhNo},       {"SND_KLOP", Klop},       {"SND_TRUMPET", Trumpet},
      {"SND_ROLL", Roll},     {"SND_HELLO", Hello},     {"SND_SHUFFLE", Shuffle}, {"SND_THROW", Throw},
      {"SND_PICKUP", Pickup}, {"SND_DROP", Drop},
  };
  // Seeds follow table order, so a new sound belongs at the end; inserted earlier, it would change
  // the noise of every sound after it.
  std::uint32_t seed = 20240611;
  for (const Recipe& r : recipes) {
    Noise noise(seed++);
    const std::string path = std::string(argv[1]) + "/" + r.name + ".wav";
    const auto pcm = Finish(r.make(noise));
    if (!WriteWave(path, pcm)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%-12s %6zu bytes\n", r.name, 44 + pcm.size() * 2);
  }
  return 0;
}
