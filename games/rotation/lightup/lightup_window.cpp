#include "games/rotation/lightup/lightup_window.h"

#include "shell/art/art.h"
#include "shell/art/art_digit_tokens.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace lightup {
namespace {

constexpr int kCellSize = 32;
constexpr int kTokenSize = 24;

constexpr const char* kHelpText =
    "Light up all the squares. Put a white piece on an empty field, or remove a piece by clicking. A row and a column "
    "are lighted until light hits a field with number, which shows the number of required adjacent pieces. When other "
    "white piece is lighted it becomes black. Game is solved when all the empty fields and fields with numbers are "
    "lighted and if there are no black pieces.";

constexpr double kStockScale = kCellSize / 40.0;  // the stock discs are 40 pixels square

// Lit cells take the light green of the bomb picture's ground.
QColor LitColour() { return QColor(shell::ArtPicture("tandry/picBomb").pixel(0, 0)); }

// A numbered block is a wall, not a cell: a dark slab raised out of the board, lit from the
// upper left. Once its number is met, the lit cells' green rings its token.
void PaintWall(QPainter& p, const QRect& cell, bool met) {
  const QRectF slab(cell);
  QLinearGradient face(slab.topLeft(), slab.bottomRight());
  face.setColorAt(0, QColor(92, 98, 112));
  face.setColorAt(1, QColor(40, 44, 54));
  p.fillRect(slab, face);
  p.setRenderHint(QPainter::Antialiasing);
  const double e = 2.5;  // the sides' width
  const QPointF tl = slab.topLeft(), tr = slab.topRight(), bl = slab.bottomLeft(), br = slab.bottomRight();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(160, 168, 184));  // the lit upper and left sides
  p.drawPolygon(QPolygonF{tl, tr, tr + QPointF(-e, e), tl + QPointF(e, e), bl + QPointF(e, -e), bl});
  p.setBrush(QColor(18, 20, 26));  // the shaded lower and right sides
  p.drawPolygon(QPolygonF{br, bl, bl + QPointF(e, -e), br + QPointF(-e, -e), tr + QPointF(-e, e), tr});
  if (met) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(LitColour(), 2.4));
    p.drawEllipse(slab.center(), 12.6, 12.6);
  }
}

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
    picBoard()->paintWith([&](QPainter& p) { PaintWall(p, cell, BlockSatisfied(board, row, column)); }, cell);
    // The token sits in the middle of the cell.
    const int inset = (kCellSize - kTokenSize) / 2;
    picBoard()->stretch(QRect(at + QPoint(inset, inset), QSize(kTokenSize, kTokenSize)),
                        shell::ArtPicture(shell::DigitTokenName(value)));
  } else if (board.hasLight(row, column)) {
    // A light lies on the lit ground it casts: the white piece alone, the dark one where
    // another light reaches it.
    picBoard()->fillRect(cell, LitColour());
    const QRectF stone(at.x() + shell::kStockDiscStone.x() * kStockScale, at.y() + shell::kStockDiscStone.y() * kStockScale,
                       shell::kStockDiscStone.width() * kStockScale, shell::kStockDiscStone.height() * kStockScale);
    const QImage& disc = shell::ArtPicture(QStringLiteral("main/disko/%1").arg(value == 1 ? 0 : 1));
    picBoard()->paintWith([&](QPainter& p) { shell::DrawCutOutDisc(p, stone, disc, shell::kStockDiscStone); }, cell);
  } else if (value >= 1) {
    picBoard()->fillRect(cell, LitColour());
  } else {
    shell::DrawDisc(*picBoard(), kCellSize, 2, at.x(), at.y(), false);
  }
}

}  // namespace lightup
