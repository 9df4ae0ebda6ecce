#pragma once
// The window the hunt games and the small line-up games share: a board of cells drawn on one
// picture box, the Continue button, and the "Game" menu with "New Game" and the option groups
// (the user's colour, "Your opponent", "Who goes first"), each a radio group read at Continue.
// Every click runs through the command runner; when the computer is to move afterwards its
// steps follow inside the same command, each shown and heard before the next, so that New
// Game and board clicks meanwhile are refused with the beep.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "shell/core/hunt_game.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace hunt {

// One option group of the "Options" submenu: its submenu's name and caption, the items'
// name prefix (items are named prefix + their index) and captions, and the item checked at
// load.
struct OptionGroup {
  const char* name;
  const char* caption;
  const char* itemPrefix;
  std::vector<const char*> items;
  int initial;
};

// Adds the group's submenu to `options`, its items checked one at a time; chosen gets the index
// of the item clicked. Tavrolin's option groups are built the same way.
shell::GameMenu::Choice& AddOptionGroup(shell::GameMenu& menu, QMenu* options, const OptionGroup& group,
                                        std::function<void(int)> chosen);

// Makes a press and a release of the left button on the same cell of board a click on that
// cell: cellAt gives the cell under a point of the board (-1 for none), clicked the cell.
void ConnectCellClicks(shell::PictureSurface* board, std::function<int(QPoint)> cellAt,
                       std::function<void(int)> clicked);

// The computer's side of a game: whether it is to move, and its next step.
struct ComputerSteps {
  std::function<bool()> toMove;
  std::function<Effects()> step;
  int pauseMs;  // before each step
};
// Runs one of the user's commands in window, refused while another runs (with the beep when
// asked). While the computer is to move afterwards, its steps follow inside the same command,
// each drawn (redraw) and heard before the next. Tavrolin's window runs its commands so too.
void PlayThenComputer(shell::GameWindow& window, const std::function<Effects()>& command,
                      const ComputerSteps& computer, const std::function<void()>& redraw, bool beepWhenRefused);

// The stock discs the boards are drawn with.
inline constexpr int kWhiteDisc = 0;
inline constexpr int kBlackDisc = 1;
inline constexpr int kFeltDisc = 2;

// A cell of the boards of 32-pixel cells a pixel apart (Ravonel, Kono), shown at place
// `shown` of a grid `columns` wide, two pixels in from the window's edge.
QRect CellPlace(int shown, int columns);
// The dark, softly lit background the gaps between such cells show.
void PaintFrameBackground(shell::PictureSurface& board);

struct HuntDesign {
  QSize size;
  std::optional<OptionGroup> colours;  // item 0 White, 1 Black; Kono has none
  bool coloursStartNewGame;            // a click on a colour starts a new game at once
  OptionGroup opponent;                // item 0 a person, then the computer's levels
  OptionGroup whoFirst;                // "You" / "Opponent" / "Random" (Kono: by colour)
  QRect continueButton;
  const char* helpText;
};

class HuntWindow : public shell::GameWindow {
  Q_OBJECT
 public:
  void formLoad() override;
  void exitGame() override;

  HuntGame& huntGame() const { return *game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  shell::ctrl_SkinableButton* cmdCont() const { return cmdCont_; }
  // The options as the menu holds them now.
  HuntOptions chosenOptions() const;
  // Where box `box` of the board (in the rules' numbering) is shown on picBoard.
  QRect boxPlace(int box) const;
  // The pause before each of the computer's steps, so that the user sees the board between them.
  void setComputerPauseMs(int ms) { pauseMs_ = ms; }

 protected:
  HuntWindow(QWidget* parent, std::unique_ptr<HuntGame> game, const HuntDesign& design);

  // The boxes, in the order they are shown; the rules' box shown at each place.
  virtual int boxCount() const = 0;
  virtual QRect shownPlace(int shown) const = 0;
  virtual int boxShownAt(int shown) const { return shown; }
  // Draws the whole board on picBoard's kept image, over its background.
  virtual void paintBoard() = 0;

  // A stock disc (0 white stone, 1 dark stone, 2 felt, 3 hole) 32 x 32 at `at`, with the
  // selection ring over it when selected.
  void paintDisc(QPoint at, int disc, bool selected);
  // Which colour item is checked (0 White, 1 Black).
  int colourChosen() const;

 private:
  void buildMenu(const HuntDesign& design);
  void redraw() override;
  // Runs a command of the user's; the computer's steps follow while it is to move.
  void play(const std::function<Effects()>& command);
  void newGame();
  int shownAt(QPoint point) const;

  std::unique_ptr<HuntGame> game_;
  const char* helpText_;
  shell::PictureSurface* picBoard_;
  shell::ctrl_SkinableButton* cmdCont_;
  shell::GameMenu::Choice* colours_ = nullptr;
  shell::GameMenu::Choice* opponent_ = nullptr;
  shell::GameMenu::Choice* whoFirst_ = nullptr;
  int pauseMs_ = 250;
};

}  // namespace hunt
