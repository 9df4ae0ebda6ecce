/*
 * Shows a VendroskGame as two grids of discs, the board and the smaller target, with a move
 * counter and eight arrow pictures around the board. Arrow clicks and menu choices become closures
 * that play hands to the base window's run, and redraw then paints both grids and the counter from
 * game_. The constructor builds the widgets and the menu; formLoad adds the pictures and makes the
 * first deal.
 */
#include "games/sliding/vendrosk/vendrosk_window.h"

#include <QLabel>
#include <QMenu>

#include "shell/art/art.h"
#include "shell/art/art_slide_puzzles.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace vendrosk {
namespace {

constexpr const char* kHelpText =
    "By clicking on arrow in margin you slide all the pieces at once in direction it points. Your goal are targeted "
    "positions displayed in upper right corner.";

// The grids are three cells wide: 96 pixels give the board a pitch of 32, and 72 give the target a
// pitch of 24. Changing a size here means changing the pitch in DrawPieces or DrawTarget too.
constexpr QRect kBoardPlace{32, 32, 96, 96};
constexpr QRect kTargetPlace{160, 0, 72, 72};
constexpr QRect kPanelPlace{160, 71, 72, 94};

// The stock disc of a cell: a white piece the light stone, a black one the dark stone, an
// empty cell the plain felt.
int DiscOf(std::int16_t cell) { return cell == kWhitePiece ? 0 : cell == kBlackPiece ? 1 : 2; }

// Each disc is one pixel smaller than the pitch, and the grid is moved up and left by one pixel.
// At pitch 32, cell 5 (column 2, row 1) gets a disc of 31 at x 63, y 31. Empty cells are drawn as
// well, which covers a piece that has moved away.
void DrawCells(shell::PictureSurface& box, const Cells& cells, int pitch) {
  for (int cell = 0; cell < 9; ++cell)
    shell::DrawDisc(box, pitch - 1, DiscOf(cells[static_cast<std::size_t>(cell)]), pitch * (cell % 3) - 1,
                    pitch * (cell / 3) - 1, false);
  box.refresh();
}

}  // namespace

frmVendrosk::frmVendrosk(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), kBoardPlace);
  picBoard_->setBackColor(Qt::white);
  // One index ties together an arrow's place, its picture and its entry in kArrowDirection. The
  // closures copy it, since the loop variable is gone by the time of a click.
  for (int element = 0; element < kArrows; ++element) {
    auto* arrow =
        shell::PictureBox(this, QStringLiteral("picLight%1").arg(element), shell::VendroskArrowPlace(element));
    connect(arrow, &shell::PictureSurface::clicked, this,
            [this, element] { play([this, element] { return game_.arrow(element); }); });
    picLight_[static_cast<std::size_t>(element)] = arrow;
  }
  picBoard2_ = shell::PictureBox(this, QStringLiteral("picBoard2"), kTargetPlace);
  picBoard2_->setBackColor(QColor(128, 255, 128));
  PicZeroTurn_ = shell::PictureBox(this, QStringLiteral("PicZeroTurn"), kPanelPlace);
  // The labels are children of the panel, so their rectangles count from its corner. This one
  // keeps its text and needs no member, while redraw rewrites lblMoves_.
  shell::TextLabel(PicZeroTurn_, QStringLiteral("turn"), QStringLiteral("Moves:"), QRect(8, 24, 60, 17), 8.25)
      ->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
  lblMoves_ = shell::TextLabel(PicZeroTurn_, QStringLiteral("lblMoves"), QStringLiteral("0"), QRect(8, 48, 55, 17), 8.25);
  lblMoves_->setStyleSheet(QStringLiteral("color: black;"));

  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.command(QStringLiteral("rtg"), QStringLiteral("Retry the same Game"), QKeySequence(QStringLiteral("Ctrl+R")),
               [this] { play([this] { return game_.retry(); }); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* difficulty = menu.submenu(QStringLiteral("edededf"), QStringLiteral("Difficulty"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int item = 0; item < static_cast<int>(pieceTable.size()); ++item) {
    const Pieces pieces = pieceTable[static_cast<std::size_t>(item)];
    // The table index is the id of the choice and goes straight to chooseDifficulty. Item 6 holds
    // one black and two white pieces and so reads "1+2".
    items.push_back({item, QStringLiteral("%1+%2").arg(pieces.black).arg(pieces.white), QStringLiteral("opm%1").arg(item)});
  }
  menu.choice(difficulty, items, [this](int item) { play([this, item] { return game_.chooseDifficulty(item); }); }, {},
              kDefaultDifficulty)
      .follow([this] { return game_.difficulty(); });
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmVendrosk::formLoad() {
  if (SkipGameLoad()) return;
  // The rectangle is in the panel's own coordinates, hence the corner at 0, 0 and not that of
  // kPanelPlace.
  PicZeroTurn_->stretch(QRect(QPoint(0, 0), kPanelPlace.size()), shell::ArtPicture(QStringLiteral("main/picBlueGradient")));
  PicZeroTurn_->keepAsPicture();
  for (int element = 0; element < kArrows; ++element) {
    shell::PictureSurface* arrow = picLight_[static_cast<std::size_t>(element)];
    arrow->setPicture(shell::ArtPicture(shell::VendroskArrowName(element)));
    arrow->clear();
  }
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // The game is constructed locked with an empty board, so the arrows have no effect until this
  // deal.
  play([this] { return game_.newGame(); });
}

// The beep is for commands that run itself refuses. An arrow on a locked board is another case:
// the game accepts the call and returns no effects.
void frmVendrosk::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmVendrosk::redraw() {
  DrawPieces();
  DrawTarget();
  lblMoves_->setText(QString::number(game_.moveCount()));
}

void frmVendrosk::DrawPieces() { DrawCells(*picBoard_, game_.board(), 32); }

void frmVendrosk::DrawTarget() { DrawCells(*picBoard2_, game_.target(), 24); }

}  // namespace vendrosk
