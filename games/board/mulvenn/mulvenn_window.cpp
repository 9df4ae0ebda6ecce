/*
 * Connects the Mulvenn game to the shared puzzle window. The constructor adds the game's own
 * options to the menu, formLoad loads the game with its help text unless SkipGameLoad returns
 * true, and the two paint hooks read the cells straight from game_.
 */
#include "games/board/mulvenn/mulvenn_window.h"

#include <QAction>
#include <QMenu>
#include <QPainter>


namespace mulvenn {
namespace {

constexpr const char* kHelpText =
    "Eat all the white knights by the black knights. You can move the knights like in a real chess, by dragging and "
    "dropping. You can move white knight only to an empty field, try getting it closer to any black knight so it can "
    "eat it.";

}  // namespace

// game_ is a member and so is constructed after the base class; the base constructor may keep the
// reference but must not use the game yet. The menu callbacks are set up in the body, where game_
// exists.
frmMulvenn::frmMulvenn(QWidget* parent)
    : ChessPuzzleWindow(parent, game_, shell::kSquareCellPitch, chesspuzzle::PuzzleBoardPlace<shell::kSquareCellPitch>) {
  buildPuzzleMenu([this](QMenu* options) {
    addChoiceGroup(options, QStringLiteral("mnuKnights"), QStringLiteral("Number of black knights"),
                   {{1, QStringLiteral("1 black knight"), QStringLiteral("va0")},
                    {2, QStringLiteral("2 black knights"), QStringLiteral("va1")},
                    {3, QStringLiteral("3 black knights"), QStringLiteral("va2")}},
                   [this](int count) { game_.setBlackKnights(count); }, [this] { return game_.blackKnights(); });
    QAction* empty = gameMenu().toggle(
        QStringLiteral("saw"), QStringLiteral("Start also with empty fields"),
        [this](bool on) {
          // The flag is set before newGame, because layOut reads it when the new board is filled.
          play([this, on] {
            game_.setWithEmptyFields(on);
            return game_.newGame();
          });
        },
        {}, options);
    empty->setChecked(false);
  });
}

void frmMulvenn::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(kHelpText);
}

QColor frmMulvenn::cellColour(int) const { return {128, 128, 128}; }

void frmMulvenn::paintPiece(QPainter& p, QPoint at, int cell) const {
  chesspuzzle::PaintPuzzleKnight(p, at, game_.at(cell));
}

}  // namespace mulvenn
