/*
 * Cuts a tile-set picture into family strips and paints them, labelled, on a gradient panel that
 * starts hidden. fillFrom copies the faces into families_ and asks for a repaint; paintEvent then
 * draws from those copies and needs the source picture no more. Families and slots are matched by
 * index alone, so the list in fillFrom and kSlots must keep the same order.
 */
#include "games/tiles/mahjong/mahjong_tileset_viewer.h"

#include <QPainter>

#include <array>

#include "games/tiles/mahjong/mahjong_tile_art.h"
#include "shell/art/gradients.h"
#include "shell/art/pack_fonts.h"
#include "shell/media/skinable_button.h"

namespace mahjong {
namespace {

constexpr int kStep = 59;  // tiles side by side, 5 pixels apart
constexpr int kMargin = 16, kLabelHeight = 18, kRowGap = 8, kPairGap = 12;
constexpr int kRowHeight = kLabelHeight + 68 + kRowGap;
// Nine faces need 9 * 59 - 5 = 526 pixels, as no gap follows the last; with both margins the panel
// is 558 wide, and its height is 12 + 5 * 94 + 40 = 522.
constexpr QSize kPanelSize{2 * kMargin + 9 * kStep - 5, 12 + 5 * kRowHeight + 40};

// One family picture: the faces (col first..last of a row) side by side.
QImage Strip(const QImage& tileSet, int row, int first, int last) {
  QImage strip(kStep * (last - first) + 54, 68, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and the 5-pixel gaps between the faces are not drawn on
  // below.
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  for (int col = first; col <= last; ++col)
    p.drawImage(QPoint(kStep * (col - first), 0), tileSet, QRect(54 * col, 68 * row, 54, 68));
  return strip;
}

// Where each family sits: row of the panel, and left or right half for the short families.
struct Slot {
  int panelRow;
  int x;
};
// The right half begins at 5 * 59 = 295, clear of four faces on the left, which end at 3 * 59 + 54
// = 231.
constexpr std::array<Slot, 7> kSlots{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 5 * kStep}, {4, 0}, {4, 5 * kStep}}};

}  // namespace

TileSetViewer::TileSetViewer(QWidget* parent) : QWidget(parent), ok_(new shell::ctrl_SkinableButton(this)) {
  setObjectName(QStringLiteral("picView"));
  resize(kPanelSize);
  ok_->setObjectName(QStringLiteral("cmdOK"));
  ok_->SetCaption(QStringLiteral("OK"));
  ok_->SetIndb(1);
  ok_->setGeometry((kPanelSize.width() - 90) / 2, kPanelSize.height() - 36, 90, 26);
  ok_->Refresh();
  connect(ok_, &shell::ctrl_SkinableButton::Click, this, &QWidget::hide);
  hide();
}

void TileSetViewer::fillFrom(const QImage& tileSet) {
  families_ = {
      {QStringLiteral("Cracks"), {Strip(tileSet, 2, 0, 8)}},
      {QStringLiteral("Bamboos"), {Strip(tileSet, 1, 0, 8)}},
      {QStringLiteral("Dots"), {Strip(tileSet, 0, 0, 8)}},
      {QStringLiteral("Flowers"), {Strip(tileSet, 4, 0, 3)}},
      {QStringLiteral("Seasons"), {Strip(tileSet, 3, 0, 3)}},
      {QStringLiteral("Winds"), {Strip(tileSet, 3, 4, 5), Strip(tileSet, 3, 6, 7)}},
      {QStringLiteral("Dragons"), {Strip(tileSet, 4, 4, 5), Strip(tileSet, 4, 6, 6)}},
  };
  update();
}

void TileSetViewer::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0,
              shell::Gradient4SidesPicture(size(), QColor(255, 246, 222), QColor(236, 222, 190),
                                           QColor(226, 206, 164), QColor(206, 182, 138)));
  p.setPen(QPen(QColor(110, 78, 40), 2));
  p.drawRect(rect().adjusted(1, 1, -1, -1));
  p.setFont(shell::PackFont(9, true));
  // Before the first fillFrom there are no families, so only the background and the frame appear.
  for (std::size_t i = 0; i < families_.size() && i < kSlots.size(); ++i) {
    const Slot slot = kSlots[i];
    const int x = kMargin + slot.x, y = 10 + slot.panelRow * kRowHeight;
    p.setPen(QColor(80, 50, 20));
    p.drawText(QRect(x, y, 200, kLabelHeight), Qt::AlignLeft | Qt::AlignVCenter, families_[i].label);
    int px = x;
    for (const QImage& picture : families_[i].pictures) {
      p.drawImage(px, y + kLabelHeight, picture);
      px += picture.width() + kPairGap;
    }
  }
}

}  // namespace mahjong
