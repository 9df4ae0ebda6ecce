/*
 * Paints the chess board and finds the square or button under a point. BoardPainter::setScale
 * draws the slow parts once per zoom (both orientations of the empty board, the twelve pieces, the
 * icons), and frame copies an empty board and lays the scene over it, so setScale has to run
 * before the first frame. Hit tests take points of the 100 % board, while the painters multiply by
 * the scale and round through Edge. ShowSlide turns a sliding move into hidden and floating pieces
 * of a scene, and PlaySlide advances that move frame by frame.
 */
#include "games/board/chessboard/chess_board_view.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "shell/art/art_chess.h"
#include "shell/art/gradients.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/window/game_window.h"

namespace chessboard {
namespace {

constexpr QRectF kButtonBar(25, 345, 111, 16);
constexpr QPointF kStatusAt(165, 345);
constexpr QPointF kUserMarker(347, 324);
constexpr QPointF kComputerMarker(347, 28);
constexpr QPointF kResizeHandle(345, 347);

QColor Margin() { return {89, 0, 0}; }
QColor BarColour() { return {192, 64, 0}; }

// A positive percent lightens and a negative one darkens: 32 calls lighter(132), -28 calls
// darker(128).
QColor Shade(QColor c, int percent) { return percent >= 0 ? c.lighter(100 + percent) : c.darker(100 - percent); }

// Square edges fall on whole pixels, so that neighbouring squares meet without a seam.
int Edge(double logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }

QRect SquareRect(int screenCol, int screenRow, double scale) {
  const int x0 = Edge(kBoardOrigin + kSquarePixels * (screenCol - 1), scale);
  const int y0 = Edge(kBoardOrigin + kSquarePixels * (screenRow - 1), scale);
  return QRect(QPoint(x0, y0), QPoint(Edge(kBoardOrigin + kSquarePixels * screenCol, scale) - 1,
                                      Edge(kBoardOrigin + kSquarePixels * screenRow, scale) - 1));
}

// Turning mirrors both axes: a1 is column 1, row 8 and lands on screen column 8, row 1, the top
// right.
QRect ScreenRect(Square s, bool turned, double scale) {
  return turned ? SquareRect(9 - s.col, 9 - s.row, scale) : SquareRect(s.col, s.row, scale);
}

QFont ScaledFont(double points, double scale) {
  QFont font = shell::PackFont(points, true);
  // QFont takes no pixel size below 1, which a small scale could otherwise round to.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
  return font;
}

// Text with a dark shadow to its lower right.
void ShadowedText(QPainter& p, const QRectF& box, int flags, const QString& text, QColor colour, double scale) {
  // The shadow is drawn first so that the text covers it; its offset is one pixel of the 100 %
  // board.
  p.setPen(QColor(24, 0, 0, 200));
  p.drawText(box.translated(scale, scale), flags, text);
  p.setPen(colour);
  p.drawText(box, flags, text);
}

void PaintMargin(QPainter& p, int side) {
  QLinearGradient wood(0, 0, side, side);
  wood.setColorAt(0, Shade(Margin(), 32));
  wood.setColorAt(0.5, Margin());
  wood.setColorAt(1, Shade(Margin(), -28));
  p.fillRect(QRect(0, 0, side, side), wood);
}

void PaintSquares(QPainter& p, const BoardStyle& style, double scale) {
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 8; ++col) {
      const QRect r = SquareRect(col, row, scale);
      // The shade needs no turned flag: turning changes the sum of column and row to 18 less the
      // sum, which keeps its parity, so both orientations have the same pattern.
      const SquareShades& s = (col + row) % 2 == 0 ? style.light : style.dark;
      p.drawImage(r.topLeft(), shell::Gradient4SidesPicture(r.size(), s.topLeft, s.topRight, s.bottomLeft,
                                                             s.bottomRight));
    }
  // One soft light over the whole board, from the upper left.
  const QRect all = SquareRect(1, 1, scale).united(SquareRect(8, 8, scale));
  QLinearGradient light(all.topLeft(), all.bottomRight());
  light.setColorAt(0, QColor(255, 255, 255, 34));
  light.setColorAt(0.55, QColor(255, 255, 255, 0));
  light.setColorAt(1, QColor(0, 0, 0, 40));
  p.fillRect(all, light);
  // A bevel around the squares: shadow above and left, light below and right.
  const QRectF frame = QRectF(all).adjusted(-0.5, -0.5, 0.5, 0.5);
  p.setRenderHint(QPainter::Antialiasing);
  // Pen widths are held at 1 or more so that the bevel does not fade away at small zooms.
  p.setPen(QPen(QColor(30, 0, 0, 220), std::max(1.0, 1.2 * scale)));
  p.drawLine(frame.topLeft(), frame.topRight());
  p.drawLine(frame.topLeft(), frame.bottomLeft());
  p.setPen(QPen(QColor(200, 110, 80, 150), std::max(1.0, scale)));
  p.drawLine(frame.bottomLeft(), frame.bottomRight());
  p.drawLine(frame.topRight(), frame.bottomRight());
}

// Rank i goes on screen row 9 - i, so the strings are read from the bottom up for ranks and from
// left to right for files. For i = 1 the bottom row gets 1, or 8 on a turned board. The boxes
// reuse SquareRect to stay level with the squares after rounding.
void PaintCoordinates(QPainter& p, bool turned, double scale) {
  p.setFont(ScaledFont(8, scale));
  const QString ranks = turned ? QStringLiteral("87654321") : QStringLiteral("12345678");
  const QString files = turned ? QStringLiteral("HGFEDCBA") : QStringLiteral("ABCDEFGH");
  const QColor ink(255, 214, 160);
  for (int i = 1; i <= 8; ++i) {
    const QRect rankRow = SquareRect(1, 9 - i, scale);
    ShadowedText(p, QRectF(0, rankRow.top(), kBoardOrigin * scale, rankRow.height()), Qt::AlignCenter,
                 ranks.mid(i - 1, 1), ink, scale);
    const QRect fileColumn = SquareRect(i, 1, scale);
    ShadowedText(p, QRectF(fileColumn.left(), 0, fileColumn.width(), kBoardOrigin * scale), Qt::AlignCenter,
                 files.mid(i - 1, 1), ink, scale);
  }
}

void PaintButtonBar(QPainter& p, double scale) {
  const QRectF bar(kButtonBar.x() * scale, kButtonBar.y() * scale, kButtonBar.width() * scale,
                   kButtonBar.height() * scale);
  QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
  fill.setColorAt(0, Shade(BarColour(), 18));
  fill.setColorAt(1, Shade(BarColour(), -18));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, std::max(1.0, scale)));
  p.setBrush(fill);
  p.drawRoundedRect(bar.adjusted(0.5, 0.5, -0.5, -0.5), 3 * scale, 3 * scale);
}

