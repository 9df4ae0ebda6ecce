// Card tables playing over the fake card network through their program hosts: whole matches
// with two and four tables that agree at every hand's end, a card that cannot be right
// stopping the game on the receiving side and telling the others why under its player's
// name, a held card that breaks the duty to follow suit refused everywhere all the same, and
// random raw values during play.
#include "corvane_net_tables.h"
#include "corvane_tables_agree.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace corvane_net;
using corvane::Card;
using corvane::IsCard;
using corvane::kNoCard;

const char kStopText[] = "not possible here";

// Every table holds the same score, hand points and played cards as seat 0.
::testing::AssertionResult TablesAgree(Tables& t) {
  for (int seat = 1; seat < t.players(); ++seat) {
    if (auto same = corvane_test::SameScoresAndTricks(t[0].table, t[seat].table, seat); !same) return same;
  }
  return ::testing::AssertionSuccess();
}

// The first card of a table's own hand.
int FirstCard(const CardTable& table) {
  for (const Card card : table.Hands) {
    if (IsCard(card)) return card;
  }
  return kNoCard;
}

// The stopped seat's message reaches another seat whole, under the seat's player's name.
bool AnyStopTextFrom(Tables& t, int seat) {
  const QString line = t[seat].side.port->playerName() + ": " + QString::fromStdString(t[seat].table.StopMessage);
  for (int to = 0; to < t.players(); ++to) {
    const QString sent = t.net.wire().textsFrom(seat, to).join("");
    if (to != seat && sent.contains(kStopText) && sent.contains(line)) return true;
  }
  return false;
}

TEST(CorvanePlayOnTheNetwork, BothTablesCountTheSameTricksAtEveryStepOfAHand) {
  Tables t(2, CardGame::Briscola);
  t.beginHand();
  for (int step = 0; step < 400 && !t.all(&CardTable::ContinueShown); ++step) {
    ASSERT_TRUE(t.step()) << "stalled at step " << step;
    ASSERT_FALSE(t.anyStopped()) << step;
    // A side that has picked up the trick while the other still shows it is a step ahead.
    if (t[0].table.TricksDone != t[1].table.TricksDone) continue;
    ASSERT_EQ(t[0].table.HandPoints[0], t[1].table.HandPoints[1]) << step;
    ASSERT_EQ(t[0].table.HandPoints[1], t[1].table.HandPoints[0]) << step;
  }
  EXPECT_TRUE(t.all(&CardTable::ContinueShown));
  EXPECT_EQ(t[0].table.HandPoints[0] + t[0].table.HandPoints[1], 120);
  EXPECT_TRUE(TablesAgree(t));
}

TEST(CorvanePlayOnTheNetwork, WholeMatchesAgreeOnEveryTableAtEachHandsEnd) {
  for (const int players : {2, 4}) {
    for (const CardGame game : {CardGame::Briscola, CardGame::Tressette, CardGame::Madrasso}) {
      for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        const std::string where = std::to_string(players) + " tables, game " + std::to_string(int(game)) +
                                  ", seed " + std::to_string(seed);
        Tables t(players, game, seed * 10);
        int hands = 0;
        for (; hands < 80 && !t.all(&CardTable::MatchOver); ++hands) {
          t.beginHand();
          ASSERT_TRUE(t.playHand()) << where << ": stalled in hand " << hands;
          ASSERT_FALSE(t.anyStopped()) << where << ", hand " << hands;
          ASSERT_TRUE(TablesAgree(t)) << where << ", hand " << hands;
          if (game == CardGame::Briscola) {
            EXPECT_EQ(t[0].table.HandPoints[0] + t[0].table.HandPoints[1], 120) << where;
          }
        }
        ASSERT_TRUE(t.all(&CardTable::MatchOver)) << where;
        EXPECT_TRUE(t.all(&CardTable::GameOverShown)) << where;
        for (int seat = 0; seat < players; ++seat) {
          EXPECT_FALSE(t[seat].table.PlayerMayPlay || t[seat].table.ContinueShown) << where;
        }
        const auto& score = t[0].table.MatchScore;
        const int best = std::max(score[0], score[1]);
        if (game == CardGame::Briscola) EXPECT_EQ(best, 4) << where;
        if (game == CardGame::Tressette) EXPECT_GE(best * 3, t[0].table.TressetteTarget) << where;
        if (game == CardGame::Madrasso) EXPECT_GT(best, 400) << where;
      }
    }
  }
}

