/*
 * Plays one card hand from shuffle to last trick, seat by seat, over a network port. Continue
 * starts the chain: deal, cut step, cut and first trick, where a step sets its local flag and then
 * calls the port's gate, which leads back into the next step here. Tricks then alternate between
 * Play, the opponents' cards, PickUp and AfterTrick until the own hand is empty. The sides share
 * no memory, so each one's deck, hands and tricks follow from the messages alone. A port must be
 * attached before play starts.
 */
#include "support/net/scripted_card_side.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace net_test {
namespace {

constexpr int kCards = 40;

// The rank of a card is its number's last digit: 0 Ace, 1 Two, 2 Three, 3 to 6 the Four to
// the Seven, 7 Jack, 8 Knight, 9 King; the suit is its tens.
int Rank(int card) { return card % 10; }
// Card 27 is suit 2, rank 7, a Jack.
int Suit(int card) { return card / 10; }

// Strength and points by rank: Briscola, then Tressette and Madrasso (in thirds).
constexpr std::array<int, 10> kBriscolaStrength{10, 1, 9, 2, 3, 4, 5, 6, 7, 8};
// Three, Two and Ace stand above the King here, so rank order alone can't decide a trick.
constexpr std::array<int, 10> kTressetteStrength{8, 9, 10, 1, 2, 3, 4, 5, 6, 7};
// One suit adds up to 30, the whole deck to 120.
constexpr std::array<int, 10> kBriscolaPoints{11, 0, 10, 0, 0, 0, 0, 2, 3, 4};
// An Ace is worth a whole point, so three thirds; one suit adds up to 8 thirds.
constexpr std::array<int, 10> kTressettePoints{3, 1, 1, 0, 0, 0, 0, 1, 1, 1};

// Pads to a fixed width, 7 to "07", so that card numbers can be joined without separators.
QString Two(int value) { return QString::number(value).rightJustified(2, u'0'); }

}  // namespace

// The agreed version starts as this side's own and can only be lowered by what the peers announce,
// until Reset.
ScriptedCardSide::ScriptedCardSide(int players, int seat, int game, int version)
    : players_(players), seat_(seat), game_(game), version_(version), agreed_(version), hands_(players) {}

// Holds for a new side and again after Reset. The stop flag is left out because it differs between
// the two: false when new, true after Reset.
bool ScriptedCardSide::atStart() {
  const auto empty = [](const auto& hand) { return hand.empty(); };
  const net::CardStepFlags& f = port_->stepFlags();
  return noGame_ && !awaitingCut_ && !handOver_ && tricks_.isEmpty() && table_.empty() &&
         std::all_of(hands_.begin(), hands_.end(), empty) && agreed_ == version_ && f.local == net::LocalStepFlags{} &&
         f.peer == net::PeerStepFlags{} && !f.PeerTrickAck && !f.AwaitingTrickAck;
}

bool ScriptedCardSide::OnTable(int card) const { return std::find(table_.begin(), table_.end(), card) != table_.end(); }

// With four players one message goes to all; with two it goes to the single peer.
void ScriptedCardSide::send(const QString& text) {
  if (four()) {
    port_->BroadcastMessage(text);
  } else {
    port_->SendToPeer2P(text);
  }
}

// Only the host uses the two arguments. It announces the first seat before its game and version.
void ScriptedCardSide::Continue(int firstSeat, unsigned seed) {
  noGame_ = false;
  stop_ = false;
  awaitingCut_ = true;
  handOver_ = false;
  if (host()) {
    hostFirst_ = firstSeat;
    seed_ = seed;
    send(four() ? ":sys04402" + QString::number(firstSeat) + "|" : QString(":sys4402%1|").arg(firstSeat == 0 ? 0 : 1));
  }
  if (four()) {
    // Only the host names the game; the others send 9, which gameAndVersionFromPeer4P leaves
    // unused.
    send(QString(":sys0GOR2D2%1!%2|").arg(host() ? game_ : 9).arg(agreed_));
    // The flag is set before the gate is called, so that the gate finds this side ready. The later
    // steps keep the same order.
    port_->stepFlags().local.Continue4P = true;
    port_->StepGateDeal4P();
  } else {
    send(QString(":sysGOR2D2#%1!%2|").arg(game_).arg(agreed_));
    port_->stepFlags().local.Continue2P = true;
    port_->StepGateDeal2P();
  }
}

// "!3" lowers an agreed 4 to 3. Text without the leading "!" or without a number counts as version
// 0.
void ScriptedCardSide::lowerVersion(const QString& versionText) {
  const int version = versionText.startsWith(u'!') ? versionText.mid(1).toInt() : 0;
  agreed_ = std::min(agreed_, version);
}

// With two players the game stays the one given at construction; the peer's game text is not used.
void ScriptedCardSide::gameAndVersionFromPeer(const QString&, const QString& versionText) { lowerVersion(versionText); }

void ScriptedCardSide::gameAndVersionFromPeer4P(int game, const QString& versionText) {
  if (game < 9) game_ = game;
  lowerVersion(versionText);
}

