/*
 * Turns mouse and menu input into calls on the game model and paints the board, the slot selector
 * and the controls from that model's state. The handlers here don't change the pieces themselves:
 * each one wraps a game_ call in a lambda and hands it to run. Construction creates the boxes and
 * the menu, then formLoad paints the fixed pictures and makes the first deal. The two window
 * classes at the end differ only in the cut, the layout and how drawBoard paints the nine frames.
 */
#include "games/logic/nordavel/nordavel_window.h"

#include <QMenu>
#include <QPainter>

#include "games/logic/nordavel/nordavel_art.h"
#include "shell/art/art.h"
#include "shell/art/art_shift_arrows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace nordavel {
namespace {

constexpr const char* kHelpText =
    "Arrange the 8 pieces to a square in the center."
    " Select a piece from a small black 3x3 grid. Selected piece is"
    " presented by blue square and can be shifted and rotated."
    " After pressing the blue square, you can move the piece to"
    " and from the center by clicking also the rotational arrows and control key.";

// Slots of 24 pixels at a pitch of 25 leave a one-pixel gap between neighbours.
constexpr QSize kSlotSize{24, 24};
constexpr int kSlotPitch = 25;
constexpr QSize kTurnSize{42, 34};
// The arrow pictures for left, right, down and up.
constexpr int kArrowPictures[4] = {62, 60, 61, 59};

// NordavelWindow keeps a reference to its layout, not a copy, so both layouts must outlive the
// windows. The arrow rectangles follow the order of Shift, which buildControls relies on.
const NordavelLayout kCellLayout{frmNordavel::kSize,
                                 QRect(0, 0, 349, 358),
                                 QPoint(392, 50),
                                 {QRect(381, 168, 28, 25), QRect(448, 168, 28, 25), QRect(416, 192, 25, 28),
                                  QRect(416, 144, 25, 28)},
                                 QPoint(384, 248),
                                 QPoint(432, 248)};
const NordavelLayout kStickLayout{frmNordavelTwisted::kSize,
                                  QRect(0, 0, 313, 314),
                                  QPoint(359, 40),
                                  {QRect(349, 168, 28, 25), QRect(416, 168, 28, 25), QRect(384, 192, 25, 28),
                                   QRect(384, 144, 25, 28)},
                                  QPoint(352, 248),
                                  QPoint(400, 248)};

// A selector slot: a small rounded square, blue when selected, lit from the upper left.
void DrawSlot(shell::PictureSurface& box, bool selected) {
  box.clear();
  box.paintWith([selected](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face = selected ? QColor(0, 0, 255) : QColor(0, 0, 0);
    QLinearGradient light(0, 0, kSlotSize.width(), kSlotSize.height());
    light.setColorAt(0, selected ? QColor(110, 130, 255) : QColor(80, 80, 90));
    light.setColorAt(0.45, face);
    light.setColorAt(1, face);
    p.setPen(QPen(selected ? QColor(0, 0, 120) : QColor(30, 30, 30), 1));
    p.setBrush(light);
    // The half-pixel inset centres the one-pixel pen on the outermost pixels, so the border stays
    // whole inside the box.
    p.drawRoundedRect(QRectF(0.5, 0.5, kSlotSize.width() - 1, kSlotSize.height() - 1), 3, 3);
  });
  box.refresh();
}

}  // namespace

// Nothing is dealt or painted here: drawBoard is pure virtual and can't be reached until the
// derived object exists. picForm_ comes first because the board and the controls are its children.
NordavelWindow::NordavelWindow(QWidget* parent, Cut cut, const NordavelLayout& layout)
    : GameWindow(parent), game_(cut), layout_(layout) {
  resize(layout.form);
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), layout.form));
  picBoard_ = shell::PictureBox(picForm_, QStringLiteral("picBoard"), layout.board);
  picBoard_->setBackColor(Qt::black);
  buildControls();
  buildMenu();
}

void NordavelWindow::buildControls() {
  for (int r = 0; r < kSlotSide; ++r)
    for (int c = 0; c < kSlotSide; ++c) {
      // Numbered down the columns, so row 0, column 2 is pF6. slotBox uses the same formula, while
      // the model's Index counts along the rows; the two must not be mixed.
      const int n = 3 * c + r;
      pF_[n] = shell::PictureBox(picForm_, QStringLiteral("pF%1").arg(n),
                                 QRect(layout_.firstSlot + QPoint(kSlotPitch * c, kSlotPitch * r), kSlotSize));
      connect(pF_[n], &shell::PictureSurface::mouseDown, this,
              [this, slot = Slot{r, c}] { run([this, slot] { return game_.selectSlot(slot); }); });
    }
  for (int k = 0; k < 4; ++k) {
    strelica_[k] = shell::PictureBox(picForm_, QStringLiteral("strelica%1").arg(k), layout_.arrows[k]);
    // The cast holds only while Shift, the layout's arrows and kArrowPictures share the order
    // left, right, down, up.
    connect(strelica_[k], &shell::PictureSurface::clicked, this,
            [this, way = static_cast<Shift>(k)] { run([this, way] { return game_.shift(way); }); });
  }
  picRotLeft_ = shell::PictureBox(picForm_, QStringLiteral("picRotLeft"), QRect(layout_.rotLeft, kTurnSize));
  picRotRight_ = shell::PictureBox(picForm_, QStringLiteral("picRotRight"), QRect(layout_.rotRight, kTurnSize));
  // mouseDown delivers the modifiers held at the press, which turnPressed needs to tell a turn
  // from a move.
  connect(picRotLeft_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers shift) { turnPressed(false, shift); });
  connect(picRotRight_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers shift) { turnPressed(true, shift); });
}

