/*
 * Draws the board's cells and the digit picker, and maps points back to cells and digits. Pictures
 * and hit tests share the same sizes: CellAt() undoes CellOrigin(), and PickerDigitAt() follows
 * the label layout of PickerPicture(), so a change to one side alone would send clicks to the
 * wrong place. The two cell squares are textured once and kept, and CellPicture() writes digits on
 * copies.
 */
#include "games/logic/sudoku/sudoku_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <random>

#include "shell/art/pack_fonts.h"

namespace sudoku {
namespace {

constexpr QColor kProtectedColour(128, 64, 0);
constexpr QColor kForeColour(128, 255, 255);
constexpr QColor kPickerOdd(64, 0, 0);
constexpr QColor kPickerEven(128, 64, 0);
constexpr QColor kPickerText(255, 255, 0);

// A square lit from the upper left, with a fine grain and a soft bevel.
QImage TexturedSquare(QColor base, std::uint32_t seed) {
  QImage image(kCellSide, kCellSide, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient light(0, 0, kCellSide, kCellSide);
  light.setColorAt(0, base.lighter(118));
  light.setColorAt(1, base.darker(112));
  p.fillRect(image.rect(), light);
  std::mt19937 grain(seed);
  std::uniform_int_distribution<int> place(0, kCellSide - 1);
  std::uniform_int_distribution<int> shade(-14, 14);
  for (int n = 0; n < 420; ++n) {
    const int s = shade(grain);
    // The sign picks white or black and the size the opacity: -14 gives black at alpha 42, 5 gives
    // white at 15.
    p.setPen(QColor(s > 0 ? 255 : 0, s > 0 ? 255 : 0, s > 0 ? 255 : 0, std::abs(s) * 3));
    p.drawPoint(place(grain), place(grain));
  }
  p.setPen(QPen(QColor(255, 255, 255, 150), 1));
  p.drawLine(QPointF(0.5, 0.5), QPointF(kCellSide - 1.5, 0.5));
  p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, kCellSide - 1.5));
  p.setPen(QPen(QColor(0, 0, 0, 110), 1));
  p.drawLine(QPointF(0.5, kCellSide - 0.5), QPointF(kCellSide - 0.5, kCellSide - 0.5));
  p.drawLine(QPointF(kCellSide - 0.5, 0.5), QPointF(kCellSide - 0.5, kCellSide - 0.5));
  return image;
}

int Along(int offset) {
  const int n = offset / (kCellSide * 3 + kBoxGap) * 3;
  const int within = offset % (kCellSide * 3 + kBoxGap);
  return within < kCellSide * 3 ? n + within / kCellSide : -1;
}

}  // namespace

QPoint CellOrigin(int index) {
  const int r = index / 9;
  const int c = index % 9;
  return {kCellSide * c + kBoxGap * (c / 3), kCellSide * r + kBoxGap * (r / 3)};
}

int CellAt(QPoint point) {
  if (point.x() < 0 || point.y() < 0 || point.x() >= kBoardSide || point.y() >= kBoardSide) return -1;
  const int column = Along(point.x());
  const int row = Along(point.y());
  if (column < 0 || row < 0) return -1;
  const int index = row * 9 + column;
  return point.y() - CellOrigin(index).y() < kCellDeadStrip ? -1 : index;
}

int PickerDigitAt(QPoint point) {
  const int x = point.x() - 1;
  const int y = point.y() - 1;
  if (x < 0 || y < 0 || x >= 3 * kPickerLabel || y >= 3 * kPickerLabel) return 0;
  // Point (20, 35) gives x = 19 and y = 34, so 2 * 3 + 1 + 1 = 8.
  return y / kPickerLabel * 3 + x / kPickerLabel + 1;
}

const QImage& FrozenCellPicture() {
  static const QImage picture = TexturedSquare(QColor(168, 168, 172), 11);
  return picture;
}

const QImage& OpenCellPicture() {
  static const QImage picture = TexturedSquare(QColor(222, 198, 150), 23);
  return picture;
}

QColor BoardGapColour() { return QColor(48, 32, 20); }

QImage CellPicture(int digit, bool frozen) {
  // QImage shares its pixels until written to, so painting the digit leaves the kept square
  // unchanged.
  QImage image = frozen ? FrozenCellPicture() : OpenCellPicture();
  if (digit == 0) return image;
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(shell::PackFont(21.75, true));
  const QString text = QString::number(digit);
  if (!frozen) {
    p.setPen(Qt::black);
    // The shadow's rectangle is centred 1 pixel right of the digit's and 1.5 below it, and is
    // drawn first so that the digit covers it.
    p.drawText(QRect(3, 7, 41, 46).translated(0, -6), Qt::AlignCenter, text);
  }
  p.setPen(frozen ? kProtectedColour : kForeColour);
  p.drawText(QRect(0, 6, kCellSide, kCellSide).translated(0, -6), Qt::AlignCenter, text);
  return image;
}

QImage PickerPicture(int highlighted) {
  QImage image(kPickerSide, kPickerSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(shell::PackFont(8.25, true));
  for (int digit = 1; digit <= 9; ++digit) {
    const QRect label(1 + (digit - 1) % 3 * kPickerLabel, 1 + (digit - 1) / 3 * kPickerLabel, kPickerLabel,
                      kPickerLabel);
    // Odd digits sit at the corners and the centre, which makes the checkerboard. A highlighted
    // value outside 1 to 9 lights no label.
    const QColor back = digit % 2 == 1 ? kPickerOdd : kPickerEven;
    const bool lit = digit == highlighted;
    p.fillRect(label, lit ? kPickerText : back);
    p.setPen(lit ? back : kPickerText);
    p.drawText(label, Qt::AlignCenter, QString::number(digit));
  }
  return image;
}

}  // namespace sudoku
