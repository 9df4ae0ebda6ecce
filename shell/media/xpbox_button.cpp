/*
 * Gives the base button faces that depend on the pointer, redrawing as it enters or leaves.
 */
#include "shell/media/xpbox_button.h"

#include "shell/media/xpbox_art.h"

namespace shell {

XPBoxButton::XPBoxButton(QWidget* parent) : ctrl_SkinableButton(parent) {
  setAttribute(Qt::WA_Hover);
  // The base constructor could not reach this class's RenderFace, so the box face is drawn here.
  Refresh();
}

QImage XPBoxButton::RenderFace(bool pressed) const {
  const BoxButtonFace face = pressed ? BoxButtonFace::Press : hovered_ ? BoxButtonFace::Over : BoxButtonFace::Static;
  return DrawBoxButtonFace(width(), height(), face, Caption());
}

void XPBoxButton::enterEvent(QEnterEvent*) {
  hovered_ = true;
  Refresh();
}

void XPBoxButton::leaveEvent(QEvent*) {
  hovered_ = false;
  Refresh();
}

}  // namespace shell
