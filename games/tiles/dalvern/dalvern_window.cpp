/*
 * Shows the memory game and feeds it clicks and menu choices. Clicks on the board and new deals go
 * through play(), which hands the command, the game and a redraw callback to the shared
 * stepped-move helper. The window keeps no copy of the position: redraw() asks game_ for each
 * cell's picture and number and paints the whole board again. The constructor only builds the
 * surfaces and the menu; the first deal comes with formLoad().
 */
#include "games/tiles/dalvern/dalvern_window.h"

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QPainter>

#include "games/tiles/common/card_cell_view.h"
#include "games/tiles/common/line_images_art.h"
#include "games/tiles/common/stepped_move_view.h"
#include "games/tiles/common/well_backdrop_view.h"
#include "shell/art/art.h"
#include "shell/art/art_shift_arrows.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace dalvern {
namespace {

// The same gap on both sides: 12 + 344 + 12 makes the window's 368.
constexpr int kBoardAt = 12;

constexpr const char* kHelpText =
    "Match the same images: 2 or 3 depending on a variant. You have to memorize the positions of images to match "
    "them. One-way arrow shifts the row or column in direction it points. The key is to often use two-way arrows. "
    "Two-way arrow reveals in a few seconds the row or column it points. Shifting the two-way arrows is useful. If "
    "you miss matching the images the red confusing arrow activates and the other arrow becomes red.";

// The red arrows are Ortella's on-board arrows: left, right, up and down.
QString RedArrowName(std::int16_t arrow) {
  // Indexed by the arrow's offset from kArrowLeft, so the order must stay left, right, up, down:
  // kArrowUp is 47, index 2, and gives 48. Only one-way arrows fit.
  constexpr int kOrtella[] = {47, 49, 48, 46};
  return shell::OrtellaArrowName(kOrtella[arrow - kArrowLeft]);
}

// The order of the tests matters. A face-up card is still covered in the board's data, so faceUp()
// comes before the open flag; hidden arrows and the red one must be caught before the last line,
// which is left with offsets 0 to 5. A hidden arrow gets the card back, but labelShown() is false
// for it, so it carries no number.
QString PictureName(const DalvernGame& game, int cell) {
  const std::int16_t value = game.board().values[cell];
  if (game.faceUp(cell)) return tiles::LineImageName(value);
  if (IsImage(value)) return QString::fromLatin1(game.board().open[cell] != 0 ? shell::kBrownSquareArt : shell::kCardBackArt);
  if (value == kHiddenArrow) return QString::fromLatin1(shell::kCardBackArt);
  if (cell == game.redArrow()) return RedArrowName(value);
  return shell::DalvernArrowName(value - kArrowLeft);
}

// A slate-blue ground with the board sunk into its well.
const tiles::WellLook kWell{QColor(78, 104, 150), QColor(46, 66, 108), QColor(36, 52, 90), QColor(18, 28, 54),
                            QColor(10, 16, 34),   QColor(26, 34, 56),  QColor(200, 220, 255, 90), 4.5};

}  // namespace

frmDalvern::frmDalvern(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  auto* back = shell::PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), kSize));
  back->setPicture(tiles::WellBackdrop(kSize, QRect(kBoardAt, kBoardAt, kBoardPixels, kBoardPixels), kWell));
  back->clear();
  picBoard_ = shell::PictureBox(back, QStringLiteral("picBoard"), QRect(kBoardAt, kBoardAt, kBoardPixels, kBoardPixels));
  picBoard_->setBackColor(QColor(128, 128, 128));
  picBoard_->clear();
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            const int cell = CellAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
            // The board takes no clicks once every group is found.
            if (cell < 0 || game_.gameOver()) return;
            // The press is handed over as a command; the rules themselves refuse it while a pause
            // runs.
            play([this, cell] { return game_.press(cell); });
          });
  buildMenu();
}

void frmDalvern::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* variant = menu.submenu(QStringLiteral("pc"), QStringLiteral("Variant"), options);
  menu.choice(variant,
              {{static_cast<int>(Variant::Pairs), QStringLiteral("Two same images"), QStringLiteral("pieces0")},
               {static_cast<int>(Variant::Triples), QStringLiteral("Three same images"), QStringLiteral("pieces1")}},
              [this](int v) {
                // The variant is set inside the command, just ahead of the deal, because newGame()
                // reads groupSize() and groupCount() from it.
                play([this, v] {
                  game_.setVariant(static_cast<Variant>(v));
                  return game_.newGame();
                });
              })
      .follow([this] { return static_cast<int>(game_.variant()); });
  menu.toggle(QStringLiteral("daro"), QStringLiteral("Invisible, not moveable, arrows"),
                           [this](bool on) {
                             // As with the variant, the flag must be set before the deal, which
                             // decides from it whether to lay hidden arrows.
                             play([this, on] {
                               game_.setInvisibleArrows(on);
                               return game_.newGame();
                             });
                           },
                           {}, options);
  // No deal here: pressArrow() reads the flag at each click, so the cards stay as they lie.
  menu.toggle(QStringLiteral("dnc"), QStringLiteral("Disabled, not clickable, arrows"),
                          [this](bool on) { game_.setDisabledArrows(on); }, {}, options);
  // Both menus follow the rules' started_ flag: a press sets it, unless it is refused early as on
  // a hidden arrow, and a new deal clears it.
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
  menu.enableWhen(variant, [this] { return game_.optionsEnabled(); });
}

void frmDalvern::formLoad() {
  // When the load is skipped, neither the help text is set nor a board dealt.
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  play([this] { return game_.newGame(); });
}

void frmDalvern::play(const std::function<Effects()>& command) {
  tiles::PlaySteppedMove(*this, game_, command, [this] { redraw(); });
}

// Cell 23 is column 3, row 2, so its box starts at 3 pitches + 1 across and 2 pitches + 1 down.
QRect frmDalvern::CellPlace(int cell) {
  return {tiles::kCardCellPitch * (cell % kSide) + 1, tiles::kCardCellPitch * (cell / kSide) + 1,
          tiles::kCardCellSize, tiles::kCardCellSize};
}

int frmDalvern::CellAt(QPoint pixel) {
  // The outermost pixel on each side belongs to no cell, so 1 to 342 are accepted. A gap between
  // two cells counts for the cell to its left or above.
  if (pixel.x() < 1 || pixel.y() < 1 || pixel.x() >= kBoardPixels - 1 || pixel.y() >= kBoardPixels - 1) return -1;
  // Pixels left over after the last cell fall to the last column, which keeps the result within 0
  // to 99.
  const int column = std::min((pixel.x() - 1) / tiles::kCardCellPitch, kSide - 1);
  const int row = std::min((pixel.y() - 1) / tiles::kCardCellPitch, kSide - 1);
  return row * kSide + column;
}

const QImage& frmDalvern::cellPicture(int cell) const { return shell::ArtPicture(PictureName(game_, cell)); }

void frmDalvern::redraw() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) {
    for (int cell = 0; cell < kCells; ++cell) {
      // The number comes from the labels, not from the cell, so a card keeps its number after a
      // shift.
      const QString label = game_.labelShown(cell) ? tiles::CardNumber(game_.board().labels[cell]) : QString();
      tiles::DrawCardCell(p, CellPlace(cell).topLeft(), cellPicture(cell), label);
    }
  });
  picBoard_->refresh();
}

}  // namespace dalvern
