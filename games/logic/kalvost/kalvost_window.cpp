/*
 * Shows a Kalvost board and turns clicks and menu picks into calls on game_, which holds the state
 * of play; the window keeps only its surfaces, labels and button. The constructor creates the
 * controls and connects their signals, and buildMenu adds the commands and options. formLoad
 * prepares the backgrounds, the form's first because the clue strips copy from it. Game actions go
 * through run as callables that return Effects, while option changes go straight to setOptions.
 * redraw repaints everything that changes from the getters of game_.
 */
#include "games/logic/kalvost/kalvost_window.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include "shell/art/art.h"
#include "shell/art/art_digit_tokens.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace kalvost {
namespace {

constexpr const char* kHelpText =
    "Reveal the positions of all hidden smileys, by clicking. Numbers in the rows or columns show the groups of "
    "adjacent smileys. For example, row numbers '3-2-1' mean that there are 3 adjacent smileys that somewhere begin "
    "in that row, 1+ adjacent empty fields, "
    "2 adjacent smileys, and again 1+ adjacent empty fields, and finally 1 smiley left. If you miss a smiley a "
    "number of wrong moves left is decremented. When there are no possibilities for you to make wrong moves, you "
    "fail solving a game."
    " You can mark/unmark a row or column if revealed, by clicking on numbers on it.";

// The row strips start at the same y, 106, and the column strips one pixel right of this x, at
// 104, so moving the grid means moving the constructor's offsets too.
constexpr QPoint kGridCorner{103, 106};
constexpr QSize kRowStrip{94, 19};
constexpr QSize kColumnStrip{22, 100};
// Column strips are 22 wide on a pitch of 20, so neighbours overlap by two pixels. Clue text is
// centred in the left 19, clear of the two shared with the next strip.
constexpr QSize kColumnLabel{19, 100};
constexpr QColor kStripBlue(30, 70, 150);
constexpr QColor kFormBlue(120, 160, 215);
constexpr QColor kMarkRed(255, 60, 50);
constexpr QColor kCellBorder(60, 60, 70);
constexpr int kMarkInCell = 18;  // the borrowed pictures, drawn inside the cell's border

// A clue strip: a rounded bar of deep blue, lit along its upper left, darker toward the far end.
QImage ClueStrip(QSize size, bool across) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts the one-pixel outline on pixel centres: a 94 by 19 strip is stroked
  // from 0.5 to 93.5 and from 0.5 to 18.5, so no part of the line is cut off.
  const QRectF bar = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient shade(bar.topLeft(), across ? bar.bottomLeft() : bar.topRight());
  shade.setColorAt(0, kStripBlue.lighter(160));
  shade.setColorAt(0.45, kStripBlue);
  shade.setColorAt(1, kStripBlue.darker(150));
  QPainterPath round;
  round.addRoundedRect(bar, 4, 4);
  p.fillPath(round, shade);
  p.setPen(QPen(kStripBlue.darker(220), 1));
  p.drawPath(round);
  return image;
}

QFont ClueFont() {
  return shell::InstalledFontOfKind(QStringLiteral("Comic Sans MS"),
                                    {QStringLiteral("Comic Neue"), QStringLiteral("Comic Relief")},
                                    QFont::SansSerif, 8.25);
}

}  // namespace

