#include "games/tiles/koppel/koppel_window.h"

#include <QMenu>

#include "games/tiles/common/cell_drag_view.h"
#include "games/tiles/common/dimension_menu_view.h"
#include "games/tiles/common/square_board_view.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"

namespace koppel {
namespace {

constexpr int kDiscSize = 33;
constexpr int kPieceDisc = 1;  // the dark stone
constexpr int kEmptyDisc = 2;  // the plain felt

constexpr const char* kHelpText =
    "Remove, all but one, the black pieces, by dragging and dropping. Black piece can move just like a king in a real "
    "chess, but also can jump over another black piece removing it, horizontally, vertically or diagonally. The key "
    "is to move black piece, if needed, closer to another so black piece can jump over it.";

}  // namespace

frmKoppel::frmKoppel(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard_ = tiles::BuildHoleBoard(this, kSize, BoardPlace(kDefaultSide));
  drag_ = std::make_unique<tiles::CellDrag>(
      picBoard_, [this](QPoint at) { return CellAt(game_.side(), at); },
      [this](int cell) { return game_.draggable(cell); },
      [this](int from, int to) { play([this, from, to] { return game_.move(from, to); }); });
  buildMenu();
}

frmKoppel::~frmKoppel() = default;

QRect frmKoppel::BoardPlace(int side) {
  const int at = (340 - tiles::kSquareCellPitch * side) / 2 + 23;
  return {at, at, tiles::SquareBoardPixels(side), tiles::SquareBoardPixels(side)};
}

QPoint frmKoppel::CellCentre(int side, int cell) { return tiles::SquareCellOrigin(side, cell) + QPoint(16, 16); }

int frmKoppel::CellAt(int side, QPoint pixel) { return tiles::SquareCellAt(side, pixel); }

void frmKoppel::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  tiles::AddDimensionMenu(
      menu, options,
      [this](int side) {
        play([this, side] {
          game_.setSide(side);
          return game_.newGame();
        });
      },
      [this] { return game_.side(); });
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmKoppel::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  play([this] { return game_.newGame(); });
}

// While a move's sound plays, New Game, a size and another drop are refused with the beep.
void frmKoppel::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmKoppel::redraw() {
  const int side = game_.side();
  tiles::ClearBoardAt(picBoard_, BoardPlace(side));
  const Board& board = game_.board();
  for (int cell = 0; cell < board.cellCount(); ++cell) {
    const QPoint at = tiles::SquareCellOrigin(side, cell);
    shell::DrawDisc(*picBoard_, kDiscSize, board.at(cell) == kPiece ? kPieceDisc : kEmptyDisc, at.x(), at.y(), false);
  }
  picBoard_->refresh();
}

}  // namespace koppel