TEST(CorvanePlayOnTheNetwork, AMadrassoPairThatEndsTheMatchAtItsHoldersTurnEndsItOnEveryTable) {
  // Both sides one pair short of the target: a pair found at its holder's turn, before the
  // holder plays, ends the match on the holder's table, and so on every other table, which
  // would otherwise wait for the holder's card for ever.
  for (const int players : {2, 4}) {
    int pairEnds = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      const std::string where = std::to_string(players) + " tables, seed " + std::to_string(seed);
      Tables t(players, CardGame::Madrasso, seed);
      for (auto& seat : t.seats) seat->table.MatchScore = {390, 390};
      t.beginHand();
      ASSERT_TRUE(t.playHand()) << where << ": stalled";
      ASSERT_FALSE(t.anyStopped()) << where;
      ASSERT_TRUE(t.all(&CardTable::MatchOver)) << where;
      EXPECT_TRUE(TablesAgree(t)) << where;
      const auto& declared = t[0].table.PairDeclared;
      if (std::find(declared.begin(), declared.end(), true) != declared.end()) ++pairEnds;
    }
    EXPECT_GT(pairEnds, 0) << players << " tables: no deal gave a pair";
  }
}

// Tables in a hand with the trick's first card down: the leader played, the next is to answer.
struct TrickUnderWay {
  TrickUnderWay(int players, CardGame game, std::uint32_t seed = 21) : t(players, game, seed) {
    t.beginHand();
    for (int step = 0; step < 20 && t[0].table.TableCount == 0; ++step) {
      for (int seat = 0; seat < t.players() && t[0].table.TableCount == 0; ++seat) {
        t[seat].act();
        t.net.flush();
      }
    }
  }
  // The seat whose card the trick waits for.
  int thrower() const {
    const CardTable& host = t.seats[0]->table;
    if (host.Mode == PlayerMode::FourPlayers) return (host.Leader + host.TableCount) % 4;
    return host.Leader == 0 ? 1 : 0;
  }
  Tables t;
};

TEST(CorvanePlayOnTheNetwork, AnImpossibleValueStopsTheReceiverAndTellsThePeers) {
  struct Case {
    const char* name;
    int players;
    CardGame game;
    // The raw command from the thrower; %1 is a card the thrower holds, %2 a card another
    // seat holds, %3 a card already played.
    QString command;
  };
  const Case cases[] = {
      {"Briscola slot 3 in Ordinary", 2, CardGame::Briscola, ":sys63723#%1|"},
      {"Briscola slot out of range", 2, CardGame::Briscola, ":sys637212|"},
      {"a card the opponent does not hold", 2, CardGame::Tressette, ":sys63720#%2|"},
      {"card 40", 2, CardGame::Tressette, ":sys63720#40|"},
      {"a card already played", 2, CardGame::Madrasso, ":sys63720#%3|"},
      {"card 40, four players", 4, CardGame::Briscola, ":sys0999140|"},
      {"a card already played, four players", 4, CardGame::Tressette, ":sys09991%3|"},
      {"a card from the wrong seat", 4, CardGame::Madrasso, ":sys09991%2|"},
  };
  for (const Case& c : cases) {
    TrickUnderWay u(c.players, c.game);
    Tables& t = u.t;
    ASSERT_EQ(t[0].table.TableCount, 1) << c.name;
    const int thrower = u.thrower();
    const int receiver = thrower == 0 ? 1 : 0;
    const CardTable& at = t[receiver].table;
    // Seat-relative hands: the thrower's own first card, and one of another seat's.
    const CardTable& own = t[thrower].table;
    const int held = FirstCard(own);
    const int elsewhere = FirstCard(t[(thrower + 1) % t.players()].table);
    const int played = at.TableCards[0];
    const auto two = [](int value) { return QString("%1").arg(value, 2, 10, QChar('0')); };
    const QString command = QString(c.command).replace("%1", two(held)).replace("%2", two(elsewhere)).replace("%3", two(played));
    const auto hands = at.Hands;
    const auto seatHands = at.SeatHands;
    const auto cardPlayed = at.CardPlayed;
    t.net.sendAs(thrower, receiver, command);
    t.net.flush();
    EXPECT_TRUE(at.StoppedByPeer) << c.name;
    EXPECT_TRUE(at.NoGameRunning) << c.name;
    EXPECT_EQ(at.StopMessage, "The game was stopped: another player's program sent a move that is not possible here.");
    EXPECT_EQ(at.Hands, hands) << c.name;
    EXPECT_EQ(at.SeatHands, seatHands) << c.name;
    EXPECT_EQ(at.CardPlayed, cardPlayed) << c.name;
    EXPECT_EQ(at.TableCount, 1) << c.name;
    EXPECT_TRUE(AnyStopTextFrom(t, receiver)) << c.name;
    for (int seat = 0; seat < t.players(); ++seat) {
      if (seat != receiver) EXPECT_FALSE(t[seat].table.StoppedByPeer) << c.name << " seat " << seat;
    }
  }
}

