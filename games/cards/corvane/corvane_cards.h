#pragma once
// The 40 cards of the Italian deck as the three trick-taking games see them. A card is a
// number 0 to 39: suit = number / 10 (0 bastoni, 1 danari, 2 coppe, 3 spade), rank = number
// % 10 (Ace, Two, ..., Seven, Jack, Knight, King); 255 is no card. The strength and points of
// a rank depend on the game; the suit never does.
#include <array>
#include <cstdint>
#include <string>

namespace corvane {

using Card = std::int16_t;
inline constexpr Card kNoCard = 255;
inline constexpr int kDeckSize = 40;
inline constexpr std::int16_t kNoTrump = 255;
// A Madrasso match is won by the side whose total goes above this.
inline constexpr int kMadrassoMatchAbove = 400;

// The game list and the player-mode list of the start screen, in their order.
enum class CardGame { Briscola = 0, Tressette = 1, Madrasso = 2 };
enum class PlayerMode { Single = 0, TwoPlayers = 1, FourPlayers = 2 };

constexpr int SuitOfCard(int card) { return card / 10; }
constexpr int RankOfCard(int card) { return card % 10; }
constexpr bool IsCard(int card) { return card >= 0 && card < kDeckSize; }

// Per-rank values of a game; Tressette counts its points in thirds.
struct RankValues {
  std::array<std::int16_t, 10> strength;
  std::array<std::int16_t, 10> points;
};
const RankValues& RankValuesOf(CardGame game);

// True when the 40 values hold every card 0 to 39 once.
template <class Values>
bool IsWholeDeck(const Values& values) {
  std::array<bool, kDeckSize> seen{};
  for (const auto value : values) {
    if (!IsCard(value) || seen[value]) return false;
    seen[value] = true;
  }
  return true;
}

// How cards are named: Italian or French suit words, English or Croatian texts (the Italian
// words serve both languages).
struct NameStyle {
  bool frenchSuits = false;
  bool croatian = false;
};

// "5 COPPE", "FANTE DI SPADE", "JACK OF PIKES", "DEČKO PIK" (UTF-8); empty for no card.
std::string CardName(int card, NameStyle style);
// The lower-case suit words with their leading space (" spade", " pikes", " pik").
const std::array<std::string, 4>& SuitNamesFor(NameStyle style);

// A card, slot or position 0 to 99 as the two digits the commands carry ("07").
inline std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace corvane
