#pragma once
// The frame both draughts windows stand on: a board of cells a person clicks to enter moves,
// "Continue" to start a prepared game, the "Moves" menu (back, forward, move now), the three
// option groups, and the computer's turn: a short pause, a search that yields to input and
// stops when the window closes, then its move shown one step at a time. A game window derived
// from it gives the rules, the board's geometry and the pictures of its pieces.
#include "games/board/draughts/draughts_game.h"
#include "shell/window/game_window.h"

#include <QImage>
#include <QRect>

#include <memory>
#include <optional>

class QPainter;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace draughts {

struct BoardLayout {
  QSize window;     // the window's inside size; the board fills it
  QPoint origin;    // the top-left corner of the screen's cell (0, 0)
  int pitch = 34;   // from one cell to the next
  int cellSize = 34;
  std::optional<QPoint> continueAt;  // the middle of "Continue"; the window's middle by default
};

// The captions of the "Your pieces" group, which Murrow words for its single white piece.
struct ColourCaptions {
  QString group = QStringLiteral("Your pieces");
  QString white = QStringLiteral("White pieces");
  QString black = QStringLiteral("Black pieces");
};

class DraughtsWindow : public shell::GameWindow {
  Q_OBJECT
 public:
  ~DraughtsWindow() override;

  void formLoad() override;
  void exitGame() override;

  DraughtsGame& game() { return game_; }
  // The pause before the computer searches and between the steps of its move (500 ms).
  void setStepMs(int ms) { stepMs_ = ms; }
  // The generator of the search's noise, the window's own.
  shell::RandomSource& searchRandom() { return searchRandom_; }
  bool waitingForContinue() const { return waitingForContinue_; }
  bool flipped() const { return flipped_; }
  // Where a click on picBoard reaches that board cell.
  QPoint cellPoint(Cell cell) const;

 protected:
  DraughtsWindow(std::unique_ptr<DraughtsRules> rules, const BoardLayout& layout, QWidget* parent);

  const DraughtsRules& rules() const { return *rules_; }
  void setColourCaptions(const ColourCaptions& captions);

  virtual QString helpText() const = 0;
  // The board without pieces, at the window's size.
  virtual QImage boardPicture() const = 0;
  // The picture of a cell holding that code, drawn at the cell's top-left; null for none.
  virtual QImage cellPicture(Code code) const = 0;

  void redraw() override;

 private:
  void buildMenu();
  void prepareNewGame();
  void startPreparedGame();
  // A click on picBoard: the cell under it goes to the move entry.
  void BoardClick(QPoint at);
  void ComputerTurn();
  void PlayBackMove(Path move);
  void RedrawBoard();
  void DrawCell(QPainter& p, Cell cell) const;
  GameSetup setup() const;
  Cell screenCell(Cell board) const;  // the same turn maps both ways
  QRect cellRect(Cell screen) const;

  std::unique_ptr<DraughtsRules> rules_;
  BoardLayout layout_;
  DraughtsGame game_;
  shell::PictureSurface* picBoard_;
  shell::ctrl_SkinableButton* cmdCont_;
  QImage cleanBoard_;
  QMenu* colourMenu_ = nullptr;
  shell::GameMenu::Choice* colour_ = nullptr;
  shell::GameMenu::Choice* opponent_ = nullptr;
  shell::GameMenu::Choice* whoFirst_ = nullptr;
  bool waitingForContinue_ = true;
  bool flipped_ = true;  // the person plays White, whose rows 0 to 2 are drawn at the bottom
  int stepMs_ = 500;
  shell::RandomSource searchRandom_;
};

}  // namespace draughts
