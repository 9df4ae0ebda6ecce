// The shuffle on the dealing side and the deck order that the other programs receive.
#include "games/cards/corvane/corvane_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvane {

// Draws positions until it hits an empty one, and returns -1 if the game is stopped meanwhile. The
// caller must make sure an entry is free, since a full array would keep it drawing until a stop.
template <std::size_t N>
int CardTable::DrawFreeEntry(const std::array<Card, N>& entries) {
  int position = random_.below(N);
  while (entries[position] != kNoCard) {
    // A taken entry: yield, then throw away 0 to 3 draws by the time the shuffle has taken.
    host_.DoEventsIfInput();
    if (StopRequested) return -1;
    // The mask keeps the two lowest bits: 1235 microseconds give 3 extra draws, 1236 give none.
    const long spins = std::lround(host_.ShuffleTimerMicroseconds()) & 3;
    for (long spin = 0; spin < spins && !StopRequested; ++spin) random_.rnd();
    position = random_.below(N);
    if (StopRequested) return -1;
  }
  return position;
}

void CardTable::ShuffleAndSendDeck() {
  const bool sideOfServer = Mode == PlayerMode::Single || ThisComputerIsServer;
  const int serverMode = host_.ServerMode();
  // Single form sends the whole order in one message, old form one command for each card. Their
  // conditions exclude each other, so a deck never goes out in both.
  const bool singleForm = serverMode != 0 || ProtocolVersion > 3;
  const bool oldForm = Mode != PlayerMode::Single && ThisComputerIsServer && serverMode == 0 && ProtocolVersion <= 3;
  PairDeclared.fill(false);
  // A side that is not the server keeps its DeckOrder and gets the new one through TakeDeckOrder
  // or TakeDeckCard; the declared pairs were cleared for it all the same.
  if (!sideOfServer) return;

  std::array<Card, kDeckSize> work;
  work.fill(kNoCard);
  DeckOrder.fill(kNoCard);
  host_.StartShuffleTimer();
  // Round 1 places cards 1, 6, 11 and so on, so the five rounds place each card exactly once.
  for (int round = 0; round < 5; ++round) {
    for (int card = round; card < kDeckSize; card += 5) {
      const int entry = DrawFreeEntry(work);
      if (entry < 0) return;
      work[entry] = static_cast<Card>(card);
    }
  }
  for (int swap = 0; swap < 1000; ++swap) {
    const int a = random_.below(kDeckSize);
    const int b = random_.below(kDeckSize);
    std::swap(work[a], work[b]);
    host_.DoEventsIfInput();
    if (StopRequested) return;
  }
  std::vector<std::string> oldCommands;
  const std::string oldPrefix = FourPlayers() ? ":sys0M0109" : ":sysM0109";
  for (int round = 0; round < 10; ++round) {
    // Deals the mixed cards out again in steps of ten: round 3 takes entries 3, 13, 23 and 33 and
    // puts each at a random free position.
    for (int entry = round; entry < kDeckSize; entry += 10) {
      const int position = DrawFreeEntry(DeckOrder);
      if (position < 0) return;
      DeckOrder[position] = work[entry];
      // Commands are gathered here and sent after the loops, so a shuffle that is stopped halfway
      // sends no part of a deck.
      if (oldForm) oldCommands.push_back(oldPrefix + TwoDigits(position) + TwoDigits(work[entry]) + "|");
    }
  }

  for (const std::string& command : oldCommands) {
    if (NoGameRunning || StopRequested) break;
    if (host_.PeerSocketConnected()) host_.SendToPeer2P(command);
    if (FourPlayers()) host_.BroadcastMessage(command);
  }
  if (!singleForm || !ThisComputerIsServer || StopRequested) return;
  const std::string message = DeckOrderMessage(DeckOrder);
  // Server mode 1 queues the message for two players and mode 2 for four; mode 0 sends it directly
  // if the protocol is above 3. Any other pairing sends nothing.
  if (Mode == PlayerMode::TwoPlayers && (serverMode == 1 || (serverMode == 0 && ProtocolVersion > 3))) {
    if (serverMode == 1) host_.QueueServerMessage(message);
    else host_.SendToPeer2P(message);
  } else if (Mode == PlayerMode::FourPlayers && (serverMode == 2 || (serverMode == 0 && ProtocolVersion > 3))) {
    if (serverMode == 2) host_.QueueServerMessage(message);
    else host_.BroadcastMessage(message);
  }
}

// Carries no positions: the cards follow each other from index 0, the bottom card, so the receiver
// must keep their order.
std::string CardTable::DeckOrderMessage(const std::array<Card, kDeckSize>& deck) {
  std::string message = ":sysKR67";
  for (const Card card : deck) message += TwoDigits(card);
  return message + "|";
}

void CardTable::TakeDeckOrder(const std::array<int, kDeckSize>& deck) {
  // Checked before anything is copied, so a refused deck leaves DeckOrder untouched. An accepted
  // one also drops cards gathered singly by TakeDeckCard.
  if (!IsWholeDeck(deck)) {
    StopGameFromPeer();
    return;
  }
  for (int position = 0; position < kDeckSize; ++position) DeckOrder[position] = static_cast<Card>(deck[position]);
  ForgetReceivedDeck();
}

void CardTable::TakeDeckCard(int position, int card) {
  // The cards gather apart from DeckOrder, so that a deck that breaks off leaves it as it was.
  const bool placed = IsCard(card) && std::find(receivedDeck_.begin(), receivedDeck_.end(), card) != receivedDeck_.end();
  // Refuses a filled position or a card seen before as well as values out of range. Once kDeckSize
  // cards have passed, the deck is therefore whole and can be taken over without another check.
  if (position < 0 || position >= kDeckSize || !IsCard(card) || receivedDeck_[position] != kNoCard || placed) {
    StopGameFromPeer();
    return;
  }
  receivedDeck_[position] = static_cast<Card>(card);
  if (++receivedCards_ < kDeckSize) return;
  DeckOrder = receivedDeck_;
  ForgetReceivedDeck();
}

void CardTable::ForgetReceivedDeck() {
  receivedDeck_.fill(kNoCard);
  receivedCards_ = 0;
}

}  // namespace corvane
