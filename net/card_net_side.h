#pragma once
// What the card window (Corvane Pro) offers the network play: the flags that the senders and
// the gates read, the steps that the step gates run, and one entry point for each command a
// peer sends. The window implements it; its port (card_net_port.h) calls it.
//
// The network's port reads every field against its range and drops a command that does not
// fit whole (card_command_table.h), so its values arrive in range. The tests' fake network
// hands values on as a peer wrote them (a missing or non-numeric field as kUnreadable,
// peer_texts.h), so each entry point still checks its own values before it changes anything.
// Every text from a peer (a name, a seat entry, a chat line) is shown as plain text
// (Qt::PlainText), never as rich text, in the chat, the lobby and every label of the window;
// a peer's name has already been cleaned (CleanPeerName), so it can neither end a message
// nor begin a command.
//
// The card game's own names and the network's for the values both use:
//   the game-running flag          NoGameRunning (inverted)
//   the reset flag                 StopRequested
//   the before-cut flag            AwaitingCut
//   connection mode                CardConnection::ServerMode
//   the connection-made mark       CardConnection::HasConnected
//   the eight local gate flags     CardStepFlags::local (LocalStepFlags)
//   the peer flags and copies      CardStepFlags::peer (PeerStepFlags), DeckReceived in it
//   the four seat entries          CardConnection::SeatNames
//   the duplicate-filter memories  CardNetPort::ForgetRepeats, called by ResetForNewGame
#include <QString>

#include <array>

namespace net {

class CardNetSide {
 public:
  virtual ~CardNetSide() = default;

  // Read by the senders, the gates and the dispatchers.
  virtual bool NoGameRunning() const = 0;  // from a reset until Continue starts a hand
  virtual bool StopRequested() const = 0;  // a reset or leave is under way
  virtual bool AwaitingCut() const = 0;    // from Start until the deck has been cut
  virtual int PlayerMode() const = 0;      // the chosen mode: 0 one player, 1 two, 2 four
  // The agreed protocol version, 0 to 4: below 4 the deck travels card by card.
  virtual int AgreedVersion() const { return 4; }
  // True when the card lies on the table of the trick being played.
  virtual bool OnTable(int /*card*/) const { return false; }
  // The shuffle animation that Continue starts runs until the cut is applied.
  virtual bool ShuffleAnimating() const { return false; }
  // Four players: the seat whose card the trick waits for, and the seat that cuts the deck
  // now; -1 when none does. The host takes such a command only from that seat.
  virtual int SeatToThrow4P() const { return -1; }
  virtual int CuttingSeat4P() const { return -1; }
  // Four players: the seat to throw holds the card, but the duty to follow suit or to trump
  // forbids it now. The host refuses such a card before it reaches the others.
  virtual bool BreaksDuty4P(int /*card*/) const { return false; }
  // Read by the chat: "Computer plays instead of you" (op26) marks the own lines "(C)";
  // "French card suits" (frc) names the suits of a shown line; "Show IP addresses in the
  // chat" (ipad) puts a direct peer's address before its lines.
  virtual bool ComputerInsteadOfYou() const { return false; }
  virtual bool FrenchSuits() const { return false; }
  virtual bool ShowAddressesInChat() const { return false; }

  // The steps of a hand that the step gates run.
  virtual void BeginHand2P() = 0;
  virtual void BeginHand4P() = 0;
  virtual void StartCutStep2P() = 0;
  virtual void StartCutStep4P() = 0;
  virtual void CutDeck2P() = 0;
  virtual void CutDeck4P() = 0;
  virtual void StartFirstTrick2P() = 0;
  virtual void StartFirstTrick4P() = 0;

