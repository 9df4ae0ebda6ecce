#pragma once
// The message box's push button: the skinnable button's press-and-release behaviour with
// the box's own faces, which light up while the pointer is over them.
#include "shell/media/skinable_button.h"

namespace shell {

class XPBoxButton : public ctrl_SkinableButton {
  Q_OBJECT

 public:
  explicit XPBoxButton(QWidget* parent = nullptr);
  bool Hovered() const { return hovered_; }

 protected:
  QImage RenderFace(bool pressed) const override;
  int FaceHeight() const override { return height(); }
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool hovered_ = false;
};

}  // namespace shell
