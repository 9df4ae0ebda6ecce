/*
 * Runs the quarter-turn game on top of the purse game. colorSquares decides which way each small
 * square turns, and press reads that colour and the button, turns the four cells, takes the
 * payment and lets the base class check the result. The colours are kept apart from the images, so
 * they can be drawn again without a new deal.
 */
#include "games/tiles/valdrum/valdrum_rules.h"

namespace valdrum {
namespace {

// Half the squares turn left and half right; the last black one goes either way.
constexpr int kColourRounds = 40;
// Draws for a black square before taking the next black one after the last draw.
constexpr int kMostDraws = 1000;

}  // namespace

std::array<int, 4> SquareCells(int square) {
  // A row has one square fewer than it has cells, hence the two widths. On a board ten cells wide,
  // square 10 is row 1, column 1, so t is 11 and the cells are 11, 12, 22 and 21.
  const int t = square % kSquareSide + tiles::kPurseSide * (square / kSquareSide);
  return {t, t + 1, t + tiles::kPurseSide + 1, t + tiles::kPurseSide};
}

ValdrumGame::ValdrumGame(shell::RandomSource& random)
    : PurseGame({.purses = kPurses, .defaultOption = kDefaultOption, .emptyCells = false, .firstValue = 0,
                 .emptyValue = -1000},
                random) {}

Effects ValdrumGame::newGame() {
  colorSquares();
  return dealBoard();
}

void ValdrumGame::setAllBlack(bool on) {
  allBlack_ = on;
  colorSquares();
}

// Needs at least one black square on the board, or the closing loop would not end. That loop walks
// on from the last draw and wraps from the last square to the first.
int ValdrumGame::drawBlackSquare() {
  int square = random().below(kSquares);
  for (int draw = 1; draw < kMostDraws && colors_[static_cast<std::size_t>(square)] != SquareColor::Black; ++draw)
    square = random().below(kSquares);
  while (colors_[static_cast<std::size_t>(square)] != SquareColor::Black) square = (square + 1) % kSquares;
  return square;
}

void ValdrumGame::colorSquares() {
  colors_.fill(SquareColor::Black);
  if (allBlack_) return;
  // Forty rounds colour 80 of the 81 squares, so every draw still finds a black one and exactly
  // one is left for the coin toss below.
  for (int round = 0; round < kColourRounds; ++round) {
    colors_[static_cast<std::size_t>(drawBlackSquare())] = SquareColor::Blue;
    colors_[static_cast<std::size_t>(drawBlackSquare())] = SquareColor::DarkRed;
  }
  const int last = drawBlackSquare();
  colors_[static_cast<std::size_t>(last)] = random().below(2) == 0 ? SquareColor::Blue : SquareColor::DarkRed;
}

Effects ValdrumGame::press(int square, PressButton button) {
  if (!playing() || square < 0 || square >= kSquares) return {};
  const SquareColor color = colors_[static_cast<std::size_t>(square)];
  bool clockwise = false;
  // A coloured square ignores the button; only a black one asks for it.
  if (color == SquareColor::Blue || (color == SquareColor::Black && button == PressButton::Left)) {
    clockwise = false;
  } else if (color == SquareColor::DarkRed || (color == SquareColor::Black && button == PressButton::Right)) {
    clockwise = true;
  } else {
    return {};  // another button on a black square turns nothing
  }
  const std::array<int, 4> cells = SquareCells(square);
  turnRing(cells, clockwise);
  // The payment comes before the check, which therefore follows both the turn and its cost.
  spend(1);
  checkAfterMove();
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

void ValdrumGame::setPosition(const PurseBoard& board, const CellFlags& removed, int purse,
                              const SquareColors& colors) {
  PurseGame::setPosition(board, removed, purse);
  colors_ = colors;
}

}  // namespace valdrum
