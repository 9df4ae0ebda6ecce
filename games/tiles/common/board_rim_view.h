#pragma once
// The two-pixel rim of a shifting game's square board: raised (light above and to the left,
// dark below and to the right) or sunken (the other way round).
class QPainter;

namespace tiles {

enum class Rim { Raised, Sunken };

void DrawBoardRim(QPainter& p, int size, Rim rim);

}  // namespace tiles
