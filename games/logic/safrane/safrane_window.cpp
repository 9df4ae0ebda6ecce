/*
 * Shows each block as its own picture on the form and turns dragging into drops for the rules. A
 * drag runs through pickUp, follow and letGo, which share the held block, its source square, its
 * resting place and the grip point; dragged_ is -1 while nothing is held, so stray moves and
 * releases do nothing. letGo passes the two squares to DropBlock, and redraw sets the blocks where
 * the game says they lie. formLoad makes the block pictures before it starts the first game, since
 * redraw paints with them.
 */
#include "games/logic/safrane/safrane_window.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/dimension_menu.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace safrane {
namespace {

constexpr const char* kHelpText =
    "Match all of the 4 box digits touching the same in all 4 sides, except in margins. You can drag, drop and swap "
    "the boxes.";

constexpr QColor kSilver(192, 192, 192);
constexpr QColor kShadow(255, 128, 128);
constexpr QColor kBlockGrey(196, 198, 202);
constexpr QColor kDraggedTeal(72, 176, 172);
constexpr int kB = frmSafrane::kBlock;

QFont DigitFont() {
  QFont font = shell::InstalledFontOfKind(QStringLiteral("Arial"),
                                          {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                           QStringLiteral("DejaVu Sans")},
                                          QFont::SansSerif, 11.25);
  // The pixel size replaces the point size, so the digits keep their proportion to the blocks
  // whatever the screen's resolution.
  font.setPixelSize(15);  // 11.25 points on a 96-dpi screen
  font.setBold(true);
  return font;
}

// A block: a bevelled face cut by its diagonals into four triangles, each lit as a face of a
// low pyramid under light from the upper left.
QImage BlockPicture(QColor tint, bool screw) {
  QImage image(kB, kB, QImage::Format_RGB32);
  image.fill(tint);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF tl(0, 0), tr(kB, 0), bl(0, kB), br(kB, kB), mid(kB / 2.0, kB / 2.0);
  struct Face {
    QPointF a, b;
    int lighter;  // percent, below 100 for darker
  };
  const Face faces[] = {{tl, tr, 118}, {tl, bl, 108}, {tr, br, 92}, {bl, br, 82}};
  p.setPen(Qt::NoPen);
  for (const Face& f : faces) {
    p.setBrush(tint.lighter(f.lighter));
    // Each face is one outer side of the block joined to the centre, so the four meet there
    // without a gap.
    p.drawPolygon(QPolygonF{f.a, f.b, mid});
  }
  p.setPen(QPen(tint.darker(130), 1));
  p.drawLine(QPointF(2, 2), QPointF(kB - 2, kB - 2));
  p.drawLine(QPointF(kB - 2, 2), QPointF(2, kB - 2));
  // The bevel: a light rim at the top and left, a dark one at the right and bottom.
  p.setRenderHint(QPainter::Antialiasing, false);
  // With antialiasing off, the one-pixel lines fall exactly on the outermost pixels. The dark
  // lines come after the light ones and so take the two corners they share, top right and bottom
  // left.
  p.setPen(tint.lighter(150));
  p.drawLine(0, 0, kB - 1, 0);
  p.drawLine(0, 0, 0, kB - 1);
  p.setPen(tint.darker(170));
  p.drawLine(kB - 1, 0, kB - 1, kB - 1);
  p.drawLine(0, kB - 1, kB - 1, kB - 1);
  p.setPen(tint.darker(125));
  p.drawLine(kB - 2, 1, kB - 2, kB - 2);
  p.drawLine(1, kB - 2, kB - 2, kB - 2);
  if (screw) {
    p.setRenderHint(QPainter::Antialiasing);
    // The head is 13 pixels wide and centred. Its shadow is drawn first, 1.2 pixels lower right,
    // so only a thin crescent of it stays visible.
    const QRectF head(mid.x() - 6.5, mid.y() - 6.5, 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(head.translated(1.2, 1.2));
    // The bright centre sits 4 pixels in from the head's upper left, in keeping with the light on
    // the faces.
    QRadialGradient metal(head.topLeft() + QPointF(4, 4), 11);
    metal.setColorAt(0, QColor(250, 250, 252));
    metal.setColorAt(1, QColor(112, 116, 124));
    p.setBrush(metal);
    p.setPen(QPen(QColor(80, 82, 90), 0.8));
    p.drawEllipse(head);
    p.setPen(QPen(QColor(60, 62, 70), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(mid.x() - 3.6, mid.y() + 3.6), QPointF(mid.x() + 3.6, mid.y() - 3.6));
  }
  return image;
}

// A grid square: grey, sunk into the form with its shadow on the upper left.
QImage SunkenSquare() {
  QImage image(kB, kB, QImage::Format_RGB32);
  image.fill(QColor(150, 152, 156));
  QPainter p(&image);
  QLinearGradient floor(0, 0, kB, kB);
  floor.setColorAt(0, QColor(132, 134, 138));
  floor.setColorAt(1, QColor(168, 170, 174));
  p.fillRect(image.rect(), floor);
  // Dark at the top and left and light at the right and bottom, the reverse of a block's bevel,
  // makes the square read as a hollow.
  p.setPen(QColor(88, 90, 96));
  p.drawLine(0, 0, kB - 1, 0);
  p.drawLine(0, 0, 0, kB - 1);
  p.setPen(QColor(112, 114, 118));
  p.drawLine(1, 1, kB - 2, 1);
  p.drawLine(1, 1, 1, kB - 2);
  p.setPen(QColor(214, 216, 220));
  p.drawLine(kB - 1, 1, kB - 1, kB - 1);
  p.drawLine(1, kB - 1, kB - 1, kB - 1);
  return image;
}

}  // namespace

frmSafrane::frmSafrane(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  picForm_->setBackColor(kSilver);
  // The shadow is a child of picForm_ like the blocks, so it shares their coordinates and can be
  // stacked among them.
  picShadow_ = shell::PictureBox(picForm_, QStringLiteral("picShadow"), QRect(0, 0, kB, kB));
  picShadow_->setBackColor(kShadow);
  picShadow_->clear();
  picShadow_->hide();
  // Pictures for the largest board are created once and stay hidden; redraw shows as many as the
  // current side needs. Each handler captures k by value, so a picture stands for the same block
  // number for good.
  for (int k = 0; k < kMaxBlocks; ++k) {
    shell::PictureSurface* block = shell::PictureBox(picForm_, QStringLiteral("picBlock%1").arg(k + 1), QRect(0, 0, kB, kB));
    block->setSurfaceFont(DigitFont());
    block->hide();
    connect(block, &shell::PictureSurface::mouseDown, this,
            [this, k](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
              if (button == Qt::LeftButton) pickUp(k, x, y);
            });
    connect(block, &shell::PictureSurface::mouseMove, this,
            [this, k](Qt::MouseButtons buttons, Qt::KeyboardModifiers, double x, double y) {
              if (buttons & (Qt::LeftButton | Qt::RightButton)) follow(k, x, y);
            });
    connect(block, &shell::PictureSurface::mouseUp, this,
            [this, k](Qt::MouseButton button, Qt::KeyboardModifiers, double, double) {
              if (button == Qt::LeftButton) letGo(k);
            });
    picBlock_[k] = block;
  }
  buildMenu();
}

void frmSafrane::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  menu.command(QStringLiteral("mnuSolution"), QStringLiteral("Solution"), {},
               [this] { run([this] { return game_.showSolution(); }); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* digits = menu.submenu(QStringLiteral("mnuDigits"), QStringLiteral("Digits"), options);
  std::vector<shell::GameMenu::ChoiceItem> digitItems;
  for (int d = kMinDigits; d <= kMaxDigits; ++d)
    digitItems.push_back({d, QString::number(d), QStringLiteral("dig%1").arg(d)});
  // The 9 here equals the digit count the rules start with; the two must be changed together.
  menu.choice(digits, digitItems, [this](int d) { run([this, d] { return game_.setDigits(d); }); }, {}, 9)
      .follow([this] { return game_.digits(); });
  shell::DimensionItems sides{kMinSide, kMaxSide, QStringLiteral("mnuDimensions"), QStringLiteral("dim")};
  sides.caption = QStringLiteral("Dimensions to solve        ");
  shell::AddDimensionMenu(menu, options, sides, [this](int n) { run([this, n] { return game_.setSide(n); }); },
                          [this] { return game_.side(); });
}

void frmSafrane::formLoad() {
  if (SkipGameLoad()) return;
  shell::PaintHoleForm(*picForm_);
  pctBlock_ = BlockPicture(kBlockGrey, false);
  pctBlock2_ = BlockPicture(kDraggedTeal, false);
  picFixedBlock_ = BlockPicture(kBlockGrey, true);
  shell::gHelpText = QString::fromLatin1(kHelpText);
  run([this] { return game_.newGame(); });
}

QPoint frmSafrane::SquareCorner(int square) const {
  const int n = game_.side();
  const int left = (kSize.width() - n * kB) / 2, top = (kSize.height() - n * kB) / 2;
  // At side 3, square 5 is column 2, row 1, so its corner lies two blocks right of and one block
  // below the grid's corner.
  return {left + kB * (square % n), top + kB * (square / n)};
}

// Finds the square whose centre the block covers, or -1 when it covers none. Both edges count as
// inside, so a block lying exactly between two centres covers both, and the lower square number
// wins. A block at rest covers only its own centre, which lets pickUp use this to learn the source
// square.
int frmSafrane::CentreInside(QPoint blockCorner) const {
  const QRect box(blockCorner, QSize(kB, kB));
  for (int square = 0; square < game_.squares(); ++square) {
    const QPoint centre = SquareCorner(square) + QPoint(kB / 2, kB / 2);
    if (centre.x() >= box.left() && centre.x() <= box.left() + kB && centre.y() >= box.top() &&
        centre.y() <= box.top() + kB)
      return square;
  }
  return -1;
}

// The squares on the form, with a black outline round the grid.
void frmSafrane::LayOutSquares() {
  const int n = game_.side();
  picForm_->clear();
  const QImage square = SunkenSquare();
  for (int s = 0; s < n * n; ++s) picForm_->blit(SquareCorner(s), square);
  const QPoint corner = SquareCorner(0);
  // The outline starts one pixel outside the grid and is two pixels larger each way, so the blocks
  // never cover it.
  picForm_->drawRectOutline(QRect(corner - QPoint(1, 1), QSize(n * kB + 2, n * kB + 2)), Qt::black);
  picForm_->refresh();
  // Remembering the side lets redraw repaint the squares only when the board size has changed.
  laidOutFor_ = n;
}

// The picture, then each digit in white a pixel up and left of its place and in black on it.
void frmSafrane::PaintBlock(int k, const QImage& picture) {
  shell::PictureSurface* box = picBlock_[k];
  const Block& b = game_.block(k);
  box->paintWith([&](QPainter& p) {
    p.drawImage(0, 0, picture);
    p.setFont(box->surfaceFont());
    const QFontMetrics metrics(box->surfaceFont());
    // All four places are measured with the width of "0", so the layout suits digits of one
    // character.
    const int w = metrics.horizontalAdvance(QLatin1Char('0')), h = metrics.height();
    const struct {
      int digit;
      QPoint at;
    } places[] = {
        {b.left, {w / 5 + 1, (kB - h) / 2}},
        {b.right, {kB - w - w / 5 - 1, (kB - h) / 2}},
        {b.top, {(kB - w) / 2, h / 10}},
        {b.bottom, {(kB - w) / 2, kB - h + 1}},
    };
    for (const auto& place : places) {
      const QString text = QString::number(place.digit);
      p.setPen(Qt::white);
      p.drawText(QRect(place.at - QPoint(1, 1), QSize(w + 2, h)), Qt::AlignLeft | Qt::AlignTop, text);
      p.setPen(Qt::black);
      p.drawText(QRect(place.at, QSize(w + 2, h)), Qt::AlignLeft | Qt::AlignTop, text);
    }
  });
  box->refresh();
}

void frmSafrane::redraw() {
  if (laidOutFor_ != game_.side()) LayOutSquares();
  // At side 3, blocks 0 to 8 are shown and 9 to 35 hidden, which also clears away leftovers from a
  // larger board.
  for (int k = 0; k < kMaxBlocks; ++k) picBlock_[k]->setVisible(k < game_.squares());
  for (int s = 0; s < game_.squares(); ++s) {
    const int k = game_.blockOn(s);
    picBlock_[k]->move(SquareCorner(s));
    PaintBlock(k, game_.fixedLook() ? picFixedBlock_ : pctBlock_);
    if (game_.fixedLook()) picBlock_[k]->raise();
  }
  // A redraw ends any drag: the held block is back on its square, and follow and letGo ignore the
  // rest of the gesture.
  dragged_ = -1;
  picShadow_->hide();
}

void frmSafrane::pickUp(int k, double x, double y) {
  if (!game_.inPlay() || commandRunning()) return;
  shell::PictureSurface* block = picBlock_[k];
  // The square is found from where the block lies, because block k can be on any square once
  // shuffled.
  source_ = CentreInside(block->pos());
  if (source_ < 0) return;
  dragged_ = k;
  // The extra 2 pixels lift the block to the upper left. Gripped at x = 10 with its corner at 100,
  // it moves to 110 - 12 = 98, and the shadow, 2 further on, lies at 100 where the block was.
  grab_ = QPoint(static_cast<int>(x) + 2, static_cast<int>(y) + 2);
  restPlace_ = block->pos();
  // The shadow is raised first and the block second, so both lie above the other blocks with the
  // held one on top.
  picShadow_->raise();
  block->raise();
  PaintBlock(k, pctBlock2_);
}

// The block follows the pointer but never leaves the window; its shadow lies 2 pixels lower right.
void frmSafrane::follow(int k, double x, double y) {
  if (dragged_ != k) return;
  shell::PictureSurface* block = picBlock_[k];
  // x and y are relative to the block, which itself moves during the drag, so its present position
  // is added to get the pointer's place on the form.
  const QPoint pointer = block->pos() + QPoint(static_cast<int>(x), static_cast<int>(y));
  const QPoint at(std::clamp(pointer.x() - grab_.x(), 0, kSize.width() - kB),
                  std::clamp(pointer.y() - grab_.y(), 0, kSize.height() - kB));
  block->move(at);
  picShadow_->move(at + QPoint(2, 2));
  picShadow_->show();
}

void frmSafrane::letGo(int k) {
  if (dragged_ != k) return;
  const int target = CentreInside(picBlock_[k]->pos());
  const int from = source_;
  dragged_ = -1;
  picShadow_->hide();
  // A drop that covers no square never reaches the rules: the block returns to its resting place,
  // gets its plain picture back, and no move is counted.
  if (target < 0) {
    picBlock_[k]->move(restPlace_);
    PaintBlock(k, pctBlock_);
    return;
  }
  // The target may be the source square itself; DropBlock accepts that as a move.
  run([this, from, target] { return game_.DropBlock(from, target); });
}

}  // namespace safrane