TEST(CorvanePlayOnTheNetwork, AGameDigitOutsideTheGamesStopsTheDeal) {
  // Two tables: the peer's Continue names game 5. Four: the host names it to a client.
  for (const int players : {2, 4}) {
    Tables t(players, CardGame::Briscola);
    const int receiver = 1;
    t[receiver].pressContinue();
    t.net.flush();
    t.net.sendAs(0, receiver, players == 2 ? ":sysGOR2D2#5!4|" : ":sys0GOR2D25!4|");
    if (players == 4) {
      t.net.sendAs(2, receiver, ":sys0GOR2D29!4|");
      t.net.sendAs(3, receiver, ":sys0GOR2D29!4|");
    }
    t.net.flush();
    const CardTable& at = t[receiver].table;
    EXPECT_TRUE(at.StoppedByPeer) << players;
    EXPECT_TRUE(AnyStopTextFrom(t, receiver)) << players;
    EXPECT_FALSE(t[0].table.StoppedByPeer) << players;
  }
}

// The first slot of a hand of `slotCount` holding a card of another suit than the led one, while
// the hand also holds the led suit; -1 when there is none.
int HeldButIllegalSlot(const CardTable& table, const Card* hand, int slotCount) {
  const int led = corvane::SuitOfCard(table.TableCards[0]);
  bool follows = false;
  int other = -1;
  for (int slot = 0; slot < slotCount; ++slot) {
    if (!IsCard(hand[slot])) continue;
    if (corvane::SuitOfCard(hand[slot]) == led) follows = true;
    else if (other < 0) other = slot;
  }
  return follows ? other : -1;
}

TEST(CorvanePlayOnTheNetwork, AHeldCardThatBreaksTheDutyToFollowIsRefusedEverywhereAndTheSeatPlaysOn) {
  // Four Tressette tables; seat 3's program throws a card off suit while it holds the led
  // suit. Each of the other three refuses it and logs it, as it refuses its own player's
  // click: the turn stays with seat 3, whose card that follows is played, and the hand ends
  // alike on every table.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Tables t(4, CardGame::Tressette, seed);
    t.beginHand();
    int slot = -1;
    const CardTable& host = t[0].table;
    for (int turn = 0; turn < 1600 && slot < 0 && !t.anyStopped() && !host.ContinueShown; ++turn) {
      if ((host.Leader + host.TableCount) % 4 == 3 && host.TableCount > 0 && !host.TrickWaiting) {
        slot = HeldButIllegalSlot(host, host.SeatHands[3].data(), 10);
      }
      if (slot < 0) {
        t[turn % 4].act();
        t.net.flush();
      }
    }
    if (slot < 0) continue;
    const int card = t[0].table.SeatHands[3][slot];
    const int count = t[0].table.TableCount;
    const auto played = t[0].table.CardPlayed;
    for (int to = 0; to < 3; ++to) t.net.sendAs(3, to, QString(":sys09991%1|").arg(card, 2, 10, QChar('0')));
    t.net.flush();
    for (int seat = 0; seat < 3; ++seat) {
      const CardTable& at = t[seat].table;
      EXPECT_FALSE(at.StoppedByPeer) << "seat " << seat;
      EXPECT_EQ(at.TableCount, count) << "seat " << seat;
      EXPECT_EQ(at.TableCards[count], kNoCard) << "seat " << seat;
      EXPECT_EQ(at.SeatHands[3][slot], card) << "seat " << seat;
      EXPECT_EQ(t[seat].host.log.size(), 1u) << "seat " << seat;
      EXPECT_EQ(at.CardPlayed, played) << "seat " << seat;
    }
    ASSERT_TRUE(t[3].act());
    t.net.flush();
    EXPECT_EQ(t[0].table.TableCount, count + 1);
    ASSERT_TRUE(t.playHand());
    EXPECT_FALSE(t.anyStopped());
    EXPECT_TRUE(TablesAgree(t));
    return;
  }
  FAIL() << "no seed reached a trick where seat 3 held the led suit and another";
}

