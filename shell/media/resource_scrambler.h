#pragma once
// Stored sounds and pictures keep their first 100 bytes scrambled: each byte is combined by
// exclusive-or with its index and with the pack's one-byte key. The operation is its own
// inverse, so one routine scrambles (in the build tool) and unscrambles (at load).
#include <QByteArray>

#include <cstdint>
#include <optional>

namespace shell {

inline constexpr std::uint8_t kResourceKey = 0xA7;
inline constexpr int kScrambledHead = 100;

// A copy of the data with its head flipped; nothing when the data is shorter than the head.
std::optional<QByteArray> FlipResourceHead(const QByteArray& data, std::uint8_t key = kResourceKey);

}  // namespace shell
