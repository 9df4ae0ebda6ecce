#pragma once
// The Kimbrel position: sixteen pieces, each a number 0 to 15 whose four bits are its four
// properties, a 4 x 4 board of fields and the pile of pieces not placed yet, whose last slot
// holds the Next piece the side to move must place.
#include <array>

namespace kimbrel {

inline constexpr int kSide = 4;
inline constexpr int kFields = kSide * kSide;
inline constexpr int kPieces = 16;
inline constexpr int kPileSlots = 15;   // slots 0 to 14 are shown in the pile
inline constexpr int kNextSlot = 15;    // the piece the side to move places
inline constexpr int kEmpty = -1;
inline constexpr std::array<int, 4> PieceMask{1, 2, 4, 8};

// A field (0 to 15) is row x 4 + column.
constexpr int FieldOf(int column, int row) { return row * kSide + column; }

struct KimbrelBoard {
  std::array<int, kFields> Board;
  std::array<int, kPieces> Pile;

  KimbrelBoard() {
    Board.fill(kEmpty);
    for (int i = 0; i < kPieces; ++i) Pile[i] = i;
  }
  int Next() const { return Pile[kNextSlot]; }
  int At(int column, int row) const { return Board[FieldOf(column, row)]; }
  bool Full() const;
  // Whether a full line through the field (its row, its column, a diagonal it lies on) has
  // four pieces that all have, or all lack, one property.
  bool LineThrough(int column, int row) const;
};

// Whether the four pieces share a property value.
bool ShareProperty(const std::array<int, kSide>& pieces);

}  // namespace kimbrel
