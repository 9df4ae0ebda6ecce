#include "games/rotation/lightup/lightup_window.h"

#include "shell/art/art.h"
#include "shell/art/art_digit_tokens.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"

namespace lightup {
namespace {

constexpr int kCellSize = 32;
constexpr int kTokenSize = 24;

constexpr const char* kHelpText =
    "Light up all the squares. Put a white piece on an empty field, or remove a piece by clicking. A row and a column "
    "are lighted until light hits a field with number, which shows the number of required adjacent pieces. When other "
    "white piece is lighted it becomes black. Game is solved when all the empty fields and fields with numbers are "
    "lighted and if there are no black pieces.";

// Lit cells take the light green of the bomb picture's ground.
QColor LitColour() { return QColor(shell::ArtPicture("tandry/picBomb").pixel(0, 0)); }

}  // namespace

frmLightUp::frmLightUp(QWidget* parent) : LinedBoardWindow(parent, kSize, 1) {
  buildGameMenu({[this] { return game_.newGame(); }, [this] { return game_.retry(); },
                 [this](int side) { game_.setSide(side); }, [this] { return game_.gridSize(); },
                 [this] { return game_.optionsEnabled(); }},
                {kSmallestSide, kLargestSide, QStringLiteral("mnuDimensions"), QStringLiteral("tic")}, [this] {
                  gameMenu().command(QStringLiteral("shoso"), QStringLiteral("Solution"), {},
                                     [this] { play([this] { return game_.solution(); }); });
                  gameMenu().separator();
                });
}

void frmLightUp::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  play([this] { return game_.newGame(); });
}

void frmLightUp::boardClicked(int column, int row) {
  play([this, row, column] { return game_.click(row, column); });
}

void frmLightUp::redraw() {
  const int n = game_.board().side;
  drawGrid(n);
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column) DrawLightCell(row, column);
  picBoard()->refresh();
}

void frmLightUp::DrawLightCell(int row, int column) {
  const LightBoard& board = game_.board();
  const QPoint at = CellOrigin(column, row);
  const QRect cell(at, QSize(kCellSize, kCellSize));
  const std::int16_t value = board.cellValue[board.at(row, column)];
  if (board.isBlock(row, column)) {
    if (BlockSatisfied(board, row, column)) picBoard()->fillRect(cell, LitColour());
    else shell::DrawDisc(*picBoard(), kCellSize, 2, at.x(), at.y(), false);
    // The token sits in the middle of the cell.
    const int inset = (kCellSize - kTokenSize) / 2;
    picBoard()->stretch(QRect(at + QPoint(inset, inset), QSize(kTokenSize, kTokenSize)),
                        shell::ArtPicture(shell::DigitTokenName(value)));
  } else if (board.hasLight(row, column)) {
    shell::DrawDisc(*picBoard(), kCellSize, value == 1 ? 0 : 1, at.x(), at.y(), false);
  } else if (value >= 1) {
    picBoard()->fillRect(cell, LitColour());
  } else {
    shell::DrawDisc(*picBoard(), kCellSize, 2, at.x(), at.y(), false);
  }
}

}  // namespace lightup
