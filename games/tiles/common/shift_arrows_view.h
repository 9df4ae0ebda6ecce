#pragma once
// The arrows at the ends of a shifting game's rows and columns: ten picture boxes on each side
// of the board, shgore0..9 above, shdesno0..9 to the right, shdolje0..9 below and
// shlijevo0..9 to the left (index: the column or row), each showing one of Ortella's arrow
// pictures in the middle of its box. A click on a shown arrow reports its side and index.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

#include "games/tiles/common/shift_board.h"

class QWidget;

namespace shell {
class PictureSurface;
}

namespace tiles {

inline constexpr int kArrowsPerSide = 10;
// Top and bottom boxes are 27 x 30, left and right ones 30 x 27.
QSize ArrowBoxSize(ShiftDirection side);

class ShiftArrows {
 public:
  using Clicked = std::function<void(ShiftDirection side, int index)>;
  // The boxes lie on parent, on its back colour, all hidden until placed and shown.
  ShiftArrows(QWidget* parent, QColor back, Clicked clicked);
  // The boxes show the part of parent's picture behind them instead of the back colour.
  void setGround(const QImage& parentPicture);

  shell::PictureSurface* box(ShiftDirection side, int index) const;
  void place(ShiftDirection side, int index, QPoint at);
  void setShown(ShiftDirection side, int index, bool shown);
  // Shows the art picture of that name; nothing is drawn when it is the one shown already.
  void setPicture(ShiftDirection side, int index, const QString& art);
  // Every arrow of a side shows Ortella's worn arrow for that side.
  void showWornPictures();

 private:
  struct Arrow {
    shell::PictureSurface* box = nullptr;
    QString shown;
  };
  void paint(Arrow& arrow);
  Arrow& at(ShiftDirection side, int index) { return arrows_[static_cast<int>(side)][index]; }
  const Arrow& at(ShiftDirection side, int index) const { return arrows_[static_cast<int>(side)][index]; }

  QColor back_;
  QImage ground_;
  std::array<std::array<Arrow, kArrowsPerSide>, kShiftDirections> arrows_{};
};

}  // namespace tiles
