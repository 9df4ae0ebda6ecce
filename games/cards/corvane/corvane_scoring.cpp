// The end of a trick and of a hand: the next trick, or the hand counted into the match score
// with who leads the next hand, and "Continue" or the match's end. The hand-point labels, and
// the mid-hand end of a Tressette or Madrasso match at its target.
#include "games/cards/corvane/corvane_table.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr int kBriscolaHandsToWin = 4;

}  // namespace

std::string CardTable::PointsLabel(int points) const {
  if (Game != CardGame::Tressette) return std::to_string(points);
  return std::to_string(points / 3) + "  " + std::to_string(points % 3) + "/3";
}

void CardTable::UpdateScores() {
  if (!MatchOver) {
    for (int side = 0; side < 2; ++side) PointsText[side] = PointsLabel(HandPoints[side]);
  }
  bool reached = false;
  for (int side = 0; side < 2; ++side) {
    if (Game == CardGame::Tressette) reached |= HandPoints[side] + 3 * MatchScore[side] >= TressetteTarget;
    if (Game == CardGame::Madrasso) reached |= HandPoints[side] + MatchScore[side] > kMadrassoMatchAbove;
  }
  if (reached && !NoGameRunning) EndMatchNow();
  host_.UpdateScores();
}

void CardTable::EndMatchNow() {
  BallShown = false;
  PlayerMayPlay = false;
  if (!MatchOver) {
    const int divisor = Game == CardGame::Tressette ? 3 : 1;
    for (int side = 0; side < 2; ++side) {
      MatchScore[side] = static_cast<std::int16_t>(MatchScore[side] + HandPoints[side] / divisor);
    }
  }
  HandScoreShown = !StopRequested;
  TricksDone = 20;
  StockLeft = 0;
  // The announcement label may be up (a Madrasso pair): the end shows after it all the same.
  GameOverShown = !StopRequested;
  MatchOver = true;
  host_.RefreshLabels();
}

void CardTable::ShowScores() {
  if (DeckPictureShown) return;
  HandScoreShown = ViewScores || ComputerInsteadOfYou;
  host_.RefreshLabels();
}

void CardTable::NextTrickOrWait2P() {
  if (Leader == 1) {
    OpponentTurn2P();
  } else {
    NextTurn();
  }
}

void CardTable::FinishHand(bool matchOver) {
  HandScoreShown = !StopRequested;
  WaitLabelShown = false;
  if (matchOver) {
    GameOverShown = !StopRequested;
    MatchOver = true;
  } else {
    LastCardMarkShown = false;
    ContinueShown = !StopRequested;
  }
  host_.RefreshLabels();
}

bool CardTable::CountBriscolaHand(int seats) {
  for (int side = 0; side < 2; ++side) {
    if (HandPoints[side] > 60) ++MatchScore[side];
  }
  // At 60-60 the side that led the drawn hand leads again.
  if (HandPoints[0] != HandPoints[1]) FirstPlayer = static_cast<std::int16_t>((FirstPlayer + 1) % seats);
  return std::max(MatchScore[0], MatchScore[1]) >= kBriscolaHandsToWin;
}

bool CardTable::CountTenCardHand(int lastTrickSide, int seats) {
  const bool tressette = Game == CardGame::Tressette;
  HandPoints[lastTrickSide] = static_cast<std::int16_t>(HandPoints[lastTrickSide] + (tressette ? 3 : 10));
  PointsText[lastTrickSide] = PointsLabel(HandPoints[lastTrickSide]);
  // Tressette's thirds short of a whole point are lost.
  for (int side = 0; side < 2; ++side) {
    MatchScore[side] = static_cast<std::int16_t>(MatchScore[side] + HandPoints[side] / (tressette ? 3 : 1));
  }
  FirstPlayer = static_cast<std::int16_t>((FirstPlayer + 1) % seats);
  if (!tressette) host_.HideTrumpLabel();
  if (TrumpPanelShown) host_.HideTrumpPanel();
  TrumpPanelShown = false;
  const int best = std::max(MatchScore[0], MatchScore[1]);
  return tressette ? best * 3 >= TressetteTarget : best > kMadrassoMatchAbove;
}

void CardTable::EndOfTrickBriscola() {
  if (TricksDone < 40 / CardsPerTrick) {
    NextTrickOrWait2P();
    return;
  }
  BallShown = false;
  PlayerMayPlay = false;
  FinishHand(CountBriscolaHand(2));
}

void CardTable::EndOfTrickTenCards() {
  if (TricksDone < 20) {
    NextTrickOrWait2P();
    return;
  }
  if (MatchOver) return;
  BallShown = false;
  PlayerMayPlay = false;
  FinishHand(CountTenCardHand(Leader, 2));
}

void CardTable::EndOfHand4P() {
  if (TricksDone <= 9) {
    OwnCardAllowed = true;
    if (Leader == OwnSeat) {
      ToMove = OwnSeat;
      NextTurn();
    }
    return;
  }
  const bool briscola = Game == CardGame::Briscola;
  if (!briscola && MatchOver) return;
  BallShown = false;
  PlayerMayPlay = false;
  const bool over = briscola ? CountBriscolaHand(4) : CountTenCardHand(TrickWinnerSide, 4);
  if (!NoGameRunning && ProtocolVersion < 3) host_.BroadcastMessage(":sys0w98OKD|");
  if (!briscola) PeerStepFlags().DealDone = false;
  // No seat plays until the next hand's first trick.
  host_.ClearSeatLabels();
  FinishHand(over);
}

void CardTable::ResetStepFlags() {
  *stepFlags_ = net::CardStepFlags{};
  TricksDone = 40;
  PlayerMayPlay = TrickWaiting = OwnCardAllowed = ThrowInProgress = false;
  BallShown = NextButtonShown = WaitLabelShown = false;
}

}  // namespace corvane
