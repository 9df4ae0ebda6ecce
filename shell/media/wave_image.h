#pragma once
// Reading the header of a WAVE file image held in memory.
#include <QByteArray>

#include <optional>

namespace shell {

struct WaveInfo {
  int formatTag = 0;  // 1 integer PCM, 3 floating point
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  qsizetype dataOffset = 0;  // where the samples begin in the image
  qsizetype dataSize = 0;    // bytes of samples

  double DurationMs() const;
};

// The format and the sample data's place; nothing when the image is not a playable
// WAVE file (a chunk that runs past the end, no format or data chunk, an odd format).
std::optional<WaveInfo> ReadWaveInfo(const QByteArray& image);

}  // namespace shell
