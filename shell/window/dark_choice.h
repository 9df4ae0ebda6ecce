#pragma once
// A check box or radio button on a dark panel: the style's white box under its light tick or
// dot would hide it, so the box takes the panel's own dark colour.
#include <QAbstractButton>
#include <QColor>
#include <QPalette>

namespace shell {

inline void DarkChoiceBox(QAbstractButton* choice) {
  QPalette palette = choice->palette();
  palette.setColor(QPalette::Base, QColor(24, 12, 4));
  choice->setPalette(palette);
}

}  // namespace shell
