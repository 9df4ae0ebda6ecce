#pragma once
// Hurlane's pictures: the sprite sheet (10 x 5 pictures of 30 x 30 at a pitch of 31, on
// black) and its mask (white, black where a bond stub or the selection frame has its lines),
// and the drawing of the board and the target shape from them.
#include "games/levels/hurlane/hurlane_rules.h"

#include <QImage>
#include <QPoint>

namespace hurlane {

inline constexpr int kCellPx = 30;

const QImage& HurlaneSprites();
const QImage& HurlaneMask();
// The top-left corner of a kind's picture, a bond's stub and a board character's picture on
// the sheets; (0, 0) for a character without one.
QPoint KindPlace(char kind);
QPoint BondPlace(char bond);
QPoint BoardPlace(char c);
inline constexpr QPoint kFramePlace{279, 62};

// What the board modes draw: arrows, move counts with the selection frame, or without it.
enum class BoardMode { Arrows = 1, NumbersFramed = 2, Numbers = 3 };

class HurlaneDrawing {
 public:
  HurlaneDrawing();
  // The atom pictures of the level's definitions and the target shape, 15 pixels a cell.
  void DrawTarget(const CGame& game);
  // The whole 15 x 15 field, 30 pixels a cell.
  const QImage& DrawBoard(CGame& game, BoardMode mode);
  const QImage& dcBoard() const { return board_; }
  const QImage& dcSolution() const { return solution_; }

 private:
  void BuildAtomCell(const CGame& game, int code);
  void DrawCell(QImage& surface, char c, int x, int y, int length);

  QImage strip_;     // one 30-pixel cell for each character code
  QImage board_;
  QImage solution_;
};

}  // namespace hurlane
