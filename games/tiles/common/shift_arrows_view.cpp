/*
 * Builds and draws the forty arrow boxes round a shifting board and passes their clicks on as a
 * side and an index. Each box remembers the name of its picture, and paint() rebuilds the box from
 * that name whenever the picture, the ground or the position changes. Placing, picturing and
 * showing are separate steps, and a box stays hidden until setShown() reveals it.
 */
#include "games/tiles/common/shift_arrows_view.h"

#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/art_shift_arrows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

namespace tiles {
namespace {

// The order must match the numbering of ShiftDirection, since the constructor uses one number for
// both the name and the side.
constexpr const char* kBoxNames[kShiftDirections] = {"shgore", "shdesno", "shdolje", "shlijevo"};

}  // namespace

QSize ArrowBoxSize(ShiftDirection side) { return ShiftsColumn(side) ? QSize(27, 30) : QSize(30, 27); }

ShiftArrows::ShiftArrows(QWidget* parent, QColor back, Clicked clicked) : back_(back) {
  for (int s = 0; s < kShiftDirections; ++s) {
    const auto side = static_cast<ShiftDirection>(s);
    for (int i = 0; i < kArrowsPerSide; ++i) {
      auto* box = shell::PictureBox(parent, QString::fromLatin1(kBoxNames[s]) + QString::number(i),
                                    QRect(QPoint(0, 0), ArrowBoxSize(side)));
      box->setBackColor(back);
      box->clear();
      box->setCursor(Qt::PointingHandCursor);
      box->hide();
      QObject::connect(box, &shell::PictureSurface::clicked, box, [clicked, side, i] { clicked(side, i); });
      at(side, i).box = box;
    }
  }
}

shell::PictureSurface* ShiftArrows::box(ShiftDirection side, int index) const { return at(side, index).box; }

void ShiftArrows::setGround(const QImage& parentPicture) {
  ground_ = parentPicture;
  for (auto& side : arrows_)
    for (Arrow& arrow : side) paint(arrow);
}

void ShiftArrows::place(ShiftDirection side, int index, QPoint where) {
  Arrow& arrow = at(side, index);
  // A new box already lies at (0, 0), so placing it there changes nothing.
  if (arrow.box->pos() == where) return;
  arrow.box->move(where);
  // The box now covers another part of the ground, so its copy of that part must be cut again.
  if (!ground_.isNull()) paint(arrow);
}

void ShiftArrows::setShown(ShiftDirection side, int index, bool shown) { at(side, index).box->setVisible(shown); }

void ShiftArrows::setPicture(ShiftDirection side, int index, const QString& art) {
  Arrow& arrow = at(side, index);
  if (arrow.shown == art) return;
  arrow.shown = art;
  paint(arrow);
}

void ShiftArrows::paint(Arrow& arrow) {
  const QImage& picture = shell::ArtPicture(arrow.shown);
  arrow.box->clear();
  arrow.box->paintWith([&](QPainter& p) {
    const QRect inside = arrow.box->rect();
    // The box's geometry is in the parent's coordinates, so it picks exactly the piece of the
    // ground behind the box. It goes on first, under the arrow.
    if (!ground_.isNull()) p.drawImage(QPoint(0, 0), ground_, arrow.box->geometry());
    p.drawImage((inside.width() - picture.width()) / 2, (inside.height() - picture.height()) / 2, picture);
  });
  arrow.box->refresh();
}

void ShiftArrows::showWornPictures() {
  for (int s = 0; s < kShiftDirections; ++s)
    for (int i = 0; i < kArrowsPerSide; ++i)
      setPicture(static_cast<ShiftDirection>(s), i, shell::OrtellaSideArrowName(s, true));
}

}  // namespace tiles
