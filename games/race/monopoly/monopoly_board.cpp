/*
 * Holds the board and the card deck as fixed tables and answers lookups by field or card number.
 * BuildTables turns the board rows into building costs, groups and rents at compile time, so the
 * lookups only index arrays and there is no state to set up or change. Both source tables keep an
 * unused row 0, which lets numbers from 1 index directly and is the row returned for a number out
 * of range. A field's position decides its building cost and, for a country, its group, so rows
 * cannot be moved freely.
 */
#include "games/race/monopoly/monopoly_board.h"

namespace monopoly {
namespace {

using K = FieldKind;

// A row's place is its field number, and the field constants in the header and the card targets
// below rely on it. A row too few would still compile and leave the last field with null names
// instead of the empty strings used here.
constexpr std::array<BoardRow, kFields + 1> kBoard{{
    {K::Start, {"", ""}, 0, {}},  // unused: fields count from 1
    {K::Start, {"", ""}, 0, {}},
    {K::Country, {"Haiti", "Haiti"}, 60, {2, 10, 30, 90, 160, 250}},
    {K::Card, {"", ""}, 0, {}},
    {K::Country, {"Brazil", "Brazil"}, 60, {4, 20, 60, 180, 320, 450}},
    {K::PropertyTax, {"", ""}, 0, {}},
    {K::Facility, {"Highway", "Auto put"}, 200, {}},
    {K::Country, {"Egypt", "Egipat"}, 100, {6, 30, 90, 270, 400, 550}},
    {K::Card, {"", ""}, 0, {}},
    {K::Country, {"Mexico", "Meksiko"}, 100, {6, 30, 90, 270, 400, 550}},
    {K::Country, {"Japan", "Japan"}, 120, {8, 40, 100, 300, 450, 600}},
    {K::Jail, {"", ""}, 0, {}},
    {K::Country, {"Denmark", "Danska"}, 140, {10, 50, 150, 450, 620, 750}},
    {K::Utility, {"Current", "Struja"}, 150, {}},
    {K::Country, {"Sweden", "Švedska"}, 140, {10, 50, 150, 450, 620, 750}},
    {K::Country, {"Israel", "Izrael"}, 160, {12, 60, 180, 500, 700, 900}},
    {K::Facility, {"Railway", "Pruga"}, 200, {}},
    {K::Country, {"Turkey", "Turska"}, 180, {14, 70, 200, 550, 750, 950}},
    {K::Card, {"", ""}, 0, {}},
    {K::Country, {"Kenya", "Kenija"}, 180, {14, 70, 200, 550, 750, 950}},
    {K::Country, {"Italy", "Italija"}, 200, {16, 80, 220, 600, 800, 1000}},
    {K::Parking, {"", ""}, 0, {}},
    {K::Country, {"India", "Indija"}, 220, {18, 90, 250, 700, 880, 1050}},
    {K::Card, {"", ""}, 0, {}},
    {K::Country, {"China", "Kina"}, 220, {18, 90, 250, 700, 880, 1050}},
    {K::Country, {"Germany", "Njemačka"}, 240, {20, 100, 300, 750, 900, 1100}},
    {K::Facility, {"Harbour", "Luka"}, 200, {}},
    {K::Country, {"Russia", "Rusija"}, 260, {22, 110, 330, 800, 1000, 1200}},
    {K::Country, {"Spain", "Španjolska"}, 260, {22, 110, 330, 800, 1000, 1200}},
    {K::Utility, {"Water", "Voda"}, 150, {}},
    {K::Country, {"France", "Francuska"}, 280, {24, 120, 360, 850, 1050, 1250}},
    {K::GoToJail, {"", ""}, 0, {}},
    {K::Country, {"UK", "UK"}, 300, {26, 130, 400, 900, 1100, 1300}},
    {K::Country, {"Australia", "Australija"}, 300, {26, 130, 400, 900, 1100, 1300}},
    {K::Card, {"", ""}, 0, {}},
    {K::Country, {"Canada", "Kanada"}, 320, {28, 150, 450, 1000, 1200, 1400}},
    {K::Facility, {"Airport", "Zračna luka"}, 200, {}},
    {K::Card, {"", ""}, 0, {}},
    {K::Country, {"USA", "SAD"}, 350, {35, 200, 500, 1100, 1300, 1500}},
    {K::LuxuryTax, {"", ""}, 0, {}},
    {K::Country, {"Croatia", "Hrvatska"}, 400, {50, 200, 600, 1400, 1700, 2000}},
}};

using A = CardAction;

// Move cards hold a field number of kBoard: 36 is the airport, 25 Germany, 38 USA, 12 Denmark and
// 2 Haiti. Amounts are repeated in both texts, so a changed value needs both texts changed too.
// PayPerBuilding rows hold 0, and their 25 a house and 100 a hotel appear in the text, not in the
// value.
constexpr std::array<CardRow, kCards + 1> kDeck{{
    {A::Get, 0, {"", ""}},  // unused: cards count from 1
    {A::Get, 50, {" You've got 50 from your bank.", " Dobili ste od banke kamatu od 50 na vaš tekući račun."}},
    {A::PayPerBuilding, 0,
     {" You have to pay for the highway, for each house 25, for each hotel 100.",
      " Plaćate poboljšanje puteva, za svaku vašu kuću 25, a za hotel 100."}},
    {A::Pay, 50, {" Pay 50 for your assurance.", " Za vaše osiguranje plaćate 50."}},
    {A::Pay, 10, {" The bill from the restaurant is 10.", " U restoranu ste napravili račun od 10."}},
    {A::Get, 10,
     {" You've got the second prize, 10 in the car race.",
      " Dobili ste drugu nagradu u iznosu 10 na natjecanju u automobilizmu."}},
    {A::MoveBackTo, 2, {" Go back to Haiti.", " Vraćate se u Haiti."}},
    {A::MoveForwardTo, 1, {" Go to the 'Go'.", " Odlazite do 'Naprijed'."}},
    {A::Get, 100, {" You've got 100 from a heritage of your cousin.", " Dobili ste 100 kao nasljedstvo od daljnjeg rođaka."}},
    {A::JailLicence, 0,
     {" You've got the license for free exit from the jail.", " Dobili ste dozvolu sa besplatan izlazak iz zatvora."}},
    {A::Pay, 50, {" You've payed 50 for a doctor.", " Plaćate liječniku 50."}},
    {A::GoToJail, 0, {" Go directly to jail.", " Idete izravno u zatvor."}},
    {A::Get, 50, {" You've sold your shares for a 50.", " Prodali ste dionice i zaradili 50."}},
    {A::Pay, 30, {" You've lost 30 in a casino.", " U kockarnici ste izgubili iznos 30."}},
    {A::Get, 100, {" You've won 100 in a lottery.", " Dobili ste premiju na lutriji od 100."}},
    {A::Pay, 15, {" Penalty: 15 for a driving without a license.", " Kazna od 15 zbog vožnje bez dozvole."}},
    {A::Pay, 20, {" You've spent 20 in the discotheque.", " Potrošili ste 20 u diskoteci."}},
    {A::StepsBack, 3, {" Go 3 steps backward.", " Trebate učiniti 3 koraka unatrag."}},
    {A::PayPerBuilding, 0,
     {" You have to pay for the highway, for each house 25, for each hotel 100.",
      " Plaćate poboljšanje puteva, za svaku vašu kuću 25, a za hotel 100."}},
    {A::Get, 100, {" You've won 100 in a lottery.", " Zgoditak na lotu od 100."}},
    {A::Get, 150, {" Profit of 150 from your shares.", " Zarada od vaših dionica od 150."}},
    {A::MoveForwardTo, 36, {" Go to the airport.", " Idete do zračne luke."}},
    {A::GoToJail, 0, {" Go directly to jail.", " Idete izravno u zatvor."}},
    {A::Pay, 15, {" Wedding in a family. Costs 15.", " Vjenčanje u obitelji. Troškovi 15."}},
    {A::MoveForwardTo, 25, {" Go to Germany.", " Idete u Njemačku."}},
    {A::MoveForwardTo, 38, {" Go to USA.", " Idete u SAD."}},
    {A::JailLicence, 0,
     {" You've got the license for free exit from the jail.", " Dobili ste dozvolu sa besplatan izlazak iz zatvora."}},
    {A::MoveForwardTo, 12, {" Go to Denmark.", " Idete u Dansku."}},
    {A::MoveForwardTo, 1, {" Go to the 'Go'.", " Odlazite do 'Naprijed'."}},
}};

// The tables every rule reads, worked out from the board as the game's designer gave them.
struct Tables {
  std::array<int, kFields + 1> house{};
  std::array<int, kFields + 1> group{};
  // The building count comes first: rent[5][40] is the hotel on Croatia, 2000.
  std::array<std::array<int, kFields + 1>, 6> rent{};
};

constexpr Tables BuildTables() {
  Tables t;
  for (int f = 1; f <= kFields; ++f) {
    // Integer division by 10 finds the edge: fields 1 to 10 give 50, 11 to 20 give 100, and field
    // 40 gives 39 / 10 = 3, so 200. Fields that cannot be built on get a figure as well.
    t.house[f] = ((f - 1) / 10) * 50 + 50;
    switch (kBoard[f].kind) {
      case K::Country:
        // Each run of five fields holds the countries of one group: Japan, field 10, gives 9 / 5 +
        // 1 = 2, and Denmark, field 12, gives 11 / 5 + 1 = 3. A country moved over such a border
        // changes its group.
        t.group[f] = (f - 1) / 5 + 1;
        for (int k = 0; k < 6; ++k) t.rent[k][f] = kBoard[f].rent[k];
        break;
      case K::Facility: t.group[f] = kFacilityGroup; break;
      case K::Utility: t.group[f] = kUtilityGroup; break;
      default: t.group[f] = kNotForSale; break;
    }
  }
  return t;
}

// Because this is constexpr, an index out of bounds in BuildTables stops the build instead of
// misreading at run time.
constexpr Tables kTables = BuildTables();

bool OnBoard(int f) { return f >= 1 && f <= kFields; }

}  // namespace

// A number off the board gets row 0, which has the same contents as the start field, so the row
// alone does not tell the two apart.
const BoardRow& BoardField(int f) { return kBoard[OnBoard(f) ? f : 0]; }
const char* FieldName(int f, int language) { return BoardField(f).name[language == kCroatian ? 1 : 0]; }
// Looks at the kind of field alone, so a field that a player already owns still gives true.
bool ForSale(int f) { return OnBoard(f) && kTables.group[f] != kNotForSale; }

int houseCost(int f) { return OnBoard(f) ? kTables.house[f] : 0; }
int fieldGroup(int f) { return OnBoard(f) ? kTables.group[f] : kNotForSale; }
// Both indexes are checked before the read: k = 5 on Haiti, field 2, gives 250, while k = 6 gives
// 0.
int rentTable(int k, int f) { return OnBoard(f) && k >= 0 && k <= kHotel ? kTables.rent[k][f] : 0; }

// A card number out of range gives row 0, a Get of 0 with an empty text.
const CardRow& DeckCard(int c) { return kDeck[c >= 1 && c <= kCards ? c : 0]; }

}  // namespace monopoly
