/*
 * Holds the deck menu's rules and the text and byte handling behind it, without any Qt types. Item
 * numbers tie the parts together: they index the captions, and the range tests decide which stored
 * choice is accepted. The custom list is split into raw fields first and each field is cleaned
 * afterwards, so control characters can still act as line ends.
 */
#include "games/cards/corvane/corvane_deck_list.h"

#include <algorithm>

namespace corvane {

// The position is the menu item number, and LoadDeck uses the caption as the folder name, so
// rewording an entry changes where its deck is sought.
const std::array<std::string_view, kDeckItems> kDeckCaptions = {
    "Default Triestine", "-",         "Bergamasche",   "Bolognese",     "Francesi",      "Napoletane",
    "Piacentine",        "Romagnole", "Sarde",         "Siciliane",     "Trentine",      "Trevisane",
    "-",                 "Custom deck 1", "Custom deck 2", "Custom deck 3", "Custom deck 4", "Custom deck 5"};

bool IsCustomDeck(int item) { return item >= kFirstCustomDeck && item < kFirstCustomDeck + kCustomDecks; }
// Stops at 11, because item 12, just before the custom decks, is a separator.
bool IsInstalledDeck(int item) { return item >= kFirstInstalledDeck && item < kFirstCustomDeck - 1; }

int ValidDeckItem(int stored) { return stored == 0 || IsInstalledDeck(stored) || IsCustomDeck(stored) ? stored : 0; }

namespace {

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Drops C0 and C1 control characters and keeps at most kCustomNameLength characters.
std::string CleanField(std::string_view raw) {
  std::string out;
  int characters = 0;
  for (std::size_t i = 0; i < raw.size() && characters < kCustomNameLength;) {
    const auto lead = static_cast<unsigned char>(raw[i]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut off at the end is shortened to the bytes left, which keeps the later reads
    // inside the field.
    length = std::min(length, raw.size() - i);
    const bool c0 = lead < 0x20 || lead == 0x7F;
    // U+0080 to U+009F are stored as C2 80 to C2 9F; C2 A0 and above are printable and stay.
    const bool c1 = lead == 0xC2 && length == 2 && static_cast<unsigned char>(raw[i + 1]) < 0xA0;
    if (!c0 && !c1) {
      out.append(raw.substr(i, length));
      // Counts characters, not bytes, and dropped controls use up none of the 40.
      ++characters;
    }
    i += length;
  }
  return out;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

// The text Blue, "Red, gold" and then Green on a new line gives Blue / Red, gold / Green and two
// empty fields. An empty line takes up a field of its own.
std::array<std::string, kCustomDecks> ParseCustomDeckList(std::string_view text) {
  std::array<std::string, kCustomDecks> fields;
  std::size_t pos = 0;
  for (auto& field : fields) {
    if (pos >= text.size()) break;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    std::string raw;
    if (pos < text.size() && text[pos] == '"') {
      const std::size_t close = text.find('"', pos + 1);
      // An unclosed quote runs to the end of the text, commas and line ends included.
      const std::size_t end = close == std::string_view::npos ? text.size() : close;
      raw = text.substr(pos + 1, end - pos - 1);
      pos = end == text.size() ? end : end + 1;
      // Whatever follows the closing quote up to the separator is not part of the field.
      while (pos < text.size() && text[pos] != ',' && !IsLineEnd(text[pos])) ++pos;
    } else {
      std::size_t end = pos;
      while (end < text.size() && text[end] != ',' && !IsLineEnd(text[end])) ++end;
      raw = Trimmed(text.substr(pos, end - pos));
      pos = end;
    }
    // One separator: a comma, or a line end (CR LF counts once).
    if (pos < text.size() && text[pos] == ',') {
      ++pos;
    } else if (pos < text.size() && IsLineEnd(text[pos])) {
      if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
      ++pos;
    }
    field = CleanField(raw);
  }
  return fields;
}

// No space is put before the field; LoadDeck depends on the first 13 characters being the folder
// name.
std::string CustomDeckCaption(int n, std::string_view field) {
  return "Custom deck " + std::to_string(n) + std::string(field);
}

void FlipDeckHead(std::vector<std::uint8_t>& bytes, std::uint8_t key) {
  const std::size_t head = std::min(bytes.size(), kDeckScrambledHead);
  for (std::size_t i = 0; i < head; ++i) bytes[i] ^= key;
}

}  // namespace corvane
