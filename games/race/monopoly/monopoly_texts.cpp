/*
 * Builds the game's wording in English or Croatian from constant tables. Fixed texts are looked up
 * by the numeric value of the header's enums, so rows and enumerators must keep the same order.
 * Messages holding numbers or names go through Compose, which joins the pieces and lets NameAfter
 * drop a word the sentence has just said. Index picks the column, and a language other than
 * kCroatian gives English. Nothing is remembered between calls.
 */
#include "games/race/monopoly/monopoly_texts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace monopoly {
namespace {

// One text in both languages. The column order, English then Croatian, is the one Index relies on.
struct Pair {
  const char* text[kLanguages];
};

// Rows stand in the order of Says: ThreeDoubles has the value 2 and so takes the third row. A new
// enumerator needs its row at the same place.
constexpr std::array<Pair, 7> kSaid{{
    {{" Roll the dice to start a game!", " Bacite kockice za početak igranja!"}},
    {{" Pay debts!", " Prethodno netko od igrača mora vratiti dug!"}},
    {{" Go to jail! A player threw 3 times the same dices!", " U zatvor! Igrač je 3 puta za redom bacio duple kocke!"}},
    {{" You've passed the 'Go' and have got 200 from the bank.", " Za prolazak kroz 'Naprijed' dobivate 200 od banke."}},
    {{" A policeman put a player in a jail.", " Igrača je policajac poslao u zatvor."}},
    {{" Pay 200 for the property tax.", " Plaćate porez na imovinu u iznosu 200."}},
    {{" Pay 100 for a luxury tax.", " Plaćate porez na luksuz u iznosu 100."}},
}};

// Rows stand in the order of Caption, so ExitJail, with the value 5, takes the sixth. The size is
// fixed: with a row too few the array would still compile, and its last entry would hold null
// pointers.
constexpr std::array<Pair, 30> kCaptions{{
    {{"Buy the property", "Kupi teren"}},
    {{"Buy a building from the bank", "Kupnja objekta od banke"}},
    {{"Sell a building to the bank", "Prodaja objekta banci"}},
    {{"Mortgage", "Hipoteka"}},
    {{"Bankrupt", "Bankrot"}},
    {{"Exit from the jail", "Izlazak iz zatvora"}},
    {{"Unmortgage", "Skini hipoteku"}},
    {{" Cash", " Gotovina"}},
    {{" Debt", " Dug"}},
    {{"Choose the business:", "Odaberite posao:"}},
    {{"On the property", "Na terenu"}},
    {{"OK", "OK"}},
    {{"Rent for a current or water 20, for both 100!", "Renta za struju ili vodu 20, a za oboje 100!"}},
    {{" Facility", " Sredstvo"}},
    {{"Rents", "Rente"}},
    {{"Depend on the facilities:", "Ovise o broju sredstava:"}},
    {{" for 1", " za 1"}},
    {{" for 2", " za 2"}},
    {{" for 3", " za 3"}},
    {{" for 4", " za 4"}},
    {{"Rents in a country:", "Rente u državi:"}},
    {{" Property", " Teren"}},
    {{" Group", " Grupa"}},
    {{" 1 house", " 1 kuća"}},
    {{" 2 houses", " 2 kuće"}},
    {{" 3 houses", " 3 kuće"}},
    {{" 4 houses", " 4 kuće"}},
    {{"Cost in a country:", "Kupnja u državi:"}},
    {{" House", " Kuća"}},
    {{" Hotel", " Hotel"}},
}};

int Index(int language) { return language == kCroatian ? 1 : 0; }

// Compares byte by byte without regard to case. The sizes are tested first because std::equal
// reads as many bytes of b as a has.
bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The cast matters for Croatian letters: their bytes may be negative as plain char,
           // which std::tolower does not accept.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A name as it follows the text before it: the default names ("Player 2") begin with the word
// that the messages put before a name, which is then said once ("the player 2").
std::string NameAfter(std::string_view before, const std::string& name) {
  // Trailing blanks are cut. For a text that is empty or all blanks, npos + 1 wraps to 0 and
  // leaves an empty view.
  std::string_view end = before.substr(0, before.find_last_not_of(' ') + 1);
  const std::string_view lastWord = end.substr(end.find_last_of(' ') + 1);
  const std::size_t space = name.find(' ');
  // The value stays whole when it has no blank or its first word differs. A number such as " 50"
  // passes unchanged too, since the word before its blank is empty.
  if (lastWord.empty() || space == std::string::npos || !SameWord(lastWord, std::string_view(name).substr(0, space)))
    return name;
  // After " Pay a rent of 50 to the player " the name "Player 2" becomes "2", while "Ana Maria"
  // would stay as it is.
  return name.substr(space + 1);
}

// One message of pieces between which the numbers and the name stand, in each language.
template <std::size_t N>
std::string Compose(int language, const std::array<Pair, N>& pieces, const std::array<std::string, N - 1>& values) {
  std::string out = pieces[0].text[Index(language)];
  // NameAfter gets the text composed so far, not just the previous piece. It returns a new string,
  // so appending to out cannot disturb the view it was given.
  for (std::size_t i = 1; i < N; ++i) out += NameAfter(out, values[i - 1]) + pieces[i].text[Index(language)];
  return out;
}

}  // namespace

// A negative number brings its own minus sign, so 200 gives " 200" and -5 gives "-5". Pieces that
// come before a number therefore end without a blank.
std::string NumberText(Money n) { return (n < 0 ? "" : " ") + std::to_string(n); }

const char* Said(Says what, int language) { return kSaid[static_cast<int>(what)].text[Index(language)]; }

const char* Captioned(Caption what, int language) { return kCaptions[static_cast<int>(what)].text[Index(language)]; }

std::string GameOverMessage(int language, const std::string& winner) {
  static constexpr std::array<Pair, 2> pieces{{{{" Game Over. The winner is player ", " Igra završena. Pobjednik je igrač "}},
                                               {{".", "."}}}};
  // A winner called "Player 1" gives " Game Over. The winner is player 1."
  return Compose(language, pieces, {winner});
}

std::string RentMessage(int language, Money rent, const std::string& owner) {
  static constexpr std::array<Pair, 3> pieces{{{{" Pay a rent of", " Plaćate rentu od"}},
                                               {{" to the player ", " igraču "}},
                                               {{".", "."}}}};
  return Compose(language, pieces, {NumberText(rent), owner});
}

std::string FacilityMessage(int language, Money charge, int facilities, const std::string& owner) {
  static constexpr std::array<Pair, 4> pieces{{{{" Player ", " Igrač "}},
                                               {{" has charged", " naplaćuje"}},
                                               {{" for", " za"}},
                                               {{" facilities.", " sredstva."}}}};
  // With the owner "Player 3", a charge of 100 and 2 facilities, the English text is " Player 3
  // has charged 100 for 2 facilities."
  return Compose(language, pieces, {owner, NumberText(charge), NumberText(facilities)});
}

std::string UtilityMessage(int language, Money amount, const std::string& owner) {
  static constexpr std::array<Pair, 3> pieces{{{{" Pay", " Plaćate"}},
                                               {{" for the water and/or electricity to the player ", " vodu i/ili struju igraču "}},
                                               {{".", "."}}}};
  return Compose(language, pieces, {NumberText(amount), owner});
}

std::string LeaveJailFirstMessage(int language, const std::string& player) {
  static constexpr std::array<Pair, 2> pieces{{{{" Player ", " Igrač "}},
                                               {{" has to go out from the jail!", " prvo mora izaći iz zatvora!"}}}};
  return Compose(language, pieces, {player});
}

}  // namespace monopoly
