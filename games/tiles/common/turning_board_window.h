#pragma once
// The frame of the windows whose board turns for free (Gondral, Clarvenn): on the best-score
// frame, the board of grey cells across the window, below it the score panel lova ("Score:"
// and "Hiscore:"), "Save score" and the three turn pictures, and the board-turn animation,
// which shows the board's pictures turning over the hole texture before the rules turn it.
#include <QImage>
#include <QRect>

#include <functional>

#include "games/tiles/common/best_score_window.h"
#include "games/tiles/common/cash_score_view.h"
#include "games/tiles/drop/drop_types.h"

namespace tiles {

class TurningBoardWindow : public BestScoreWindow {
  Q_OBJECT

 public:
  static constexpr QSize kSize{341, 376};
  // Where a cell's picture lies on picBoard.
  static QRect CellPicture(int cell);

 protected:
  TurningBoardWindow(QWidget* parent, const char* owner);
  ~TurningBoardWindow() override;

  // A press on a cell of the board, with its button; a click on a turn picture.
  void onCellPress(std::function<void(int cell, Qt::MouseButton button)> pressed);
  void onTurn(std::function<void(drop::Turn turn)> turned);

  // Draws every cell's picture (a null picture leaves the cell's empty grey) and the score.
  void drawBoard(const std::function<QImage(int cell)>& picture, int score);

  // The board turn, as the rules ask for it (the effect's value is the turn).
  void playOwnEffect(const shell::Effect& effect) override;

 private:
  void buildTurnPictures();

  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* rotirka_ = nullptr;
  ScorePanel lova_;
  std::function<void(drop::Turn)> turned_;
};

}  // namespace tiles
