/*
 * Connects the mouse, the panel and three timers to one ChineseGame and draws what it holds. A
 * drop or a turn tick begins a move in the game; firstHop() and then the move timer carry it on
 * through nextHop(), and after each hop settleTimers() decides which timers go on. The panel
 * freezes all this by saving which timers ran and stopping them. The picture comes in two layers:
 * paintBoard() makes the empty star once for each game, and drawBoard() lays the marbles over it.
 */
#include "games/board/chinese/chinese_window.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "games/board/chinese/chinese_board_view.h"
#include "games/board/chinese/chinese_setup_view.h"
#include "shell/art/art.h"
#include "shell/art/art_marbles.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"

namespace chinese {
namespace {

const char* kHelpText =
    "Chinese Checkers is played on a star-shaped game board. Each player uses markers of a different color "
    "placed within one of the points of the star. The object is to move your markers across the board to occupy "
    "the star point directly opposite. The player getting all markers across first wins.\n"
    "The game is started by anyone and the play continues to the left of the starter. One can move or jump in any "
    "direction as long as one follows the lines, by dragging to a final destination. As in checkers, move only one "
    "hole or jump only one marble, although successive jumps are permissible wherever they can be made in any "
    "direction.";

// Each seat's label lies beside the tip of its point.
constexpr QSize kLabelSize{120, 44};
// Indexed by seat, element 0 unused. Seat 1 is at the bottom, and the numbers run clockwise: 2 and
// 3 on the left, 4 at the top, 5 and 6 on the right.
constexpr std::array<QPoint, kSeats + 1> kLabelPlaces{
    {{0, 0}, {156, 422}, {4, 290}, {4, 146}, {364, 14}, {516, 146}, {516, 290}}};
// The marker is a widget of its own above the label; the label's left padding of 34 pixels keeps
// the text clear of it.
constexpr QPoint kMarkerInLabel{7, 9};

QTimer* Timer(QObject* parent, const char* name, int ms) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setInterval(ms);
  return timer;
}

QString LabelStyle(QColor frame) {
  return QStringLiteral(
             "QLabel { background: rgba(0, 28, 10, 150); color: white; border: 2px solid %1; border-radius: 8px;"
             " padding-left: 34px; }")
      .arg(frame.name(QColor::HexArgb));
}

}  // namespace

frmChinese::frmChinese(QWidget* parent)
    : GameWindow(parent),
      picBoard_(new shell::PictureSurface(this, kSize)),
      picMain_(new SetupPanel(this)),
      tmrTurn_(Timer(this, "tmrTurn", kTurnMs)),
      tmrMove_(Timer(this, "tmrMove", kMoveMs)),
      tmrTurnBlink_(Timer(this, "tmrTurnBlink", kBlinkMs)) {
  resize(kSize);
  picBoard_->setObjectName(QStringLiteral("picBoard"));
  picBoard_->setGeometry(QRect(QPoint(0, 0), kSize));
  picBoard_->setBackColor(QColor(0, 128, 0));
  picMain_->hide();
  for (int seat = 1; seat <= kSeats; ++seat) {
    QLabel* label = lblPlayerStatus_[std::size_t(seat)] = new QLabel(this);
    label->setObjectName(QStringLiteral("lblPlayerStatus%1").arg(seat));
    label->setFont(shell::PackFont(8.25, true));
    label->setGeometry(QRect(kLabelPlaces[std::size_t(seat)], kLabelSize));
    // Labels and markers lie over the board, so presses on them have to fall through to picBoard_,
    // where dragging is handled.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    QLabel* marker = imgTurnBlink_[std::size_t(seat)] = new QLabel(this);
    marker->setObjectName(QStringLiteral("imgTurnBlink%1").arg(seat));
    marker->setGeometry(QRect(kLabelPlaces[std::size_t(seat)] + kMarkerInLabel, shell::kMarblePictureSize));
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker->hide();
  }
  gameMenu().standard(
      shell::GameMenu::Standard::NewGame, [this] { run([this] { return newGame(); }, {.beepWhenRefused = true}); },
      QStringLiteral("mnuNew"));
  connect(picMain_, &SetupPanel::startClicked, this, [this] { run([this] { return startGame(); }); });
  connect(picMain_, &SetupPanel::cancelClicked, this, [this] { run([this] { return cancelSetUp(); }); });
  connect(tmrTurn_, &QTimer::timeout, this, &frmChinese::turnTick);
  connect(tmrMove_, &QTimer::timeout, this, &frmChinese::moveTick);
  connect(tmrTurnBlink_, &QTimer::timeout, this, &frmChinese::blinkTick);
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { onMouseDown(b, x, y); });
  connect(picBoard_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { onMouseMove(x, y); });
  connect(picBoard_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { onMouseUp(b, x, y); });
}