void PaintMarker(QPainter& p, QPointF at, double scale) {
  const QRectF box(at.x() * scale, at.y() * scale, 7 * scale, 7 * scale);
  QRadialGradient gem(box.topLeft() + QPointF(box.width() * 0.3, box.height() * 0.3), box.width());
  gem.setColorAt(0, QColor(255, 250, 210));
  gem.setColorAt(0.5, QColor(250, 200, 70));
  gem.setColorAt(1, QColor(170, 110, 10));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 10, 0), std::max(0.8, 0.8 * scale)));
  p.setBrush(gem);
  p.drawRoundedRect(box, 1.5 * scale, 1.5 * scale);
}

void PaintMark(QPainter& p, const QRect& square, double scale) {
  p.setRenderHint(QPainter::Antialiasing);
  // The tint is translucent, so the square's shading, and a king's glow painted earlier, still
  // show through.
  p.fillRect(square, QColor(255, 220, 60, 70));
  const double inset = 1.6 * scale;
  p.setPen(QPen(QColor(50, 20, 0, 210), std::max(1.0, 1.6 * scale)));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(square).adjusted(inset, inset, 1 - inset, 1 - inset), 2 * scale, 2 * scale);
}

void PaintKingMark(QPainter& p, const QRect& square, QColor glow) {
  // The radius of 0.75 of the width reaches just past the corners, which lie about 0.71 of it from
  // the centre, so the glow thins out over the whole square.
  QRadialGradient g(QRectF(square).center(), square.width() * 0.75);
  g.setColorAt(0, glow);
  g.setColorAt(0.55, QColor(glow.red(), glow.green(), glow.blue(), 200));
  g.setColorAt(1, QColor(glow.red(), glow.green(), glow.blue(), 90));
  p.fillRect(square, g);
}

}  // namespace

