#pragma once
// The board of Ortella and Belvrin: a silver picBoard of 358 x 358 pixels holding the 10 x 10
// cells (30 x 30, a single dark border round a grey inside, 34 pixels apart), the 40 arrows
// round it on the window, and "Continue" over it. Cells are drawn on picBoard, each only when
// what it shows changed; a press on a cell reports its index.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <memory>

#include "games/tiles/common/shift_arrows_view.h"

class QWidget;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace tiles {

struct Board10Design {
  QColor back;            // the window's colour
  QPoint boardAt;         // picBoard's top-left corner on the window
  QPoint rightArrowAt;    // the right arrow of row 0; the others follow 34 pixels apart
  QRect continuePlace;
};

class ShiftBoard10 {
 public:
  static constexpr int kSide = 10, kCells = 100, kPitch = 34, kBoardSize = 358;

  ShiftBoard10(QWidget* window, const Board10Design& design, ShiftArrows::Clicked arrowClicked,
               std::function<void(int cell)> cellClicked);
  ~ShiftBoard10();

  shell::PictureSurface* picBoard() const { return picBoard_; }
  ShiftArrows& arrows() { return *arrows_; }
  shell::ctrl_SkinableButton* cmdCont() const { return cmdCont_; }

  // A cell shows the art picture of that name, or its empty grey inside for an empty name,
  // with the red-cross marker over it while marked.
  void drawCell(int cell, const QString& picture, bool marked);
  void refresh();

  // A cell's place on picBoard, and the cell under a point of picBoard (-1 between cells).
  static QRect CellPlace(int cell);
  static int CellAt(QPoint pixel);

 private:
  shell::PictureSurface* picBoard_;
  std::unique_ptr<ShiftArrows> arrows_;
  shell::ctrl_SkinableButton* cmdCont_;
  struct Shown {
    QString picture;
    bool marked = false;
    bool drawn = false;
  };
  std::array<Shown, kCells> shown_{};
};

}  // namespace tiles
