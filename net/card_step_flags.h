#pragma once
// The flags that chain the card game's network steps. A step gate runs its step once this
// side has reached it (its local flag) and the peers have reported it (the peer flags); the
// game sets the local flag and calls the gate, a received command sets the peer flag and
// calls the gate, so whichever comes second runs the step, once. The card window's port
// holds them; the window reads them and clears them all when it resets its step flags.
#include <array>

namespace net {

// One flag for each of the eight gates.
struct LocalStepFlags {
  bool Continue2P = false;     // Continue pressed: StepGateDeal2P
  bool Continue4P = false;     // StepGateDeal4P
  bool ReadyForCut2P = false;  // a client began its hand: StepGateCut2P
  bool ReadyForCut4P = false;  // StepGateCut4P
  bool CutPressed2P = false;   // the cut button pressed, or pressed for the player: StepGateApplyCut2P
  bool CutPressed4P = false;   // StepGateApplyCut4P
  bool CutApplied2P = false;   // the cut applied on this side: StepGateFirstTrick2P
  bool CutApplied4P = false;   // StepGateFirstTrick4P

  bool operator==(const LocalStepFlags&) const = default;
};

// What the peers' commands have reported. With four players a report counts once the
// three other seats have each sent it; the copy counters count them.
struct PeerStepFlags {
  bool GameAndVersion = false;  // the game and version commands are in
  bool DeckReceived = false;    // the whole deck order is in
  int DeckMessageCount = 0;     // deck positions filled by cards received one by one, 0 to 40
  std::array<bool, 40> DeckPositionFilled{};  // the deck received card by card, so far
  std::array<bool, 40> DeckCardSeen{};
  int WhoGoesFirst = -1;        // -1 until the host's value is in; 2P 0 this side, 1 the other; 4P a seat
  bool PeerReadyForCut = false;
  bool CutReceived = false;     // the cutter's choice is in
  int PeerCutMode = 0;          // 0 split, 1 no split, 2 top card turned
  int PeerCutPosition = 0;      // the split's position
  bool DealDone = false;        // the peers have dealt their copies

  int GameAndVersionCopies = 0;
  int ReadyForCutCopies = 0;
  int DealDoneCopies = 0;
  int TrickAckCopies = 0;
  int CardCopies = 0;
  int SeatListCopies = 0;

  bool operator==(const PeerStepFlags&) const = default;
};

struct CardStepFlags {
  LocalStepFlags local;
  PeerStepFlags peer;
  bool PeerTrickAck = false;      // the peers have picked the last trick up
  bool AwaitingTrickAck = false;  // this side has picked it up and waits for them
};

}  // namespace net
