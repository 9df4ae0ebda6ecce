#pragma once
// The drawn title bar of the borderless windows: a 20-pixel strip of the title-bar pictures
// with the minimise and exit buttons at its right end. Pressing the bar elsewhere drags the
// window with the system's own move, in the windowed screen modes only.
#include "shell/art/picture_surface.h"

namespace shell {

class DrawnTitleBar : public PictureSurface {
  Q_OBJECT

 public:
  explicit DrawnTitleBar(QWidget* parent = nullptr);

  PictureSurface& exitButton() { return *exit_; }
  PictureSurface& minButton() { return *min_; }

 signals:
  void exitRequested();
  void minimiseRequested();

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PictureSurface* exit_;
  PictureSurface* min_;
};

// Paints the bar across a window of that width: the tiled background, the left cap (the main
// window uses the right cap shifted one pixel left), the right cap, and places the buttons.
void PaintTitleBar(DrawnTitleBar& bar, int windowWidth, bool mainWindow);

// Writes a title into a side window's bar from x = 60: black letters with a white edge
// to the lower right, as the main window's caption.
void SetBoxTitle(DrawnTitleBar& bar, const QString& text);

// True when a press at (x, y) of the bar may start a window drag in this screen mode.
bool TitleDragAllowed(int screenMode);

}  // namespace shell