void NordavelWindow::turnPressed(bool clockwise, Qt::KeyboardModifiers shift) {
  // Only the Control bit counts; other modifiers held with it change nothing.
  if (!(shift & Qt::ControlModifier)) {
    run([this, clockwise] { return game_.turn(clockwise); });
  } else if (clockwise) {
    run([this] { return game_.takeOutOfCentre(); });
  } else {
    run([this] { return game_.putIntoCentre(); });
  }
}

void NordavelWindow::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  menu.command(QStringLiteral("shoso"), QStringLiteral("Solution"), {},
               [this] { run([this] { return game_.showSolution(); }); });
  // The cells' menu ends here, since only seatSticks reads the easy setting.
  if (game_.cut() != Cut::Sticks) return;
  menu.separator();
  menu.toggle(QStringLiteral("skeasy"), QStringLiteral("Skill easy"),
              [this](bool on) { run([this, on] { return game_.setEasySkill(on); }); }, {}, addOptionsMenu());
}

void NordavelWindow::formLoad() {
  // Leaving here skips the first deal too, so the game stays locked as its constructor left it.
  if (SkipGameLoad()) return;
  picForm_->setBackColor(QColor(192, 192, 192));
  picForm_->clear();
  // The gradient must be on the form before showOnForm runs, because each control copies its
  // background from the form's image.
  picForm_->stretch(picForm_->rect(),
                    shell::ArtPicture(QStringLiteral("main/picBlueGradient")).mirrored(true, false));
  picForm_->keepAsPicture();
  // Each control shows the form behind its picture.
  auto showOnForm = [this](shell::PictureSurface* box, const QImage& picture) {
    // The box is a child of picForm_, so its geometry is already in the form's coordinates and
    // cuts out exactly the part it covers.
    box->setPicture(picForm_->image().copy(box->geometry()));
    box->clear();
    box->paintWith([&](QPainter& p) {
      p.drawImage((box->width() - picture.width()) / 2, (box->height() - picture.height()) / 2, picture);
    });
    box->keepAsPicture();
    box->refresh();
  };
  for (int k = 0; k < 4; ++k) showOnForm(strelica_[k], shell::ArtPicture(shell::OrtellaArrowName(kArrowPictures[k])));
  showOnForm(picRotLeft_, shell::ArtPicture(QStringLiteral("tandry/picRotLeft")));
  showOnForm(picRotRight_, shell::ArtPicture(QStringLiteral("tandry/picRotRight")));
  // A null image draws nothing, so the slots get just the form's background here; DrawSlot paints
  // their faces.
  for (shell::PictureSurface* slot : pF_) showOnForm(slot, QImage());
  picForm_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  run([this] { return game_.newGame(); });
}

void NordavelWindow::redraw() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) { drawBoard(p); });
  picBoard_->refresh();
  // The selector is repainted in full because the model also moves the selection itself, back to
  // the centre after a deal, a solution or a win.
  for (int r = 0; r < kSlotSide; ++r)
    for (int c = 0; c < kSlotSide; ++c) DrawSlot(*slotBox({r, c}), game_.selected() == Slot{r, c});
}

frmNordavel::frmNordavel(QWidget* parent) : NordavelWindow(parent, Cut::Cells, kCellLayout) {}

void frmNordavel::drawBoard(QPainter& p) {
  for (int R = 0; R < kSlotSide; ++R)
    for (int C = 0; C < kSlotSide; ++C) {
      const Frame& shape = game().shape({R, C});
      for (int r = 0; r < shape.side(); ++r)
        for (int c = 0; c < shape.side(); ++c) {
          const QPoint at = CellCorner({R, C}, r, c);
          // White goes down first for empty cells, and shows through the transparent corners of a
          // piece's picture.
          p.fillRect(QRect(at, QSize(kCellPicture, kCellPicture)), Qt::white);
          // The test for 0 is required, as PieceCell indexes with piece - 1.
          if (const int k = shape.at(r, c)) p.drawImage(at, PieceCell(k));
        }
    }
}

frmNordavelTwisted::frmNordavelTwisted(QWidget* parent) : NordavelWindow(parent, Cut::Sticks, kStickLayout) {}

void frmNordavelTwisted::drawBoard(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  for (int R = 0; R < kSlotSide; ++R)
    for (int C = 0; C < kSlotSide; ++C) {
      // Positions with r + c even hold no stick and stay 0, so the parity of r alone gives the
      // direction. Sticks in line start 16 pixels apart and are drawn 18 long: vertical ones at r
      // = 1 and r = 3 start at y = 2 and y = 18, overlapping by 2 so that they look joined.
      const Frame& shape = game().shape({R, C});
      for (int r = 0; r < shape.side(); ++r)
        for (int c = 0; c < shape.side(); ++c)
          if (const int k = shape.at(r, c))
            p.drawImage(StickCorner({R, C}, r, c), StickPicture(k, r % 2 == 1), QRect(0, 0, kStickShown, kStickShown));
    }
  // Outlines come last, over the sticks. They step by 104 where the sticks' frames step by 105, so
  // neighbouring borders touch and the last one ends at pixel 311.
  for (int R = 0; R < kSlotSide; ++R)
    for (int C = 0; C < kSlotSide; ++C) p.drawImage(kOutline * C, kOutline * R, FrameOutline(Slot{R, C}.centre()));
}

}  // namespace nordavel
