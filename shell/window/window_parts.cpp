/*
 * Builds a child of the given parent, names it so that it can be looked up by object name, and
 * places it in the parent's coordinates.
 */
#include "shell/window/window_parts.h"

#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"

#include <QLabel>

namespace shell {

PictureSurface* PictureBox(QWidget* parent, const QString& name, QRect place) {
  // The size is given at construction, so only the position is left to set.
  auto* box = new PictureSurface(parent, place.size());
  box->setObjectName(name);
  box->move(place.topLeft());
  return box;
}

QLabel* TextLabel(QWidget* parent, const QString& name, const QString& text, QRect place, double points, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(PackFont(points, bold));
  return label;
}

ctrl_SkinableButton* SkinButton(QWidget* parent, const QString& name, const QString& caption, QRect place,
                                int skin) {
  auto* button = new ctrl_SkinableButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(place);
  // Skin 0 leaves the button with the skin it was constructed with; other numbers must fit 16
  // bits.
  if (skin != 0) button->SetIndb(static_cast<std::int16_t>(skin));
  return button;
}

}  // namespace shell
