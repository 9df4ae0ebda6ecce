/*
 * Shows an Ostravel game and feeds it mouse presses and menu choices. The constructor builds the
 * backdrop, the board surface and the menu; formLoad() then completes the picture strip picBuf_
 * and queues the first deal. Presses and deals both go through run(), which takes the rules'
 * Effects. redraw() paints the board entirely from the game's state, taking each cell's picture
 * from the strip.
 */
#include "games/tiles/ostravel/ostravel_window.h"

#include <QPainter>
#include <QTimer>

#include "games/tiles/common/well_backdrop_view.h"
#include "shell/art/art.h"
#include "shell/art/art_drop.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace ostravel {
namespace {

// The 297 pixel board with 8 pixels on either side makes up the window's 313.
constexpr int kBoardAt = 8;
constexpr int kSlots = 13;
constexpr int kRevealStepMs = 6;
constexpr QColor kGrey(128, 128, 128);

// The drop games' images that fill slots 1..12 of picBuf: five cartoon animals, five of the
// second-row set and the first two cartoon faces.
struct SlotSource {
  int set, index;
};
// Entry s - 1 fills slot s, and a cell of value v shows slot v - 1. Value 2 therefore shows the
// first entry and value 13, the highest dealt at skill 5, the last.
constexpr SlotSource kSlotSources[kSlots - 1] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {3, 0},
                                                 {3, 1}, {3, 2}, {3, 3}, {3, 4}, {5, 0}, {5, 1}};

constexpr const char* kHelpText =
    "Remove all the images except brown squares. You can move an image to reachable same image or to a brown "
    "square with correct and clear path. When you reach and match 2 same images they both disappear. When image "
    "reaches a brown square they swap.";

QRect SlotRect(int slot) { return {32 * slot, 0, 32, 32}; }
// Cell 11 is row 1, column 2, so its picture starts at (66, 33).
QPoint CellOrigin(int cell) { return {kCellPitch * (cell % kSide), kCellPitch * (cell / kSide)}; }

// A removed pair leaves a black hole, lit a little at its lower right edge.
void DrawHole(QPainter& p, QPoint at) {
  QLinearGradient hole(at, at + QPoint(32, 32));
  hole.setColorAt(0, QColor(0, 0, 0));
  hole.setColorAt(1, QColor(30, 30, 36));
  p.fillRect(QRect(at, QSize(32, 32)), hole);
}

// A brown ground with the board sunk into its well.
const tiles::WellLook kWell{QColor(122, 84, 52), QColor(88, 56, 34), QColor(70, 44, 26), QColor(40, 24, 14),
                            QColor(30, 18, 10),  QColor(48, 30, 18), QColor(255, 220, 180, 90), 3.5};

}  // namespace

frmOstravel::frmOstravel(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  auto* back = shell::PictureBox(this, "picBack", QRect(QPoint(0, 0), kSize));
  back->setPicture(tiles::WellBackdrop(kSize, QRect(kBoardAt, kBoardAt, kBoardPixels, kBoardPixels), kWell));
  back->clear();
  picBoard_ = shell::PictureBox(back, "picBoard", QRect(kBoardAt, kBoardAt, kBoardPixels, kBoardPixels));
  picBoard_->setBackColor(kGrey);
  picBoard_->clear();
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            // The grey pixel right of or below a picture counts with that picture: x = 32 still
            // gives column 0, and x = 33 gives column 1.
            const int row = static_cast<int>(y) / kCellPitch, column = static_cast<int>(x) / kCellPitch;
            run([this, row, column] { return game_.press(row, column); }, {.beepWhenRefused = true});
          });
  // Until the window loads, picBuf holds its design picture alone: the brown square.
  picBuf_ = QImage(32 * kSlots + 24, 32, shell::kSurfaceFormat);
  picBuf_.fill(kGrey);
  // The temporary painter ends with this statement, leaving picBuf_ free for paintPicBuf() to open
  // its own.
  QPainter(&picBuf_).drawImage(SlotRect(0), shell::ArtPicture(shell::kBrownSquareArt));
  buildMenu();
}

QPoint frmOstravel::CellCentre(int row, int column) {
  return CellOrigin(CellOf(row, column)) + QPoint(16, 16);
}

void frmOstravel::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* skill = menu.submenu(QStringLiteral("fefr"), QStringLiteral("Skill"), addOptionsMenu());
  std::vector<shell::GameMenu::ChoiceItem> levels;
  for (int s = kLowestSkill; s <= kHighestSkill; ++s)
    levels.push_back({s, QStringLiteral("Level %1").arg(s), QStringLiteral("tip%1").arg(s - 1)});
  // Each item carries its level, 1 to 5, which goes straight to newGame(); 0 is not among them
  // because there it means keeping the current level.
  skills_ = &menu.choice(skill, levels, [this](int s) { newGame(s); }, {}, kHighestSkill);
  skills_->follow([this] { return game_.skill(); });
}

void frmOstravel::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // Must come before the first deal is drawn, since slots 1 to 12 are still plain grey here.
  paintPicBuf();
  game_.setSkill(kHighestSkill);
  skills_->setValue(kHighestSkill);
  // The first board is revealed once the window shows.
  QTimer::singleShot(0, this, [this] { newGame(); });
}

void frmOstravel::paintPicBuf() {
  QPainter p(&picBuf_);
  // Starts at 1 to keep the brown square already in slot 0.
  for (int slot = 1; slot < kSlots; ++slot) {
    const SlotSource& source = kSlotSources[slot - 1];
    p.drawImage(SlotRect(slot), shell::ArtPicture(shell::DropSetPictureName(source.set, source.index)));
  }
}

void frmOstravel::newGame(int skill) {
  run(
      [this, skill] {
        // The level changes inside the command, so a refused new game leaves the running game's
        // level alone.
        if (skill != 0) game_.setSkill(skill);
        playEffects(game_.newGame());
        // Draws the new deal while none of its cells is revealed, which wipes the old board before
        // the frames begin.
        redraw();
        runFrames(kRevealStepMs, [this] { return game_.revealing(); },
                  [this] {
                    game_.revealStep();
                    return Effects{};
                  });
        // The deal's effects were played above, ahead of the reveal, so nothing is left to hand
        // back.
        return Effects{};
      },
      {.beepWhenRefused = true});
}

void frmOstravel::redraw() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) {
    const Board& board = game_.board();
    for (int cell = 0; cell < kCells; ++cell) {
      // A cell still to be revealed stays the plain grey that clear() left.
      if (!game_.revealedCell(cell)) continue;
      const QPoint at = CellOrigin(cell);
      if (board[cell] == kEmpty) {
        DrawHole(p, at);
      } else {
        p.drawImage(at, picBuf_, SlotRect(board[cell] - 1));
      }
      // Drawn after the picture so that the marker lies on top of it.
      if (game_.selected() == cell) p.drawImage(at, shell::ArtPicture("main/iconSelect"));
    }
  });
  picBoard_->refresh();
}

}  // namespace ostravel
