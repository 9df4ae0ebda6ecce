/*
 * Shows the sliding-piece board with its ring of arrows and sends arrow clicks and new deals to
 * the rules through run(). A deal can change the board's side, so newGame() applies the choice,
 * deals and then calls layOut() to resize the board and move the arrows. redraw() paints only
 * cells whose picture differs from the one remembered in shown_, so whatever wipes the board must
 * reset shown_ as well.
 */
#include "games/tiles/dreffik/dreffik_window.h"

#include <QMenu>
#include <QPainter>

#include "games/tiles/common/board_rim_view.h"
#include "shell/art/art.h"
#include "shell/art/art_shift_arrows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace dreffik {
namespace {

constexpr const char* kHelpText =
    "Position all the black pieces in images marked by '+'.\r\n"
    "External arrow shifts the row or column in direction it points. You can use the arrows infinitely.";

constexpr QColor kGrey(128, 128, 128);
// The board's sunken rim, inside which the cells start one pixel in.
constexpr int kRim = 2;

// The 5 is the rim and one pixel before the cells (3) plus the rim after them (2).
int BoardPixels(int side) { return side * kCellSize + 5; }

// A grey board of that side in a sunken rim, dark above and to the left.
QImage BoardBackground(int side) {
  const int size = BoardPixels(side);
  QImage back(size, size, shell::kSurfaceFormat);
  back.fill(kGrey);
  QPainter p(&back);
  tiles::DrawBoardRim(p, size, tiles::Rim::Sunken);
  return back;
}

}  // namespace

frmDreffik::frmDreffik(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBack_ = shell::PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), kSize));
  picBack_->setPicture(shell::ArtPicture("main/picHole"));
  picBack_->clear();
  picBoard_ = shell::PictureBox(picBack_, QStringLiteral("picBoard"), QRect(33, 33, BoardPixels(kDefaultSide), BoardPixels(kDefaultSide)));
  picBoard_->setBackColor(kGrey);
  // The arrows report a direction and a line index, which go to the rules unchanged. pressArrow()
  // returns no effects for an index off the board or after a win.
  arrows_ = std::make_unique<tiles::ShiftArrows>(picBack_, kGrey, [this](ShiftDirection side, int index) {
    run([this, side, index] { return game_.pressArrow(side, index); }, {.beepWhenRefused = true});
  });
  // The arrows' ground is taken from picBack_, so its picture has to be set by now.
  arrows_->setGround(picBack_->picture());
  arrows_->showWornPictures();
  // -1 matches none of the pictures 0 to 3, so the first redraw paints each cell.
  shown_.fill(-1);
  buildMenu();
}

frmDreffik::~frmDreffik() = default;

void frmDreffik::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* dimensions = menu.submenu(QStringLiteral("edadad"), QStringLiteral("Dimensions to solve"), options);
  std::vector<shell::GameMenu::ChoiceItem> sides;
  // Names count from 0 while the values are the sides: 4x4 is spic0 and 10x10 is spic6.
  for (int n = kFewestSide; n <= kMostSide; ++n)
    sides.push_back({n, QStringLiteral("%1x%1").arg(n), QStringLiteral("spic%1").arg(n - kFewestSide)});
  sides_ = &menu.choice(dimensions, sides, [this](int n) { newGame([this, n] { game_.setSide(n); }); }, {},
                        kDefaultSide);
  sides_->follow([this] { return game_.side(); });
  QMenu* skill = menu.submenu(QStringLiteral("ab"), QStringLiteral("Skill"), options);
  // The item values are cast straight to Skill, so they must keep the order of the enum.
  skills_ = &menu.choice(
      skill, {{0, "Easy", "sp0"}, {1, "Medium", "sp1"}, {2, "Hard", "sp2"}},
      [this](int s) { newGame([this, s] { game_.setSkill(static_cast<Skill>(s)); }); }, {},
      static_cast<int>(Skill::Medium));
  skills_->follow([this] { return static_cast<int>(game_.skill()); });
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmDreffik::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  newGame();
}

// The order inside the command is fixed: choose sets the side or skill that the deal reads, and
// layOut() needs the new side. Without choose, the current options are dealt again.
void frmDreffik::newGame(const std::function<void()>& choose) {
  run(
      [this, &choose] {
        if (choose) choose();
        const Effects effects = game_.newGame();
        layOut();
        return effects;
      },
      {.beepWhenRefused = true});
}

void frmDreffik::layOut() {
  const int n = game_.side(), size = BoardPixels(n);
  // Centres the board to within a pixel; the 6 is the 5 extra pixels of BoardPixels() and one
  // more.
  const int left = (kSize.width() - n * kCellSize - 6) / 2, top = (kSize.height() - n * kCellSize - 6) / 2;
  picBoard_->setGeometry(left, top, size, size);
  picBoard_->setSurfaceSize(size, size);
  picBoard_->setPicture(BoardBackground(n));
  picBoard_->clear();
  // The board has just been cleared, so the remembered pictures no longer hold; without this,
  // redraw() would skip unchanged cells and leave them blank.
  shown_.fill(-1);
  for (int m = 0; m < tiles::kArrowsPerSide; ++m) {
    arrows_->place(ShiftDirection::Up, m, QPoint(left + 5 + kCellSize * m, top - 33));
    arrows_->place(ShiftDirection::Left, m, QPoint(left - 33, top + 4 + kCellSize * m));
    arrows_->place(ShiftDirection::Down, m, QPoint(left + 5 + kCellSize * m, top + size + 3));
    arrows_->place(ShiftDirection::Right, m, QPoint(left + size + 3, top + 4 + kCellSize * m));
    // Arrows past the side are placed too but hidden: with n = 4, indexes 0 to 3 show.
    for (int s = 0; s < tiles::kShiftDirections; ++s) arrows_->setShown(static_cast<ShiftDirection>(s), m, m < n);
  }
}

// The side is passed in because it sets the row length: cell 9 on side 7 is column 2, row 1, and
// on side 4 column 1, row 2.
QRect frmDreffik::CellPlace(int cell, int side) {
  return {kRim + 1 + kCellSize * (cell % side), kRim + 1 + kCellSize * (cell / side), kCellSize, kCellSize};
}

// Gives 0 for a piece, 1 for a piece on a place, 2 for an empty cell and 3 for a bare place.
// DreffikCellName() takes this number, so the two must agree.
int frmDreffik::cellPicture(int cell) const {
  const bool piece = game_.pieces()[cell] == kPiece, place = game_.places()[cell] == kPlace;
  if (piece) return place ? 1 : 0;
  return place ? 3 : 2;
}

void frmDreffik::redraw() {
  const int n = game_.side();
  // Draws into the surface's own image, where the cells skipped below keep what was painted
  // earlier.
  QPainter p(&picBoard_->imageForDrawing());
  for (int cell = 0; cell < game_.cellCount(); ++cell) {
    const int picture = cellPicture(cell);
    if (shown_[cell] == picture) continue;
    shown_[cell] = picture;
    const QRect place = CellPlace(cell, n);
    p.drawImage(place.topLeft(), shell::ArtPicture(shell::DreffikCellName(picture)));
    picBoard_->markDirty(place);
  }
  // The painter must let go of the image before the surface is refreshed from it.
  p.end();
  picBoard_->refresh();
}

}  // namespace dreffik
