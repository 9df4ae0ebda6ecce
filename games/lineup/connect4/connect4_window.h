#pragma once
// The Connect Four window: the 7 x 6 board with a click area over each column, the status
// panel that reads the turn and the result, and "Continue", which starts play once the
// options are set. Red is a second person or the computer player.
#include "games/lineup/connect4/connect4_player.h"
#include "games/lineup/connect4/connect4_rules.h"
#include "shell/window/game_window.h"

#include <array>

class QLabel;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace connect4 {

class frmConnect4 : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{300, 308};

  explicit frmConnect4(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  // What tests look at and set up.
  Connect4Game& game() { return game_; }
  const Connect4Player& player() const { return player_; }
  // The clock the computer thinks by; nullptr for the machine's steady clock.
  void setSearchClock(lineup::SearchClock* clock) { clock_ = clock; }

 protected:
  void redraw() override;

 private:
  void buildMenu();
  void buildBoard();
  void buildPanel();

  void clickColumn(int column);
  void clickContinue();
  // Inside a command: the animated drop of SideToMove's disc, its line flashed, the turn passed.
  void PlayColumn(int column);
  void FlashFours();
  // Inside a command: the computer thinks and drops Red's disc.
  void ThinkAndDrop();

  Connect4Game game_;
  Connect4Player player_;
  int thinkingTime_ = kThinkingTimes[0];
  lineup::SearchClock* clock_ = nullptr;
  bool searchStop_ = false;

  shell::PictureSurface* ground_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  std::array<QWidget*, kColumns> picField_{};
  shell::PictureSurface* picZeroTxt_ = nullptr;
  QLabel* lblStatus_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace connect4
