#pragma once
// The Ludo window: the board with its fields, prisons, homes and names, the dice panel that
// stands in the current player's corner (the roll button, the two dice with their crosses,
// the status line and the line for refusals), and the start panel where two to four players
// are named. The game's phases (a seed's move, the turn pass) tick every 100 ms inside the
// command that started them; clicks meanwhile reach the game, which answers "Waiting" or
// plays them as its rules say.
#include <array>

#include "games/race/ludo/ludo_art.h"
#include "games/race/ludo/ludo_computer.h"
#include "games/race/ludo/ludo_rules.h"
#include "shell/window/game_window.h"

class QComboBox;
class QLabel;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace ludo {

class frmLudo : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{kWindowPixels, kWindowPixels};

  explicit frmLudo(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override { stopFrames(); }

  LudoGame& game() { return game_; }
  void setTickMs(int ms) { tickMs_ = ms; }
  // The dice panel's place for the current player, and its controls within the window.
  QRect DicePanelPlace() const;
  QRect RollButtonPlace() const;
  QRect DiePlace(int picture) const;  // 1 the first die, 0 the second

 protected:
  void redraw() override;

 private:
  void InitStartPanel();
  void ShowPlayerRows();
  void StartTheGame();
  void play(const std::function<Effects()>& command);
  void clickAt(QPoint at);
  void paintDicePanel();

  LudoGame game_;
  LudoComputer computer_;
  int tickMs_ = kTickMs;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* picMain_ = nullptr;
  QComboBox* cboNumPlayer_ = nullptr;
  std::array<QLabel*, kMostPlayers + 1> lblPlayer_{};
  std::array<QComboBox*, kMostPlayers + 1> cboName_{};
  std::array<QComboBox*, kMostPlayers + 1> cboStatus_{};
  shell::ctrl_SkinableButton* cmdStart_ = nullptr;
};

}  // namespace ludo
