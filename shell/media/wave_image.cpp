/*
 * Finds the format and the sample bytes of a RIFF/WAVE image by walking its chunks from offset 12.
 * The walk ends at the first data chunk, which must come after a fmt chunk with values that Known
 * accepts. The result holds an offset and a size within the caller's image, not a copy of the
 * samples.
 */
#include "shell/media/wave_image.h"

#include <cstdint>

namespace shell {
namespace {

// Takes the highest byte first: the bytes 44 AC give 0xAC44, or 44100. The caller makes sure that
// all the bytes lie inside data.
std::uint32_t ReadLE(const QByteArray& data, qsizetype at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(data[at + i]);
  return v;
}

bool Known(const WaveInfo& w) {
  const bool pcm = w.formatTag == 1 && (w.bitsPerSample == 8 || w.bitsPerSample == 16 || w.bitsPerSample == 32);
  const bool flt = w.formatTag == 3 && w.bitsPerSample == 32;
  return (pcm || flt) && w.channels >= 1 && w.channels <= 8 && w.sampleRate >= 1000 && w.sampleRate <= 192000;
}

}  // namespace

double WaveInfo::DurationMs() const {
  // At 44100 Hz, 2 channels and 16 bits this is 176400, so 88200 bytes last 500 ms.
  const double bytesPerSecond = static_cast<double>(sampleRate) * channels * (bitsPerSample / 8);
  return bytesPerSecond > 0 ? dataSize * 1000.0 / bytesPerSecond : 0.0;
}

std::optional<WaveInfo> ReadWaveInfo(const QByteArray& image) {
  if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE") return std::nullopt;
  WaveInfo info;
  bool haveFormat = false;
  qsizetype at = 12;
  while (at + 8 <= image.size()) {
    const QByteArray id = image.mid(at, 4);
    const qsizetype size = ReadLE(image, at + 4, 4);
    const qsizetype body = at + 8;
    // Compared with the bytes that remain, so every read inside an accepted chunk stays within the
    // image.
    if (size > image.size() - body) return std::nullopt;
    if (id == "fmt ") {
      if (size < 16) return std::nullopt;
      info.formatTag = static_cast<int>(ReadLE(image, body, 2));
      info.channels = static_cast<int>(ReadLE(image, body + 2, 2));
      info.sampleRate = static_cast<int>(ReadLE(image, body + 4, 4));
      info.bitsPerSample = static_cast<int>(ReadLE(image, body + 14, 2));
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat || !Known(info)) return std::nullopt;
      info.dataOffset = body;
      info.dataSize = size;
      return info;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

}  // namespace shell
