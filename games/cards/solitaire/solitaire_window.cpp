/*
 * Puts the game on screen and feeds it the mouse. The back buffer holds the table as the model's
 * places describe it, so cards being dragged are missing from it and are painted over it in
 * paintEvent(). A drag step therefore leaves the buffer alone and just asks for the crossed area
 * to be repainted. Menu commands and button events reach the model inside run(), and a refused
 * drop plays its glide there before the model takes the cards back.
 */
#include "games/cards/solitaire/solitaire_window.h"

#include "shell/art/art.h"
#include "shell/window/globals.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace solitaire {
namespace {

constexpr const char* kHelpText =
    "Sort the cards by suit and rank by clicking, dragging and dropping. There are 13 cards from each suit, from ace "
    "to king. This game is well known classic and assumption is that you know its rules.";
constexpr int kFrameMs = 16;  // one glide step a screen frame
constexpr int kStripCards = 10;
constexpr int kStripWidth = 3;

QPoint Q(Point p) { return {p.x, p.y}; }
Point P(QPoint p) { return {p.x(), p.y()}; }
QRect Q(Rect r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

frmSolitaire::frmSolitaire(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  // Qt then skips erasing the window before a paint, so paintEvent() has to cover the whole area
  // it is asked for, which both its branches do.
  setAttribute(Qt::WA_OpaquePaintEvent);
  buildMenus();
}

void frmSolitaire::buildMenus() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newDeal(true); });
  menu.command(QStringLiteral("mnuRetry"), QStringLiteral("Retry the same Game"), QKeySequence(QStringLiteral("Ctrl+R")),
               [this] { newDeal(false); });
  QAction* undo = menu.standard(shell::GameMenu::Standard::Undo, [this] {
    // busy() also covers a button held on the bare table, which the model's own undo() does not
    // check.
    if (game_.busy()) return;
    run([this] { return game_.undo(); });
  });
  menu.enableWhen(undo, [this] { return game_.undoEnabled(); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
  QMenu* draw = menu.submenu(QStringLiteral("mnuRulesDraw"), QStringLiteral("Draw"), options);
  menu.choice(draw, {{1, QStringLiteral("One card"), QStringLiteral("mnuDraw1")},
                     {3, QStringLiteral("Three cards"), QStringLiteral("mnuDraw3")}},
              [this](int count) { run([this, count] { game_.setDrawCount(count); return shell::Effects{}; }); }, {}, 1)
      .follow([this] { return game_.drawCount(); });
  wooden_ = menu.toggle(
      QStringLiteral("wooden"), QStringLiteral("Wooden background"),
      [this](bool) {
        run([this] {
          setBackground();
          return shell::Effects{};
        });
      },
      {QStringLiteral("Solitaire"), QStringLiteral("Wooden"), true}, options);
}

bool frmSolitaire::wooden() const { return wooden_->isChecked(); }

void frmSolitaire::newDeal(bool shuffle) {
  // A deal is refused while the button is down or cards are gliding home, as busy() holds until
  // then.
  if (game_.busy()) return;
  run([this, shuffle] { return game_.newDeal(shuffle); });
}

void frmSolitaire::formLoad() {
  // Leaving here keeps back_ null, and the drawing and the mouse button handlers test for that
  // before doing anything with the table.
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  gameMenu().restoreSettings();
  game_.setDrawCount(1);
  back_ = QImage(kSize, QImage::Format_RGB32);
  // Reads the Wooden toggle, so it follows restoreSettings().
  setBackground();
  run([this] { return game_.newDeal(true); });
}

void frmSolitaire::setBackground() {
  const QImage& tile = shell::ArtPicture(wooden() ? QStringLiteral("main/imgWood/0") : QStringLiteral("main/disko/2"));
  // Without a picture the brush has no style, and paintBackground() leaves the plain green.
  backgroundTile_ = tile.isNull() ? QBrush() : QBrush(tile);
}

void frmSolitaire::paintBackground(QPainter& p) const {
  const QRect table(QPoint(0, 0), kSize);
  p.fillRect(table, QColor(40, 90, 50));
  if (backgroundTile_.style() != Qt::NoBrush) p.fillRect(table, backgroundTile_);
}

QImage frmSolitaire::background() const {
  QImage picture(kSize, QImage::Format_RGB32);
  QPainter p(&picture);
  paintBackground(p);
  return picture;
}

void frmSolitaire::redraw() {
  // During a glide the table in the buffer does not change, so the frames repaint from it as it
  // stands. A null buffer means the game was not loaded.
  if (back_.isNull() || gliding_) return;
  QPainter p(&back_);
  paintBackground(p);
  drawPlaces(p);
  drawStockAndWaste(p);
  p.end();
  update();
}

void frmSolitaire::drawPlaces(QPainter& p) const {
  for (int i = 1; i <= kPileCount; ++i) {
    const Place& pile = game_.pile(i);
    // A pile deeper than the window is cut at its bottom edge.
    for (int k = 0; k < pile.count(); ++k)
      sheets_.drawCard(p, Q(pile.corner) + QPoint(0, k * kPileStep), game_.card(pile.cards[static_cast<std::size_t>(k)]));
  }
  for (int f = 1; f <= kFoundationCount; ++f) {
    const Place& foundation = game_.foundation(f);
    if (foundation.cards.empty())
      sheets_.drawOutline(p, Q(foundation.corner), f);
    else
      sheets_.drawCard(p, Q(foundation.corner), game_.card(foundation.top()));
  }
}

void frmSolitaire::drawStockAndWaste(QPainter& p) const {
  const Place& stock = game_.stock();
  // One edge strip stands for each full ten cards: 24 cards give 2 strips, at 64 and 67 pixels
  // from the stock's left, just past the card's right edge.
  for (int s = 1; s <= stock.count() / kStripCards; ++s)
    sheets_.drawStockStrip(p, Q(stock.corner) + QPoint(kCardWidth - kStripWidth + kStripWidth * s, 0));
  sheets_.drawSpecial(p, Q(stock.corner), stock.cards.empty() ? SpecialCard::EmptyStock : SpecialCard::Back);
  const Place& waste = game_.waste();
  if (waste.cards.empty()) return;
  if (game_.drawCount() == 1) {
    // Strips go from the farthest left inwards, and the top card is painted last.
    for (int s = waste.count() / kStripCards; s >= 1; --s)
      sheets_.drawWasteStrip(p, Q(waste.corner) - QPoint(kStripWidth * s, 0));
    sheets_.drawCard(p, Q(waste.corner), game_.card(waste.top()));
    return;
  }
  // Entries count from 1, hence the - 1 in the index; the fan start stays put while a waste card
  // is dragged.
  for (int entry = game_.fanStart(); entry <= waste.count(); ++entry)
    sheets_.drawCard(p, Q(waste.corner) + QPoint((entry - game_.fanStart()) * kFanStep, 0),
                     game_.card(waste.cards[static_cast<std::size_t>(entry - 1)]));
}

void frmSolitaire::drawDragged(QPainter& p, QPoint corner) const {
  const auto& cards = game_.dragged();
  for (std::size_t k = 0; k < cards.size(); ++k)
    sheets_.drawCard(p, corner + QPoint(0, static_cast<int>(k) * kPileStep), game_.card(cards[k]));
}

QImage frmSolitaire::shownTable() const {
  // Painting on the copy detaches it, so back_ stays free of the dragged cards.
  QImage shown = back_;
  if (game_.dragging()) {
    QPainter p(&shown);
    drawDragged(p, dragCorner_);
  }
  return shown;
}

void frmSolitaire::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (back_.isNull()) return p.fillRect(event->rect(), Qt::black);  // a window that only lent its pictures
  p.drawImage(event->rect(), back_, event->rect());
  if (game_.dragging()) drawDragged(p, dragCorner_);
}

