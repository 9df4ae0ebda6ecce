/*
 * Builds and paints the frame around a falling-block well. The constructor creates the surfaces
 * and labels at places taken from the WellLayout, and keeps a copy of it because paintFrame needs
 * the same measures later. paintFrame draws the strips, the panel with its card and the edge of
 * the preview box; the board's own picture is left to the subclass. The "Hide next" item goes
 * through gameCommand, so the preview changes while the frame loop is stopped.
 */
#include "games/arcade/common/well_window.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/art_well_frame.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

namespace arcade {
namespace {

constexpr QSize kLevelFrameSize(108, 57);
// This place and the two below are offsets from the level frame's top left corner; the constructor
// adds layout.levelFrame. A frame at (200, 100) puts the caption at (218, 108) and the tally at
// (210, 132).
constexpr QPoint kLevelCaptionAt(18, 8);
constexpr QRect kLevelValueAt(57, 8, 40, 17);
constexpr QRect kTallyAt(10, 32, 87, 17);
constexpr QColor kInk(16, 38, 92);

QLabel* PanelLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  QLabel* label = shell::TextLabel(parent, QString::fromLatin1(name), text, place, 9, true);
  label->setAlignment(align);
  // The background is transparent so that the panel and card painted on the surface below show
  // through the text.
  label->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); background: transparent;")
                           .arg(kInk.red())
                           .arg(kInk.green())
                           .arg(kInk.blue()));
  return label;
}

// The level frame sits on the panel as a raised card.
void PaintCard(QPainter& p, const QRectF& card, double radius) {
  // The shadow goes down first, shifted right and down, so that the card drawn over it leaves a
  // soft edge showing at those two sides.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(10, 40, 70, 40));
  p.drawRoundedRect(card.translated(1.5, 2), radius, radius);
  QLinearGradient face(card.topLeft(), card.bottomLeft());
  face.setColorAt(0, QColor(255, 255, 255, 215));
  face.setColorAt(1, QColor(228, 244, 250, 200));
  p.setBrush(face);
  p.setPen(QPen(QColor(60, 110, 150), 1));
  p.drawRoundedRect(card, radius, radius);
}

}  // namespace

WellWindow::WellWindow(QWidget* parent, const WellLayout& layout, int frameMs)
    : RealTimeWindow(parent, frameMs), layout_(layout) {
  resize(layout.window);
  const int height = layout.board.height();
  // The right strip starts after the left strip, the board and the gap: a board 170 wide with a
  // gap of 3 gives 17 + 170 + 3 = 190.
  const int rightX = kWellStripWidth + layout.board.width() + layout.rightGap;
  // Qt stacks later siblings above earlier ones, so the full-window background has to be created
  // before the parts that lie on it.
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), layout.window));
  picLeft_ = shell::PictureBox(this, QStringLiteral("picLeft"), QRect(0, 0, kWellStripWidth, height));
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(kWellStripWidth, 0), layout.board));
  picRight_ = shell::PictureBox(this, QStringLiteral("picRight"), QRect(rightX, 0, kWellStripWidth, height));
  picBottom_ = shell::PictureBox(this, QStringLiteral("picBottom"),
                                 QRect(0, height, rightX + kWellStripWidth, kWellFloorHeight));

  lblNext_ = PanelLabel(this, "lblNext", QStringLiteral("Next:"), QRect(layout.nextCaption, QSize(60, 16)));
  QWidget* previewParent = this;
  // With a holder the preview becomes its child, and layout.preview counts from the holder's
  // corner; without one it counts from the window's, and picZero_ stays null.
  if (!layout.previewHolder.isEmpty()) {
    picZero_ = shell::PictureBox(this, QStringLiteral("picZero"), layout.previewHolder);
    picZero_->setBackColor(Qt::white);
    picZero_->clear();
    previewParent = picZero_;
  }
  picNext_ = shell::PictureBox(previewParent, QStringLiteral("picNext"), layout.preview);
  picNext_->setBackColor(Qt::white);
  picNext_->clear();

  const QPoint frame = layout.levelFrame;
  PanelLabel(this, "levime", QStringLiteral("Level:"), QRect(frame + kLevelCaptionAt, QSize(40, 17)));
  level_ = PanelLabel(this, layout.levelName, {}, kLevelValueAt.translated(frame));
  tally_ = PanelLabel(this, layout.tallyName, {}, kTallyAt.translated(frame), Qt::AlignCenter);

  // The label is a child of the board, so pausedPlace counts from the board's corner, while
  // continuePlace below counts from the window's.
  auto* paused = shell::TextLabel(picBoard_, QStringLiteral("lblPaused"), QStringLiteral("Paused"),
                                  layout.pausedPlace, 9, true);
  paused->setAlignment(Qt::AlignCenter);
  paused->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 150);"));
  setPausedLabel(paused);
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), layout.continuePlace);
}