void frmChinese::formLoad() {
  if (SkipGameLoad()) return;
  gameMenu().restoreSettings();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  shell::TileDiscForm(*picBoard_, 35, 25, false);
  picMain_->move((kSize.width() - SetupPanel::kSize.width()) / 2, (kSize.height() - SetupPanel::kSize.height()) / 2);
  savedTimers_ = {};
  paintBoard();
  // No timer has been started yet, so the pause inside newGame() saves three times false, and
  // "Cancel" on this first panel sets nothing going.
  run([this] { return newGame(); });
}

void frmChinese::exitGame() {
  // Ticks, presses and resumeTimers() test this flag, so nothing starts the timers again through
  // them after the window has closed.
  closed_ = true;
  drag_.reset();
  tmrTurn_->stop();
  tmrMove_->stop();
  tmrTurnBlink_->stop();
}

void frmChinese::pauseTimers() {
  // Read before the stops below, after which all three would count as idle.
  savedTimers_ = {tmrTurn_->isActive(), tmrMove_->isActive(), tmrTurnBlink_->isActive()};
  tmrTurn_->stop();
  tmrMove_->stop();
  tmrTurnBlink_->stop();
}

void frmChinese::resumeTimers() {
  if (closed_) return;
  QTimer* timers[] = {tmrTurn_, tmrMove_, tmrTurnBlink_};
  // The order of timers[] has to match the one pauseTimers() saved in. A resumed timer starts a
  // whole interval anew; the time it had already waited is not kept.
  for (std::size_t i = 0; i < savedTimers_.size(); ++i)
    if (savedTimers_[i]) timers[i]->start();
}

// The panel shows over the paused game; while it is up nothing moves.
Effects frmChinese::newGame() {
  // A second pause would save the stopped timers as idle, and "Cancel" would then leave the game
  // standing still. isHidden() asks about the panel itself, so it also answers rightly while the
  // window is not on screen yet.
  if (!picMain_->isHidden()) return {};
  drag_.reset();
  pauseTimers();
  picMain_->raise();
  picMain_->show();
  return {};
}

Effects frmChinese::startGame() {
  game_.start(picMain_->choices().players());
  picMain_->hide();
  blinkShown_ = true;
  paintBoard();
  // Replaces what was saved from the game before: the new one waits for a turn and blinks, but has
  // no move to show, even if the old one was paused in the middle of a move.
  savedTimers_ = {true, false, true};
  resumeTimers();
  return {};
}

Effects frmChinese::cancelSetUp() {
  picMain_->hide();
  resumeTimers();
  return {};
}

void frmChinese::turnTick() {
  // The turn timer also runs while a person is to move and while that person's move is shown;
  // computerToMove() is false then and the tick does nothing.
  if (closed_ || !picMain_->isHidden() || !game_.computerToMove()) return;
  run([this] {
    // Stopped for as long as the move is shown; settleTimers() starts it again at the move's end
    // or after a pass.
    tmrTurn_->stop();
    if (!game_.beginComputerMove()) {
      settleTimers();  // it passed
      return Effects{};
    }
    return firstHop();
  });
}

void frmChinese::moveTick() {
  if (closed_ || !game_.moving()) return;
  run([this] { return nextHop(); });
}

// A move's first hop is shown at once, the others on the move timer.
Effects frmChinese::firstHop() {
  // Started before the hop is shown, because a plain step ends with its first hop and
  // settleTimers() must then find the timer to stop. A chain of three landings shows them at 0,
  // 900 and 1800 ms.
  tmrMove_->start();
  return nextHop();
}

Effects frmChinese::nextHop() {
  Effects hop = game_.moveTick();
  settleTimers();
  return hop;
}

// Once the move has reached its end cell, the turn timer takes over again; once the game is
// over, nothing needs to tick any more.
void frmChinese::settleTimers() {
  if (game_.moving()) return;
  tmrMove_->stop();
  if (game_.running()) {
    // This also restarts a timer still running from a person's turn, so a computer seat that
    // follows waits the full 1800 ms.
    tmrTurn_->start();
    return;
  }
  tmrTurn_->stop();
  tmrTurnBlink_->stop();
}

void frmChinese::blinkTick() {
  if (closed_ || !game_.running()) return;
  blinkShown_ = !blinkShown_;
  showMarkers();
}

// Needed whenever seats or colours change, as drawBoard() only copies the star kept in
// cleanBoard_. A point whose opposite seat is empty gets -1.
void frmChinese::paintBoard() {
  std::array<int, kSeats + 1> pointColours{};
  // Each point wears the colour of the player who must fill it.
  for (int seat = 1; seat <= kSeats; ++seat) {
    const Player& heading = game_.player(OppositeSeat(seat));
    pointColours[std::size_t(seat)] = game_.inGame(OppositeSeat(seat)) ? heading.colour : -1;
  }
  cleanBoard_ = PaintStarBoard(picBoard_->picture(), pointColours);
  redraw();
}

QPointF frmChinese::marblePoint(int marble) const {
  // Taking off the grip gives the marble's centre. Pressed at (205, 97) on a marble centred at
  // (200, 100), the grip is (5, -3); with the pointer at (300, 200) the marble is drawn at (295,
  // 203), so it does not jump when picked up.
  if (drag_ && drag_->marble == marble) return drag_->pointer - drag_->grip;
  return HoleCentre(game_.shownCell(marble));
}

