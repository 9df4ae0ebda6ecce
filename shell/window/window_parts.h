#pragma once
// The parts game windows are laid out from, each named and placed in one call: picture boxes
// (the shell's picture surface), text labels in the pack's font, and skinnable buttons.
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace shell {

class PictureSurface;
class ctrl_SkinableButton;

PictureSurface* PictureBox(QWidget* parent, const QString& name, QRect place);
QLabel* TextLabel(QWidget* parent, const QString& name, const QString& text, QRect place, double points,
                  bool bold = true);
ctrl_SkinableButton* SkinButton(QWidget* parent, const QString& name, const QString& caption, QRect place,
                                int skin = 0);

}  // namespace shell
