#pragma once
// Two or four card tables on the fake card network, each through its program host and a
// stand-in window whose entry points call the table as the card window does. A test plays
// them as players would: each presses Continue (the game and version exchange), cuts on its
// panel when it is the cutter, chooses a trump when asked, plays its first legal card and
// presses the pick-up. Nothing here checks a range: a test may also put raw texts on the
// wire or call an entry point with any value.
#include "games/cards/corvane/corvane_table.h"
#include "games/cards/corvane/corvane_table_window_host.h"
#include "support/fake_card_network.h"
#include "support/recording_net_sides.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace corvane_net {

using corvane::CardGame;
using corvane::CardTable;
using corvane::PlayerMode;
using net_test::FakeCardNetwork;
using net_test::RecordingCardSide;

// The values of the side's last call, "OpponentMove(2,6)" giving 2 and 6.
inline std::vector<int> CallValues(const RecordingCardSide& side) {
  const QString call = side.calls.last();
  const QString inside = call.mid(call.indexOf('(') + 1).chopped(1);
  std::vector<int> values;
  for (const QString& value : inside.split(QRegularExpression("[ ,]"), Qt::SkipEmptyParts)) values.push_back(value.toInt());
  return values;
}

inline std::vector<QString> CallTexts(const RecordingCardSide& side) {
  const QString call = side.calls.last();
  const QString inside = call.mid(call.indexOf('(') + 1).chopped(1);
  std::vector<QString> texts;
  for (const QString& text : inside.split(',')) texts.push_back(text);
  return texts;
}

// The program host with the cut panel and the log kept where a test can see them, and a
// shuffle timer that reads the same each time, so that a seed repeats its deals.
struct WatchedHost : corvane::ProgramTableHost {
  double ShuffleTimerMicroseconds() override { return 0.0; }
  bool cutPanel = false;
  std::vector<std::string> log;
  void ShowCutPanel() override { cutPanel = true; }
  void HideCutPanel() override { cutPanel = false; }
  void LogLine(const std::string& text) override { log.push_back(text); }
};

struct Seat {
  Seat(FakeCardNetwork& net, std::uint32_t seed, CardGame game, int seat) : random(seed) {
    side.port = net.join(side);
    host.setPort(side.port.get());
    side.playerMode = net.players() == 4 ? 2 : 1;
    table.UseStepFlags(side.port->stepFlags());
    table.Mode = net.players() == 4 ? PlayerMode::FourPlayers : PlayerMode::TwoPlayers;
    table.OwnSeat = static_cast<std::int16_t>(net.players() == 4 ? seat : 0);
    table.ThisComputerIsServer = seat == 0;
    // The host goes first; each table moves the first player on itself after a hand.
    table.FirstPlayer = static_cast<std::int16_t>(net.players() == 4 ? 0 : seat);
    table.Game = game;
    table.HostGame4P = static_cast<std::int16_t>(game);
    table.StopRequested = false;
    table.NoGameRunning = false;
    auto& r = side.reactions;
    r["gameAndVersionFromPeer"] = [this] {
      const auto texts = CallTexts(side);
      table.PeerGameText = texts.at(0).toStdString();
      table.PeerVersionText = texts.at(1).toStdString();
    };
    r["gameAndVersionFromPeer4P"] = [this] {
      const auto texts = CallTexts(side);
      table.GameAndVersionFromPeer4P(texts.at(0).toInt(), texts.at(1).toStdString());
    };
    r["BeginHand2P"] = [this] { table.BeginHand2P(); };
    r["BeginHand4P"] = [this] { table.BeginHand4P(); };
    r["deckOrderFromPeer"] = [this] {
      std::array<int, 40> deck{};
      const auto values = CallValues(side);
      std::copy_n(values.begin(), std::min<std::size_t>(values.size(), 40), deck.begin());
      table.TakeDeckOrder(deck);
    };
    r["StartCutStep2P"] = [this] { table.StartCutStep2P(); };
    r["StartCutStep4P"] = [this] { table.StartCutStep4P(); };
    r["CutDeck2P"] = [this] { table.CutDeck2P(); };
    r["CutDeck4P"] = [this] { table.CutDeck4P(); };
    r["StartFirstTrick2P"] = [this] { table.StartFirstTrick2P(); };
    r["StartFirstTrick4P"] = [this] { table.StartFirstTrick4P(); };
    r["trumpFromPeer"] = [this] {
      const auto values = CallValues(side);
      table.TrumpFromPeer(values.at(0), values.at(1));
    };
    r["OpponentMove"] = [this] {
      const auto values = CallValues(side);
      table.OpponentMove(values.at(0), values.at(1));
    };
    r["PlayRemoteCard4P"] = [this] { table.PlayRemoteCard4P(CallValues(side).at(0)); };
    r["NextTurn"] = [this] { table.NextTurn(); };
    r["AfterTrick2P"] = [this] { table.AfterTrick2P(); };
    r["AfterTrick4P"] = [this] { table.AfterTrick4P(); };
  }

