/*
 * Turns mouse presses, the "Continue" button and menu choices into commands on game_, and paints
 * the table that results. A command that affects the board goes through play(), which hands it to
 * PlaySteppedMove together with redraw(); options that need fresh cards go through dealWith(), and
 * the remaining two-player options only call a setter. redraw() reads the side, the cards and the
 * button's visibility from game_, so the window keeps no copy of them. BoardPlace, CellPlace and
 * CellAt are built on the same cell pitch and have to change together, or a press would land on
 * another card than the one drawn there.
 */
#include "games/tiles/memory/memory_window.h"

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QPainter>

#include "games/tiles/common/card_cell_view.h"
#include "games/tiles/common/line_images_art.h"
#include "games/tiles/common/stepped_move_view.h"
#include "shell/art/art.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/dimension_menu.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace memory {
namespace {

constexpr QColor kLightCyan(192, 255, 255);
// Centred on the 390 x 390 window: 150 + 89 / 2 and 182 + 25 / 2 both come to 194.5.
constexpr QRect kContinuePlace(150, 182, 89, 25);

constexpr const char* kHelpText =
    "This classic memory game can be played in single or 2 player mode. Connect 2, 3 or 4 (depending on a game "
    "variant) same images by clicking. You have to memorize the positions of images to match them.";

// The hole texture with a soft shadow where the board of the side lies, so that it sits on it.
QImage Backdrop(int side) {
  // Painting goes to this local image, so the stored art keeps its clean texture for the next
  // side.
  QImage back = shell::ArtPicture("main/picHole").convertToFormat(shell::kSurfaceFormat);
  QPainter p(&back);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF board = frmMemory::BoardPlace(side);
  // Six translucent black shapes, each a pixel smaller on every side, overlap, so the shade builds
  // up from one layer at the rim to six near the board, about 32% black there. The shift of 2
  // throws it down and to the right: ring 6 reaches 4 pixels past the top left and 8 past the
  // bottom right.
  for (int ring = 6; ring >= 1; --ring) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 16));
    p.drawRoundedRect(board.adjusted(-ring + 2, -ring + 2, ring + 2, ring + 2), ring + 1, ring + 1);
  }
  p.setPen(QPen(QColor(20, 40, 44), 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel offsets put the middle of the 1-pixel pen on pixel centres, which keeps the
  // antialiased outline sharp.
  p.drawRect(board.adjusted(-1.5, -1.5, 0.5, 0.5));
  return back;
}

}  // namespace

frmMemory::frmMemory(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  auto* back = shell::PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), kSize));
  // The backdrop and the board's place must be built for the same side here, because redraw()
  // rebuilds the backdrop only when the board's geometry changes.
  back->setPicture(Backdrop(kDefaultSide));
  back->clear();
  picBoard_ = shell::PictureBox(back, QStringLiteral("picBoard"), BoardPlace(kDefaultSide));
  picBoard_->setBackColor(kLightCyan);
  picBoard_->clear();
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            const int cell = CellAt(game_.side(), QPoint(static_cast<int>(x), static_cast<int>(y)));
            // Before "Continue" and once the table is done the board takes no clicks.
            if (cell < 0 || game_.continueShown() || game_.gameOver()) return;
            play([this, cell] { return game_.press(cell); });
          });
  // Made after picBoard_ on the same parent, so Qt stacks the button above the board.
  cmdCont_ = shell::SkinButton(back, QStringLiteral("cmdCont"), QStringLiteral("Continue"), kContinuePlace);
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });
  buildMenu();
}

// Each choice has a follow() callback that reads the current value back from game_, so the rules
// object stays the one source of the settings. Variant, dimension and helping numbers deal anew;
// the opponent, who goes first and the skip rule leave the cards as they lie.
void frmMemory::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });

  QMenu* variant = menu.submenu(QStringLiteral("pc"), QStringLiteral("Variant"), options);
  std::vector<shell::GameMenu::ChoiceItem> variants;
  const char* const kVariants[] = {"Two same images", "Three same images", "Four same images"};
  // The label is picked by the distance from kSmallestGroup, so the group range may not span more
  // values than kVariants has texts.
  for (int g = kSmallestGroup; g <= kLargestGroup; ++g)
    variants.push_back({g, QString::fromLatin1(kVariants[g - kSmallestGroup]), QStringLiteral("pieces%1").arg(g - 2)});
  menu.choice(variant, variants, [this](int g) { dealWith([this, g] { game_.setGroupSize(g); }); }, {}, 2)
      .follow([this] { return game_.groupSize(); });

  shell::AddDimensionMenu(menu, options, {4, 10, QStringLiteral("nu"), QStringLiteral("sp")},
                          [this](int side) { dealWith([this, side] { game_.setSide(side); }); },
                          [this] { return game_.side(); });

  QMenu* opponent = menu.submenu(QStringLiteral("opp"), QStringLiteral("Your opponent, Oppo player"), options);
  const char* const kOpponents[] = {"None, single player mode", "Human", "Computer - Level 1", "Computer - Level 2",
                                    "Computer - Level 3"};
  std::vector<shell::GameMenu::ChoiceItem> opponents;
  // Item numbers run one ahead of the Opponent values: item 0, single player, stands for -1, and
  // item 3, "Computer - Level 2", for 2. The setter casts the value straight to Opponent, so the
  // order of the texts must follow that enum.
  for (int item = 0; item < 5; ++item)
    opponents.push_back({item - 1, QString::fromLatin1(kOpponents[item]), QStringLiteral("opm%1").arg(item)});
  menu.choice(opponent, opponents, [this](int o) { game_.setOpponent(static_cast<Opponent>(o)); }, {}, -1)
      .follow([this] { return static_cast<int>(game_.opponent()); });

  QMenu* first = menu.submenu(QStringLiteral("wg"), QStringLiteral("Who goes first (2 players mode)"), options);
  menu.choice(first,
              {{static_cast<int>(FirstPlayer::You), QStringLiteral("You"), QStringLiteral("wgf0")},
               {static_cast<int>(FirstPlayer::Opponent), QStringLiteral("Opponent"), QStringLiteral("wgf1")},
               {static_cast<int>(FirstPlayer::Random), QStringLiteral("Random"), QStringLiteral("wgf2")}},
              [this](int f) { game_.setFirstPlayer(static_cast<FirstPlayer>(f)); }, {},
              static_cast<int>(FirstPlayer::Random))
      .follow([this] { return static_cast<int>(game_.firstPlayer()); });

  menu.toggle(QStringLiteral("skipa"), QStringLiteral("Skip an opponent's turn on successful hit (2 players mode)"),
                      [this](bool on) { game_.setSkipOnHit(on); }, {{}, {}, true}, options);
  menu.toggle(QStringLiteral("vhn"), QStringLiteral("Visible helping numbers"),
                         [this](bool on) { dealWith([this, on] { game_.setVisibleNumbers(on); }); }, {}, options);
}

