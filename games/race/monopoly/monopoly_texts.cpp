#include "games/race/monopoly/monopoly_texts.h"

#include <array>

namespace monopoly {
namespace {

struct Pair {
  const char* text[kLanguages];
};

constexpr std::array<Pair, 7> kSaid{{
    {{" Roll the dice to start a game!", " Bacite kockice za početak igranja!"}},
    {{" Pay debts!", " Prethodno netko od igrača mora vratiti dug!"}},
    {{" Go to jail! A player threw 3 times the same dices!", " U zatvor! Igrač je 3 puta za redom bacio duple kocke!"}},
    {{" You've passed the 'Go' and have got 200 from the bank.", " Za prolazak kroz 'Naprijed' dobivate 200 od banke."}},
    {{" A policeman put a player in a jail.", " Igrača je policajac poslao u zatvor."}},
    {{" Pay 200 for the property tax.", " Plaćate porez na imovinu u iznosu 200."}},
    {{" Pay 100 for a luxury tax.", " Plaćate porez na luksuz u iznosu 100."}},
}};

int Index(int language) { return language == kCroatian ? 1 : 0; }
std::string Number(Money n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// One message of pieces between which the numbers and the name stand, in each language.
template <std::size_t N>
std::string Compose(int language, const std::array<Pair, N>& pieces, const std::array<std::string, N - 1>& values) {
  std::string out = pieces[0].text[Index(language)];
  for (std::size_t i = 1; i < N; ++i) out += values[i - 1] + pieces[i].text[Index(language)];
  return out;
}

}  // namespace

const char* Said(Says what, int language) { return kSaid[static_cast<int>(what)].text[Index(language)]; }

std::string RentMessage(int language, Money rent, const std::string& owner) {
  static constexpr std::array<Pair, 3> pieces{{{{" Pay a rent of", " Plaćate rentu od"}},
                                               {{" to the player ", " igraču "}},
                                               {{".", "."}}}};
  return Compose(language, pieces, {Number(rent), owner});
}

std::string FacilityMessage(int language, Money charge, int facilities, const std::string& owner) {
  static constexpr std::array<Pair, 4> pieces{{{{" Player ", " Igrač "}},
                                               {{" has charged", " naplaćuje"}},
                                               {{" for", " za"}},
                                               {{" facilities.", " sredstva."}}}};
  return Compose(language, pieces, {owner, Number(charge), Number(facilities)});
}

std::string UtilityMessage(int language, Money amount, const std::string& owner) {
  static constexpr std::array<Pair, 3> pieces{{{{" Pay", " Plaćate"}},
                                               {{" for the water and/or electricity to the player ", " vodu i/ili struju igraču "}},
                                               {{".", "."}}}};
  return Compose(language, pieces, {Number(amount), owner});
}

std::string LeaveJailFirstMessage(int language, const std::string& player) {
  static constexpr std::array<Pair, 2> pieces{{{{" Player ", " Igrač "}},
                                               {{" has to go out from the jail!", " prvo mora izaći iz zatvora!"}}}};
  return Compose(language, pieces, {player});
}

}  // namespace monopoly