frmKalvost::frmKalvost(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  fraZero_ = shell::PictureBox(picForm_, QStringLiteral("fraZero"), QRect(kGridCorner, QSize(200, 200)));
  for (int k = 0; k < kSide; ++k) {
    lblRow_[k] = shell::PictureBox(picForm_, QStringLiteral("lblRow%1").arg(k),
                                   QRect(QPoint(3, 106 + kPitch * k), kRowStrip));
    lblCol_[k] = shell::PictureBox(picForm_, QStringLiteral("lblCol%1").arg(k),
                                   QRect(QPoint(104 + kPitch * k, 3), kColumnStrip));
    // k is captured by value because the handler runs after the loop has ended.
    connect(lblRow_[k], &shell::PictureSurface::mouseDown, this, [this, k] {
      run([this, k] {
        game_.toggleRowMark(k);
        return Effects{};
      });
    });
    connect(lblCol_[k], &shell::PictureSurface::mouseDown, this, [this, k] {
      run([this, k] {
        game_.toggleColumnMark(k);
        return Effects{};
      });
    });
  }
  shell::TextLabel(picForm_, QStringLiteral("lblZeroSmileys"), QStringLiteral("Smileys:"), QRect(8, 32, 56, 16), 8.25);
  // Holds the smileys found and wanted, as in 12/50, while lblSmileys_ holds the wrong moves left.
  // Both keep n/a until redraw first sees a dealt board.
  lblMoves_ = shell::TextLabel(picForm_, QStringLiteral("lblMoves"), QStringLiteral("n/a"), QRect(64, 32, 40, 16), 8.25);
  shell::TextLabel(picForm_, QStringLiteral("lblZeroMoves"), QStringLiteral("Wrong left:"), QRect(6, 48, 70, 16),
                   8.25);
  lblSmileys_ =
      shell::TextLabel(picForm_, QStringLiteral("lblSmileys"), QStringLiteral("n/a"), QRect(76, 48, 26, 16), 8.25);
  lblStatus_ = shell::TextLabel(picForm_, QStringLiteral("lblStatus"), {}, QRect(8, 64, 92, 16), 8.25);
  cmdCont_ = shell::SkinButton(picForm_, QStringLiteral("cmdCont"), QStringLiteral("Continue"), QRect(111, 144, 89, 25));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { run([this] { return game_.continueGame(); }); });
  connect(fraZero_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            // Rejected before the cast, which truncates toward zero and would turn -0.5 into row
            // or column 0; 200 would give index 10, outside the grid. The mouse button is not
            // looked at, so a right click counts like a left one.
            if (x < 0 || y < 0 || x >= 200 || y >= 200) return;
            // A click at x 45, y 130 gives row 6 and column 2, so cell 62.
            const int cell = CellIndex(static_cast<int>(y) / kPitch, static_cast<int>(x) / kPitch);
            run([this, cell] { return game_.click(cell); });
          });
  buildMenu();
}

void frmKalvost::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QAction* solution = menu.command(QStringLiteral("shoso"), QStringLiteral("Solution"), {},
                                   [this] { run([this] { return game_.showSolution(); }); });
  menu.enableWhen(solution, [this] { return game_.solutionEnabled(); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  // Makes one submenu of number choices bound to one field of Options. The pointer to member lets
  // the same code serve smileys and wrongMoves, and the inner callback takes it by value because
  // it outlives this call.
  auto group = [&](const char* name, const char* caption, const char* itemPrefix, const auto& values, int initial,
                   int Options::*field) {
    std::vector<shell::GameMenu::ChoiceItem> items;
    // Items are named by position, not by value: nsm0 is 10 smileys and nsm4 is 50.
    int index = 0;
    for (int value : values)
      items.push_back({value, QString::number(value), QStringLiteral("%1%2").arg(QLatin1String(itemPrefix)).arg(index++)});
    QMenu* in = menu.submenu(QString::fromLatin1(name), QString::fromLatin1(caption), options);
    menu.choice(
        in, items,
        [this, field](int value) {
          // One field of a copy is changed, so the other options keep their values.
          Options o = game_.options();
          o.*field = value;
          game_.setOptions(o);
        },
        {}, initial);
  };
  // The initial picks 50 and 7 repeat the defaults in Options; change both together, or the menu
  // and the rules start out differing.
  group("mnuSmileys", "Number of smileys", "nsm", kSmileyChoices, 50, &Options::smileys);
  group("mnuWrong", "Number of starting wrong moves left ", "skill", kWrongChoices, 7, &Options::wrongMoves);
  menu.toggle(QStringLiteral("sshi"), QStringLiteral("Show a starting hint"),
              [this](bool on) {
                Options o = game_.options();
                o.startingHint = on;
                game_.setOptions(o);
              },
              {}, options);
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmKalvost::formLoad() {
  if (SkipGameLoad()) return;
  picForm_->setBackColor(kFormBlue);
  shell::GradientFormBack(*picForm_);
  picForm_->keepAsPicture();
  const QImage rowStrip = ClueStrip(kRowStrip, true), columnStrip = ClueStrip(kColumnStrip, false);
  for (int k = 0; k < kSide; ++k) {
    // The form's pixels behind the strip become its backdrop, so the gradient shows through the
    // transparent corners of the rounded bar.
    lblRow_[k]->setPicture(picForm_->image().copy(lblRow_[k]->geometry()));
    lblRow_[k]->clear();
    lblRow_[k]->paintWith([&](QPainter& p) { p.drawImage(0, 0, rowStrip); });
    // The bar has to become part of the strip's picture here, because drawClue clears the strip
    // and then draws only text.
    lblRow_[k]->keepAsPicture();
    lblCol_[k]->setPicture(picForm_->image().copy(lblCol_[k]->geometry()));
    lblCol_[k]->clear();
    lblCol_[k]->paintWith([&](QPainter& p) { p.drawImage(0, 0, columnStrip); });
    lblCol_[k]->keepAsPicture();
  }
  picForm_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  run([this] { return Effects{}; });
}

void frmKalvost::drawClue(shell::PictureSurface& strip, const QString& clue, bool marked, Qt::Alignment align) {
  strip.clear();
  strip.paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(ClueFont());
    p.setPen(marked ? kMarkRed : QColor(Qt::white));
    // Right alignment marks a row strip, whose text ends five pixels short of the right edge. A
    // column's text box runs from y 2 to 96, so it ends three pixels above the strip's foot.
    const QRect inside = align & Qt::AlignRight ? strip.image().rect().adjusted(2, 0, -5, 0)
                                                : QRect(QPoint(0, 2), kColumnLabel).adjusted(0, 0, 0, -5);
    p.drawText(inside, static_cast<int>(align), clue);
  });
  strip.refresh();
}