// The help text is a global of the shell, so it is set on loading, before the first deal.
void frmMemory::formLoad() {
  if (SkipGameLoad()) return;
  cmdCont_->Refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  play([this] { return game_.newGame(); });
}

// Gives back the saved pointer if the window is left while the computer is thinking. Clearing the
// flag lets a later showPointer() save the pointer afresh.
void frmMemory::exitGame() {
  if (hourglass_) setCursor(pointer_);
  hourglass_ = false;
}

void frmMemory::play(const std::function<Effects()>& command) {
  tiles::PlaySteppedMove(*this, game_, command, [this] { redraw(); });
}

// The change and the deal run as one command, so a redraw after it finds the new setting together
// with cards dealt for it, not a new side with the old table.
void frmMemory::dealWith(const std::function<void()>& change) {
  play([this, change] {
    change();
    return game_.deal();
  });
}

// The cells' span is centred on 25 + 340 / 2 = 195, half the window's width, for whatever side;
// the board is 2 pixels larger than that span.
QRect frmMemory::BoardPlace(int side) {
  const int at = (340 - tiles::kCardCellPitch * side) / 2 + 25;
  const int size = tiles::kCardCellPitch * side + 2;
  return {at, at, size, size};
}

// Cells are numbered row by row: with side 4, cell 6 is column 2, row 1. The -1 lets the first row
// and column start one pixel outside the board.
QRect frmMemory::CellPlace(int side, int cell) {
  return {tiles::kCardCellPitch * (cell % side) - 1, tiles::kCardCellPitch * (cell / side) - 1, tiles::kCardCellSize,
          tiles::kCardCellSize};
}

// The board is 2 pixels wider than side * pitch, so a point on its last pixels would divide to
// column or row "side"; std::min puts it in the last one. With side 4, x = 4 * pitch + 1 gives 4
// and becomes 3.
int frmMemory::CellAt(int side, QPoint pixel) {
  const int size = tiles::kCardCellPitch * side + 2;
  if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= size || pixel.y() >= size) return -1;
  const int column = std::min(pixel.x() / tiles::kCardCellPitch, side - 1);
  const int row = std::min(pixel.y() / tiles::kCardCellPitch, side - 1);
  return row * side + column;
}

// A card out of play is tested first, so it shows the brown square even if it still counts as face
// up.
const QImage& frmMemory::cellPicture(int cell) const {
  const Table& table = game_.table();
  if (!table.inPlay(cell)) return shell::ArtPicture(shell::kBrownSquareArt);
  if (game_.faceUp(cell)) return shell::ArtPicture(tiles::LineImageName(table.cards[cell].value));
  return shell::ArtPicture(shell::kCardBackArt);
}

void frmMemory::redraw() {
  const int side = game_.side();
  const QRect place = BoardPlace(side);
  // The geometry differs only after a change of side, so the costly backdrop is not repainted on
  // every move.
  if (picBoard_->geometry() != place) {
    // The cast relies on the constructor having put picBoard_ on the picBack surface.
    auto* back = static_cast<shell::PictureSurface*>(picBoard_->parentWidget());
    back->setPicture(Backdrop(side));
    back->refresh();
    picBoard_->setGeometry(place);
    picBoard_->setSurfaceSize(place.size());
  }
  picBoard_->clear();
  picBoard_->paintWith([this, side](QPainter& p) {
    for (int cell = 0; cell < side * side; ++cell) {
      const QString label = game_.numberShown(cell) ? tiles::CardNumber(cell) : QString();
      tiles::DrawCardCell(p, CellPlace(side, cell).topLeft(), cellPicture(cell), label);
    }
  });
  picBoard_->refresh();
  cmdCont_->setVisible(game_.continueShown());
  showPointer();
}

// Acts only when thinking starts or ends. redraw() calls this repeatedly, and saving the cursor
// during a running turn would store the hourglass itself as the pointer to restore.
void frmMemory::showPointer() {
  const bool thinking = game_.computerThinking();
  if (thinking && !hourglass_) {
    pointer_ = cursor();
    setCursor(Qt::WaitCursor);
  } else if (!thinking && hourglass_) {
    setCursor(pointer_);
  }
  hourglass_ = thinking;
}

}  // namespace memory
