#pragma once
// Tangram: four polygon pieces, moved, turned and mirrored until they touch one another the way
// the level's target picture shows. A level is solved when the list of touching vertex pairs
// (its signature) equals one of the level's accepted signatures. Many piece vertices lie on
// straight edges: they mark where the pieces of the targets meet, and count as corners.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tangram {

inline constexpr int kPieceCount = 4;
inline constexpr int kLevelCount = 40;
inline constexpr int kTouch = 8;  // two vertices touch when both axes differ by less
inline constexpr int kPlayWidth = 640, kPlayHeight = 480;
inline constexpr int kCellSize = 60;  // one target picture
inline constexpr int kPicturesWidth = 300, kPicturesHeight = 480;

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A piece in its own frame, at the scale it is played: vertices and the point it turns about.
struct PieceShape {
  Point reference;
  std::vector<Point> vertices;
};
const std::array<PieceShape, kPieceCount>& PieceShapes();

// One vertex seen from the reference point: the angle, and the radius, negative below it.
struct Polar {
  float radius = 0, angle = 0;
};
std::vector<Polar> PolarList(const PieceShape& shape);

struct Piece {
  float x = 0, y = 0;   // where the reference point stands
  float rotation = 0;   // radians
  int mirror = 1;       // 1, or -1 when flipped
  std::vector<Polar> polar;
};

// The screen vertices of a piece where it stands.
std::vector<Point> ScreenVertices(const Piece& piece);

using Outlines = std::array<std::vector<Point>, kPieceCount>;

// The four pieces as a game starts: unturned, side by side across the play area.
std::array<Piece, kPieceCount> DefinePieces();
Outlines ScreenOutlines(const std::array<Piece, kPieceCount>& pieces);

bool Touch(Point a, Point b);

// Piece a, its vertex, piece b, its vertex, for every touching pair: for each piece a and each of
// its vertices, the first vertex of each later piece b that touches it.
std::string Signature(const Outlines& outlines);

// How far the selected piece moves so that, of its vertices touching another piece's vertex,
// the nearest pair meets; none when no pair touches.
std::optional<Point> SnapOffset(const Outlines& outlines, int selected);

// A level text: the count in two characters (a blank before one digit), a comma, and that
// many signatures separated by commas. Nothing for a text that breaks the format.
std::optional<std::vector<std::string>> ParseLevel(std::string_view text);

// The top left corner of a level's target picture among the 5 x 8 cells of the picture sheet.
Point TargetCell(int level);

// Where a piece stands in a stored arrangement: its reference point, its turn in steps of 45
// degrees, and its mirror sign.
struct Placement {
  int x = 0, y = 0, turn = 0, mirror = 1;
};
using Arrangement = std::array<Placement, kPieceCount>;

std::array<Piece, kPieceCount> PlacePieces(const Arrangement& arrangement);
std::string ArrangementSignature(const Arrangement& arrangement);

// The shipped levels, and for each the arrangement its target picture is drawn from.
const std::array<const char*, kLevelCount>& LevelTexts();
const std::array<Arrangement, kLevelCount>& LevelArrangements();

}  // namespace tangram
