/*
 * Keeps the Emberlin board and plays clicks on it. A level text becomes a grid, the first click
 * places the piece, and later clicks slide it towards the clicked cell. Walls, black cells, arrows
 * and the piece itself block alike, because a slide asks only whether the next cell is empty.
 * After a slide click the board is tested for a solved or a failed end.
 */
#include "games/levels/emberlin/emberlin_rules.h"

#include <algorithm>
#include <cmath>

namespace emberlin {

ArrowBoard ArrowBoard::FromText(std::string_view text) {
  ArrowBoard board;
  // Off cells stop a slide at the edge of a board smaller than kMaxSize, as IsFreeCell checks
  // coordinates against kMaxSize and not against boardSize.
  for (auto& column : board.cells) column.fill(kOff);
  const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(text.size()))));
  board.boardSize = std::clamp(n, 0, kMaxSize);
  for (int y = 0; y < board.boardSize; ++y)
    for (int x = 0; x < board.boardSize; ++x) {
      // The row stride is the unclamped n, so a text with a side above kMaxSize is cropped and not
      // skewed. A text of 24 characters gives n = 5, and its missing last cell counts as empty.
      const std::size_t at = static_cast<std::size_t>(x + n * y);
      board.put(x, y, at < text.size() && text[at] == '+' ? kBlack : kEmpty);
    }
  return board;
}

void ArrowBoard::Place(int x, int y) {
  pieceX = x, pieceY = y;
  put(x, y, kPiece);
}

bool ArrowBoard::Slide(const Direction& way) {
  const int fromX = pieceX, fromY = pieceY;
  while (IsFreeCell(pieceX + way.dx, pieceY + way.dy)) {
    put(pieceX, pieceY, way.arrow);
    pieceX += way.dx, pieceY += way.dy;
  }
  // Also restores nothing but the same value when the piece could not move, so a blocked slide
  // leaves the board as it was.
  put(pieceX, pieceY, kPiece);
  return pieceX != fromX || pieceY != fromY;
}

int ArrowBoard::EmptyCount() const {
  int empty = 0;
  for (const auto& column : cells) empty += static_cast<int>(std::count(column.begin(), column.end(), kEmpty));
  return empty;
}

bool ArrowBoard::Stuck() const {
  return std::none_of(kDirections.begin(), kDirections.end(),
                      [this](const Direction& way) { return IsFreeCell(pieceX + way.dx, pieceY + way.dy); });
}

std::string CheckLevel(const std::string& text, int level) {
  // Levels 1 to 10 have side 5, 11 to 20 side 6 and 21 to 30 side 7.
  const int side = 5 + (level - 1) / 10;
  if (static_cast<int>(text.size()) != side * side)
    return std::to_string(text.size()) + " characters, not " + std::to_string(side * side);
  if (text.find_first_not_of("+-o") != std::string::npos) return "a character other than +, - and o";
  const auto blacks = std::count(text.begin(), text.end(), '+');
  if (blacks < 4 || blacks > 6) return std::to_string(blacks) + " black cells";
  const auto starts = std::count(text.begin(), text.end(), 'o');
  if (starts != 1) return std::to_string(starts) + " o cells";
  return {};
}

const shell::LevelVariant& EmberlinLevelVariant() { return shell::LevelVariantOf(shell::LevelPuzzle::Emberlin); }

EmberlinGame::EmberlinGame(shell::RandomSource& random, const LevelTable& levels)
    : LevelGame(EmberlinLevelVariant(), random), levels_(levels) {}

void EmberlinGame::layOut(int level) {
  const std::size_t index = static_cast<std::size_t>(level - 1);
  board_ = ArrowBoard::FromText(index < levels_.size() ? levels_[index].text : std::string());
  ++changes_;
}

Effects EmberlinGame::PlayArrowCell(int x, int y) {
  if (ended() || !board_.IsFreeCell(x, y)) return {};
  if (!board_.placed()) {
    // Placing never ends the level, even where it leaves nothing to fill or no way out.
    board_.Place(x, y);
    ++changes_;
    return {shell::SoundEffect(shell::SND_CLICK)};
  }
  // Reduces the distance to a sign per axis. The clicked cell is empty and so not the piece's own;
  // once diagonals are refused, exactly one sign is nonzero and the lookup below must find a
  // direction.
  const int dx = (x > board_.pieceX) - (x < board_.pieceX), dy = (y > board_.pieceY) - (y < board_.pieceY);
  if (dx != 0 && dy != 0) return {};
  const auto way = std::find_if(kDirections.begin(), kDirections.end(),
                                [&](const Direction& d) { return d.dx == dx && d.dy == dy; });
  Effects effects;
  if (board_.Slide(*way)) {
    ++changes_;
    effects.push_back(shell::SoundEffect(shell::SND_CLICK));
  }
  // Fullness is tested first, since a full board is stuck as well. This runs even when the slide
  // was blocked, so a piece placed with no way out fails on the next click in its row or column.
  const Effects end = board_.EmptyCount() == 0 ? solvedEnd() : board_.Stuck() ? failedEnd() : Effects{};
  effects.insert(effects.end(), end.begin(), end.end());
  return effects;
}

}  // namespace emberlin
