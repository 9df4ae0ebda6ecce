#include "shell/main/main_window.h"

#include "shell/art/art.h"
#include "shell/main/caption_painter.h"
#include "shell/window/caption_status.h"
#include "shell/window/game_host.h"
#include "shell/window/game_window.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/main/screen_modes.h"
#include "shell/art/shared_drawing.h"
#include "shell/main/title_bar.h"
#include "shell/window/waits.h"
#include "shell/art/window_shape.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>

namespace shell {
namespace {

constexpr int kTitleHeight = 20;

MDIfrmMain* gMainForm = nullptr;

bool ChessBoardResizing() { return gBoardResizing && CurrentGameHas(kResizesBoard); }

// The "Game" button as it looks while the open game locks its menu.
QImage DimmedButton(const QImage& button) {
  QImage dimmed = button.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < dimmed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(dimmed.scanLine(y));
    for (int x = 0; x < dimmed.width(); ++x) {
      const int grey = (qGray(line[x]) + 2 * 160) / 3;
      line[x] = qRgb(grey, grey, grey);
    }
  }
  return dimmed;
}

void ShowButtonPicture(PictureSurface& button, const QImage& picture) {
  button.setSurfaceSize(picture.size());
  button.setPicture(picture);
  button.refresh();
}

}  // namespace

