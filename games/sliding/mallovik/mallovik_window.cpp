/*
 * Shows a MallovikGame and passes the player's clicks to it. The constructor builds the
 * background, one set of picture boxes and the Continue button; clicks and menu commands reach the
 * game through play, which hands them to run. redraw draws purely from the game's state, choosing
 * DrawType1 or DrawType2, and both place their boxes with showPicture. No position is kept here,
 * so a change to the rules' numbering of items or cells must be matched in the drawing.
 */
#include "games/sliding/mallovik/mallovik_window.h"

#include <QMenu>
#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/art_digit_tokens.h"
#include "shell/art/art_mine_numbers.h"
#include "shell/art/art_plungers.h"
#include "shell/art/art_shift_arrows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace mallovik {
namespace {

constexpr const char* kHelpText =
    "Shift the exact number (4 in type 1, 3 in type 2) of blocks containing the digits back to the starting "
    "positions, by clicking on plungers or arrows.";

constexpr QColor kBlockColours[4] = {{255, 255, 128}, {255, 128, 128}, {128, 255, 128}, {0, 128, 128}};
constexpr QColor kCellGrey(128, 128, 128);
constexpr int kBlockSide = 31;
constexpr int kCellSide = 34;

// The plunger picture of each plunger item, 16 to 31: the wedge marks the one that pushes its
// line out of home.
int PlungerPicture(int item) {
  const int line = item % 4;
  if (item < 20) return line % 2 == 0 ? 0 : 2;  // lower
  if (item < 24) return line % 2 == 0 ? 5 : 4;  // right
  if (item < 28) return line % 2 == 0 ? 2 : 1;  // upper
  return line % 2 == 0 ? 3 : 5;                 // left
}

// A digit block: its colour with a gentle bevel, a dark border, and Minesweeper's digit.
QImage BlockPicture(int block) {
  QImage image(kBlockSide, kBlockSide, QImage::Format_ARGB32_Premultiplied);
  const QColor colour = kBlockColours[block / 4];
  QPainter p(&image);
  QLinearGradient face(0, 0, kBlockSide, kBlockSide);
  face.setColorAt(0, colour.lighter(112));
  face.setColorAt(1, colour.darker(115));
  // Covers every pixel, which a new QImage needs because its contents start undefined.
  p.fillRect(image.rect(), face);
  p.setPen(QColor(255, 255, 255, 140));
  p.drawLine(1, 1, kBlockSide - 2, 1);
  p.drawLine(1, 1, 1, kBlockSide - 2);
  p.setPen(QColor(0, 0, 0, 70));
  p.drawLine(2, kBlockSide - 2, kBlockSide - 2, kBlockSide - 2);
  p.drawLine(kBlockSide - 2, 2, kBlockSide - 2, kBlockSide - 2);
  p.setPen(Qt::black);
  p.drawRect(0, 0, kBlockSide - 1, kBlockSide - 1);
  p.drawImage(QPoint(7, 7), shell::ArtPicture(shell::MineNumberName(DigitOfItem(block))), QRect(0, 0, 15, 15));
  return image;
}

}  // namespace

frmMallovik::frmMallovik(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  back_ = shell::PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), kSize));
  shell::PictureSurface* back = back_;
  // The gradient's upper half, turned upside down and stretched over the window.
  const QImage& gradient = shell::ArtPicture(QStringLiteral("main/picBlueGradient"));
  back->stretch(QRect(QPoint(0, 0), kSize), gradient.copy(0, 0, gradient.width(), gradient.height() / 2).mirrored());
  back->keepAsPicture();
  // The 32 boxes serve both types: in type 1 box k is item k and travels with it, in type 2 boxes
  // 0 to 24 are the grid cells. clickField reads k by the current type, so the connections stay as
  // they are.
  for (int k = 0; k < kItems; ++k) {
    auto* box = shell::PictureBox(back, QStringLiteral("picField%1").arg(k), QRect(0, 0, 1, 1));
    box->hide();
    connect(box, &shell::PictureSurface::clicked, this, [this, k] { play([this, k] { return game_.clickField(k); }); });
    picField_[static_cast<std::size_t>(k)] = box;
  }
  cmdCont_ = shell::SkinButton(back, QStringLiteral("cmdCont"), QStringLiteral("Continue"), QRect(226, 292, 89, 25));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });
  buildMenu();
}