void frmChinese::redraw() {
  drawBoard();
  showSeats();
}

void frmChinese::drawBoard() {
  if (cleanBoard_.isNull()) return;
  picBoard_->paintWith([this](QPainter& p) {
    p.drawImage(0, 0, cleanBoard_);
    p.setRenderHint(QPainter::Antialiasing);
    // Top rows first, so that each marble's shadow falls on the ones below.
    for (int r = 0; r < kStarRows; ++r)
      for (int m = 1; m <= kMarbles; ++m) {
        const int seat = SeatOfMarble(m);
        // The dragged marble is left out of its row and drawn after the loops, so that it passes
        // over all the others.
        if (!game_.inGame(seat) || game_.shownCell(m).row != r || (drag_ && drag_->marble == m)) continue;
        DrawMarble(p, marblePoint(m), game_.player(seat).colour);
      }
    if (drag_) DrawMarble(p, marblePoint(drag_->marble), game_.player(SeatOfMarble(drag_->marble)).colour, true);
  });
  picBoard_->refresh();
}

void frmChinese::showSeats() {
  for (int seat = 1; seat <= kSeats; ++seat) {
    QLabel* label = lblPlayerStatus_[std::size_t(seat)];
    QLabel* marker = imgTurnBlink_[std::size_t(seat)];
    if (!game_.inGame(seat)) {
      label->hide();
      marker->hide();
      continue;
    }
    const Player& p = game_.player(seat);
    const bool stuck = game_.stuck() && p.status == SeatStatus::Playing;
    const QString status = QString::fromLatin1(StatusText(p.status)) +
                           (stuck ? QStringLiteral(" - stuck") : p.passed ? QStringLiteral(" - passed") : QString());
    // The label is 120 pixels wide; padding takes 34 and the frame 2 on each side, which leaves 82
    // for a name cut to 78.
    const QString name = label->fontMetrics().elidedText(QString::fromStdString(p.name), Qt::ElideRight, 78);
    label->setText(name + QLatin1Char('\n') + status);
    const bool toMove = game_.running() && game_.currentSeat() == seat;
    label->setStyleSheet(LabelStyle(toMove ? shell::MarbleGlass(p.colour).lighter(130) : QColor(255, 255, 255, 50)));
    marker->setPixmap(QPixmap::fromImage(shell::ArtPicture(shell::MarblePictureName(p.colour))));
    label->show();
  }
  showMarkers();
}

// Every seat in the game shows its marker; the one of the seat to move blinks.
void frmChinese::showMarkers() {
  for (int seat = 1; seat <= kSeats; ++seat) {
    const bool blinking = game_.running() && game_.currentSeat() == seat;
    imgTurnBlink_[std::size_t(seat)]->setVisible(game_.inGame(seat) && (!blinking || blinkShown_));
  }
}

// Answers 0 when no marble is hit, as marbles count from 1. Marbles of seats without a player are
// passed over, since they are not drawn.
int frmChinese::marbleAt(QPointF point) const {
  const double reach = shell::kMarbleDiameter / 2.0;
  for (int m = 1; m <= kMarbles; ++m) {
    if (!game_.inGame(SeatOfMarble(m))) continue;
    const QPointF d = HoleCentre(game_.shownCell(m)) - point;
    if (std::hypot(d.x(), d.y()) <= reach) return m;
  }
  return 0;
}

void frmChinese::onMouseDown(Qt::MouseButton button, double x, double y) {
  drag_.reset();
  if (button != Qt::LeftButton || closed_ || commandRunning() || !picMain_->isHidden() || !game_.personToMove()) return;
  const QPointF at(x, y);
  const int marble = marbleAt(at);
  if (marble == 0 || SeatOfMarble(marble) != game_.currentSeat()) return;
  drag_ = Drag{marble, at - HoleCentre(game_.shownCell(marble)), at};
  drawBoard();
}

void frmChinese::onMouseMove(double x, double y) {
  if (!drag_) return;
  drag_->pointer = QPointF(x, y);
  drawBoard();
}

// The marble goes to the hole nearest to where it was let go, when the move is legal, and
// back to its own hole when not.
void frmChinese::onMouseUp(Qt::MouseButton button, double x, double y) {
  if (!drag_ || button != Qt::LeftButton) return;
  const int marble = drag_->marble;
  // The hole is sought from the marble's centre, not from the pointer, so a marble held by its
  // edge lands where it is seen.
  const std::optional<Cell> hole = HoleNear(QPointF(x, y) - drag_->grip);
  // Cleared before the move begins, so that the marble is drawn by its cell again. A refused move
  // then needs no more work: the marble is already back in its hole.
  drag_.reset();
  drawBoard();
  run([this, marble, hole] { return hole && game_.beginMove(marble, *hole) ? firstHop() : Effects{}; });
}

}  // namespace chinese
