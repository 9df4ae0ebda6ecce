#include "shell/media/resource_scrambler.h"

namespace shell {

std::optional<QByteArray> FlipResourceHead(const QByteArray& data, std::uint8_t key) {
  if (data.size() < kScrambledHead) return std::nullopt;
  QByteArray copy(data.constData(), data.size());  // never the caller's buffer, even if shared
  for (int i = 0; i < kScrambledHead; ++i) copy[i] = static_cast<char>(static_cast<std::uint8_t>(copy[i]) ^ i ^ key);
  return copy;
}

}  // namespace shell