// Clears the cards but not the tricks and points, which add up over hands until Reset.
void ScriptedCardSide::BeginHand() {
  for (auto& hand : hands_) hand.clear();
  table_.clear();
  if (!host()) {
    auto& local = port_->stepFlags().local;
    (four() ? local.ReadyForCut4P : local.ReadyForCut2P) = true;
    // A side that isn't the host never shuffles: its deck is filled by the deck messages.
    return four() ? port_->StepGateCut4P() : port_->StepGateCut2P();
  }
  // Starting from the sorted deck makes the order depend on the seed alone, not on how the last
  // hand's cut left the deck.
  std::iota(deck_.begin(), deck_.end(), 0);
  std::mt19937 random(seed_);
  std::shuffle(deck_.begin(), deck_.end(), random);
  SendDeck();
  StartCutStep();
}

// Whole from version 4 and always through the game server; card by card below.
void ScriptedCardSide::SendDeck() {
  if (port_->connection().ServerMode != 0 || agreed_ > 3) {
    QString text = ":sysKR67";
    for (const int card : deck_) text += Two(card);
    return send(text + "|");
  }
  // Card 31 at position 5 goes out as "0531".
  for (int position = 0; position < kCards; ++position) {
    send((four() ? ":sys0M0109" : ":sysM0109") + Two(position) + Two(deck_[position]) + "|");
  }
}

void ScriptedCardSide::SendOptions() {
  const QString prefix = four() ? ":sys036" : ":sys36";
  QStringList parts{prefix + "210", prefix + "231", prefix + "240"};
  if (!four()) parts << prefix + "271";
  // Worded exactly as the setters in the header note received options, so the host's list can be
  // compared with the others'. The last digit of each part sent is the value noted here.
  options_ = four() ? QStringList{"variant 0", "break 1", "scores 0"}
                    : QStringList{"variant 0", "break 1", "scores 0", "learn 1"};
  // Through the game server all parts share one message with one closing bar.
  if (port_->connection().ServerMode != 0) return send(parts.join("") + "|");
  for (const QString& part : parts) send(part + "|");
}

int ScriptedCardSide::firstSeat() {
  if (host()) return hostFirst_;
  const int value = port_->stepFlags().peer.WhoGoesFirst;
  // With four players the value is a seat number; with two it is relative, 0 meaning this seat and
  // anything else the other.
  return four() ? value : (value == 0 ? seat_ : 1 - seat_);
}

void ScriptedCardSide::StartCutStep() {
  // Fixed here for the whole hand: the cut, the deal and the first lead all count from it.
  hostFirst_ = firstSeat();
  if (host()) SendOptions();
  auto& local = port_->stepFlags().local;
  if (hostFirst_ != seat_) send(four() ? ":sys078012|" : ":sys78012|");
  (four() ? local.CutPressed4P : local.CutPressed2P) = true;
  four() ? port_->StepGateApplyCut4P() : port_->StepGateApplyCut2P();
}

// The side that goes first cuts, each game its own way; the others take its choice.
void ScriptedCardSide::CutDeck() {
  net::PeerStepFlags& peer = port_->stepFlags().peer;
  int kind = game_;
  int position = 17;
  if (hostFirst_ == seat_) {
    const QString prefix = four() ? ":sys0" : ":sys";
    send(prefix + (kind == 0 ? "800" + QString::number(position) : kind == 1 ? "80140" : "80239") + "|");
  } else {
    kind = peer.PeerCutMode;
    position = peer.PeerCutPosition;
    // Cleared once used, so that this cut can't be taken for the next hand's.
    peer.CutReceived = false;
  }
  // With position 17 the card at index 17 comes first and the 17 before it go to the end. Kind 1
  // leaves the order alone.
  if (kind == 0) std::rotate(deck_.begin(), deck_.begin() + position, deck_.end());
  if (kind == 2) std::rotate(deck_.begin(), deck_.begin() + 1, deck_.end());
  awaitingCut_ = false;
  // Read after the cut, since the cut decides which card is last or first. Tressette's -1 matches
  // no suit.
  trump_ = game_ == 0 ? Suit(deck_[kCards - 1]) : game_ == 2 ? Suit(deck_[0]) : -1;
  // With four players and first seat 2, the cards go to seats 2, 3, 0, 1 and round again, ten
  // each.
  for (int i = 0; i < kCards; ++i) hands_[(hostFirst_ + i) % players_].push_back(deck_[i]);
  send(four() ? ":sys0KGMZ89|" : ":sysKGMZ89|");
  auto& local = port_->stepFlags().local;
  (four() ? local.CutApplied4P : local.CutApplied2P) = true;
  four() ? port_->StepGateFirstTrick4P() : port_->StepGateFirstTrick2P();
}

void ScriptedCardSide::StartFirstTrick() {
  net::PeerStepFlags& peer = port_->stepFlags().peer;
  // The deal's marks are dropped here so that they can't count for the next hand.
  peer.DealDone = peer.PeerReadyForCut = false;
  peer.DealDoneCopies = peer.ReadyForCutCopies = 0;
  // From version 2 the four-player lead passes to the seat across from the first one.
  leader_ = four() && agreed_ >= 2 ? (hostFirst_ + 2) % 4 : hostFirst_;
  if (leader_ == seat_) Play();
}

