#pragma once
// The sprite atlas: for every piece code, where its frames lie on the sprite sheet, how it
// animates and how a beam treats it. The program embeds the table "COORD" that
// tools/varnisk_atlas writes: a 32-bit count of records minus one, then 18-byte records (a
// 6-byte blank-padded key, sheet column, sheet row, frames, beam class, then 32-bit frame time
// and coin colour), every number little-endian.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnisk {

inline constexpr int kAtlasRecords = 162;
inline constexpr std::size_t kAtlasRecordBytes = 18;
inline constexpr std::size_t kAtlasBytes = 4 + kAtlasRecords * kAtlasRecordBytes;  // 2,920
inline constexpr std::size_t kAtlasKeyBytes = 6;

// How a beam treats a cell: it ends in a piece (whose rules apply), stops before a wall and
// crosses an open cell.
enum BeamClass : std::uint8_t { kBeamPiece = 0, kBeamWall = 1, kBeamOpen = 2 };

struct SpriteRecord {
  std::uint8_t column = 0, row = 0;  // frame 0, in 32-pixel sheet cells
  std::uint8_t frames = 0;           // frame f lies at column + f of the same row
  std::uint8_t beamClass = kBeamPiece;
  std::uint32_t frameTime = 0;  // milliseconds
  std::uint32_t colour = 0;     // a coin's palette colour, else 0
  friend bool operator==(const SpriteRecord&, const SpriteRecord&) = default;
};

class SpriteAtlas {
 public:
  // Reads a whole table. One of the wrong length, with another count, a blank or duplicate
  // key, or a beam class outside 0..2 is refused whole: the atlas then stays empty, every
  // look-up gives the all-zero record and the game plays on without pictures.
  bool read(std::span<const unsigned char> bytes);

  // The record of a piece code, letter case ignored; a laser's ":" part is dropped, and an
  // empty code is "EMPTY". A code without a record gives the all-zero record.
  const SpriteRecord& lookup(std::string_view code) const;

  std::size_t size() const { return records_.size(); }
  // The keys as stored, in table order.
  const std::vector<std::string>& keys() const { return keys_; }

 private:
  std::unordered_map<std::string, SpriteRecord> records_;  // by upper-case key
  std::vector<std::string> keys_;
};

// The table the program embeds, and the atlas read from it once.
std::span<const unsigned char> EmbeddedAtlasBytes();
const SpriteAtlas& VarniskAtlas();

}  // namespace varnisk