void frmMallovik::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* variants = menu.submenu(QStringLiteral("mnuVariant"), QStringLiteral("Variant"), options);
  menu.choice(variants, {{kType1, QStringLiteral("Type 1 - 4x4"), QStringLiteral("va0")},
                         {kType2, QStringLiteral("Type 2 - 3x3"), QStringLiteral("va1")}},
              [this](int variant) { play([this, variant] { return game_.setVariant(variant); }); })
      .follow([this] { return game_.variant(); });
  // The type can be chosen in mid-game too; setVariant then drops the running game for a new one.
  menu.enableWhen(options, [] { return true; });
}

void frmMallovik::formLoad() {
  // After an early return the game still holds the type 1 layout that the MallovikGame constructor
  // set up.
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  cmdCont_->Refresh();
  cmdCont_->raise();
  play([this] { return game_.newGame(); });
}

// While a move's sounds play, further clicks and New Game are refused with the beep.
void frmMallovik::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmMallovik::redraw() {
  if (game_.variant() == kType1) {
    DrawType1();
  } else {
    DrawType2();
  }
  cmdCont_->setVisible(game_.continueShown());
  // Comes last because DrawType1 has just raised the plungers above their siblings.
  cmdCont_->raise();
}

// The boxes are children of back_ and place is in its coordinates, so the same rectangle positions
// the box and cuts out the background behind it.
void frmMallovik::showPicture(int k, QRect place, const QImage& picture) {
  shell::PictureSurface* box = picField(k);
  if (box->geometry() != place) {
    box->setGeometry(place);
    box->setSurfaceSize(place.size());
  }
  // The window's background shows round a plunger's rounded ends.
  box->setPicture(back_->picture().copy(place));
  box->clear();
  box->paintWith([&](QPainter& p) { p.drawImage(QPoint(0, 0), picture); });
  box->refresh();
  box->show();
}

void frmMallovik::DrawType1() {
  for (int r = 0; r < kGrid; ++r)
    for (int c = 0; c < kGrid; ++c) {
      const int item = game_.slot(r, c);
      if (item == kEmpty) continue;
      // Blocks are 31 pixels wide on a step of 30, so neighbours share a border line: grid column
      // 3 starts at x = 129, column 4 at 159.
      QPoint at(originX + 30 * c, originY + 30 * r);
      if (IsBlock(item)) {
        showPicture(item, QRect(at, QSize(kBlockSide, kBlockSide)), BlockPicture(item));
        continue;
      }
      // Upper and left plungers are drawn from one cell further out than their grid cell, lower
      // and right ones from the cell itself. Item 24 at home, in grid row 1, starts at y = 40.
      if (item >= 24 && item <= 27) at.ry() -= 30;
      if (item >= 28) at.rx() -= 30;
      const QImage& picture = shell::ArtPicture(shell::PlungerName(PlungerPicture(item)));
      showPicture(item, QRect(at, picture.size()), picture);
    }
  // Plungers over the blocks they reach past, as the field is laid out.
  for (int item = 16; item < kItems; ++item) picField(item)->raise();
}

void frmMallovik::DrawType2() {
  for (int k = 0; k < gridSide * gridSide; ++k) {
    const int r = k / gridSide, c = k % gridSide;
    const QRect place(38 + 33 * c + originX, 38 + 33 * r + originY, kCellSide, kCellSide);
    const int value = game_.cell(r, c);
    const bool corner = (r == 0 || r == 4) && (c == 0 || c == 4);
    const bool border = r == 0 || r == 4 || c == 0 || c == 4;
    QImage cell(kCellSide, kCellSide, QImage::Format_ARGB32_Premultiplied);
    cell.fill(kCellGrey);
    QPainter p(&cell);
    p.setPen(Qt::black);
    p.drawRect(0, 0, kCellSide - 1, kCellSide - 1);
    // A disc in a border cell takes the arrow's place, just where ShiftLine refuses the click.
    if (value != 0) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(QPoint(6, 6), shell::ArtPicture(shell::DigitTokenName(value)));
    } else if (border && !corner) {
      const int arrow = c == 0 ? 0 : (c == 4 ? 1 : (r == 0 ? 2 : 3));
      p.drawImage(QPoint(1, 1), shell::ArtPicture(shell::DalvernArrowName(arrow)));
    }
    // Ends the painting on the image before showPicture draws it into the box.
    p.end();
    // Corners and empty field cells have nothing to click, so their boxes are hidden and the
    // background shows.
    if (value == 0 && (corner || !border)) {
      picField(k)->hide();
      continue;
    }
    showPicture(k, place, cell);
  }
  // Boxes 25 to 31 have no cell here but may still show plungers from type 1.
  for (int k = gridSide * gridSide; k < kItems; ++k) picField(k)->hide();
}

}  // namespace mallovik
