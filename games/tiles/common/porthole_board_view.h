#pragma once
// The boards of the porthole games (Pormak, Kolvash): grey cells at a 34-pixel pitch, each a
// sunken frame around its 32 x 32 picture, and the portholes above the columns (otvorg0..9)
// and right of the rows (otvorh0..9), shown only while open.
#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <functional>
#include <memory>

class QPainter;
class QWidget;

namespace shell {
class PictureSurface;
}

namespace tiles {

inline constexpr int kPortholeCellPitch = 34;

class GreyCells {
 public:
  // firstPicture: where cell 0's picture lies on the board.
  explicit GreyCells(QPoint firstPicture) : first_(firstPicture) {}

  QRect pictureRect(int cell) const;
  // The cell whose frame holds the point of the board, or -1.
  int cellAt(QPoint pixel) const;
  // A board of `size` with every cell empty.
  QImage background(QSize size) const;
  // The cell's frame and its picture, upright or upside down; a null picture leaves it empty.
  void draw(QPainter& p, int cell, const QImage& picture, bool upsideDown = false) const;

 private:
  QPoint first_;
};

class Portholes {
 public:
  using Open = std::array<bool, 10>;
  enum class Side { Top, Right };

  // The top portholes at firstTop + (column x 34, 0), the right ones at firstRight +
  // (0, row x 34), on `podloga`, each on the part of its picture it covers; all hidden.
  Portholes(shell::PictureSurface* podloga, QPoint firstTop, QPoint firstRight, const char* topTip,
            const char* rightTip);

  void show(const Open& top, const Open& right);
  // Called with the porthole pressed.
  void onPress(std::function<void(Side side, int line)> pressed);
  shell::PictureSurface* porthole(Side side, int line) const;

 private:
  std::array<shell::PictureSurface*, 10> top_{};
  std::array<shell::PictureSurface*, 10> right_{};
};

}  // namespace tiles
