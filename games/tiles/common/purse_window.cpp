/*
 * Draws the hundred-cell board of the purse games and runs the player's commands against the
 * game's rules. The menu and the Continue button both go through play(), which hands the command
 * to PlaySteppedMove together with redraw() as the way to show its result. redraw() asks lookOf()
 * what each cell shows and paints just the cells whose look differs from the one remembered in
 * shown_. The Grid in the layout decides where the cells lie and what is drawn beneath them. Rules
 * state stays in the game object, which the window reads afresh at each redraw.
 */
#include "games/tiles/common/purse_window.h"

#include <QMenu>
#include <QPainter>

#include <cmath>

#include "games/tiles/common/cell_grid.h"
#include "games/tiles/common/images_to_collect_view.h"
#include "games/tiles/common/line_images_art.h"
#include "games/tiles/common/stepped_move_view.h"
#include "shell/art/art.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace tiles {
namespace {

constexpr QColor kSilver(192, 192, 192);
constexpr QColor kGrey(128, 128, 128);
constexpr QColor kWhite(255, 255, 255);
constexpr QSize kContinueSize(89, 25);

// The 36 x 36 frame around a cell's picture.
QRect FrameRect(int cell) {
  // Cell 0's frame starts at (-1, -1), so its outer top and left lines fall outside the board
  // image and are clipped.
  return {kCellPitch * (cell % kPurseSide) - 1, kCellPitch * (cell / kPurseSide) - 1, 36, 36};
}

// The black board with every cell's frame, sunk into the board: shadowed at the top and left,
// lit at the bottom and right. Each frame is drawn over the one before, so between two cells
// the later cell's shadowed side shows and only the board's bottom and right edges are lit.
QImage LineBoardBackground(QSize size) {
  QImage back(size, shell::kSurfaceFormat);
  back.fill(Qt::black);
  QPainter p(&back);
  // The lit sides go first because they share two corner pixels with the shadowed ones, top right
  // and bottom left, and the line drawn last wins there.
  const auto ring = [&p](QRect r, QColor topLeft, QColor bottomRight) {
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
  };
  for (int cell = 0; cell < kPurseCells; ++cell) {
    const QRect frame = FrameRect(cell);
    ring(frame, QColor(92, 92, 96), QColor(220, 220, 224));
    // This second ring is 34 x 34 and lies directly within the first. It leaves 32 x 32 pixels
    // free, the same rectangle that CellRect gives.
    ring(frame.adjusted(1, 1, -1, -1), QColor(28, 28, 30), QColor(150, 150, 156));
  }
  return back;
}

// An empty cell lies sunk in the board: the light from the upper left leaves a soft shade
// under its top and left walls and catches its lower and right edges.
void DrawWellShading(QPainter& p, const QRect& place) {
  constexpr int kShade = 5;
  QLinearGradient fromTop(place.topLeft(), place.topLeft() + QPoint(0, kShade));
  fromTop.setColorAt(0, QColor(0, 0, 0, 110));
  fromTop.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRect(place.left(), place.top(), place.width(), kShade), fromTop);
  QLinearGradient fromLeft(place.topLeft(), place.topLeft() + QPoint(kShade, 0));
  fromLeft.setColorAt(0, QColor(0, 0, 0, 90));
  fromLeft.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRect(place.left(), place.top(), kShade, place.height()), fromLeft);
  p.fillRect(QRect(place.left() + 1, place.bottom(), place.width() - 1, 1), QColor(255, 255, 255, 80));
  p.fillRect(QRect(place.right(), place.top() + 1, 1, place.height() - 1), QColor(255, 255, 255, 60));
}

}  // namespace

QRect PurseWindow::CellRect(int cell) { return FrameRect(cell).adjusted(2, 2, -2, -2); }

const PurseWindow::Grid PurseWindow::kLineGrid{&PurseWindow::CellRect, &LineBoardBackground};

// The cells lie one pixel further up and left on this board than on the line games' boards.
int PurseWindow::CellAt(QPointF pixel) {
  // Rounding down before the shift keeps points just off the board outside it: -0.5 becomes -1 and
  // then 0, where a plain cast would give 0 and then 1, the first pixel of cell 0.
  return CellAtPixel(static_cast<int>(std::floor(pixel.x())) + 1, static_cast<int>(std::floor(pixel.y())) + 1);
}

