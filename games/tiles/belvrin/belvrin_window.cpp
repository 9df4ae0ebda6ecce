/*
 * Links the image-shifting rules to their board view and menu. Arrows, Continue and new deals
 * become commands for play(), which hands them to PlaySteppedMove together with the game and a
 * redraw callback. redraw() rebuilds the cells and the button from game_, so the view needs no
 * state kept in step by hand.
 */
#include "games/tiles/belvrin/belvrin_window.h"

#include <QMenu>

#include "games/tiles/common/line_images_art.h"
#include "games/tiles/common/stepped_move_view.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"

namespace belvrin {
namespace {

constexpr const char* kHelpText =
    "Group all the same images connecting them, horizontally or vertically, in any shape, by unlimited shifting.\r\n"
    "External arrow shifts the row or column in direction it points. You can use the arrows infinitely.";

const tiles::Board10Design kDesign{QColor(255, 224, 192), QPoint(33, 33), QPoint(395, 46), QRect(167, 200, 89, 24)};

}  // namespace

frmBelvrin::frmBelvrin(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  board_ = std::make_unique<tiles::ShiftBoard10>(
      this, kDesign,
      [this](ShiftDirection side, int index) { play([this, side, index] { return game_.pressArrow(side, index); }); },
      [](int) {});
  connect(board_->cmdCont(), &shell::ctrl_SkinableButton::Click, this,
          [this] { play([this] { return game_.pressContinue(); }); });
  // The arrows are switched on once here, and redraw() leaves them alone.
  for (int s = 0; s < tiles::kShiftDirections; ++s)
    for (int i = 0; i < kSide; ++i) board_->arrows().setShown(static_cast<ShiftDirection>(s), i, true);
  board_->arrows().showWornPictures();
  buildMenu();
}

frmBelvrin::~frmBelvrin() = default;

void frmBelvrin::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* collect = menu.submenu(QStringLiteral("ab"), QStringLiteral("Images to collect"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  // The index serves as the id, so the menu, setSizeItem() and sizeItem() share one number: item 5
  // is 25 images.
  for (int i = 0; i < static_cast<int>(kGroupSizes.size()); ++i)
    items.push_back({i, QString::number(kGroupSizes[i]), QStringLiteral("sp%1").arg(i)});
  sizes_ = &menu.choice(collect, items, [this](int i) { newGame(i); }, {}, kDefaultSizeItem);
  sizes_->follow([this] { return game_.sizeItem(); });
  // The options close once Continue is pressed and open again with the next deal, so the group
  // size cannot change during play.
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
  menu.enableWhen(collect, [this] { return game_.optionsEnabled(); });
}

void frmBelvrin::formLoad() {
  if (SkipGameLoad()) return;
  board_->cmdCont()->Refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  newGame(kDefaultSizeItem);
}

// The default of -1 keeps the current size. A size is set before the deal, within the same
// command, because the deal reads it for its number of copies and images.
void frmBelvrin::newGame(int sizeItem) {
  play([this, sizeItem] {
    if (sizeItem >= 0) game_.setSizeItem(sizeItem);
    return game_.newGame();
  });
}

void frmBelvrin::play(const std::function<Effects()>& command) {
  tiles::PlaySteppedMove(*this, game_, command, [this] { redraw(); });
}

QString frmBelvrin::cellPicture(int cell) const {
  // A cell marked by the running check still counts as shown, so its picture stays under the
  // marker until the pause ends.
  if (!game_.cellShown(cell)) return {};
  // Picture numbers start at 1 and image numbers at 0.
  return tiles::LineImageName(game_.pictures()[cell] - 1);
}

void frmBelvrin::redraw() {
  for (int cell = 0; cell < kCells; ++cell) board_->drawCell(cell, cellPicture(cell), game_.marked(cell));
  board_->refresh();
  board_->cmdCont()->setVisible(game_.continueShown());
}

}  // namespace belvrin