MDIfrmMain::MDIfrmMain(MainWindowHooks hooks, MainMenuHooks menuHooks)
    : PictureSurface(nullptr, {640, 480}),
      hooks_(std::move(hooks)),
      picTitle_(new DrawnTitleBar(this)),
      picMain_(new PictureSurface(picTitle_)),
      picGame_(new PictureSurface(picTitle_)) {
  gMainForm = this;
  setObjectName(QStringLiteral("MDIfrmMain"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  resize(640, 480);  // counts as chosen, so that showing keeps it
  setWindowTitle(QString::fromLatin1(kAppTitle));
  setCursor(MainPointerCursor());

  picTitle_->setObjectName(QStringLiteral("picTitle"));
  picMain_->setObjectName(QStringLiteral("picMain"));
  picGame_->setObjectName(QStringLiteral("picGame"));
  ShowButtonPicture(*picMain_, ArtPicture(QStringLiteral("main/picMain")));
  ShowButtonPicture(*picGame_, ArtPicture(QStringLiteral("main/picGame")));
  picMain_->setToolTip(QStringLiteral("Main menu"));
  picGame_->setToolTip(QStringLiteral("Game menu"));
  picTitle_->minButton().setToolTip(QStringLiteral("Minimise"));
  picTitle_->exitButton().setToolTip(QStringLiteral("Exit"));
  picMain_->move(2, 0);
  picGame_->move(4 + picMain_->width(), 0);
  connect(picMain_, &PictureSurface::clicked, this, &MDIfrmMain::picMainClick);
  connect(picGame_, &PictureSurface::clicked, this, &MDIfrmMain::picGameClick);
  connect(picTitle_, &DrawnTitleBar::minimiseRequested, this, &MDIfrmMain::picMinClick);
  connect(picTitle_, &DrawnTitleBar::exitRequested, this, &MDIfrmMain::picExitClick);

  if (!menuHooks.roundedChanged) menuHooks.roundedChanged = [this] { SetMainShape(*this); };
  if (!menuHooks.gradientChanged) menuHooks.gradientChanged = [this] { PaintMainBack(*this, gGreyBack); };
  menu_ = new MainMenu(this, std::move(menuHooks));

  GameHostHooks hostHooks;
  hostHooks.resizeMainToGame = [this] { resizeMainToGame(0); };
  hostHooks.closeHelpWindow = [this] {
    if (hooks_.closeHelpWindow) hooks_.closeHelpWindow();
  };
  hostHooks.enableGameButton = [this](bool enabled) { enableGameButton(enabled); };
  host_ = new GameHost(this, std::move(hostHooks));
  // The bar stays above the game, as the frame's own strip that a game never covers.
  connect(host_, &GameHost::gameOpened, picTitle_, &QWidget::raise);

  connect(&CaptionModel::instance(), &CaptionModel::lineChanged, this, &MDIfrmMain::drawCaption);
  enableGameButton(false);
  refreshFrame(false);
}

MDIfrmMain::~MDIfrmMain() {
  // Game windows die after this body; a status they set then must not reach this window.
  disconnect(&CaptionModel::instance(), nullptr, this, nullptr);
  if (gMainForm == this) gMainForm = nullptr;
}

// The menus open under the bar wherever it stands: in a full-screen mode it heads the stage.
void MDIfrmMain::picMainClick() { menu_->menu()->popup(picTitle_->mapToGlobal(QPoint(0, kTitleHeight))); }

void MDIfrmMain::picGameClick() {
  GameWindow* game = host_->current();
  if (!game || !picGame_->isEnabled() || !game->mnuGame()->isEnabled()) return;
  // popup returns at once: a command that retires the window runs later, from the menu.
  game->mnuGame()->popup(picTitle_->mapToGlobal(QPoint(picMain_->width(), kTitleHeight)));
}

void MDIfrmMain::picMinClick() {
  if (gScreenMode >= 3) {
    restoreAfterMinimise_ = true;
    if (hooks_.leaveFullScreen) hooks_.leaveFullScreen();
  }
  showMinimized();
}

void MDIfrmMain::picExitClick() {
  if (exitInProgress_) return;
  exitInProgress_ = true;
  gShellClosing = true;
  close();
}

// Every way out goes through here, the exit button as well as the window manager's close:
// the open game is closed first (its close handler leaves a network game and takes the port
// mappings off the router; its exitGame stops what it runs), then the display comes back.
void MDIfrmMain::closeEvent(QCloseEvent* event) {
  event->accept();
  if (closingInProgress_) return;
  closingInProgress_ = true;
  gShellClosing = true;
  host_->CloseGame();
  if (hooks_.leaveFullScreen) hooks_.leaveFullScreen();
  if (hooks_.quit) {
    hooks_.quit();
  } else {
    RequestQuit();
    QCoreApplication::quit();
  }
}

void MDIfrmMain::refreshFrame(bool keepBackground) {
  const QRect stage = VisibleFrame(rect());
  picTitle_->move(stage.topLeft());
  PaintTitleBar(*picTitle_, stage.width(), true);
  RefreshCaptionStatus();
  if (!ChessBoardResizing()) {
    if (!keepBackground) PaintMainBack(*this, gGreyBack);
    CenterGame();
  }
  SetMainShape(*this);
}

void MDIfrmMain::resizeMainToGame(int force) {
  if (hooks_.resizeMainToGame) {
    hooks_.resizeMainToGame(force);
    return;
  }
  if (!gGameShown || (gSizeLock && placed_ && force == 0)) return;
  fitAroundGame(force, !placed_);
}

void MDIfrmMain::fitAroundGame(int /*force*/, bool recenter) {
  GameWindow* game = host_->current();
  if (!game) return;
  const QSize wanted(game->width(), game->height() + kTitleHeight);
  if (recenter || !placed_) {
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = where ? where->availableGeometry() : QRect(0, 0, 1024, 768);
    move(area.x() + std::max(0, (area.width() - wanted.width()) / 2),
         area.y() + std::max(0, (area.height() - wanted.height()) / 2));
  }
  placed_ = true;
  if (size() != wanted) resize(wanted);  // the resize handler repaints the frame
  else refreshFrame(false);
}

void MDIfrmMain::resizeEvent(QResizeEvent* event) {
  PictureSurface::resizeEvent(event);
  if (ChessBoardResizing()) return;
  refreshFrame(false);
  if (host_->current() && restoreAfterMinimise_ && !isMinimized() && gScreenMode > 2) {
    restoreAfterMinimise_ = false;
    if (hooks_.applyScreenMode) hooks_.applyScreenMode();
  }
  if (gScreenMode > 2 && hooks_.placeFullScreen) hooks_.placeFullScreen();
  FocusGame();
}

void MDIfrmMain::changeEvent(QEvent* event) {
  PictureSurface::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FocusGame();
  // Restoring from the task bar keeps the size, so the restore is seen here.
  if (event->type() == QEvent::WindowStateChange && !isMinimized() && restoreAfterMinimise_ && host_->current() &&
      gScreenMode > 2) {
    restoreAfterMinimise_ = false;
    if (hooks_.applyScreenMode) hooks_.applyScreenMode();
    if (hooks_.placeFullScreen) hooks_.placeFullScreen();
  }
}

void MDIfrmMain::focusInEvent(QFocusEvent* event) {
  PictureSurface::focusInEvent(event);
  FocusGame();
}

void MDIfrmMain::drawCaption() {
  DrawCaptionLine(*picTitle_, CaptionModel::instance().line(), picTitle_->minButton().x() - 2);
}

void MDIfrmMain::enableGameButton(bool enabled) {
  picGame_->setEnabled(enabled);
  const QImage& button = ArtPicture(QStringLiteral("main/picGame"));
  ShowButtonPicture(*picGame_, enabled ? button : DimmedButton(button));
}

MDIfrmMain* MainForm() { return gMainForm; }

void RefreshFrame(bool keepBackground) {
  if (gMainForm) gMainForm->refreshFrame(keepBackground);
}

}  // namespace shell
