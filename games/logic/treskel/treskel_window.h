#pragma once
// The Treskel window: the domino board centred on the hole texture, its cells showing the pip
// values as number tokens, and below it a strip listing the dominoes not yet chosen.
#include "games/logic/treskel/treskel_rules.h"
#include "shell/window/game_window.h"

class QAction;
class QLabel;

namespace shell {
class PictureSurface;
}

namespace treskel {

class frmTreskel : public shell::GameWindow, public cTreskelHost {
  Q_OBJECT
 public:
  static constexpr QSize kSize{325, 323};
  static constexpr QRect kStrip{-1, 262, 329, 65};

  explicit frmTreskel(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  // Where the board lies and how large it is for highest pip value T.
  static QRect BoardPlace(int T);
  static QPoint CellCentre(int row, int column) { return {kPitch * column + 14, kPitch * row + 14}; }

  cDomBoard& board() { return board_; }
  int T() const { return T_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  QLabel* otkrivene() const { return otkrivene_; }

  // cTreskelHost
  void PaintCell(int number, int row, int column) override;
  void FillBack(const PixelRect& area) override;
  void DrawLines(const std::array<PixelLine, 3>& lines, long colour, int width) override;
  void StretchDisc(const PixelRect& area, int side) override;
  long BackColor() const override;
  void SetLabel(const std::string& text) override;
  void PlaySoundWaiting(int sound) override;
  bool SolutionEnabled() const override { return solutionEnabled_; }

 private:
  void buildMenus();
  // Runs a board command, playing the sounds it asked for once it returns.
  void command(const std::function<void()>& work);
  void newGame();
  void retry();
  void showSolution();
  void DrawBoardGrid();
  void boardClick();

  cDomBoard board_{*this};
  int T_ = kDefaultT;
  bool solutionEnabled_ = false;
  bool optionsEnabled_ = true;
  bool newGameEnabled_ = true;
  QPoint downAt_;
  shell::Effects sounds_;
  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* picZeroTxt_ = nullptr;
  QLabel* otkrivene_ = nullptr;
};

}  // namespace treskel
