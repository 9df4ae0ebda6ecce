#pragma once
// The plain parts of the card window's deck choice: the deck menu's items, the stored deck
// choice, the list of custom deck names and the scramble of the built-in deck's pictures.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr int kDeckItems = 18;         // kare(0..17)
inline constexpr int kFirstInstalledDeck = 2;  // 2..11: installed folders
inline constexpr int kFirstCustomDeck = 13;    // 13..17: "Custom deck 1" .. "Custom deck 5"
inline constexpr int kCustomDecks = 5;
inline constexpr int kCustomNameLength = 40;
inline constexpr std::size_t kCustomListLimit = 4 * 1024;

// The captions the deck menu is designed with; the separators read "-".
extern const std::array<std::string_view, kDeckItems> kDeckCaptions;

bool IsCustomDeck(int item);
bool IsInstalledDeck(int item);
// A stored "DeckP" as the menu can show it: outside 0..17 or on a separator it is 0.
int ValidDeckItem(int stored);

// Up to five fields of the custom deck list, comma- or line-separated; double quotes hold
// commas. Each field is cleaned of control characters and cut to 40 characters (UTF-8 aware).
std::array<std::string, kCustomDecks> ParseCustomDeckList(std::string_view text);

// The caption of custom deck n (1..5) with its list field appended directly.
std::string CustomDeckCaption(int n, std::string_view field);

// The built-in deck's pictures keep their first 100 bytes (all of them when shorter) combined
// by exclusive-or with one key byte; the operation is its own inverse.
inline constexpr std::uint8_t kDeckKey = 0x5C;
inline constexpr std::size_t kDeckScrambledHead = 100;
void FlipDeckHead(std::vector<std::uint8_t>& bytes, std::uint8_t key = kDeckKey);

}  // namespace corvane
