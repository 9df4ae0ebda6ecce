#pragma once
// Tile faces: a family letter and a digit, the 72 pair codes a deal draws from, and where the
// window finds each face in a tile-set picture.
#include <string>
#include <vector>

#include "games/tiles/mahjong/mahjong_board.h"

namespace mahjong {

// Letters: A Cracks, V Bamboos, R Dots, F Flowers, S Seasons, W Winds, D Dragons.
struct Face {
  char letter = ' ';
  char digit = ' ';
  friend bool operator==(const Face&, const Face&) = default;
  std::string text() const { return std::string{letter, digit}; }
};

using TileFaces = LayerGrid<Face>;

inline constexpr int kPairCodes = 72;

// Pair code k (1..72) stands for two tiles of this face.
Face PairCodeFace(int code);

// Any Flower matches any Flower and any Season any Season; other faces match only themselves.
bool FacesMatch(const Face& a, const Face& b);

// Column and row (0-based) of the face in a tile-set picture of 9 x 5 faces; (0, 0) for a
// letter outside the seven families.
struct PicturePlace {
  int col = 0;
  int row = 0;
};
PicturePlace FacePicturePlace(const Face& face);

// Index of the label stamped on the tile when labels are shown, -1 for none.
int FaceLabelIndex(const Face& face);

// The pair codes not yet drawn, ascending. It refills itself with 1..72 when it runs empty,
// so consecutive deals of small levels share one bag.
class PairBag {
 public:
  PairBag() { refill(); }
  int size() const { return static_cast<int>(codes_.size()); }
  // Takes the code at 1-based position i and returns its face.
  Face draw(int i);
  const std::vector<int>& codes() const { return codes_; }

 private:
  void refill();
  std::vector<int> codes_;
};

}  // namespace mahjong