int ZoomedBoardPixels(double scale) { return Edge(kBoardPixels, scale); }

Square SquareAtPoint(QPointF point, bool turned) {
  const double fx = (point.x() - kBoardOrigin) / kSquarePixels, fy = (point.y() - kBoardOrigin) / kSquarePixels;
  // The range is tested before the casts because they cut towards zero: -0.5 would become 0 and
  // count as column 1. The point (100, 60) gives 2.05 and 1.07, hence column 3, row 2, or column
  // 6, row 7 when turned.
  if (fx < 0 || fy < 0 || fx >= 8 || fy >= 8) return {};
  const int col = static_cast<int>(fx) + 1, row = static_cast<int>(fy) + 1;
  return turned ? Square{9 - col, 9 - row} : Square{col, row};
}

QPointF SquareCorner(Square square, bool turned) {
  const BoardPoint corner = CornerOf(square, turned);
  return {static_cast<double>(corner.x), static_cast<double>(corner.y)};
}

QPoint SquareCentre(Square square, bool turned, double scale) {
  const QPointF corner = SquareCorner(square, turned);
  return QPoint(static_cast<int>((corner.x() + kSquarePixels / 2.0) * scale),
                static_cast<int>((corner.y() + kSquarePixels / 2.0) * scale));
}

// The middle of the area ButtonAtPoint accepts, 25 to 39 past kButtonX and 346 to 360 down: button
// 0 gives (33, 353) at scale 1. The index is not checked and must lie in 0 to kMostButtons - 1.
QPoint ButtonCentre(int button, double scale) {
  return QPoint(static_cast<int>((kButtonX[button] + 32) * scale), static_cast<int>(353 * scale));
}

// The scene keeps a pointer into slide.before, so the slide must outlive the scene's use.
// scene.turned has to be set beforehand, as it decides the starting corners, and must match the
// orientation the slide's frames were made for.
void ShowSlide(BoardScene& scene, const MoveSlide& slide) {
  scene.board = slide.before.data();
  for (const MoveSlide::Piece& piece : slide.pieces) {
    scene.hidden.push_back(piece.from);
    QPointF corner = SquareCorner(piece.from, scene.turned);
    // Frame 0 shows the piece on its starting corner and frame n uses entry n - 1. A piece with
    // fewer frames than the slide waits at its last one: with 5 entries, frame 8 still reads entry
    // 4.
    if (slide.frame > 0 && !piece.frames.empty()) {
      const BoardPoint at = piece.frames[std::min(slide.frame, piece.frames.size()) - 1];
      corner = QPointF(at.x, at.y);
    }
    scene.floating.push_back({piece.code, corner});
  }
}

// The callbacks hold the optional by reference, so it must stay alive until the frame loop ends.
// They test it again each time, since it may have been emptied meanwhile. A call made while frames
// are running returns without touching the slide, leaving its removal to the outer call.
void PlaySlide(shell::GameWindow& window, std::optional<MoveSlide>& slide) {
  if (window.framesRunning()) return;  // the slide running now is this one
  // With no slide, a finished one or a retired window there is nothing to play, and a leftover
  // slide is dropped.
  if (!slide || !slide->running() || window.isRetired()) {
    slide.reset();
    return;
  }
  window.runFrames(
      kSlideFrameMs, [&slide] { return slide && slide->running(); },
      [&slide] {
        ++slide->frame;
        return shell::Effects{};
      });
  slide.reset();
}

int ButtonAtPoint(QPointF point, unsigned shown) {
  // The bounds are exclusive: button 1 answers for x between 42 and 56. The areas are 14 wide and
  // the values in kButtonX at least 16 apart, so they do not overlap, and the order of the search
  // would matter only if buttons were moved closer.
  for (int i = kMostButtons - 1; i >= 0; --i)
    if ((shown >> i & 1u) && kButtonX[i] + 25 < point.x() && point.x() < kButtonX[i] + 39 && 346 < point.y() &&
        point.y() < 360)
      return i;
  return -1;
}

bool OnResizeHandle(QPointF point) {
  return point.x() >= 345 && point.x() <= 356 && point.y() >= 347 && point.y() <= 358;
}