// Needs a card in hand, as the index is taken modulo the hand's size. Seat 1 with 4 tricks taken
// and 6 cards left plays index (12 + 1) % 6 = 1.
void ScriptedCardSide::Play() {
  std::vector<int>& hand = hands_[seat_];
  const int index = static_cast<int>((tricks_.size() * 3 + seat_) % hand.size());
  const int card = hand[index];
  hand.erase(hand.begin() + index);
  table_.push_back(card);
  // With four players a full table is picked up in NextTurn, not here.
  if (four()) return send(":sys09991" + Two(card) + "|");
  // A two-player hand holds up to 20 cards, but the slot is sent as one digit: index 13 goes out
  // as 3.
  send(":sys6372" + QString::number(index % 10) + "#" + Two(card) + "|");
  if (static_cast<int>(table_.size()) == players_) PickUp();
}

// A card missing from the seat's hand still goes on the table, so a drifted copy shows in the
// trick list.
void ScriptedCardSide::Show(int seat, int card) {
  std::vector<int>& hand = hands_[seat];
  if (const auto held = std::find(hand.begin(), hand.end(), card); held != hand.end()) hand.erase(held);
  table_.push_back(card);
}

void ScriptedCardSide::OpponentMove(int, int card) {
  Show(1 - seat_, card);
  if (static_cast<int>(table_.size()) == players_) return PickUp();
  Play();
}

void ScriptedCardSide::PlayRemoteCard4P(int card) {
  // The seat isn't in the message but follows from the turn order: leader 3 with two cards down
  // gives seat 1.
  Show((leader_ + static_cast<int>(table_.size())) % 4, card);
  send(":sys0999199|");
}

void ScriptedCardSide::NextTurn() {
  // Must come first: with four cards down the turn formula would point at the leader again.
  if (table_.size() == 4) return PickUp();
  if ((leader_ + static_cast<int>(table_.size())) % 4 == seat_) Play();
}

// The led card stays best until a trump or a stronger card of its suit beats it; other suits never
// win. In Briscola with trump suit 2, cards 13, 10, 24 led by seat 3 make 24 best, so seat (3 + 2)
// % 4 = 1 wins.
int ScriptedCardSide::Winner() const {
  const auto& strength = game_ == 0 ? kBriscolaStrength : kTressetteStrength;
  std::size_t best = 0;
  for (std::size_t i = 1; i < table_.size(); ++i) {
    const int card = table_[i], top = table_[best];
    const bool trumps = Suit(card) == trump_ && Suit(top) != trump_;
    if (trumps || (Suit(card) == Suit(top) && strength[Rank(card)] > strength[Rank(top)])) best = i;
  }
  return (leader_ + static_cast<int>(best)) % players_;
}

void ScriptedCardSide::PickUp() {
  // Worked out while leader_ and the table still describe this trick; both change below.
  const int winner = Winner();
  const auto& points = game_ == 0 ? kBriscolaPoints : kTressettePoints;
  QStringList cards;
  for (const int card : table_) {
    cards << QString::number(card);
    points_[winner % 2] += points[Rank(card)];
  }
  tricks_ << QString::number(winner) + ":" + cards.join(' ');
  leader_ = winner;
  table_.clear();
  send(four() ? ":sys0w98OKPRC|" : ":sysw98OKPRC|");
  net::CardStepFlags& flags = port_->stepFlags();
  // The next trick needs both this pick-up and the peers' acknowledgement, in either order. If the
  // acknowledgement isn't in yet, AfterTrick is left to the call from the network.
  if (flags.PeerTrickAck) return AfterTrick();
  flags.AwaitingTrickAck = true;
}

void ScriptedCardSide::AfterTrick() {
  net::CardStepFlags& flags = port_->stepFlags();
  // Both marks are cleared before Play, so that the next trick waits for an acknowledgement of its
  // own.
  flags.PeerTrickAck = flags.AwaitingTrickAck = false;
  if (hands_[seat_].empty()) {
    handOver_ = true;
    if (four() && agreed_ < 3) send(":sys0w98OKD|");
    return;
  }
  if (leader_ == seat_) Play();
}

// Keeps the seat, the game and the deck. The agreed version returns to the side's own, so peers
// have to announce theirs again.
void ScriptedCardSide::Reset() {
  noGame_ = true;
  stop_ = true;
  awaitingCut_ = false;
  handOver_ = false;
  for (auto& hand : hands_) hand.clear();
  table_.clear();
  tricks_.clear();
  points_ = {};
  options_.clear();
  agreed_ = version_;
  port_->stepFlags() = {};
  port_->ForgetRepeats();
  ++newGames_;
}

// Resets without sending, so the command isn't passed back and forth.
void ScriptedCardSide::newGameFromPeer() { Reset(); }

void ScriptedCardSide::NewGame() {
  Reset();
  send(four() ? ":sys044120|" : ":sys44120|");
}

}  // namespace net_test