  bool fourPlayers() const { return table.Mode == PlayerMode::FourPlayers; }

  // Continue: this side's game and protocol version go out, and the deal waits for the peers'.
  void pressContinue() {
    auto& flags = side.port->stepFlags();
    // The host's first-player command belongs to the window; here it is taken as arrived.
    flags.peer.WhoGoesFirst = 0;
    if (fourPlayers()) {
      const int game = table.ThisComputerIsServer ? static_cast<int>(table.Game) : 9;
      side.port->BroadcastMessage(QString(":sys0GOR2D2%1!4|").arg(game));
      flags.local.Continue4P = true;
      side.port->StepGateDeal4P();
    } else {
      side.port->SendToPeer2P(QString(":sysGOR2D2#%1!4|").arg(static_cast<int>(table.Game)));
      flags.local.Continue2P = true;
      side.port->StepGateDeal2P();
    }
  }

  // The player's next move: the cut, a trump, the pick-up or the first card it may play.
  bool act() {
    if (table.StoppedByPeer) return false;
    if (host.cutPanel) {
      table.cmdSplit_Click();
      return true;
    }
    if (table.TrumpPanelShown) {
      for (int suit = 0; suit < 4; ++suit) {
        if (table.TrumpButtonsEnabled[suit]) {
          table.cmdTrump_Click(suit);
          return true;
        }
      }
    }
    if (table.TrickWaiting) {
      table.cmdNext_Click();
      return true;
    }
    if (!table.PlayerMayPlay) return false;
    const int slotCount = table.Game == CardGame::Briscola ? 3 : 10;
    for (int slot = 0; slot < slotCount; ++slot) {
      if (corvane::IsCard(table.Hands[slot]) && (table.Game == CardGame::Briscola || table.CardAllowedAt(0, slot))) {
        table.Drzim_Click(slot);
        return true;
      }
    }
    return false;
  }

  RecordingCardSide side;
  WatchedHost host;
  shell::RandomSource random;
  CardTable table{host, random};
};

// The tables of one match, seat 0 the host that deals.
struct Tables {
  Tables(int players, CardGame game, std::uint32_t seed = 21) : net(players) {
    for (int seat = 0; seat < players; ++seat) {
      seats.push_back(std::make_unique<Seat>(net, seed + static_cast<std::uint32_t>(seat), game, seat));
    }
  }
  Seat& operator[](int seat) { return *seats[static_cast<std::size_t>(seat)]; }
  int players() const { return static_cast<int>(seats.size()); }
  bool anyStopped() const {
    return std::any_of(seats.begin(), seats.end(), [](const auto& s) { return s->table.StoppedByPeer; });
  }
  bool all(bool CardTable::*field) const {
    return std::all_of(seats.begin(), seats.end(), [&](const auto& s) { return s->table.*field; });
  }
  // Every side presses Continue, the clients first.
  void beginHand() {
    for (int seat = players() - 1; seat >= 0; --seat) (*this)[seat].pressContinue();
    net.flush();
  }
  // Each side acts once, then the wire is emptied; false when no side could act.
  bool step() {
    bool moved = false;
    for (auto& seat : seats) {
      moved |= seat->act();
      net.flush();
    }
    return moved;
  }
  // Plays until every table shows the hand's end, the match's end or a stop.
  bool playHand(int limit = 2000) {
    for (int step = 0; step < limit; ++step) {
      if (anyStopped() || all(&CardTable::ContinueShown) || all(&CardTable::MatchOver)) return true;
      if (!this->step()) return false;
    }
    return false;
  }

  FakeCardNetwork net;
  std::vector<std::unique_ptr<Seat>> seats;
};

}  // namespace corvane_net
