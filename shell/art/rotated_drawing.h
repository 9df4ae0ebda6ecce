#pragma once
// Drawing a picture turned by any angle about a centre point, and the short board-turn
// animation built on it.
#include "shell/art/pack_colors.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace shell {

class PictureSurface;

inline constexpr std::uint32_t kLeaveOutTransparent = 1;

// Draws `source` turned clockwise by `angle` degrees, centred on (centreX, centreY) of the
// target, over what the target already shows. With kLeaveOutTransparent in `flags` the
// source's pixels of the transparent colour are left out. A null source draws nothing.
void DrawRotated(QImage& target, int centreX, int centreY, const QImage& source, PackColor transparent, double angle,
                 std::uint32_t flags);

enum class BoardTurn { Right = 1, Left = 2, HalfTurn = 3 };

// The frames' angles of a board turn; a half turn stops four degrees short of 180.
std::vector<int> BoardTurnAngles(BoardTurn turn);

// Shows the turn over `stage` (the board's background), one frame per 100 ms: `snapshot` is the
// board's cells on magenta, turned about (centre, centre). Only draws; the caller turns its board.
void AnimateBoardTurn(PictureSurface& stage, const QImage& snapshot, BoardTurn turn, int centre = 171);

}  // namespace shell
