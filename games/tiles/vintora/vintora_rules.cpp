/*
 * Converts cell values to type and colour, tests moves by geometry, and carries a drag through to
 * the base class's collecting step. startDrag stores the source cell; drop takes it, resets
 * source_ and then uses an armed helper, refuses the move or makes it. The base class is handed a
 * board of types in place of values, so colour matters for captures but not for groups.
 */
#include "games/tiles/vintora/vintora_rules.h"

#include <algorithm>
#include <cstdlib>


namespace vintora {
namespace {

constexpr int kWhiteValues = 5;

// Each cell's piece type, 0 for empty: pieces of one type group whatever their colour.
Board TypeBoard(const Board& board) {
  Board types{};
  for (int cell = 0; cell < kCells; ++cell) types[cell] = static_cast<std::int16_t>(TypeOf(board[cell]));
  return types;
}

}  // namespace

PieceType TypeOf(std::int16_t value) {
  // Anything outside 1..10 becomes None, so the cast below sees only 1..5: Black's queen, 7, gives
  // 7 - 5 = 2, Queen.
  if (value < 1 || value > kPieceValues) return PieceType::None;
  return static_cast<PieceType>(value > kWhiteValues ? value - kWhiteValues : value);
}

Colour ColourOf(std::int16_t value) {
  if (value < 1 || value > kPieceValues) return Colour::None;
  return value > kWhiteValues ? Colour::Black : Colour::White;
}

std::int16_t ValueOf(PieceType type, Colour colour) {
  if (type == PieceType::None || colour == Colour::None) return kEmpty;
  return static_cast<std::int16_t>(static_cast<int>(type) + (colour == Colour::Black ? kWhiteValues : 0));
}

bool MoveMatches(PieceType type, int from, int to) {
  // Equal cells must be refused before the switch: with dr and dc both 0 the king, queen, rook and
  // bishop tests would pass.
  if (from < 0 || from >= kCells || to < 0 || to >= kCells || from == to) return false;
  const int dr = std::abs(from / kSide - to / kSide), dc = std::abs(from % kSide - to % kSide);
  switch (type) {
    case PieceType::King: return dr < 2 && dc < 2;
    case PieceType::Queen: return dr == 0 || dc == 0 || dr == dc;
    case PieceType::Rook: return dr == 0 || dc == 0;
    case PieceType::Bishop: return dr == dc;
    // In whole numbers only 1 + 4 makes 5, so this means two cells one way and one the other.
    case PieceType::Knight: return dr * dr + dc * dc == 5;
    case PieceType::None: break;
  }
  return false;
}

std::vector<std::vector<int>> FindTypeGroups(const Board& board, int k) {
  return tiles::FindValueGroups(TypeBoard(board), k);
}

tiles::HelperBoard VintoraGame::groupingValues() const { return TypeBoard(board_); }

VintoraGame::VintoraGame(shell::RandomSource& random)
    : HelperBoardGame({kCollectOptions, kDefaultOption, NewPiecesOfSkill(0)}, random) {}

Effects VintoraGame::newGame() {
  source_ = kNoSource;
  return HelperBoardGame::newGame();
}

void VintoraGame::startDrag(int cell) {
  if (continueShown() || busy() || source_ != kNoSource) return;
  if (cell < 0 || cell >= kCells || board_[cell] == kEmpty) return;
  source_ = cell;
}

Effects VintoraGame::drop(int cell) {
  if (continueShown() || busy() || source_ == kNoSource || cell < 0 || cell >= kCells) {
    // A refused drop still ends the drag; otherwise startDrag would turn down the next one.
    source_ = kNoSource;
    return {};
  }
  const int from = source_;
  source_ = kNoSource;
  // An armed helper gets the drop cell and the dragged piece stays put; the source cell is let
  // through here too, before MoveMatches can refuse it.
  if (armedHelper() != Helper::None) return useArmedHelper(cell);
  const std::int16_t piece = board_[from];
  const std::int16_t target = board_[cell];
  const bool fits = MoveMatches(TypeOf(piece), from, cell) &&
                    (target == kEmpty || ColourOf(target) != ColourOf(piece));
  if (!fits) return {shell::WaitingSoundEffect(shell::SND_O_NO)};
  const bool capture = target != kEmpty;
  board_[cell] = piece;
  board_[from] = kEmpty;
  collectAfterMove(capture ? AfterPass::Rest : AfterPass::NewValues);
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

void VintoraGame::setPosition(const Board& board, int cash) {
  source_ = kNoSource;
  HelperBoardGame::setPosition(board, cash);
}

}  // namespace vintora
