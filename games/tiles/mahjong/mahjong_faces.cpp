/*
 * Maps pair codes to faces, and faces to match results, picture cells and label numbers, with no
 * state kept outside the bag. PairBag::draw removes a code by position and passes it to
 * PairCodeFace; the resulting Face is what the other lookups take.
 */
#include "games/tiles/mahjong/mahjong_faces.h"

#include <array>

namespace mahjong {

Face PairCodeFace(int code) {
  // Suits take two codes per face (four tiles), Flowers, Seasons and Winds one, Dragons two.
  struct Run {
    char letter;
    int faces;
    int codesPerFace;
  };
  static constexpr std::array<Run, 7> kRuns{{{'A', 9, 2}, {'V', 9, 2}, {'R', 9, 2}, {'F', 4, 1},
                                             {'S', 4, 1}, {'W', 4, 1}, {'D', 3, 2}}};
  // The zero-based offset k is carried through the runs: code 20 starts at 19, loses 18 to the A
  // run and lands at 1 in the V run, where 1 / 2 gives V1. Codes outside 1..72 match no run and
  // give the blank face.
  int k = code - 1;
  for (const Run& run : kRuns) {
    const int span = run.faces * run.codesPerFace;
    if (k >= 0 && k < span) return {run.letter, static_cast<char>('1' + k / run.codesPerFace)};
    k -= span;
  }
  return {};
}

bool FacesMatch(const Face& a, const Face& b) {
  if (a.letter != b.letter) return false;
  return a.letter == 'F' || a.letter == 'S' || a.digit == b.digit;
}

PicturePlace FacePicturePlace(const Face& face) {
  const int d = face.digit - '1';
  if (d < 0 || d > 8) return {};
  switch (face.letter) {
    case 'A': return {d, 2};
    case 'V': return {d, 1};
    case 'R': return {d, 0};
    case 'F': return d < 4 ? PicturePlace{d, 4} : PicturePlace{};
    case 'S': return d < 4 ? PicturePlace{d, 3} : PicturePlace{};
    case 'W': return d < 4 ? PicturePlace{d + 4, 3} : PicturePlace{};
    case 'D': return d < 3 ? PicturePlace{d + 4, 4} : PicturePlace{};
    default: return {};
  }
}

int FaceLabelIndex(const Face& face) {
  const int digit = face.digit - '0';
  if (digit < 1 || digit > 9) return -1;
  switch (face.letter) {
    case 'A':
    case 'V':
    case 'R': return digit - 1;
    case 'S': return digit + 8;
    case 'W': return digit + 12;
    case 'F': return digit + 16;
    case 'D': return digit + 20;
    default: return -1;
  }
}

// Out-of-range positions are clamped to the nearest end. Refilling after the last code too keeps
// size() above zero between draws.
Face PairBag::draw(int i) {
  if (codes_.empty()) refill();
  if (i < 1) i = 1;
  if (i > size()) i = size();
  const auto at = codes_.begin() + (i - 1);
  const Face face = PairCodeFace(*at);
  codes_.erase(at);
  if (codes_.empty()) refill();
  return face;
}

void PairBag::refill() {
  codes_.clear();
  for (int k = 1; k <= kPairCodes; ++k) codes_.push_back(k);
}

}  // namespace mahjong