// Takes a mouse point, or a corner when the grab offset is zero. The repaint area is worked out
// from the last drawn corner before that is replaced; otherwise the old place would not be wiped.
void frmSolitaire::drawDrag(QPoint point) {
  if (!game_.dragging()) return;
  const Point offset = game_.grabOffset();
  const QPoint corner = point - QPoint(offset.x, offset.y);
  const int count = static_cast<int>(game_.dragged().size());
  const DragRepaint repaint = DragRepaintFor(game_.lastDrawn(), P(corner), count);
  lastDragRepaint_ = repaint.near ? QRegion(Q(repaint.unionRect)) : QRegion(Q(repaint.oldRect)) + Q(repaint.newRect);
  dragCorner_ = corner;
  game_.setLastDrawn(P(corner));
  update(lastDragRepaint_);
}

void frmSolitaire::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || back_.isNull()) return;
  const QPoint at = event->position().toPoint();
  run([this, at] {
    // After a grab the last drawn corner is the card's own, so the cards show in place before the
    // mouse moves.
    if (game_.press(P(at)).dragStarted) dragCorner_ = Q(game_.lastDrawn());
    return shell::Effects{};
  });
}

void frmSolitaire::mouseMoveEvent(QMouseEvent* event) {
  // While the cards glide home they no longer follow the mouse.
  if ((event->buttons() & Qt::LeftButton) && game_.dragging() && !gliding_) drawDrag(event->position().toPoint());
}

void frmSolitaire::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || back_.isNull()) return;
  const QPoint at = event->position().toPoint();
  run([this, at] {
    ReleaseResult result = game_.release(P(at));
    if (result.glideBack) glideBack(result.from, result.to);
    return result.effects;
  });
}

void frmSolitaire::glideBack(Point from, Point to) {
  int step = 0;
  gliding_ = true;
  // The frames share step by reference, and the lines below count on the glide being over, so
  // runFrames() must not return before step reaches 25.
  runFrames(
      kFrameMs, [&] { return step < kGlideSteps; },
      [&] {
        ++step;
        // Multiplying before dividing keeps short moves alive: for 10 pixels, 10 / 25 alone would
        // be 0, while step 5 gives 50 / 25 = 2. Step 25 lands exactly on the target.
        drawDrag(QPoint(from.x + step * (to.x - from.x) / kGlideSteps, from.y + step * (to.y - from.y) / kGlideSteps));
        return shell::Effects{};
      });
  // Cleared first, so that a redraw is no longer held back once the cards are home.
  gliding_ = false;
  game_.finishGlideBack();
}

}  // namespace solitaire
