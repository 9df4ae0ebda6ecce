#pragma once
// The skeleton the two crossing-chain windows share: the hole texture behind a board picture
// centred in the window, "Continue" over it between games, and the "Game" menu with "New
// Game" and the three option groups (board size, the second player's opponent, who goes
// first). Each game gives its captions and turns clicks on the board into its moves.
#include "shell/window/game_window.h"

#include <QStringList>

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace lineup {

struct CrossingMenu {
  QStringList sizes;         // "Dimensions to solve"
  int sizeIndex;             // checked at start
  QString opponentCaption;   // "Your opponent, ... player"
  int levels;                // computer levels after "Human"
  int level;                 // checked at start, 0 for "Human"
  QString secondPlayer;      // "Red player", "Yellow player"
};

class CrossingWindow : public shell::GameWindow {
  Q_OBJECT
 public:
  CrossingWindow(QWidget* parent, QSize size, const CrossingMenu& menu);

 protected:
  // The game's side of the menu and the board.
  virtual shell::Effects newGame() = 0;
  virtual void chooseSize(int index) = 0;
  virtual void chooseLevel(int level) = 0;   // 0 a person
  virtual void chooseFirst(int item) = 0;    // 0 Blue, 1 the second player, 2 random
  virtual shell::Effects continuePlay() = 0;
  virtual shell::Effects clickBoard(QPoint pixel) = 0;
  virtual bool optionsEnabled() const = 0;
  virtual bool continueShown() const = 0;
  // The computer's move when it is to move, else nothing.
  virtual shell::Effects computerMove() = 0;

  // The command's own move shown and heard, then the computer's when it is to move.
  shell::Effects thenComputer(const shell::Effects& effects);
  // Sizes the board picture and centres it in the window.
  void placeBoard(QSize size);
  void redraw() override;

  shell::PictureSurface* picBoard_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;

 private:
  void buildMenu(const CrossingMenu& menu);
  void play(const std::function<shell::Effects()>& command) { run(command, {.beepWhenRefused = true}); }

  shell::PictureSurface* picBack_ = nullptr;
};

}  // namespace lineup
