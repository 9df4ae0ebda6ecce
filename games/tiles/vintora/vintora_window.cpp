#include "games/tiles/vintora/vintora_window.h"

#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/art_chess.h"
#include "shell/art/picture_surface.h"

namespace vintora {
namespace {

constexpr const char* kHelpText =
    "Group all the same chess pieces of the same type (e.g. white or black queens) connecting them, horizontally "
    "or vertically, in any shape."
    " You move the chess pieces similar to a real chess, by dragging and dropping. For example, bishop can jump "
    "diagonally over other pieces unlike a real chess. There are no pawns. You can eat the pieces by opposite "
    "color pieces. When you move a piece to an empty field, without group dissapearing, the new pieces are "
    "generated."
    " Your use of cumulative helpers such as the bomb and ladders will increase the future money cost for these "
    "helpers by adding the constant value depending on the chosen skill. The heart helper will double the future "
    "cost of heart.";

const tiles::HelperBoardWindow::Layout& VintoraLayout() {
  static const tiles::HelperBoardWindow::Layout layout{
      .owner = kOwner,
      .banner = 7,
      .bannerPlace = QRect(350, 0, 159, 65),
      .bannerHeightTwips = 915,
      .lova = QRect(350, 64, 161, 73),
      .save = QRect(413, 144, 89, 25),
      .cont = QRect(127, 159, 89, 25),
      .collectOptions = kCollectOptions,
      .defaultOption = kDefaultOption,
      .skillCaptions = {"Easy (2 new images)", "Medium (3 new images)", "Hard (4 new images)"},
      .chequered = true,
      .blinkStretched = true,
  };
  return layout;
}

constexpr int kSourceMark = 1;

// The tile of a cell value in the piece sheet and its mask.
QRect TileOf(std::int16_t value) { return shell::PieceTileRect(PieceCode(value)); }

}  // namespace

int PieceCode(std::int16_t value) {
  // The art's codes run pawn, knight, bishop, rook, queen, king; the board's king, queen, rook,
  // bishop, knight.
  const PieceType type = TypeOf(value);
  if (type == PieceType::None) return 0;
  const int kind = 7 - static_cast<int>(type);  // 2 knight .. 6 king
  return ColourOf(value) == Colour::White ? kind : kind + 6;
}

frmVintora::frmVintora(QWidget* parent) : HelperBoardWindow(game_, VintoraLayout(), parent) {
  takeCellDrags(DragsOf(game_, DragIconCursor()));
}

void frmVintora::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(QString::fromLatin1(kHelpText));
}

int frmVintora::ownMark(int cell) const { return game_.dragSource() == cell ? kSourceMark : 0; }

// The piece being dragged wears a gold frame.
void frmVintora::drawOwnMark(QPainter& p, int cell, int /*mark*/) { DrawGoldFrame(p, QRectF(CellSquare(cell))); }

// The plain tile on its white ground, as the blink shows it.
QImage frmVintora::valuePicture(std::int16_t value) const {
  return shell::ArtPicture("vintora/figure").copy(TileOf(value));
}

void frmVintora::drawValue(QPainter& p, int cell, std::int16_t value) {
  shell::PaintPieceTile(p, PiecePlace(cell).topLeft(), PieceCode(value));
}

}  // namespace vintora