  // The host started a new game (":sys44120", ":sys044120"): the reset flag set and the
  // table hidden, then ResetForNewGame.
  virtual void newGameFromPeer() = 0;
  // ":sysGOR2D2": the peer's game text ("#" and its game digit) and version text ("!" and
  // its version digit) for BeginHand2P; the mismatch warning's mark cleared.
  virtual void gameAndVersionFromPeer(const QString& gameText, const QString& versionText) = 0;
  // ":sys0GOR2D2", from each other seat: a game below 9 is the host's game (HostGame4P); the
  // protocol version falls to a lower version, and to 0 when the text lacks its "!".
  virtual void gameAndVersionFromPeer4P(int game, const QString& versionText) = 0;
  // ":sysKR67": the card at each deck position 0 to 39.
  virtual void deckOrderFromPeer(const std::array<int, 40>& deck) = 0;
  // ":sys4402", ":sys04402" while who goes first was unknown: the hand's first player (two
  // players 0 this side, 1 the other; four players the seat).
  virtual void leaderFromPeer(int /*first*/) {}
  // ":sysM0109", ":sys0M0109": one deck position and its card.
  virtual void deckCardFromPeer(int position, int card) = 0;
  // A deck whose cards are each in range but that holds a card twice, whole or card by card
  // (a card for a position already filled, or a card already placed): the port has dropped
  // it, so it is never taken, and the game stops as for any value that cannot be right.
  virtual void deckNotWholeFromPeer() {}
  // ":sysAKZ561" (the opponent, seat 1), ":sys0AKZ561": the Madrasso trump chosen by a seat;
  // the trump picture hidden, TrumpSuit and lblTrump set, MadrassoPairs for that seat.
  virtual void trumpFromPeer(int suit, int seat) = 0;
  // ":sys6372": the opponent's hand slot and its card (255 when the command named no card).
  virtual void OpponentMove(int slot, int card) = 0;
  // ":sys09991" from the seat that threw a card; the seats that only showed it send "99",
  // which comes here as nothing but a copy counted.
  virtual void PlayRemoteCard4P(int card) = 0;
  // Four players: the three other seats' copies of a card's command are in. With four cards
  // on the table the trick is then complete and waits for its pick-up.
  virtual void NextTurn() = 0;
  // The peers' acknowledgement of the trick arrived while this side waited for it.
  virtual void AfterTrick2P() = 0;
  virtual void AfterTrick4P() = 0;
  // The host's options: the variant (0 or 1), On victory break, View scores (then
  // ShowScores) and, with two players, Learn mode (then ShowLearnModeLabel); flags 0 or 1.
  virtual void SetVariantFromPeer(int variant) = 0;
  virtual void setOnVictoryBreakFromPeer(int flag) = 0;
  virtual void setViewScoresFromPeer(int flag) = 0;
  virtual void setLearnModeFromPeer(int flag) = 0;

  // The four-player host's seating (":sys08039", ":sys08038"): its game (0 to 2; the game
  // list shows it, and the top-card cut is offered unless it is Tressette), this program's
  // seat (0 to 3), and once every seat is listed, the wait label hidden and Continue shown.
  virtual void hostGameFromPeer(int /*game*/) {}
  virtual void ownSeatFromPeer(int /*seat*/) {}
  virtual void seatsListedFromPeer() {}
  // The four-player host: the game chosen in the game list (0 Briscola, 1 Tressette, 2
  // Madrasso), and its approval of the seating: the table hidden and reset, the wait label
  // hidden and Continue shown.
  virtual int ChosenGame() const { return 0; }
  virtual void seatingApproved() {}

  // The four-player host: a seated player has left while a game runs. The host starts a new
  // game, as its own New game does, so that no table waits for that seat.
  virtual void seatGone4P() {}
  // A four-player client's host has gone: the seat pictures, turn marks and the host and
  // player-name labels (Label14, igimena, domacin) cleared.
  virtual void ClearSeatLabels() = 0;

  // Direct play. Start clears the reset flag.
  virtual void ClearStopRequest() {}
  // The connection panel's OK: whether this computer hosts, and the name typed there, which
  // the window's own host mark and name follow.
  virtual void DirectSetupChosen(bool /*host*/, const QString& /*name*/) {}
  // After a failure or close during a reset: "View scores", "Options" and "Graphics modes"
  // enabled again.
  virtual void ReenableOptionMenus() {}
  virtual void ReadVariantMenus() {}
  // A second after the two-player connection is made: the island hidden, the forms placed,
  // the start screen (kreni); the host then sends its options.
  virtual void PeerConnected2P(bool /*host*/) {}
  // A four-player connection is made (on a client to its host, on the host for each
  // client): Continue hidden, the chat window placed and shown; on the host the seating
  // list shown, the table hidden and reset, the approval button refreshed, the options sent.
  virtual void StarConnected(bool /*host*/) {}

  // The two-player peer of direct play has gone (its socket closed, or its quit line): the
  // hand stops and the start screen comes back, as after a new game.
  virtual void peerGone2P() {}
  // "Disconnect from Game Server" has left the game server: NoGameRunning and StopRequested
  // set, HideTable, ResetForNewGame, and the chosen game's variant menus read again.
  virtual void leftGameServer() = 0;
  // The chat window has loaded: its texts in the language (0 Croatian, 1 English).
  virtual void jezicic(int language) = 0;
  // The card window has finished loading.
  virtual bool Loaded() const { return false; }
};

}  // namespace net
