/*
 * Runs the Osmerk window: clicks, Continue and the Moves menu change game_ inside play, and redraw
 * paints its pennies and rings. A person's move passes through TakePennies, ShowPennies and
 * OsmerkComputerIfDue in that order, so the computer replies only once the move has been shown and
 * its end checked. Back and forward stop after ShowPennies and leave a computer's turn waiting for
 * Move now.
 */
#include "games/rotation/osmerk/osmerk_window.h"

#include "games/rotation/common/stone_grid_view.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"

namespace osmerk {
namespace {

const char* const kHelp =
    "Your side is left. 2 players remove alternately at least one penny (black piece) from any row of the board, by "
    "clicking. Player who leaves the last penny for opponent wins.";

constexpr int kTakenShowMs = 500;

}  // namespace

frmOsmerk::frmOsmerk(QWidget* parent) : TakeAwayWindow(parent, kSize, rotation::kStoneGridContinue) {
  QMenu* options = addNewGameAndOptions([this] { return game_.NewGame(shell::SharedRandom()); },
                                        [this] { return game_.continueShown(); }, [this] { addMovesMenu(); });
  addOptionGroup(options, QStringLiteral("hjk89"), QStringLiteral("Your opponent, Oppo player"),
                 {QStringLiteral("Human"), QStringLiteral("Computer - Level 1"), QStringLiteral("Computer - Level 2"),
                  QStringLiteral("Computer - Level 3")},
                 QStringLiteral("oppo"), game_.opponentChoice);
  addFirstChoice(options, QStringLiteral("ed242414"), {QStringLiteral("You"), QStringLiteral("Opponent")},
                 game_.firstChoice);
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] {
    play([this] { return OsmerkComputerIfDue(game_.Continue(shell::SharedRandom())); });
  });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            // The point holds the column in x and the row in y, hence the swapped arguments below;
            // a negative x is no place on the grid.
            const QPoint place = rotation::StonePlaceAt(QPoint(int(x), int(y)));
            if (button == Qt::LeftButton && place.x() >= 0) TakePennies(place.y(), place.x());
          });
}

void frmOsmerk::addMovesMenu() {
  shell::GameMenu& menu = gameMenu();
  QMenu* movesMenu = menu.submenu(QStringLiteral("frfr24512"), QStringLiteral("Moves"));
  menu.command(QStringLiteral("mvs0"), QStringLiteral("Back up one move"), QKeySequence(Qt::CTRL | Qt::Key_B),
               [this] { moves([this] { return ShowPennies(game_.BackOneMove()); }); }, movesMenu);
  menu.command(QStringLiteral("mvs1"), QStringLiteral("Forward one move"), QKeySequence(Qt::CTRL | Qt::Key_F),
               [this] { moves([this] { return ShowPennies(game_.ForwardOneMove()); }); }, movesMenu);
  // After a move is taken back it can be the computer's turn, when canTake refuses the user's
  // clicks; this command lets the computer play on. On a person's turn it makes no move.
  menu.command(QStringLiteral("mvs2"), QStringLiteral("Move now"), QKeySequence(Qt::CTRL | Qt::Key_M),
               [this] { moves([this] { return OsmerkComputerIfDue({}); }); }, movesMenu);
}

void frmOsmerk::formLoad() {
  if (SkipGameLoad()) return;
  rotation::LayStoneGridFelt(*picBoard_);
  shell::gHelpText = QString::fromLatin1(kHelp);
  play([this] { return game_.NewGame(shell::SharedRandom()); });
}

void frmOsmerk::moves(const std::function<Effects()>& command) {
  if (game_.continueShown()) return;
  play(command);
}

void frmOsmerk::TakePennies(int row, int column) {
  if (game_.continueShown()) return;
  play([this, row, column] {
    // Checked first because a refused take would still reach OsmerkComputerIfDue, and a click on
    // the computer's turn would then set off its move.
    if (!game_.canTake(row, column, false)) return Effects{};
    return OsmerkComputerIfDue(ShowPennies(game_.TakePennies(row, column, false)));
  });
}

// The sound and the rings come first, then the wait, then afterShow with the turn text or the
// result. A move taken back rings nothing, so it goes through without the wait.
Effects frmOsmerk::ShowPennies(const Effects& before) {
  if (!showNow(before)) return {};
  if (game_.anyRinged()) {
    if (!pause(kTakenShowMs)) return {};
    game_.clearRings();
  }
  return game_.afterShow();
}

Effects frmOsmerk::OsmerkComputerIfDue(const Effects& before) {
  // After a person's move the game may be over, with endState_ no longer 0, or a move that took
  // the last penny has been undone and the same person is to move again. In neither case is the
  // computer due, and the effects go back unshown.
  if (!game_.computerToMove()) return before;
  if (!showNow(before)) return {};
  const OsmerkGame::Place place = game_.computerMove(player_, shell::SharedRandom());
  return ShowPennies(game_.TakePennies(place.row, place.column, true));
}

void frmOsmerk::redraw() {
  showContinue(game_.continueShown());
  rotation::StoneGrid places{};
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      places[std::size_t(row)][std::size_t(column)] = game_.penny(row, column)    ? rotation::kStone
                                                      : game_.ringed(row, column) ? rotation::kRingedStone
                                                                                  : rotation::kFelt;
  rotation::DrawStoneGrid(*picBoard_, places);
}

}  // namespace osmerk