// The window keeps layout.grid as a pointer, so a grid passed in must outlive it. layout.purses is
// read just while the captions are built.
PurseWindow::PurseWindow(PurseGame& game, const Layout& layout, QWidget* parent)
    : GameWindow(parent), game_(game), grid_(layout.grid) {
  resize(kSize);
  setAutoFillBackground(true);
  QPalette silver = palette();
  silver.setColor(QPalette::Window, kSilver);
  setPalette(silver);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), layout.board));
  picBoard_->setPicture(grid_->background(layout.board));
  picBoard_->clear();
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"),
                               QRect(layout.continueAt, kContinueSize));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });
  buildMenu(layout);
}

void PurseWindow::buildMenu(const Layout& layout) {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QStringList captions;
  for (std::size_t i = 0; i < kGroupSizes.size(); ++i) {
    const QString k = QString::number(kGroupSizes[i]);
    // Caption, purse and option share the index i, so the purse table must be in the order of
    // kGroupSizes.
    captions << (layout.purses ? QStringLiteral("%1 (%2$)").arg(k).arg((*layout.purses)[i]) : k);
  }
  collect_ = &AddImagesToCollect(menu, options, captions, layout.defaultOption, [this](int i) { newGame(i); });
  collect_->follow([this] { return game_.option(); });
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

PressButton PurseWindow::ButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return PressButton::Left;
  if (button == Qt::RightButton) return PressButton::Right;
  return PressButton::Other;
}

void PurseWindow::loadGame(const QString& helpText) {
  cmdCont_->Refresh();
  cmdCont_->raise();
  shell::gHelpText = helpText;
  newGame(game_.option());
}

// A negative option keeps the game's current one. The option is set inside the command, not before
// it, so a refused new game leaves the running game's option alone.
void PurseWindow::newGame(int option) {
  play([this, option] {
    if (option >= 0) game_.setOption(option);
    return game_.newGame();
  });
}

void PurseWindow::play(const std::function<Effects()>& command) {
  PlaySteppedMove(*this, game_, command, [this] { redraw(); });
}

// A removed cell keeps its image for as long as its cross is shown; only afterwards does it turn
// white, with no image.
PurseWindow::CellLook PurseWindow::lookOf(int cell) const {
  if (game_.removed(cell) && !game_.crossShown(cell)) return {.back = kWhite};
  return {.back = kGrey, .image = game_.imageOf(cell), .cross = game_.crossShown(cell)};
}

void PurseWindow::redraw() {
  drawCells();
  cmdCont_->setVisible(game_.continueShown());
}

void PurseWindow::drawCells() {
  QPainter p(&picBoard_->imageForDrawing());
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  for (int cell = 0; cell < kPurseCells; ++cell) {
    const CellLook look = lookOf(cell);
    // Skipped cells keep their pixels from an earlier pass. drawn_ forces the first painting,
    // because shown_ then holds default looks that were never on the board.
    if (drawn_[cell] && shown_[cell] == look) continue;
    drawn_[cell] = true;
    shown_[cell] = look;
    const QRect place = cellPlace(cell);
    // The solid grey hides the cell's old pixels before everything up to the cross is drawn at
    // half opacity. A white back (255) over the grey (128) thus comes out at about 192.
    if (look.faded) {
      p.fillRect(place, kGrey);
      p.setOpacity(0.5);
    }
    p.fillRect(place, look.back);
    DrawWellShading(p, place);
    if (look.image >= 0) p.drawImage(place, shell::ArtPicture(LineImageName(look.image)));
    if (look.cross) p.drawImage(place, shell::ArtPicture(QString::fromLatin1(shell::kRedCrossArt)));
    p.setOpacity(1);
    // The ring is drawn at full opacity even on a faded cell. Its 2-pixel line runs 1 pixel inside
    // the edge, so it stays within place; anything beyond would not be painted over when the cell
    // changes.
    if (look.ring.alpha() > 0) {
      p.setPen(QPen(look.ring, 2));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(place).adjusted(1, 1, -1, -1), 3, 3);
    }
    picBoard_->markDirty(place);
  }
  // The painter has to let go of the board's image before the surface is refreshed from it.
  p.end();
  picBoard_->refresh();
}

}  // namespace tiles
