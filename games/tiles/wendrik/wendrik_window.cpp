/*
 * Draws the board and turns presses and menu choices into calls on game_. A press is mapped to a
 * cell and handed to play as a function that returns the game's effects; the menu reaches the game
 * through callbacks as well. redraw rebuilds the whole picture from the game's board, so no
 * drawing state is kept here beyond the mark picture, which is painted once.
 */
#include "games/tiles/wendrik/wendrik_window.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"

namespace wendrik {
namespace {

constexpr int kDiscSize = 33;

constexpr const char* kHelpText =
    "Set all the images the same color (white or black).\r\n"
    "When you click on image, depending on a game variant, the sorrounding images will be changed to opposite color "
    "or same color with '+' mark. There are 4 cases. Piece without '+' will be changed to piece with '+'. Piece with "
    "'+' will be changed to opposite color piece. Solution exists.";

// The '+' mark: the drop games' plus at 10 x 10, on a small rounded white badge so that it
// reads on the dark discs as well as on the white ones.
const QImage& MarkPicture() {
  static const QImage mark = [] {
    QImage badge(10, 10, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the corners outside the rounded shape have to be
    // cleared.
    badge.fill(Qt::transparent);
    QPainter p(&badge);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath round;
    // The half-pixel inset keeps the 0.8 wide outline inside the picture: at the left edge it
    // covers 0.1 to 0.9.
    round.addRoundedRect(QRectF(0.5, 0.5, 9, 9), 2.5, 2.5);
    p.setClipPath(round);
    p.drawImage(QRect(0, 0, 10, 10), shell::ArtPicture("tandry/way/2"));
    // With the clip still on, the outer half of the outline would be cut away.
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(round);
    return badge;
  }();
  return mark;
}

}  // namespace

frmWendrik::frmWendrik(QWidget* parent) : SquareBoardWindow(parent, kSize, BoardPlace, kDefaultSide) {
  connect(picBoard(), &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            const int cell = CellAt(game_.side(), QPoint(static_cast<int>(x), static_cast<int>(y)));
            if (cell >= 0) play([this, cell] { return game_.press(cell); });
          });
  buildGameMenu({[this] { return game_.newGame(); }, [this](int side) { game_.setSide(side); },
                 [this] { return game_.side(); }, [this] { return game_.optionsEnabled(); }},
                [this](QMenu* options) { addVariantMenu(options); });
}

void frmWendrik::addVariantMenu(QMenu* options) {
  QMenu* variants = gameMenu().submenu(QStringLiteral("uoieufio"), QStringLiteral("Variant"), options);
  shell::GameMenu::Choice& variant = gameMenu().choice(
      variants,
      {{0, QStringLiteral("Cross"), QStringLiteral("ria0")}, {1, QStringLiteral("Square"), QStringLiteral("ria1")}},
      [this](int v) {
        play([this, v] {
          // The scramble and the later presses both read the variant, so it is changed only
          // together with a new deal.
          game_.setVariant(static_cast<Variant>(v));
          return game_.newGame();
        });
      });
  variant.follow([this] { return static_cast<int>(game_.variant()); });
}

QRect frmWendrik::BoardPlace(int side) { return CentredBoard(kSize, side); }

void frmWendrik::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(kHelpText);
}

void frmWendrik::redraw() {
  const int side = game_.side();
  clearBoard(side);
  const Board& board = game_.board();
  for (int cell = 0; cell < board.cells(); ++cell) {
    const QPoint at = CellOrigin(side, cell);
    const auto i = static_cast<std::size_t>(cell);
    shell::DrawDisc(*picBoard(), kDiscSize, board.colours[i] == kBlack ? 1 : 0, at.x(), at.y(), false);
    // A 10 pixel badge in a 33 pixel disc leaves 23 to spare, so the offset of 12 centres it to
    // within a pixel.
    if (board.marks[i])
      picBoard()->paintWith([&at](QPainter& p) { p.drawImage(at + QPoint(12, 12), MarkPicture()); });
  }
  picBoard()->refresh();
}

}  // namespace wendrik