void WellWindow::paintFrame() {
  const QImage& strip = shell::ArtPicture(shell::kWellSideStripName);
  for (shell::PictureSurface* side : {picLeft_, picRight_}) {
    side->stretch(side->image().rect(), strip, QRect(0, 0, kWellStripWidth, shell::kWellSideStripUsedHeight));
    side->keepAsPicture();
    side->refresh();
  }
  picBottom_->stretch(picBottom_->image().rect(), shell::ArtPicture(shell::kWellFloorStripName));
  picBottom_->keepAsPicture();
  picBottom_->refresh();

  const int panelX = layout_.board.width() + kWellStripWidth;
  const QImage gradient = shell::ArtPicture("main/picBlueGradient").mirrored(true, false);
  // panelX leaves out rightGap, so the gradient also fills the gap between the board and the right
  // strip.
  picForm_->stretch(QRect(panelX, 0, layout_.window.width() - panelX, layout_.window.height()), gradient);
  picForm_->paintWith([this](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1-pixel outline on whole pixels, which keeps it sharp with
    // antialiasing on and inside the 108 x 57 frame.
    PaintCard(p, QRectF(QRect(layout_.levelFrame, kLevelFrameSize)).adjusted(0.5, 0.5, -0.5, -0.5), 6);
  });
  picForm_->keepAsPicture();
  picForm_->refresh();

  // The preview's white box keeps a thin sunken edge, hidden with it.
  shell::PictureSurface* box = picZero_ ? picZero_ : picNext_;
  box->clear();
  // A 1-pixel outline covers one pixel more than its rectangle's size: a box 60 wide needs a
  // rectangle of 59 to have its lines on pixels 0 and 59.
  const QRect edge = box->image().rect().adjusted(0, 0, -1, -1);
  box->paintWith([edge](QPainter& p) {
    p.setPen(QColor(120, 150, 175));
    p.drawRect(edge);
    p.setPen(QColor(200, 214, 226));
    p.drawLine(edge.topLeft() + QPoint(1, 1), edge.topRight() + QPoint(-1, 1));
    p.drawLine(edge.topLeft() + QPoint(1, 1), edge.bottomLeft() + QPoint(1, -1));
  });
  box->keepAsPicture();
  box->refresh();
}

QAction* WellWindow::addHideNextItem(QMenu* options, const QString& name) {
  return gameMenu().toggle(
      name, QStringLiteral("Hide next"),
      [this](bool on) {
        gameCommand([this, on] {
          setNextHidden(on);
          return Effects{};
        });
      },
      {}, options);
}

void WellWindow::setNextHidden(bool hidden) {
  nextHidden_ = hidden;
  lblNext_->setVisible(!hidden);
  picNext_->setVisible(!hidden);
  // The holder exists only when the layout gives it a place. It has to go too, or its white box
  // would stay behind.
  if (picZero_) picZero_->setVisible(!hidden);
}

}  // namespace arcade
