#pragma once
// The Clarvenn window: the turning board of pictures with the selection ring, the score and the
// best score of the option pair below it, and the options "Images to collect" and "Skill".
// Presses go to the rules, which pace the swap, the swap back and the fall.
#include <QString>

#include "games/tiles/clarvenn/clarvenn_rules.h"
#include "games/tiles/common/turning_board_window.h"

namespace clarvenn {

inline constexpr const char* kOwner = "Clarvenn";

// The art name of the picture a cell value shows; empty for the empty cell.
QString CellPictureName(int value);

class frmClarvenn : public tiles::TurningBoardWindow {
  Q_OBJECT
 public:
  explicit frmClarvenn(QWidget* parent = nullptr);
  ~frmClarvenn() override;

  void formLoad() override;

  ClarvennGame& game() { return game_; }

 private:
  void buildMenu();
  void newGame();
  // An option chosen: the board is dealt anew and the pair's best score shown.
  void chooseOption(const std::function<void()>& set);
  QString pairBestKey() const;
  void redraw() override;
  int currentScore() const override { return game_.score(); }

  ClarvennGame game_;
};

}  // namespace clarvenn
