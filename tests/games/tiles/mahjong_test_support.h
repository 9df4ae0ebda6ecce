#pragma once
// Small hand-made Mahjong boards for the tests.
#include <initializer_list>
#include <string>

#include "games/tiles/mahjong/mahjong_board.h"

namespace mahjong_test {

// A level text with tile origins at the given places.
inline std::string LevelText(std::initializer_list<mahjong::TilePos> tiles) {
  std::string text(mahjong::kLevelTextLength, '0');
  for (const auto& t : tiles)
    text[static_cast<std::size_t>((t.layer - 1) * 680 + (t.row - 1) * 34 + (t.col - 1))] = '1';
  return text;
}

inline mahjong::Board BoardOf(std::initializer_list<mahjong::TilePos> tiles) {
  mahjong::Board board;
  std::int16_t left = 0;
  mahjong::ResetBoard(board, left);
  mahjong::LayOutLevel(board, LevelText(tiles));
  return board;
}

}  // namespace mahjong_test
