#pragma once
// The window the helper games share (Vintora, Trembik, Kinnoa, Selvik): teal, the black board
// of 100 cells on the line games' grid with the silver strip beside it, the title banner, the
// score and cash panel lova with "Save score", the four helpers beside their prices, and
// "Continue" over the board until play starts; the "Game" menu holds "New Game" and "Options"
// with "Images to collect" (where the game has it) and "Skill". A move's vanishing groups, a
// helper's blast and the blink of the new values are paced from here. A game window adds its
// input on the board and how a value and its own marks look.
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "games/tiles/common/best_score_view.h"
#include "games/tiles/common/cell_grid.h"
#include "games/tiles/common/helper_board_game.h"
#include "games/tiles/common/paid_helpers_view.h"
#include "shell/window/game_window.h"

class QLabel;
class QMenu;
class QPainter;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace tiles {

// The best score's key for a skill and an "Images to collect" item: "Hisc1-0".
QString HelperBestScoreKey(int skill, int option);

class HelperBoardWindow : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{508, 342};

  shell::PictureSurface* picBoard() const { return picBoard_; }
  // Where a cell's picture stands, and the middle of it, in picBoard's pixels.
  static QRect PiecePlace(int cell);
  static QPoint CellCentre(int cell) { return PiecePlace(cell).center(); }
  // The cell's square inside the black grid lines.
  static QRect CellSquare(int cell);
  // The cell under a point of picBoard, or -1 on the black edges and outside.
  static int CellAt(QPoint pixel);
  // The gold frame of a dragged piece or an armed helper, inside a square.
  static void DrawGoldFrame(QPainter& p, const QRectF& square);

  struct Layout {
    const char* owner;          // of the best scores in the pack store
    int banner;                 // the title banner's number, drawn into bannerPlace
    QRect bannerPlace;
    int bannerHeightTwips;
    QRect lova;                 // the score and cash panel
    QRect save;                 // "Save score"
    QRect cont;                 // "Continue"
    std::array<int, 7> collectOptions;  // the "Images to collect" items, as the game has them
    int defaultOption;
    std::array<const char*, kSkills> skillCaptions;
    bool chequered;             // light grey and grey cells, else all grey
    bool blinkStretched;        // the upside-down blink look reaches a little past the cell
    bool collectMenu = true;    // "Options" holds "Images to collect" before "Skill"
    QString (*bestKey)(int skill, int option) = HelperBestScoreKey;  // the best score's key in the pack store
  };

 protected:
  // The game is only kept here, not used, so that it may be a member still to be built.
  HelperBoardWindow(HelperBoardGame& game, const Layout& layout, QWidget* parent);
  ~HelperBoardWindow() override;

  // The rest of the load handler, after its guard: the buttons, the help text, a first game.
  void loadGame(const QString& helpText);
  // New Game or an option: a new game, refused with the beep while a move runs.
  void newGame();
  // Runs a command of the player's and then its move to the end; refused with the beep while
  // another runs.
  void play(const std::function<Effects()>& command, bool waitPointer = false);
  void redraw() override;
  // Drags from cell to cell on the board: a press starts one where the game lets it (refused
  // with the beep while a move runs), the held pointer passing over cells tells the game, and
  // letting go drops it on the cell under the pointer or, off the cells, cancels it. The
  // pointer shows `cursor` while a drag lasts.
  struct CellDrags {
    std::function<void(int cell)> start;
    std::function<Effects(int cell)> over;  // may be empty
    std::function<Effects(int cell)> drop;
    std::function<void()> cancel;
    std::function<bool()> dragging;
    QCursor cursor;
  };
  template <class Game>
  static CellDrags DragsOf(Game& game, const QCursor& cursor) {
    CellDrags drags{[&game](int cell) { game.startDrag(cell); }, {}, [&game](int cell) { return game.drop(cell); },
                    [&game] { game.cancelDrag(); }, [&game] { return game.dragSource() != Game::kNoSource; },
                    cursor};
    if constexpr (requires { game.dragOver(0); }) drags.over = [&game](int cell) { return game.dragOver(cell); };
    return drags;
  }
  void takeCellDrags(CellDrags drags);
  // The pack's drag pointer, held at its middle, for a piece dragged from cell to cell.
  static QCursor DragIconCursor();

  // Cells whose own marks changed are painted again at the next redraw.
  void forgetShownCells() { shown_.fill(-1); }

  // What a game adds to a cell: a number for its own marks (0 none), painted over the cell's
  // value by drawOwnMark; and the picture of a value, which drawValue paints.
  virtual int ownMark(int /*cell*/) const { return 0; }
  virtual void drawOwnMark(QPainter& /*p*/, int /*cell*/, int /*mark*/) {}
  virtual QImage valuePicture(std::int16_t value) const = 0;
  virtual void drawValue(QPainter& p, int cell, std::int16_t value);
  // A new value's look while it blinks: its picture, upside down on the odd looks.
  virtual void drawBlink(QPainter& p, const QRect& place, std::int16_t value, bool flipped);
  // What lblCash shows: the cash in the spaced money form.
  virtual QString cashText() const;

  QColor cellBack(int cell) const;

 private:
  void buildPanels(const Layout& layout);
  void buildHelpers();
  void buildMenu(const Layout& layout);
  void buildCollectMenu(QMenu* options, const Layout& layout);
  void drawCells();
  void drawCell(QPainter& p, int cell, int look, int mark);
  void onPress(QPointF at);
  void onMove(QPointF at);
  void onRelease(QPointF at);
  void endDragLook();

  HelperBoardGame& game_;
  const Layout layout_;
  shell::PictureSurface* picBoard_ = nullptr;
  QLabel* lblScore_ = nullptr;
  QLabel* lblHiscore_ = nullptr;
  QLabel* lblCash_ = nullptr;
  HelperColumn helpers_;
  shell::ctrl_SkinableButton* cmdSave_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
  std::unique_ptr<BestScoreLabel> best_;
  Helper shownArmed_ = Helper::None;
  CellDrags drags_;
  // What each cell shows, so that a redraw paints only the cells that changed.
  std::array<int, kHelperCells> shown_{};
};

}  // namespace tiles
