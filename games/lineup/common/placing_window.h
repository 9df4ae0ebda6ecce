#pragma once
// The frame the White-and-Black placing games' windows (GoMoku, Jeskel) share: the board of
// discs centred over the hole texture, a click on it turned into the game's move, "Continue",
// and the computer's turn after a person's move or Continue, all inside one command, so that
// New Game and clicks meanwhile are refused with the beep. The computer plays by search hooks
// that closing the window stops.
#include "games/lineup/lineup_search.h"
#include "shell/window/game_window.h"

#include <QImage>

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace lineup {

class PlacingWindow : public shell::GameWindow {
  Q_OBJECT
 public:
  void exitGame() override { searchStop_ = true; }
  // The hooks the computer plays by; a test may wrap their yield.
  SearchHooks& searchHooks() { return hooks_; }

 protected:
  PlacingWindow(QWidget* parent, QSize size, int pitch);

  shell::PictureSurface* picForm() const { return picForm_; }
  // "Continue", wherever the window put it.
  void setContinueButton(shell::ctrl_SkinableButton* button);
  void play(const std::function<shell::Effects()>& command);
  // What a load does once the guard let it go on: the texture, the help text, a new game.
  void loadGame(const char* helpText, const std::function<shell::Effects()>& newGame);
  // Whether the window is closing, so the computer's turn plays nothing more.
  bool closing() const { return searchStop_ || isRetired(); }
  void redraw() override;

  // --- the game's side
  virtual int BoardSide() const = 0;
  virtual QImage FieldPicture(int cell) const = 0;
  virtual int MarkedField() const = 0;  // the last piece placed, -1 for none
  virtual bool ContinueShown() const = 0;
  virtual bool Accepting() const = 0;
  virtual shell::Effects PlayerMove(int cell) = 0;
  virtual shell::Effects ContinuePlay() = 0;
  virtual bool ComputerToMove() const = 0;
  // The computer's move, while the wait pointer shows.
  virtual shell::Effects ComputerMove() = 0;

 private:
  void clickField(int cell);
  void pressContinue();
  // Inside a command: the person's move shown and heard, then the computer's turn.
  shell::Effects ThenComputer(const shell::Effects& effects);

  QSize size_;
  int pitch_;
  SearchHooks hooks_;
  bool searchStop_ = false;
  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace lineup
