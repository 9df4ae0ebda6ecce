#include "games/tiles/wendrik/wendrik_window.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include "games/tiles/common/dimension_menu_view.h"
#include "games/tiles/common/square_board_view.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"

namespace wendrik {
namespace {

constexpr int kDiscSize = 33;

constexpr const char* kHelpText =
    "Set all the images the same color (white or black).\r\n"
    "When you click on image, depending on a game variant, the sorrounding images will be changed to opposite color "
    "or same color with '+' mark. There are 4 cases. Piece without '+' will be changed to piece with '+'. Piece with "
    "'+' will be changed to opposite color piece. Solution exists.";

// The '+' mark: the drop games' crossed arrows at 10 x 10, on a small rounded badge so that
// it reads on the dark discs as well as on the white ones.
const QImage& MarkPicture() {
  static const QImage mark = [] {
    QImage badge(10, 10, QImage::Format_ARGB32_Premultiplied);
    badge.fill(Qt::transparent);
    QPainter p(&badge);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath round;
    round.addRoundedRect(QRectF(0.5, 0.5, 9, 9), 2.5, 2.5);
    p.setClipPath(round);
    p.drawImage(QRect(0, 0, 10, 10), shell::ArtPicture("tandry/way/2"));
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(round);
    return badge;
  }();
  return mark;
}

}  // namespace

frmWendrik::frmWendrik(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard_ = tiles::BuildHoleBoard(this, kSize, BoardPlace(kDefaultSide));
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            const int cell = CellAt(game_.side(), QPoint(static_cast<int>(x), static_cast<int>(y)));
            if (cell >= 0) play([this, cell] { return game_.press(cell); });
          });
  buildMenu();
}

QRect frmWendrik::BoardPlace(int side) {
  const int pixels = tiles::SquareBoardPixels(side);
  return {(kSize.width() - pixels - 1) / 2, (kSize.height() - pixels - 1) / 2, pixels, pixels};
}

QPoint frmWendrik::CellCentre(int side, int cell) { return tiles::SquareCellOrigin(side, cell) + QPoint(16, 16); }

int frmWendrik::CellAt(int side, QPoint pixel) { return tiles::SquareCellAt(side, pixel); }

void frmWendrik::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* variants = menu.submenu(QStringLiteral("uoieufio"), QStringLiteral("Variant"), options);
  shell::GameMenu::Choice& variant = menu.choice(
      variants,
      {{0, QStringLiteral("Cross"), QStringLiteral("ria0")}, {1, QStringLiteral("Square"), QStringLiteral("ria1")}},
      [this](int v) {
        play([this, v] {
          game_.setVariant(static_cast<Variant>(v));
          return game_.newGame();
        });
      });
  variant.follow([this] { return static_cast<int>(game_.variant()); });
  tiles::AddDimensionMenu(
      menu, options,
      [this](int side) {
        play([this, side] {
          game_.setSide(side);
          return game_.newGame();
        });
      },
      [this] { return game_.side(); });
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmWendrik::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  play([this] { return game_.newGame(); });
}

// While a click's sound plays, New Game, a choice and another press are refused with the beep.
void frmWendrik::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmWendrik::redraw() {
  const int side = game_.side();
  tiles::ClearBoardAt(picBoard_, BoardPlace(side));
  const Board& board = game_.board();
  for (int cell = 0; cell < board.cells(); ++cell) {
    const QPoint at = tiles::SquareCellOrigin(side, cell);
    const auto i = static_cast<std::size_t>(cell);
    shell::DrawDisc(*picBoard_, kDiscSize, board.colours[i] == kBlack ? 1 : 0, at.x(), at.y(), false);
    if (board.marks[i]) picBoard_->paintWith([&](QPainter& p) { p.drawImage(at + QPoint(12, 12), MarkPicture()); });
  }
  picBoard_->refresh();
}

}  // namespace wendrik
