/*
 * Draws a push button into a cached image and turns a left press and its release into one Click
 * signal. Caption, press, enable and resize changes go through ShowFace, which gets a picture from
 * the virtual RenderFace, keeps it in face_ and asks for a repaint; paintEvent then just copies
 * that image.
 */
#include "shell/media/skinable_button.h"

#include "shell/media/button_skins.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace shell {

QFont PackButtonFont(bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setBold(bold);
  return font;
}

ctrl_SkinableButton::ctrl_SkinableButton(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  resize(73, kButtonHeightPx);
  // Virtual calls made during construction stop at this class, so a subclass with its own face has
  // to call Refresh again in its constructor.
  Refresh();
}

void ctrl_SkinableButton::Refresh() { ShowFace(false); }

void ctrl_SkinableButton::SetEnabled(bool enabled) {
  enabled_ = enabled;
  setEnabled(enabled);
  // Disabling in the middle of a press forgets the press, so the release that follows raises no
  // Click.
  if (!enabled) pressed_ = false;
  Refresh();  // the caption's colour follows the flag
}

void ctrl_SkinableButton::SetCaption(const QString& caption) {
  caption_ = caption;
  ShowFace(pressed_);
}

void ctrl_SkinableButton::SetIndb(std::int16_t skin) { indb_ = skin; }

int ctrl_SkinableButton::FaceHeight() const { return kButtonHeightPx; }

QImage ctrl_SkinableButton::RenderFace(bool pressed) const {
  // An index outside the strips goes to the nearest end: -1 draws skin 0.
  const int skin = std::clamp<int>(indb_, 0, kButtonSkinCount - 1);
  QImage face = ComposeButtonFace(ButtonSkinStrip(skin), skin, pressed, width());
  QPainter p(&face);
  p.setFont(PackButtonFont());
  const QRect label(0, FaceColumns(skin, pressed).captionTopPx, width(), 16);
  const bool white = skin != 0;
  if (!enabled_) {
    p.setPen(white ? QColor(200, 200, 200) : QColor(150, 150, 150));
  } else if (white) {
    p.setPen(QColor(0, 0, 0, 110));  // a soft shadow keeps white text readable on light plates
    p.drawText(label.translated(1, 1), Qt::AlignHCenter | Qt::AlignVCenter, caption_);
    p.setPen(Qt::white);
  } else {
    p.setPen(Qt::black);
  }
  p.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter, caption_);
  return face;
}

void ctrl_SkinableButton::ShowFace(bool pressed) {
  // The resize can come back here through resizeEvent; the height matches by then, so the nesting
  // stops after one level.
  if (height() != FaceHeight()) resize(width(), FaceHeight());
  face_ = RenderFace(pressed);
  update();
}

void ctrl_SkinableButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, face_);
}

void ctrl_SkinableButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  ShowFace(true);
}

void ctrl_SkinableButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  QPointer<ctrl_SkinableButton> self(this);
  emit Click();
  if (self) Refresh();  // a handler may have closed the window that held the button
}

void ctrl_SkinableButton::resizeEvent(QResizeEvent*) { ShowFace(pressed_); }

}  // namespace shell