void frmKalvost::redraw() {
  const QImage& smiley = shell::ArtPicture(QString::fromLatin1(shell::kSmileyArt));
  const QImage& cross = shell::ArtPicture(QString::fromLatin1(shell::kSmileyCrossArt));
  fraZero_->setBackColor(Qt::white);
  fraZero_->clear();
  fraZero_->paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int cell = 0; cell < kCells; ++cell) {
      const QRect box(kPitch * (cell % kSide), kPitch * (cell / kSide), kPitch, kPitch);
      p.setPen(kCellBorder);
      p.setBrush(Qt::white);
      // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's size, so
      // 19 by 19 fills the 20-pixel cell.
      p.drawRect(box.adjusted(0, 0, -1, -1));
      if (!game_.dealt()) continue;
      const QRect mark(box.topLeft() + QPoint(1, 1), QSize(kMarkInCell, kMarkInCell));
      const Mark m = game_.mark(cell);
      // With the solution shown, a cell that holds a smiley gets the picture whatever its mark,
      // and crosses stay on the others.
      if (m == Mark::Found || (game_.solutionShown() && game_.smiley(cell))) p.drawImage(mark, smiley);
      else if (m == Mark::Crossed) p.drawImage(mark, cross);
    }
  });
  fraZero_->refresh();
  for (int k = 0; k < kSide; ++k) {
    const bool dealt = game_.dealt();
    drawClue(*lblRow_[k], dealt ? QString::fromStdString(game_.RowClue(k)) : QString(), game_.rowMarked(k),
             Qt::AlignRight | Qt::AlignVCenter);
    drawClue(*lblCol_[k], dealt ? QString::fromStdString(game_.ColumnClue(k)) : QString(), game_.columnMarked(k),
             Qt::AlignHCenter | Qt::AlignBottom);
  }
  if (game_.dealt()) {
    lblMoves_->setText(QStringLiteral("%1/%2").arg(game_.smileysFound()).arg(game_.smileysWanted()));
    lblSmileys_->setText(QString::number(game_.wrongLeft()));
  }
  lblStatus_->setText(QString::fromStdString(game_.status()));
  cmdCont_->setVisible(game_.continueShown());
  // The button and the grid are overlapping siblings on picForm_, so the button must be on top to
  // be seen and clicked.
  cmdCont_->raise();
}

}  // namespace kalvost
