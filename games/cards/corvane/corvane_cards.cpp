/*
 * Holds the rank tables and card words of the games and looks them up by game, card and name
 * style. The lookups return references to constant tables that live as long as the program, so
 * callers need not copy them.
 */
#include "games/cards/corvane/corvane_cards.h"

namespace corvane {
namespace {

//                                         A  2  3  4  5  6  7  J  N  K
constexpr RankValues kTressetteValues{{{7, 8, 9, 0, 1, 2, 3, 4, 5, 6}},
                                      {{3, 1, 1, 0, 0, 0, 0, 1, 1, 1}}};
// Points come to 11 + 10 + 2 + 3 + 4 = 30 a suit, 120 in the deck. Madrasso uses this table too.
constexpr RankValues kBriscolaValues{{{9, 0, 8, 1, 2, 3, 4, 5, 6, 7}},
                                     {{11, 0, 10, 0, 0, 0, 0, 2, 3, 4}}};

// One row per name style: Italian (either language), French in English, French in Croatian.
struct NameTable {
  std::array<const char*, 3> courtWords;  // Jack, Knight, King, each with its trailing link
  std::array<const char*, 4> suitWords;
  std::array<std::string, 4> suitNames;
};

const NameTable kItalianNames{{"FANTE DI ", "CAVAL DI ", "RE DI "},
                              {"BASTONI", "DANARI", "COPPE", "SPADE"},
                              {" bastoni", " danari", " coppe", " spade"}};
const NameTable kFrenchEnglishNames{{"JACK OF ", "QUEEN OF ", "KING OF "},
                                    {"CLOVERS", "TILES", "HEARTS", "PIKES"},
                                    {" clovers", " tiles", " hearts", " pikes"}};
const NameTable kFrenchCroatianNames{{"DEČKO ", "DAMA ", "KRALJ "},
                                     {"TREF", "KARO", "SRCE", "PIK"},
                                     {" tref", " karo", " srce", " pik"}};

const NameTable& NamesFor(NameStyle style) {
  // Suits are tested first, so the croatian flag has no effect on Italian names.
  if (!style.frenchSuits) return kItalianNames;
  return style.croatian ? kFrenchCroatianNames : kFrenchEnglishNames;
}

}  // namespace

const RankValues& RankValuesOf(CardGame game) {
  return game == CardGame::Tressette ? kTressetteValues : kBriscolaValues;
}

std::string CardName(int card, NameStyle style) {
  // Without this check 255 would give suit 25, far outside the four suit words.
  if (!IsCard(card)) return {};
  const NameTable& names = NamesFor(style);
  const int rank = RankOfCard(card);
  // Ranks 0 to 6 print as 1 to 7, so an Ace reads "1 "; card 24 is rank 4 of suit 2, "5 COPPE".
  std::string name = rank < 7 ? std::to_string(rank + 1) + " " : names.courtWords[rank - 7];
  return name + names.suitWords[SuitOfCard(card)];
}

const std::array<std::string, 4>& SuitNamesFor(NameStyle style) { return NamesFor(style).suitNames; }

}  // namespace corvane
