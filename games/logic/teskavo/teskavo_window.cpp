/*
 * Draws a square board of white and black pieces and turns menu choices and drags into calls on
 * the rules object game_. The window keeps no copy of the board: redraw reads the pieces, fixed
 * marks and line labels from game_. The menu, the drag and the first load hand run a callable that
 * returns the rules' effects. CellAt and CellCentre convert between board pixels and cell numbers,
 * which count column + row * n.
 */
#include "games/logic/teskavo/teskavo_window.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/cell_drag_view.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace teskavo {
namespace {

constexpr const char* kHelpText =
    "Set every row and column with equal number of white and black pieces, and optionally with maximum of 2 adjacent "
    "same color pieces in 4 directions. Numbers show the white and black pieces count that fit, and all should be "
    "red to solve a game. You can drag, drop and swap the pieces if they don't contain the cross.";

constexpr QColor kCellGrey(128, 128, 128);
constexpr QColor kCellBorder(40, 40, 44);
constexpr QColor kRightLine(255, 0, 0);
constexpr int kDisc = 32;

// The cells plus a 28-pixel strip at the right and bottom for the line numbers: n = 8 gives 34 * 8
// + 28 = 300.
int BoardSide(int n) { return frmTeskavo::kPitch * n + 28; }
// Centres the cells, without the number strip, in a 366-pixel square: n = 4 gives 115, n = 10
// gives 13.
QPoint BoardCorner(int n) { return {(366 - frmTeskavo::kPitch * n) / 2, (366 - frmTeskavo::kPitch * n) / 2}; }

}  // namespace

frmTeskavo::frmTeskavo(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  picBoard_ = shell::PictureBox(picForm_, QStringLiteral("picBoard"), QRect(BoardCorner(8), QSize(300, 300)));
  // Hidden surfaces, indexed by kWhite and kBlack; formLoad paints a disc on each and redraw
  // copies their images.
  for (int colour : {kWhite, kBlack}) {
    ikona_[colour] = shell::PictureBox(this, QStringLiteral("ikona%1").arg(colour), QRect(0, 0, kDisc, kDisc));
    ikona_[colour]->hide();
  }
  drag_ = std::make_unique<shell::CellDrag>(
      picBoard_, [this](QPoint at) { return CellAt(at); }, [this](int cell) { return game_.draggable(cell); },
      [this](int from, int to) { run([this, from, to] { return game_.drop(from, to); }); });
  buildMenu();
}

// Defaulted here because the header only forward-declares CellDrag, and unique_ptr needs the
// complete type to delete it.
frmTeskavo::~frmTeskavo() = default;

void frmTeskavo::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* sizes = menu.submenu(QStringLiteral("nu"), QStringLiteral("Dimensions to solve"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int n : kSizes) items.push_back({n, QStringLiteral("%1x%1").arg(n), QStringLiteral("sp%1").arg(n - 4)});
  shell::GameMenu::Choice& size =
      menu.choice(sizes, items, [this](int n) { run([this, n] { return game_.setSize(n); }); }, {}, 8);
  size.follow([this] { return game_.size(); });
  auto option = [&](const char* name, const char* caption, bool Options::*field) {
    QAction* item = menu.toggle(
        QString::fromLatin1(name), QString::fromLatin1(caption),
        [this, field](bool on) {
          run([this, field, on] {
            // The current options are copied and one field is changed through the member pointer,
            // so the other option keeps its setting.
            Options o = game_.options();
            o.*field = on;
            return game_.setOptions(o);
          });
        },
        {}, options);
    // Matches the defaults in Options, where both fields start true.
    item->setChecked(true);
  };
  option("m2a", "Maximum of 2 adjacent same color pieces", &Options::maxTwoAdjacent);
  option("nm25", "25% of not moveable pieces", &Options::fixedQuarter);
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmTeskavo::formLoad() {
  if (SkipGameLoad()) return;
  shell::PaintHoleForm(*picForm_);
  picForm_->refresh();
  // The discs are painted before the first deal, since redraw takes the piece images from these
  // surfaces.
  for (int colour : {kWhite, kBlack}) {
    ikona_[colour]->clear();
    shell::DrawDisc(*ikona_[colour], kDisc, colour, 0, 0, true);
    ikona_[colour]->keepAsPicture();
  }
  shell::gHelpText = QString::fromLatin1(kHelpText);
  run([this] { return game_.newGame(); });
}

QPoint frmTeskavo::CellCentre(int cell) const {
  const int n = game_.size();
  return {kPitch * (cell % n) + kPitch / 2, kPitch * (cell / n) + kPitch / 2};
}

int frmTeskavo::CellAt(QPoint at) const {
  const int n = game_.size();
  // Integer division rounds towards zero, so without this test x = -5 would give column 0 instead
  // of no cell.
  if (at.x() < 0 || at.y() < 0) return -1;
  const int column = at.x() / kPitch, row = at.y() / kPitch;
  // A point in the number strip drops out here: with n = 8, x = 280 gives column 8.
  return column < n && row < n ? column + row * n : -1;
}

// The board's box for the size, its gradient cut from one stretched over the whole window.
void frmTeskavo::placeBoard() {
  const int n = game_.size();
  const QPoint corner = BoardCorner(n);
  picBoard_->setGeometry(QRect(corner, QSize(BoardSide(n), BoardSide(n))));
  picBoard_->setSurfaceSize(BoardSide(n), BoardSide(n));
  // picForm_ starts at (0, 0) with the window's size, so the board's corner in it is also the
  // corner of the cut.
  const QImage gradient = shell::ArtPicture("main/picGrad4Sides").scaled(kSize, Qt::IgnoreAspectRatio,
                                                                          Qt::SmoothTransformation);
  picBoard_->setPicture(gradient.copy(QRect(corner, picBoard_->size())));
}

void frmTeskavo::redraw() {
  const int n = game_.size();
  if (picBoard_->width() != BoardSide(n)) placeBoard();
  picBoard_->clear();
  const Board& b = game_.board();
  const QImage& plus = shell::ArtPicture("tandry/way/2");
  picBoard_->paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int cell = 0; cell < n * n; ++cell) {
      // The frames are 36 pixels wide at a pitch of 34, so neighbours overlap and the later cell
      // paints over the earlier one's edge, leaving a one-pixel line between them.
      const QRect frame(kPitch * (cell % n) - 1, kPitch * (cell / n) - 1, 36, 36);
      p.fillRect(frame, kCellBorder);
      const QRect inside = frame.adjusted(1, 1, -1, -1);
      p.fillRect(inside, kCellGrey);
      // kEmpty is -1 and must not reach ikona_ as an index.
      if (b.pieces[cell] == kWhite || b.pieces[cell] == kBlack)
        p.drawImage(inside.topLeft(), ikona_[b.pieces[cell]]->image());
      if (b.fixed[cell]) p.drawImage(QRect(inside.topLeft() + QPoint(11, 11), QSize(10, 10)), plus);
    }
    p.setFont(shell::PackFont(8.25, true));
    for (int line = 0; line < n; ++line) {
      const LineLabel row = game_.rowLabel(line), column = game_.colLabel(line);
      p.setPen(row.red ? kRightLine : QColor(Qt::black));
      p.drawText(QRect(kPitch * n + 1, kPitch * line + 10, 25, 14), Qt::AlignCenter, QString::number(row.value));
      p.setPen(column.red ? kRightLine : QColor(Qt::black));
      p.drawText(QRect(kPitch * line + 1, kPitch * n + 7, 30, 14), Qt::AlignCenter, QString::number(column.value));
    }
  });
  picBoard_->refresh();
}

}  // namespace teskavo
