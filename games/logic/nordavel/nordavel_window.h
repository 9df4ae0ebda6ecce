#pragma once
// The two Nordavel windows: the board of nine frames, the 3 x 3 slot selector, the four arrows
// that shift the selected piece and the two turn pictures that turn it, or with Ctrl held move
// it into or out of the centre. Nordavel packs cells, Nordavel Twisted packs sticks.
#include <array>

#include "games/logic/nordavel/nordavel_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace nordavel {

// Where a window's controls lie.
struct NordavelLayout {
  QSize form;
  QRect board;
  QPoint firstSlot;          // the selector's top-left slot; slots lie 25 pixels apart
  std::array<QRect, 4> arrows;  // left, right, down, up
  QPoint rotLeft, rotRight;
};

class NordavelWindow : public shell::GameWindow {
  Q_OBJECT
 public:
  void formLoad() override;

  NordavelGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  shell::PictureSurface* slotBox(Slot slot) const { return pF_[3 * slot.column + slot.row]; }
  shell::PictureSurface* arrow(Shift way) const { return strelica_[static_cast<int>(way)]; }
  shell::PictureSurface* picRotLeft() const { return picRotLeft_; }
  shell::PictureSurface* picRotRight() const { return picRotRight_; }

 protected:
  NordavelWindow(QWidget* parent, Cut cut, const NordavelLayout& layout);
  void redraw() override;
  virtual void drawBoard(QPainter& p) = 0;

 private:
  void buildMenu();
  void buildControls();
  void turnPressed(bool clockwise, Qt::KeyboardModifiers shift);

  NordavelGame game_;
  const NordavelLayout& layout_;
  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  std::array<shell::PictureSurface*, 9> pF_{};
  std::array<shell::PictureSurface*, 4> strelica_{};
  shell::PictureSurface* picRotLeft_ = nullptr;
  shell::PictureSurface* picRotRight_ = nullptr;
};

class frmNordavel : public NordavelWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{508, 335};
  explicit frmNordavel(QWidget* parent = nullptr);
  // The top-left corner of a cell of a frame on the board.
  static QPoint CellCorner(Slot frame, int r, int c) {
    return {116 * frame.column + 19 * c + 2, 112 * frame.row + 18 * r + 2};
  }

 protected:
  void drawBoard(QPainter& p) override;
};

class frmNordavelTwisted : public NordavelWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{477, 312};
  explicit frmNordavelTwisted(QWidget* parent = nullptr);
  // The top-left corner of a stick of a frame on the board: a vertical one at r odd, a
  // horizontal one at r even.
  static QPoint StickCorner(Slot frame, int r, int c) {
    return r % 2 == 1 ? QPoint(105 * frame.column + 8 * c + 1, 105 * frame.row + 8 * (r - 1) + 2)
                      : QPoint(105 * frame.column + 8 * (c - 1) + 2, 105 * frame.row + 8 * r + 1);
  }

 protected:
  void drawBoard(QPainter& p) override;
};

}  // namespace nordavel