// The scale starts at 0, so the first real zoom factor always draws the pictures; setting the same
// factor again costs nothing.
void BoardPainter::setScale(double scale) {
  if (scale == scale_) return;
  // Stored before the boards are drawn, because cleanBoard reads it.
  scale_ = scale;
  clean_ = {cleanBoard(false), cleanBoard(true)};
  // Each piece fills its 41-pixel square but for a margin of 3 at the sides and 3.5 above and below.
  const int side = Edge(kSquarePixels, scale);
  // Entry 0 stays an empty picture, as code 0 is an empty square. The side is rounded on its own,
  // so at scale 1.5 the picture is 62 wide where some squares are 61; the extra pixel falls in the
  // transparent margin.
  for (int code = 1; code <= 12; ++code) {
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter p(&square);
    shell::PaintChessPiece(p, QRectF(3 * scale, 3.5 * scale, side - 6 * scale, side - 7 * scale), code);
    pieces_[static_cast<std::size_t>(code)] = square;
  }
  for (int i = 0; i < kMostButtons; ++i) icons_[static_cast<std::size_t>(i)] = shell::ChessIconPicture(i, Edge(12, scale));
}

QImage BoardPainter::cleanBoard(bool turned) const {
  const int side = ZoomedBoardPixels(scale_);
  QImage board(side, side, shell::kSurfaceFormat);
  QPainter p(&board);
  // The margin fills the whole picture and so has to come first; the rest is painted on top of it.
  PaintMargin(p, side);
  PaintSquares(p, style_, scale_);
  PaintCoordinates(p, turned, scale_);
  PaintButtonBar(p, scale_);
  if (style_.resizeHandle)
    p.drawImage(QPointF(Edge(kResizeHandle.x(), scale_), Edge(kResizeHandle.y(), scale_)),
                shell::ChessResizeHandlePicture(Edge(11, scale_)));
  return board;
}

QImage BoardPainter::frame(const BoardScene& scene) const {
  // QImage shares its pixels until one copy is painted on, so drawing here leaves the stored board
  // unchanged.
  QImage image = clean_[scene.turned ? 1 : 0];
  QPainter p(&image);
  for (int i = 0; i < kMostButtons; ++i)
    if (scene.buttons >> i & 1u)
      p.drawImage(QPointF(Edge(kButtonX[i] + 26, scale_), Edge(347, scale_)), icons_[static_cast<std::size_t>(i)]);
  if (scene.showMarker) PaintMarker(p, scene.userToMoveMarker ? kUserMarker : kComputerMarker, scale_);
  if (!scene.status.isEmpty()) {
    p.setFont(ScaledFont(8, scale_));
    ShadowedText(p, QRectF(kStatusAt.x() * scale_, kStatusAt.y() * scale_, 165 * scale_, 16 * scale_),
                 Qt::AlignLeft | Qt::AlignVCenter, scene.status, QColor(255, 236, 150), scale_);
  }
  // A default Square is (0, 0) and not valid, which is how a scene says that no king or move is
  // marked. Glow and marks come before the pieces so that they lie beneath them.
  if (scene.markedKing.valid())
    PaintKingMark(p, ScreenRect(scene.markedKing, scene.turned, scale_), scene.mate ? style_.mateGlow : style_.checkGlow);
  for (Square mark : {scene.markFrom, scene.markTo})
    if (mark.valid()) PaintMark(p, ScreenRect(mark, scene.turned, scale_), scale_);
  if (scene.board) {
    for (int row = 1; row <= 8; ++row)
      for (int col = 1; col <= 8; ++col) {
        const Square s{col, row};
        // Row 0 and column 0 of the 9 x 9 array are not read: the squares run from index 10 at (1,
        // 1) to 80 at (8, 8).
        const std::uint8_t code = scene.board[col + 9 * row];
        // Codes above 12 are skipped because they would index past the 13 entries of pieces_.
        if (code == 0 || code > 12 || std::find(scene.hidden.begin(), scene.hidden.end(), s) != scene.hidden.end())
          continue;
        p.drawImage(ScreenRect(s, scene.turned, scale_).topLeft(), pieces_[code]);
      }
  }
  // Floating pieces are drawn last so that they pass over the standing ones; their corners are in
  // 100 % pixels and are scaled here.
  for (const FloatingPiece& f : scene.floating)
    if (f.code >= 1 && f.code <= 12)
      p.drawImage(QPointF(Edge(f.corner.x(), scale_), Edge(f.corner.y(), scale_)), pieces_[f.code]);
  return image;
}

}  // namespace chessboard
