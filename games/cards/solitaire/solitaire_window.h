#pragma once
// The Solitaire window: the table drawn into a back buffer from the picture sheets, the left
// button's press, move and release handed to the model, dragged cards painted over the back
// buffer in just the area they cross, and a refused drop gliding home in 25 frames.
#include "games/cards/solitaire/solitaire_art.h"
#include "games/cards/solitaire/solitaire_rules.h"
#include "shell/window/game_window.h"

#include <QBrush>
#include <QImage>
#include <QRegion>

class QAction;

namespace solitaire {

class frmSolitaire : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{kClientWidth, kClientHeight};

  explicit frmSolitaire(QWidget* parent = nullptr);

  void formLoad() override;

  SolitaireGame& game() { return game_; }
  const QImage& backBuffer() const { return back_; }
  // The table without cards, as a picture of the window's size.
  QImage background() const;
  // The table as the screen shows it: the back buffer with the dragged cards over it.
  QImage shownTable() const;
  const SolitaireSheets& sheets() const { return sheets_; }
  // What the last drag step asked to repaint.
  const QRegion& lastDragRepaint() const { return lastDragRepaint_; }
  bool wooden() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void buildMenus();
  void setBackground();
  void paintBackground(QPainter& p) const;
  void redraw() override;  // RedrawSolitaire
  void drawPlaces(QPainter& p) const;
  void drawStockAndWaste(QPainter& p) const;
  void drawDragged(QPainter& p, QPoint corner) const;
  void drawDrag(QPoint point);
  void glideBack(Point from, Point to);
  void newDeal(bool shuffle);

  SolitaireGame game_;
  SolitaireSheets sheets_;
  // The wood or the stock disc, tiled over the table from its top-left corner as it is drawn,
  // rather than kept as a window-sized picture.
  QBrush backgroundTile_;
  QImage back_;
  QRegion lastDragRepaint_;
  QPoint dragCorner_;
  QAction* wooden_ = nullptr;
  bool gliding_ = false;  // the frames repaint only what the gliding cards cross
};

}  // namespace solitaire
