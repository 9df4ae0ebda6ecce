/*
 * Paints the two-wheel board and the thirteen pieces with QPainter. The board is layered from back
 * to front: ground, wheels, holes, title disc and arrows, each covering what lies below. Positions
 * come from the place and arrow tables in the header, which the window also uses to put down
 * pieces and find clicks. Pieces are made together at the first request and then kept.
 */
#include "games/rotation/gimbrel/gimbrel_art.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "shell/art/art_lighting.h"

namespace gimbrel {
namespace {

constexpr QColor kWood(150, 92, 48);
constexpr QColor kHole(150, 152, 156);
constexpr QColor kTitleDisc(244, 150, 40);
// Hole centres on a wheel lie at most 44 from its middle and holes have radius 11, so they reach
// 55 and leave a narrow rim.
constexpr int kWheelRadius = 57;

QPointF PlaceCentre(int place) {
  // The table holds corners, so half a piece is added: place 4 at (49, 49) has its centre at (60,
  // 60).
  return QPointF(kPlaceCorner[static_cast<std::size_t>(place)]) + QPointF(kPieceSide / 2.0, kPieceSide / 2.0);
}

void Wheel(QPainter& p, QPointF centre) {
  const QRectF round(centre.x() - kWheelRadius, centre.y() - kWheelRadius, 2 * kWheelRadius, 2 * kWheelRadius);
  p.setPen(QPen(QColor(30, 18, 8), 1.4));
  p.setBrush(shell::art::LitRound(round, kWood, {135, 0.5, 190}, 0.75));
  p.drawEllipse(round);
  // A worn groove along the rim.
  p.setPen(QPen(QColor(110, 64, 30, 160), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(round.adjusted(5, 5, -5, -5));
}

void Hole(QPainter& p, int place) {
  const QRectF round(QPointF(kPlaceCorner[static_cast<std::size_t>(place)]), QSizeF(kPieceSide, kPieceSide));
  // Sunk into the wood: darker at the top left, where the rim shades it.
  QLinearGradient sunk(round.topLeft(), round.bottomRight());
  sunk.setColorAt(0, kHole.darker(150));
  sunk.setColorAt(1, kHole.lighter(118));
  p.setPen(QPen(QColor(40, 26, 14), 1));
  p.setBrush(sunk);
  p.drawEllipse(round.adjusted(0.5, 0.5, -0.5, -0.5));
}

void TitleRing(QPainter& p) {
  const QPointF centre = PlaceCentre(4);
  // Wider than the hole's radius of 11, so a ring about 8 wide stays visible once the hole is
  // painted over the middle.
  const double radius = 19;
  p.setPen(QPen(QColor(120, 60, 0), 1));
  p.setBrush(shell::art::LitGradient(centre, radius, kTitleDisc, {130, 0.5, 150}));
  p.drawEllipse(centre, radius, radius);
  QFont font(QStringLiteral("DejaVu Sans"), 1, QFont::Bold);
  // Replaces the point size of 1 given above, so the letters have the same pixel height on any
  // screen.
  font.setPixelSize(6);
  p.setFont(font);
  p.setPen(QColor(70, 30, 0));
  const QString title = QStringLiteral("GIMBREL");
  // The letters round the top of the disc, each upright to the rim.
  for (int i = 0; i < title.size(); ++i) {
    // Seven letters at steps of 20 run from -150 to -30 degrees, which puts the fourth at -90,
    // upright at the top. A title of another length needs a new start angle to stay centred.
    const double angle = -150.0 + 20.0 * i;  // degrees, -90 is straight up
    p.save();
    p.translate(centre);
    p.rotate(angle + 90);
    // In the turned coordinates the letter's box lies just inside the disc's edge and ends 11.5
    // from the centre, clear of the hole.
    p.drawText(QRectF(-4, -radius + 0.5, 8, 7), Qt::AlignCenter, title.mid(i, 1));
    p.restore();
  }
}

// The top-left arrow: along the left wheel's rim, from low on the left up to the top, its head
// pointing right (clockwise). The others are its mirror images.
void Arrow(QPainter& p, const QRect& place, bool mirrorX, bool mirrorY) {
  p.save();
  p.translate(place.topLeft());
  if (mirrorX) {
    // Moving by the width before flipping maps x to width - x, so the mirrored arrow stays within
    // its own area. The vertical flip works the same way.
    p.translate(place.width(), 0);
    p.scale(-1, 1);
  }
  if (mirrorY) {
    p.translate(0, place.height());
    p.scale(1, -1);
  }
  QPainterPath shaft(QPointF(10, 45));
  shaft.quadTo(QPointF(2, 14), QPointF(17, 7));
  p.setBrush(Qt::NoBrush);
  // The wider pale stroke goes first, slightly shifted, and shows as a light edge around the dark
  // one painted over it.
  p.setPen(QPen(QColor(255, 255, 255, 150), 5.5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(shaft.translated(0.6, 0.8));
  p.setPen(QPen(QColor(16, 16, 20), 3.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(shaft);
  QPainterPath head;
  head.moveTo(26, 5.5);
  head.lineTo(14, 0.5);
  head.lineTo(16, 13);
  head.closeSubpath();
  p.setPen(QPen(QColor(16, 16, 20), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(16, 16, 20));
  p.drawPath(head);
  p.restore();
}

QImage MakePiece(int code) {
  QImage piece(kPieceSide, kPieceSide, QImage::Format_ARGB32_Premultiplied);
  piece.fill(Qt::transparent);
  QPainter p(&piece);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF round(1, 1, kPieceSide - 2, kPieceSide - 2);
  static constexpr QColor kColours[3] = {QColor(220, 36, 36), QColor(250, 206, 30), QColor(40, 170, 64)};
  // Codes from 10 index the colours, in the order of the Code enum. The digit pieces share one
  // pale base. Codes above 12 would read past the array.
  const QColor base = code >= 10 ? kColours[code - 10] : QColor(246, 246, 242);
  p.setPen(QPen(Qt::black, 1.1));
  p.setBrush(shell::art::LitRound(round, base, {150, 0.45, 160}, 0.65));
  p.drawEllipse(round);
  if (code < 10) {
    QFont font(QStringLiteral("DejaVu Sans"), 1, QFont::Bold);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::black);
    // Code 0 shows 1, and code 9 shows (9 + 1) % 10 = 0.
    p.drawText(round.adjusted(0, 0, 0, 0), Qt::AlignCenter, QString::number((code + 1) % 10));
  }
  return piece;
}

}  // namespace

QImage BoardPicture() {
  QImage board(kBoardSize, QImage::Format_RGB32);
  QPainter p(&board);
  p.setRenderHint(QPainter::Antialiasing);
  // Covers the whole image, which starts with undefined pixels.
  p.fillRect(board.rect(), shell::art::LitFromAbove(0, kBoardSize.height(), QColor(236, 232, 222),
                                                    QColor(196, 190, 178)));
  // The right wheel comes first, so the left one lies on top where they overlap.
  Wheel(p, PlaceCentre(5));
  Wheel(p, PlaceCentre(4));
  for (int place = 0; place < 10; ++place) Hole(p, place);
  TitleRing(p);
  // Painted a second time because the title disc has just covered this hole.
  Hole(p, 4);
  // Turn 1, top left, is the arrow as drawn, clockwise. One mirroring reverses the direction, for
  // turns 0 and 2; both together restore it, for turn 3. The pictures thus agree with what
  // TurnWheel does.
  for (int turn = 0; turn < 4; ++turn)
    Arrow(p, kArrowPlace[static_cast<std::size_t>(turn)], turn >= 2, turn == 0 || turn == 3);
  return board;
}

const QImage& PiecePicture(int code) {
  // Filled once and kept until the program ends, so returned references stay valid. The code is
  // used as the index unchecked and must be 0 to 12.
  static const std::array<QImage, 13> pieces = [] {
    std::array<QImage, 13> made;
    for (int c = 0; c < 13; ++c) made[static_cast<std::size_t>(c)] = MakePiece(c);
    return made;
  }();
  return pieces[static_cast<std::size_t>(code)];
}

}  // namespace gimbrel
