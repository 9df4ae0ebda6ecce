/*
 * Draws the tile board and turns presses into the 1-based positions the rules use. The size menu,
 * the New Game item and the first load all pass through newGame, which fits the picture to the
 * board before the rules deal. Painting and hit testing then read the size from the game, so both
 * follow the same n.
 */
#include "games/logic/quennick/quennick_window.h"

#include <QPainter>

#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace quennick {
namespace {

constexpr const char* kHelpText =
    "Arrange the letters so that no matching letters or colors touch each other, in all 8 directions. "
    "First click selects the letter and other swaps them.";

QColor ShownColour(int index) {
  const Rgb rgb = TileColour(index);
  return {rgb.red, rgb.green, rgb.blue};
}

}  // namespace

frmQuennick::frmQuennick(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  picFrame_ = shell::PictureBox(this, QStringLiteral("picFrame"), QRect(0, 0, kTile * kMinSize, kTile * kMinSize));
  connect(picFrame_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button == Qt::LeftButton) framePress(x, y);
          });
  buildMenus();
}

void frmQuennick::buildMenus() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(game_.size()); }, QStringLiteral("mnuRestart"));
  menu.separator();
  menu.command(QStringLiteral("mnuSolve"), QStringLiteral("Solution"), {},
               [this] { run([this] { return game_.showSolution(); }); });
  menu.separator();
  QMenu* options = menu.submenu(QStringLiteral("mnuOptions"), QStringLiteral("Options"));
  QMenu* sizes = menu.submenu(QStringLiteral("mnuSize"), QStringLiteral("Dimensions to solve"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  // Item i stands for size i + 3, so mnuXbyX1 is 4x4 and mnuXbyX6 is 9x9; arg fills both %1 marks
  // of the caption at once.
  for (int i = 1; i <= kMaxSize - kMinSize + 1; ++i)
    items.push_back({i + kMinSize - 1, QStringLiteral("%1x%1").arg(i + kMinSize - 1), QStringLiteral("mnuXbyX%1").arg(i)});
  menu.choice(sizes, items, [this](int n) { newGame(n); }, {}, kMinSize);
}

void frmQuennick::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  shell::PaintHoleForm(*picForm_);
  picForm_->refresh();
  newGame(kMinSize);
}

void frmQuennick::newGame(int n) {
  // At n = 4 the side is 176 and the offset 132; at n = 9 they are 396 and 22, so the largest
  // board still fits the 440-pixel form.
  const int side = kTile * n;
  picFrame_->setGeometry((kSize.width() - side) / 2, (kSize.height() - side) / 2, side, side);
  picFrame_->setSurfaceSize(side, side);
  run([this, n] { return game_.newGame(n); });
}

// The inverse of framePress: at n = 4, position 6 is column 1, row 1, and its centre is (66, 66).
QPoint frmQuennick::TileCentre(int p) const {
  const int n = game_.size();
  return {(p - 1) % n * kTile + kTile / 2, (p - 1) / n * kTile + kTile / 2};
}

void frmQuennick::framePress(double x, double y) {
  const int n = game_.size();
  const int column = static_cast<int>(x) / kTile;
  const int row = static_cast<int>(y) / kTile;
  // The signs of x and y are tested themselves because the division truncates towards zero: x =
  // -10 would give column 0 and pass as a press on the board.
  if (x < 0 || y < 0 || column >= n || row >= n) return;
  const int p = column + 1 + row * n;
  run([this, p] { return game_.selectTile(p); });
}

// Tiles lie edge to edge; the selected one shrinks, and the hole texture shows round it.
void frmQuennick::redraw() {
  const int n = game_.size();
  picFrame_->clear();
  picFrame_->paintWith([this, n](QPainter& p) {
    p.fillRect(QRect(0, 0, kTile * n, kTile * n), QColor(40, 36, 32));
    p.setFont(shell::PackFont(15, true));
    const int inset = (kTile - kShrunk) / 2;
    for (int pos = 1; pos <= n * n; ++pos) {
      QRect tile((pos - 1) % n * kTile, (pos - 1) / n * kTile, kTile, kTile);
      // With nothing selected, selected() is kNone (255), beyond the highest position of 81, so no
      // tile shrinks. The inset is 5 pixels on each side.
      if (pos == game_.selected()) tile = tile.adjusted(inset, inset, -inset, -inset);
      const QColor back = ShownColour(game_.colourAt(pos));
      shell::PaintBevelledSquare(p, tile, back);
      p.setPen(QColor(0, 0, 0, 80));  // a faint seam, so that tiles of one colour still read apart
      // An outline reaches one pixel past its rectangle's width and height, so the rectangle is
      // cut by one to keep the seam inside the tile.
      p.drawRect(tile.adjusted(0, 0, -1, -1));
      // Dark green has a lightness of 64 and gets a white letter; red has 127 and gets a black
      // one.
      p.setPen(back.lightness() < 110 ? Qt::white : Qt::black);
      p.drawText(tile, Qt::AlignCenter, QString(QChar::fromLatin1(game_.letterAt(pos))));
    }
  });
  picFrame_->refresh();
}

}  // namespace quennick
