#pragma once
// The Mahjong window's pictures, drawn by code once and kept: the two tile sets of 9 x 5 faces,
// the sheet of tile bodies with their mask, the strip of small labels and the three marks.
#include <QImage>
#include <QPainter>
#include <QSize>

namespace mahjong {

inline constexpr QSize kFaceSize{54, 68};
inline constexpr QSize kBodySize{64, 78};
inline constexpr QSize kTileSetSize{9 * 54, 5 * 68};  // 486 x 340
inline constexpr QSize kBodySheetSize{6 * 64, 2 * 78};  // 384 x 156
inline constexpr QSize kLabelSize{20, 8};
inline constexpr int kLabelCount = 24;
inline constexpr int kBodyDepth = 10;  // the thickness shown left of and below the face

enum class TileSet { Classic = 0, Simple = 1 };
inline constexpr const char* kTileSetNames[] = {"Classic", "Simple"};

// 486 x 340: face (col, row) at (54 col, 68 row), as FacePicturePlace gives them.
const QImage& TileSetPicture(TileSet set);

// 384 x 156: the body for layer L (1..6) at (64 (L - 1), 0) on black, its mask (black inside,
// white outside) at (0, 78). Bodies are laid on with AND of the mask, then OR of the body.
const QImage& TileBodySheet();
QRect BodyRect(int layer);
inline constexpr QRect kBodyMaskRect{0, 78, 64, 78};

// The soft shadow a tile casts on the layers below it, laid on with alpha blending before
// the tiles of its own layer: the picture and where its top-left corner lies from the body's.
const QImage& TileShadowPicture();
QPoint ShadowFromBody();

// 505 x 10: black-on-white label i (0..23) at (21 i + 1, 1), 20 x 8, laid on as it is.
const QImage& TileLabelStrip();
QRect LabelRect(int index);

// 54 x 68 marks laid over a face with AND: a 3-pixel frame around a grey inside.
enum class Mark { Selected, Hover, Hint };
const QImage& MarkPicture(Mark mark);

// Draws one face, 54 x 68, with its top-left corner at the painter's origin.
void DrawFace(QPainter& p, char letter, int digit, TileSet set);

}  // namespace mahjong
