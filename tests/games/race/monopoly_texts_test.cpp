/*
 * Compares the texts the game shows with the full expected strings in English and Croatian, and
 * checks the effect of each card along with its text. The first two tests bring a game into the
 * position that produces a message and read message() before another landing can replace it. The
 * last test calls the message functions directly, since it is about how a player's name is joined
 * to the sentence. The leading blank belongs to each message and is compared too.
 */
#include <functional>

#include "games/race/monopoly/monopoly_texts.h"
#include "tests/games/race/monopoly_test_support.h"

namespace monopoly {
namespace {

TEST(MonopolyTexts, EveryCardShowsItsTextInBothLanguages) {
  // Indexed by card and then by language, so the columns must keep the order of the language
  // constants. Row 0 is blank because cards are numbered from 1.
  const char* const expected[kCards + 1][kLanguages] = {
      {"", ""},
      {" You've got 50 from your bank.", " Dobili ste od banke kamatu od 50 na vaš tekući račun."},
      {" You have to pay for the highway, for each house 25, for each hotel 100.", " Plaćate poboljšanje puteva, za svaku vašu kuću 25, a za hotel 100."},
      {" Pay 50 for your assurance.", " Za vaše osiguranje plaćate 50."},
      {" The bill from the restaurant is 10.", " U restoranu ste napravili račun od 10."},
      {" You've got the second prize, 10 in the car race.", " Dobili ste drugu nagradu u iznosu 10 na natjecanju u automobilizmu."},
      {" Go back to Haiti.", " Vraćate se u Haiti."},
      {" Go to the 'Go'.", " Odlazite do 'Naprijed'."},
      {" You've got 100 from a heritage of your cousin.", " Dobili ste 100 kao nasljedstvo od daljnjeg rođaka."},
      {" You've got the license for free exit from the jail.", " Dobili ste dozvolu sa besplatan izlazak iz zatvora."},
      {" You've payed 50 for a doctor.", " Plaćate liječniku 50."},
      {" Go directly to jail.", " Idete izravno u zatvor."},
      {" You've sold your shares for a 50.", " Prodali ste dionice i zaradili 50."},
      {" You've lost 30 in a casino.", " U kockarnici ste izgubili iznos 30."},
      {" You've won 100 in a lottery.", " Dobili ste premiju na lutriji od 100."},
      {" Penalty: 15 for a driving without a license.", " Kazna od 15 zbog vožnje bez dozvole."},
      {" You've spent 20 in the discotheque.", " Potrošili ste 20 u diskoteci."},
      {" Go 3 steps backward.", " Trebate učiniti 3 koraka unatrag."},
      {" You have to pay for the highway, for each house 25, for each hotel 100.", " Plaćate poboljšanje puteva, za svaku vašu kuću 25, a za hotel 100."},
      {" You've won 100 in a lottery.", " Zgoditak na lotu od 100."},
      {" Profit of 150 from your shares.", " Zarada od vaših dionica od 150."},
      {" Go to the airport.", " Idete do zračne luke."},
      {" Go directly to jail.", " Idete izravno u zatvor."},
      {" Wedding in a family. Costs 15.", " Vjenčanje u obitelji. Troškovi 15."},
      {" Go to Germany.", " Idete u Njemačku."},
      {" Go to USA.", " Idete u SAD."},
      {" You've got the license for free exit from the jail.", " Dobili ste dozvolu sa besplatan izlazak iz zatvora."},
      {" Go to Denmark.", " Idete u Dansku."},
      {" Go to the 'Go'.", " Odlazite do 'Naprijed'."},
  };
  // The money and the moves each card makes, drawn on field 18 with 1000 in hand.
  const struct {
    // Cash after all moves of the card have ended. Card 7 goes to the start and collects 200, so
    // 1000 becomes 1200. Card 6 goes back to field 2 without that money, and cards 2 and 18 cost
    // nothing here because the player has no buildings.
    Money cash;
    // The final field: card 17 steps back from 18 to 15, and cards 11 and 22 end on the jail
    // field, 11.
    int pos;
    // Cards 9 and 26 give one licence each, the others none.
    int licence;
  } effect[kCards + 1] = {
      {},          {1050, 18, 0}, {1000, 18, 0}, {950, 18, 0}, {990, 18, 0},  {1010, 18, 0}, {1000, 2, 0},
      {1200, 1, 0}, {1100, 18, 0}, {1000, 18, 1}, {950, 18, 0}, {1000, 11, 0}, {1050, 18, 0}, {970, 18, 0},
      {1100, 18, 0}, {985, 18, 0}, {980, 18, 0},  {1000, 15, 0}, {1000, 18, 0}, {1100, 18, 0}, {1150, 18, 0},
      {1000, 36, 0}, {1000, 11, 0}, {985, 18, 0}, {1000, 25, 0}, {1000, 38, 0}, {1000, 18, 1}, {1200, 12, 0},
      {1200, 1, 0},
  };
  for (int language : {kEnglish, kCroatian})
    for (int card = 1; card <= kCards; ++card) {
      MonopolyGame game;
      game.setLanguage(language);
      game.StartGame(2, {});
      game.setCash(1, 1000);
      // Comes after StartGame, which shuffles and would undo the stacked deck.
      game.setCardDeck(DeckTopped({card}));
      game.placeToken(1, 17);
      game.MoveTokenForward(18);
      game.LandOnField();
      // Read after the first landing only. Card 7, for example, moves on to the start, and landing
      // there writes a message of its own.
      EXPECT_EQ(game.message(), expected[card][language]) << card;
      while (game.tokenMoving()) game.LandOnField();
      EXPECT_EQ(game.cash(1), effect[card].cash) << card;
      EXPECT_EQ(game.playerPos(1), effect[card].pos) << card;
      EXPECT_EQ(game.jailLicence(1), effect[card].licence) << card;
    }
}

TEST_F(MonopolyTest, MessagesInBothLanguages) {
  // Returns the landing as a function to be run later. The field is captured by value because the
  // table's functions run after land has returned.
  const auto land = [this](int f) { return [this, f] { LandOn(f); }; };
  const struct {
    const char* what;
    // Run after StartGame in the loop below, so the owners, debts and counters it sets are not
    // wiped by the new game. The first case does nothing and reads the message StartGame leaves.
    std::function<void()> act;
    const char* english;
    const char* croatian;
  } cases[] = {
      {"start", [] {}, " Roll the dice to start a game!", " Bacite kockice za početak igranja!"},
      {"landing on the start", land(1), " You've passed the 'Go' and have got 200 from the bank.",
       " Za prolazak kroz 'Naprijed' dobivate 200 od banke."},
      {"property tax", land(5), " Pay 200 for the property tax.", " Plaćate porez na imovinu u iznosu 200."},
      {"luxury tax", land(39), " Pay 100 for a luxury tax.", " Plaćate porez na luksuz u iznosu 100."},
      {"policeman", land(31), " A policeman put a player in a jail.", " Igrača je policajac poslao u zatvor."},
      {"rent",
       [this] {
         // Field 38 with two houses costs 500, less than the starting cash, so the message is
         // about rent and not about debt.
         game.setFieldOwner(38, 2);
         game.setFieldBuildings(38, 2);
         LandOn(38);
       },
       " Pay a rent of 500 to the player Bo.", " Plaćate rentu od 500 igraču Bo."},
      {"facility",
       [this] {
         game.setFieldOwner(6, 2);
         game.setFieldOwner(26, 2);
         LandOn(26);
       },
       " Player Bo has charged 50 for 2 facilities.", " Igrač Bo naplaćuje 50 za 2 sredstva."},
      {"utility",
       [this] {
         game.setFieldOwner(13, 2);
         LandOn(13);
       },
       " Pay 20 for the water and/or electricity to the player Bo.", " Plaćate 20 vodu i/ili struju igraču Bo."},
      {"debts",
       [this] {
         // Player 2 owes the bank while player 1 tries to roll: the debt of one player stops the
         // others too.
         game.setDebt(kBank, 2, 5);
         game.RollDice();
       },
       " Pay debts!", " Prethodno netko od igrača mora vratiti dug!"},
      {"three doubles",
       [this] {
         // The first two rolls take the token from 1 to 7 and to 13, and the third sends the
         // player to jail. Each walk is ended at the start of the next round, so after the third
         // roll no landing follows and the roll's own message remains.
         for (int i = 0; i < 3; ++i) {
           FinishMoves();
           // Chosen anew for each roll, because the seed is picked to match just the next two
           // dice.
           NextRollIs(random, 3, 3);
           game.setCardDeck(DeckTopped({1}));
           game.RollDice();
         }
       },
       " Go to jail! A player threw 3 times the same dices!", " U zatvor! Igrač je 3 puta za redom bacio duple kocke!"},
      {"leaving the jail first",
       [this] {
         game.setJailCounter(1, 2);
         game.placeToken(1, kJailField);
         // 1 and 2 are not a double, so the roll does not free the player, and the press of next
         // is answered with the message.
         NextRollIs(random, 1, 2);
         game.RollDice();
         game.NextPlayer();
       },
       " Player Ana has to go out from the jail!", " Igrač Ana prvo mora izaći iz zatvora!"},
  };
  for (const auto& c : cases)
    for (int language : {kEnglish, kCroatian}) {
      // The same seed gives both languages the same shuffle.
      random.seed(5);
      game.setLanguage(language);
      // One game object serves all cases, so StartGame must clear what the case before left: the 5
      // owed in the debts case would otherwise block the rolls that follow. The blanks around Bo
      // are missing from the expected messages, so the name is shown trimmed.
      game.StartGame(2, {"Ana", " Bo "});
      game.placeToken(1, 1);
      c.act();
      EXPECT_EQ(game.message(), language == kEnglish ? c.english : c.croatian) << c.what;
    }
}

// The default names begin with the word the messages put before a name; it is said once.
TEST(MonopolyTexts, ADefaultNameIsNotPrecededByItsOwnWordAgain) {
  struct Case {
    std::string said, expected;
  };
  // The word is dropped only when a number follows it, so "Player" alone and "Playful Ann" keep
  // the word in front. Inside a sentence the message's own small letter stays: "Player 2" gives
  // "the player 2". The Croatian rent message uses the form "igraču", which differs from "Igrač",
  // so there the default name is written out in full.
  const Case cases[] = {
      {FacilityMessage(kEnglish, 50, 2, "Player 2"), " Player 2 has charged 50 for 2 facilities."},
      {FacilityMessage(kCroatian, 50, 2, "Igrač 2"), " Igrač 2 naplaćuje 50 za 2 sredstva."},
      {LeaveJailFirstMessage(kEnglish, "Player 1"), " Player 1 has to go out from the jail!"},
      {RentMessage(kEnglish, 500, "Player 2"), " Pay a rent of 500 to the player 2."},
      {UtilityMessage(kEnglish, 20, "Player 3"), " Pay 20 for the water and/or electricity to the player 3."},
      {GameOverMessage(kEnglish, "Player 1"), " Game Over. The winner is player 1."},
      {GameOverMessage(kCroatian, "Igrač 1"), " Igra završena. Pobjednik je igrač 1."},
      // Other names stand as they are.
      {FacilityMessage(kEnglish, 50, 2, "Playful Ann"), " Player Playful Ann has charged 50 for 2 facilities."},
      {RentMessage(kEnglish, 500, "Player"), " Pay a rent of 500 to the player Player."},
      {RentMessage(kCroatian, 500, "Igrač 2"), " Plaćate rentu od 500 igraču Igrač 2."},
  };
  for (const Case& c : cases) EXPECT_EQ(c.said, c.expected);
}

}  // namespace
}  // namespace monopoly
