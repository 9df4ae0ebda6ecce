/*
 * Paints the thirteen 32 x 32 pictures a Bruzzel cell can show. Each vehicle is drawn whole, lying
 * on a strip of empty cells, and then cut into squares, so body, shadow and stripe run on across
 * the joints. The squares go into one array at the indices VehiclePicture returns, and the window
 * copies them from there by number. A change to the numbering has to be made in both places.
 */
#include "games/levels/bruzzel/bruzzel_art.h"

#include "shell/art/art_lighting.h"
#include "shell/art/shared_drawing.h"

#include <QPainter>
#include <QPainterPath>

namespace bruzzel {
namespace {

const QColor kCellColour(196, 202, 210);
const QColor kCarColour(206, 44, 40);
const QColor kTruckColour(232, 158, 30);
const QColor kBlackCar(34, 34, 40);
const QColor kStripe(236, 192, 64);
const QColor kGlass(150, 200, 230);

QImage EmptyCell() {
  QImage cell(kCellPixels, kCellPixels, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&cell);
  shell::PaintBevelledSquare(p, cell.rect(), kCellColour);
  return cell;
}

// A whole vehicle seen from above, lying left to right with its front on the left, over empty
// cells.
QImage VehicleImage(int cells, QColor body, bool stripe) {
  QImage image(kCellPixels * cells, kCellPixels, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  const QImage cell = EmptyCell();
  for (int c = 0; c < cells; ++c) p.drawImage(kCellPixels * c, 0, cell);
  p.setRenderHint(QPainter::Antialiasing);
  // The body keeps a margin inside its strip: a car is 58 x 24 from (3, 4) to (61, 28), a truck 90
  // wide up to x = 93. The name does not hide the namespace used on the next lines, because a
  // lookup before :: ignores variables.
  const QRectF shell(3, 4, kCellPixels * cells - 6, kCellPixels - 8);
  shell::art::SoftShadow(p, shell.translated(1.2, 1.6), 0.5);
  p.setPen(QPen(body.darker(170), 1.2));
  p.setBrush(shell::art::LitFromAbove(shell.top(), shell.bottom(), body.lighter(135), body.darker(125)));
  p.drawRoundedRect(shell, 7, 7);
  // Drawn before the glass, so the windows lie over the stripe instead of being crossed by it.
  if (stripe) {
    p.setPen(Qt::NoPen);
    p.setBrush(kStripe);
    p.drawRect(QRectF(shell.left() + 3, shell.center().y() - 2, shell.width() - 6, 4));
  }
  p.setPen(QPen(QColor(20, 30, 40, 160), 0.8));
  p.setBrush(shell::art::LitFromAbove(shell.top(), shell.bottom(), kGlass.lighter(120), kGlass.darker(140)));
  const double inset = 4;
  // Offsets count from the body, not from the cell: a car's windscreen covers x 14 to 23 and its
  // rear window x 47 to 53.
  if (cells == 2) {
    p.drawRoundedRect(QRectF(shell.left() + 11, shell.top() + inset, 9, shell.height() - 2 * inset), 3, 3);  // windscreen
    p.drawRoundedRect(QRectF(shell.right() - 14, shell.top() + inset + 1, 6, shell.height() - 2 * inset - 2), 2, 2);
  } else {
    // A cab with its windscreen, then the load bed.
    p.drawRoundedRect(QRectF(shell.left() + 6, shell.top() + inset, 7, shell.height() - 2 * inset), 2.5, 2.5);
    p.setPen(QPen(body.darker(160), 1));
    p.setBrush(body.darker(112));
    p.drawRoundedRect(QRectF(shell.left() + 21, shell.top() + 2.5, shell.width() - 24, shell.height() - 5), 3, 3);
    // Ribs across the load bed: with the body from 3 to 93 they stand at x = 33, 43, 53, 63, 73
    // and 83, since the next, 93, is past the limit of 87.
    for (double x = shell.left() + 30; x < shell.right() - 6; x += 10)
      p.drawLine(QPointF(x, shell.top() + 5), QPointF(x, shell.bottom() - 5));
  }
  // Headlights at the front.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 248, 200));
  p.drawEllipse(QRectF(shell.left() + 1.5, shell.top() + 2.5, 3, 3.5));
  p.drawEllipse(QRectF(shell.left() + 1.5, shell.bottom() - 6, 3, 3.5));
  return image;
}

// Cuts a vehicle into its cells; a vertical one stands with its front at the top.
void AddCells(std::array<QImage, kPictureCount>& pictures, int first, QImage vehicle, bool vertical) {
  // The quarter turn clockwise brings the front from the left to the top but throws the shadow to
  // the lower left. The mirroring puts it back to the lower right: its offset (1.2, 1.6) turns
  // into (-1.6, 1.2) and then (1.6, 1.2).
  if (vertical) vehicle = vehicle.transformed(QTransform().rotate(90)).mirrored(true, false);
  // The longer side gives the count whichever way the vehicle lies: 96 / 32 = 3 for a truck.
  const int cells = std::max(vehicle.width(), vehicle.height()) / kCellPixels;
  for (int c = 0; c < cells; ++c)
    pictures[static_cast<std::size_t>(first + c)] =
        vertical ? vehicle.copy(0, kCellPixels * c, kCellPixels, kCellPixels)
                 : vehicle.copy(kCellPixels * c, 0, kCellPixels, kCellPixels);
}

}  // namespace

const std::array<QImage, kPictureCount>& BruzzelPictures() {
  // Painted once, at the first call; later calls return the same array, which stays valid until
  // the program ends.
  static const std::array<QImage, kPictureCount> pictures = [] {
    std::array<QImage, kPictureCount> made;
    made[0] = EmptyCell();
    AddCells(made, 1, VehicleImage(2, kCarColour, false), false);
    AddCells(made, 3, VehicleImage(2, kCarColour, false), true);
    AddCells(made, 5, VehicleImage(2, kBlackCar, true), true);
    AddCells(made, 7, VehicleImage(3, kTruckColour, false), false);
    AddCells(made, 10, VehicleImage(3, kTruckColour, false), true);
    return made;
  }();
  return pictures;
}

}  // namespace bruzzel