TEST(CorvanePlayOnTheNetwork, TwoTablesRefuseAHeldOffSuitCardFromTheOtherSide) {
  // Two Tressette tables: the other side's program answers off suit while holding the led
  // suit; the receiving table refuses it and logs it, and the trick waits for the other
  // side's card that follows.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    TrickUnderWay u(2, CardGame::Tressette, seed);
    Tables& t = u.t;
    if (u.thrower() != 1) continue;
    const CardTable& at = t[0].table;
    const int slot = HeldButIllegalSlot(at, &at.Hands[10], 10);
    if (slot < 0) continue;
    const int card = at.Hands[10 + slot];
    t.net.sendAs(1, 0, QString(":sys6372%1#%2|").arg(slot).arg(card, 2, 10, QChar('0')));
    t.net.flush();
    EXPECT_FALSE(at.StoppedByPeer);
    EXPECT_EQ(at.TableCards[1], kNoCard);
    EXPECT_EQ(at.Hands[10 + slot], card);
    EXPECT_FALSE(at.TrickWaiting);
    EXPECT_EQ(t[0].host.log.size(), 1u);
    ASSERT_TRUE(t[1].act());
    t.net.flush();
    EXPECT_TRUE(at.TrickWaiting);
    ASSERT_TRUE(t.playHand());
    EXPECT_FALSE(t.anyStopped());
    EXPECT_TRUE(TablesAgree(t));
    return;
  }
  GTEST_SKIP() << "no deal gave the answering side the led suit and another";
}

// Random raw values at every entry point a peer reaches, between the players' own moves.
QString RandomCommand(std::mt19937& rng, bool fourPlayers) {
  const auto pick = [&](int below) { return static_cast<int>(rng() % static_cast<unsigned>(below)); };
  const auto two = [&](int value) { return QString("%1").arg(value, 2, 10, QChar('0')); };
  const QStringList twoPlayers = {
      QString(":sys6372%1#%2|").arg(pick(13)).arg(two(pick(46))),
      QString(":sys6372%1|").arg(pick(13)),
      ":sysw98OKPRC|",
      QString(":sysAKZ561%1|").arg(pick(7)),
      ":sysKGMZ89|",
      QString(":sys800%1|").arg(two(pick(60))),
      ":sys80140|",
      QString(":sysGOR2D2#%1!%2|").arg(pick(10)).arg(pick(10)),
      ":sys78012|",
  };
  const QStringList four = {
      QString(":sys09991%1|").arg(two(pick(46))),
      ":sys0999199|",
      ":sys0w98OKPRC|",
      QString(":sys0AKZ561%1%2|").arg(pick(6)).arg(pick(6)),
      ":sys0KGMZ89|",
      QString(":sys0800%1|").arg(two(pick(60))),
      QString(":sys0GOR2D2%1!%2|").arg(pick(10)).arg(pick(10)),
      ":sys078012|",
  };
  const QStringList& list = fourPlayers ? four : twoPlayers;
  return list[pick(static_cast<int>(list.size()))];
}

TEST(CorvanePlayOnTheNetwork, RandomRawValuesDuringHandsNeverCrashOrLetTablesDrift) {
  for (const int players : {2, 4}) {
    for (const CardGame game : {CardGame::Briscola, CardGame::Tressette, CardGame::Madrasso}) {
      for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        std::mt19937 rng(seed * 7 + static_cast<std::uint32_t>(players));
        Tables t(players, game, seed);
        t.beginHand();
        for (int step = 0; step < 300 && !t.anyStopped(); ++step) {
          if (rng() % 4 == 0) {
            const int from = static_cast<int>(rng() % static_cast<unsigned>(players));
            const int to = (from + 1 + static_cast<int>(rng() % static_cast<unsigned>(players - 1))) % players;
            t.net.sendAs(from, to, RandomCommand(rng, players == 4));
            t.net.flush();
          }
          if (t.all(&CardTable::ContinueShown) || t.all(&CardTable::MatchOver)) break;
          if (!t.step()) break;
        }
        const std::string where = std::to_string(players) + " tables, game " + std::to_string(int(game)) +
                                  ", seed " + std::to_string(seed);
        for (int seat = 0; seat < players; ++seat) {
          if (t[seat].table.StoppedByPeer) EXPECT_TRUE(AnyStopTextFrom(t, seat)) << where;
        }
        if (!t.anyStopped() && (t.all(&CardTable::ContinueShown) || t.all(&CardTable::MatchOver))) {
          EXPECT_TRUE(TablesAgree(t)) << where;
        }
      }
    }
  }
}

}  // namespace
