// Four card windows on 127.0.0.1 with one client playing false: what it sends for another
// seat, what only the host may say, fields out of range, a second introduction and a chat
// line under another's name change nothing on the host's table and reach nobody as sent,
// and the honest game plays on to the hand's end. A client gone without a word is named to
// the others, and the host's table goes back to its start for a new game.
#include "corvane_window_loopback.h"

#include "games/cards/cards_windows.h"
#include "games/cards/corvane/corvane_cards.h"
#include "support/window_test.h"

namespace {

using namespace corvane_loopback;

class CorvaneTrustTest : public shell_test::GameWindowTest {
 protected:
  CorvaneTrustTest() { cards::RegisterCardsWindows(); }
};

QString Two(int card) { return QString::fromStdString(corvane::TwoDigits(card)); }

// The first card a seat still holds on that table.
int HeldCard(const CardTable& table, int seat) {
  for (const corvane::Card card : table.SeatHands[std::size_t(seat)]) {
    if (corvane::IsCard(card)) return card;
  }
  return -1;
}

// What the forging client's part does to a table, compared whole.
struct TableView {
  explicit TableView(const CardTable& t)
      : tableCards(t.TableCards), tableCount(t.TableCount), seatHands(t.SeatHands), leader(t.Leader), stopped(t.StopRequested) {}
  std::array<corvane::Card, 4> tableCards;
  int tableCount;
  std::array<std::array<corvane::Card, 10>, 4> seatHands;
  int leader;
  bool stopped;
  friend bool operator==(const TableView&, const TableView&) = default;
};

TEST_F(CorvaneTrustTest, AClientsForgedSeatCommandsHostCommandsAndNamesChangeNothingAndReachNobody) {
  Match m(4);
  ASSERT_TRUE(m.connectDirect(CardGame::Briscola));
  ASSERT_TRUE(m.playIntoHand());
  // The host's turn, once the others' reports of the last card are in: seat 2 plays false.
  Match::waitFor([] { return false; }, 300);
  const CardTable& host = m[0].table();
  ASSERT_EQ((host.Leader + host.TableCount) % 4, 0);
  const int forger = host.FirstPlayer == 2 ? 3 : 2;
  const int other = forger == 2 ? 3 : 2;
  const QString hostName = m[0].port().playerName();
  const TableView before(host);
  const qsizetype heard1 = m[1].port().received.size();
  const qsizetype heardOther = m[other].port().received.size();
  const qsizetype linesBefore = m[1].port().chatWindow().lines.size();

  const QStringList forged = {
      ":sys09991" + Two(HeldCard(host, 0)),      // the host's card, from another seat
      ":sys09991" + Two(HeldCard(host, 1)),      // a seat not on turn
      ":sys0AKZ5612" + QString::number(1),       // a trump for seat 1
      ":sys080140", ":sys0800" + QString::number(12),  // a cut by a seat that does not cut
      ":sys044120",                              // the host's new game
      ":sys07898" + QString::number(2),          // the host's count
      ":sys04402" + QString::number(forger),     // the host's leader
      ":sys0999155", ":sys09991", ":sys0AKZ56149", ":sys0800" + QString::number(77),  // out of range
      ":sys08790Mallory",                        // a second introduction
  };
  for (const QString& text : forged) m[forger].port().SendToSocket4P(1, text + "|");
  m[forger].port().SendToSocket4P(1, hostName + ":I resign|");
  m[forger].port().SendToSocket4P(1, "x:done|");
  ASSERT_TRUE(Match::waitFor([&] { return m[1].port().chatWindow().lines.size() >= linesBefore + 2; }));
  Match::waitFor([] { return false; }, 200);

  EXPECT_EQ(TableView(host), before) << m[0].describe();
  EXPECT_EQ(m[1].port().received.mid(heard1), QStringList{});
  EXPECT_EQ(m[other].port().received.mid(heardOther), QStringList{});
  const QStringList shown = m[1].port().chatWindow().lines.mid(linesBefore);
  for (const QString& line : shown) {
    EXPECT_FALSE(line.startsWith(hostName + ":")) << line.toStdString();
    EXPECT_FALSE(line.contains("Mallory")) << line.toStdString();
  }
  EXPECT_TRUE(shown.last().endsWith(":done"));
  EXPECT_TRUE(shown.first().endsWith(":I resign"));
  EXPECT_TRUE(m.playHand());
  EXPECT_TRUE(TablesAgree(m));
}

TEST_F(CorvaneTrustTest, AClientGoneWithoutAWordIsNamedAndTheHostsTableComesBackForANewGame) {
  Match m(4);
  ASSERT_TRUE(m.connectDirect(CardGame::Tressette));
  ASSERT_TRUE(m.playIntoHand());
  // As a killed program's: the socket goes with no quit line before it.
  m[3].port().Winsock1()[1].CloseSck();
  ASSERT_TRUE(Match::waitFor([&] { return m[0].port().CountConnectedPlayers() == 3; }, 3000));
  for (const int seat : {0, 1, 2}) {
    SCOPED_TRACE(seat);
    EXPECT_TRUE(Match::waitFor([&] {
      const QStringList& lines = m[seat].port().chatWindow().lines;
      return std::any_of(lines.begin(), lines.end(), [](const QString& line) { return line.endsWith(":quit"); });
    }, 3000));
    EXPECT_TRUE(Match::waitFor([&] { return m[seat].shown("picIsland"); }, 3000)) << m[seat].describe();
  }
}

}  // namespace
