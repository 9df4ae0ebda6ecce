#pragma once
// Monopoly INT's board and deck: the 40 fields in the order of play, clockwise from the start at
// the top-left corner, with their prices and rents, and the 28 cards of the one deck that all
// six card fields draw from. Names and card texts are kept in English and Croatian, indexed by
// the game's language.
#include <array>
#include <cstdint>

namespace monopoly {

using Money = std::int64_t;

inline constexpr int kFields = 40;
inline constexpr int kCards = 28;
inline constexpr int kMostPlayers = 4;
inline constexpr int kLanguages = 2;
inline constexpr int kEnglish = 0;
inline constexpr int kCroatian = 1;

// Owners of a field: the bank, a player 1 to 4, the bank's field a token has landed on since the
// last roll (it may be bought until the next roll), or a field that is not for sale.
inline constexpr int kBank = 0;
inline constexpr int kLandedBank = 7;
inline constexpr int kNotForSale = 127;
// fieldGroup of the facilities and of the utilities; every country's group is 1 to 8.
inline constexpr int kFacilityGroup = 9;
inline constexpr int kUtilityGroup = 10;

inline constexpr int kStartField = 1;
inline constexpr int kJailField = 11;
inline constexpr int kGoToJailField = 31;
inline constexpr int kHotel = 5;  // the fifth building of a country
inline constexpr Money kPassStartPay = 200;

enum class FieldKind { Start, Country, Card, PropertyTax, Facility, Utility, Jail, Parking, GoToJail, LuxuryTax };

struct BoardRow {
  FieldKind kind;
  const char* name[kLanguages];  // empty for fields that are not for sale
  int price;
  std::array<int, 6> rent;  // countries: without buildings, 1 to 4 houses, the hotel
};

// Field f, 1 to 40.
const BoardRow& BoardField(int f);
const char* FieldName(int f, int language);
bool ForSale(int f);

// What a building costs on field f: 50 along the top edge, 100 down the right, 150 along the
// bottom, 200 up the left. The hotel costs one more.
int houseCost(int f);
// The colour group (1 to 8) of a country, kFacilityGroup, kUtilityGroup, or kNotForSale.
int fieldGroup(int f);
// The rent of country f with k buildings (0 none, 5 the hotel); 0 on other fields.
int rentTable(int k, int f);

enum class CardAction { Get, Pay, PayPerBuilding, MoveBackTo, MoveForwardTo, StepsBack, JailLicence, GoToJail };

struct CardRow {
  CardAction action;
  int value;  // the amount, the field moved to, or the steps back
  const char* text[kLanguages];
};

// Card c, 1 to 28.
const CardRow& DeckCard(int c);

}  // namespace monopoly
