/*
 * Connects a DePonGame to the screen: mouse and keys go in, the effects they return are played at
 * once, and redraw() carries the game's state to the board and the labels. The constructor builds
 * the widgets and the menu, formLoad() paints the side panel and arms firstGame_, and that timer
 * starts the opening Marathon. Both the timer and the menu start games through playGame().
 */
#include "games/arcade/depon/depon_window.h"

#include <QLabel>
#include <QTimer>

#include "games/arcade/depon/depon_view.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace depon {
namespace {

constexpr int kBoardWidth = kColumns * kTile;

constexpr const char* kHelpText =
    "Play with mouse or keyboard keys (the arrows and space). "
    "Swap the cursor pointed pieces with you mouse or space. Remove the 3+ lined up pieces. "
    "Marathon mode is an endless mode. In Line Clear mode you reach some lines limit to clear a round. "
    "In Time Clear mode you have a time limit. In Garbage mode you have some obstacles.";

struct PlayItem {
  Play play;
  const char* name;
  const char* caption;
};
// buildMenu() makes one command from each row, in this order.
constexpr PlayItem kPlayItems[] = {
    {Play::Marathon, "mnuMarathon", "Play Marathon"},   {Play::LineClear, "mnuLineClear", "Play Line Clear"},
    {Play::TimeClear, "mnuTimeClear", "Play Time Clear"}, {Play::Garbage, "mnuGarbage", "Play Garbage"},
    {Play::ThreeD, "mnu3DMode", "Play 3D Mode"},
};

QLabel* PanelLabel(QWidget* parent, const char* name, const QString& text, QPoint at, QColor ink) {
  QLabel* label = shell::TextLabel(parent, QString::fromLatin1(name), text, QRect(at, QSize(140, 17)), 9, true);
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ink.name()));
  return label;
}

}  // namespace

frmDePon::frmDePon(QWidget* parent) : RealTimeWindow(parent) {
  resize(kSize);
  // Made before the board and the labels, as Qt stacks later children on top and the gradient must
  // stay beneath them.
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(0, 0, kBoardWidth, kSize.height()));
  picBoard_->setBackColor(Qt::black);
  // Without tracking, Qt sends moves only while a button is held, and the game would not follow
  // the bare mouse.
  picBoard_->setMouseTracking(true);

  const QColor darkRed(192, 0, 0), ink(16, 38, 92);
  PanelLabel(this, "lblZero2", QStringLiteral("Game mode:"), {208, 16}, ink);
  lblGameMode_ = PanelLabel(this, "lblGameMode", {}, {208, 40}, darkRed);
  PanelLabel(this, "lblZero3", QStringLiteral("Level:"), {208, 152}, ink);
  lblLevel_ = PanelLabel(this, "lblLevel", {}, {252, 152}, ink);
  PanelLabel(this, "lblZero1", QStringLiteral("Score:"), {208, 176}, ink);
  lblScore_ = PanelLabel(this, "lblScore", QStringLiteral("0"), {256, 176}, ink);
  lblStatus_ = PanelLabel(this, "lblStatus", {}, {208, 288}, QColor(0, 128, 0));

  auto* paused = shell::TextLabel(picBoard_, QStringLiteral("lblPaused"), QStringLiteral("Paused"),
                                  QRect(0, 24, kBoardWidth, 17), 9, true);
  paused->setAlignment(Qt::AlignCenter);
  paused->setStyleSheet(QStringLiteral("color: white; background: black;"));
  setPausedLabel(paused);

  connect(picBoard_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
            input([this, x, y] { return game_.mouseMove(x, y); });
          });
  // Any button at any spot on the board does the same, as click() gets neither.
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double, double) { input([this] { return game_.click(); }); });
  buildMenu();
  // The Marathon of the opened window runs its frame loop only once the opening has ended, so
  // that the loop never holds up the steps of opening.
  firstGame_ = new QTimer(this);
  firstGame_->setInterval(10);
  connect(firstGame_, &QTimer::timeout, this, [this] {
    // Tries again on the next tick, 10 ms later, for as long as the window is busy.
    if (isBusy() || commandRunning()) return;
    // The timer repeats, so it has to stop before the game starts, or another tick could start a
    // second one.
    firstGame_->stop();
    playGame(Play::Marathon);
  });
}

void frmDePon::buildMenu() {
  for (const PlayItem& item : kPlayItems)
    gameMenu().command(QString::fromLatin1(item.name), QString::fromLatin1(item.caption), {},
                       [this, play = item.play] { playGame(play); });
  addPauseItem([this] { return game_.running(); });
}

void frmDePon::playGame(Play play) {
  gameCommand([this, play] {
    // A pause left over from the last game would make input() and gameKeyDown() drop everything
    // and redraw() show a black board.
    setPaused(false);
    return game_.play(play);
  });
}

void frmDePon::formLoad() {
  // Leaving here also leaves firstGame_ unstarted, so no game begins by itself.
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  const QImage gradient = shell::ArtPicture(QStringLiteral("main/picBlueGradient")).mirrored(true, false);
  picForm_->stretch(QRect(kBoardWidth, 0, kSize.width() - kBoardWidth, kSize.height()), gradient);
  picForm_->keepAsPicture();
  picForm_->refresh();
  redraw();
  firstGame_->start();
}

void frmDePon::exitGame() {
  // Stopped first, so that the opening Marathon can't start in a window that is closing.
  firstGame_->stop();
  RealTimeWindow::exitGame();
}

void frmDePon::input(const std::function<Effects()>& toGame) {
  if (paused()) return;
  Effects effects;
  // The lambda fills a local by reference, so it must run before gameInput() returns; if it isn't
  // run at all, the effects stay as they were made.
  gameInput([&] { effects = toGame(); });
  playEffects(effects);
}

void frmDePon::gameKeyDown(int key) {
  if (paused()) return;
  // Keys go to the game directly, without the gameInput() that the mouse path passes through.
  playEffects(game_.keyDown(key));
}

void frmDePon::pauseChanged(bool) { redraw(); }

void frmDePon::redraw() {
  const cDePon& engine = game_.engine();
  // The frame is painted straight into the board's picture and shown in one refresh.
  QImage& frame = picBoard_->imageForDrawing();
  if (paused()) frame.fill(Qt::black);
  else DrawScreen(engine, frame);
  // The frame was written directly into the picture, so the whole of it is marked as changed.
  picBoard_->markAllDirty();
  picBoard_->refresh();
  // Over or won, the board takes no mouse input until a new game starts.
  picBoard_->setEnabled(game_.running() && !paused());
  lblGameMode_->setText(QString::fromStdString(game_.modeName()));
  lblLevel_->setText(QString::fromStdString(engine.LevelLabel));
  // The score is asked from game_, not read from the engine's score field.
  lblScore_->setText(QString::number(game_.shownScore()));
  lblStatus_->setText(QString::fromStdString(game_.status()));
}

}  // namespace depon
