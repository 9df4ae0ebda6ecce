/*
 * Turns the embedded byte table into a look-up from piece code to sprite record. read() checks and
 * decodes the table, lookup() brings a code into the upper-case form of the map's keys, and
 * VarniskAtlas() does the read on first use and shares the result from then on.
 */
#include "games/levels/varnisk/varnisk_atlas.h"

#include <cctype>

#include "games/levels/varnisk/varnisk_codes.h"

namespace varnisk {
namespace {

const unsigned char kEmbeddedAtlas[] = {
#include "games/levels/varnisk/varnisk_atlas_bytes.inc"
};

std::uint32_t Little32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

bool SpriteAtlas::read(std::span<const unsigned char> bytes) {
  records_.clear();
  keys_.clear();
  if (bytes.size() != kAtlasBytes || Little32(bytes.data()) != kAtlasRecords - 1) return false;
  // Filled aside and moved in only at the end, so a refusal halfway leaves both members empty, as
  // cleared above.
  std::unordered_map<std::string, SpriteRecord> records;
  std::vector<std::string> keys;
  for (int i = 0; i < kAtlasRecords; ++i) {
    const unsigned char* p = bytes.data() + 4 + kAtlasRecordBytes * std::size_t(i);
    std::string key(reinterpret_cast<const char*>(p), kAtlasKeyBytes);
    for (unsigned char c : key)
      if (c < 0x20 || c > 0x7E) return false;
    // For a key of blanks find_last_not_of gives npos, and npos + 1 is 0, so the whole key is
    // erased and the empty test below refuses it.
    key.erase(key.find_last_not_of(' ') + 1);
    SpriteRecord record{p[6], p[7], p[8], p[9], Little32(p + 10), Little32(p + 14)};
    if (key.empty() || record.beamClass > kBeamOpen) return false;
    if (!records.emplace(UpperCase(key), record).second) return false;
    keys.push_back(std::move(key));
  }
  records_ = std::move(records);
  keys_ = std::move(keys);
  return true;
}

const SpriteRecord& SpriteAtlas::lookup(std::string_view code) const {
  static const SpriteRecord missing{};
  if (code.empty()) code = "EMPTY";
  const std::string head = UpperCase(code.substr(0, 2));
  // "LS_3:2" is looked up as "LS_3"; without a colon find gives npos and substr keeps the whole
  // code.
  if (head == "LS" || head == "LR") code = code.substr(0, code.find(':'));
  const auto found = records_.find(UpperCase(code));
  return found == records_.end() ? missing : found->second;
}

std::span<const unsigned char> EmbeddedAtlasBytes() { return kEmbeddedAtlas; }

const SpriteAtlas& VarniskAtlas() {
  static const SpriteAtlas atlas = [] {
    SpriteAtlas read;
    read.read(EmbeddedAtlasBytes());
    return read;
  }();
  return atlas;
}

}  // namespace varnisk
