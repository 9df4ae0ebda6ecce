/*
 * Connects the mouse, the menu and a timer to an OmbleGame and draws its state. Moves, new games,
 * the board's buttons, saving and loading go through command(), which runs the work and then lets
 * talkToEngine() do what it left for the engine. The engine's output comes back through a free
 * function that forwards it to the window loaded last. Drawing, hit testing and sizing share
 * scale_, and set_KF() has to follow a change of it so that the painter, the board and the main
 * window agree. There is no game_ until formLoad() has found the engine.
 */
#include "games/board/omble/omble_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

#include "engine/omble_library.h"
#include "games/board/omble/omble_commands.h"
#include "games/board/omble/omble_saved_game.h"
#include "games/board/omble/omble_window_library.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/core/twips.h"
#include "shell/main/main_window.h"
#include "shell/main/screen_sizes.h"
#include "shell/main/startup.h"
#include "shell/main/title_bar.h"
#include "shell/media/file_dialog.h"
#include "shell/media/xpbox.h"
#include "shell/window/engine_output.h"
#include "shell/window/game_host.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"

namespace omblechess {
namespace {


// The window that hears the engine: the one loaded last, until it is gone.
frmOmbleChess* gListening = nullptr;

// The destructor clears gListening but leaves this handler registered, so output that comes after
// the window is gone ends at the null check.
void ForwardEngineOutput(std::int32_t length) {
  if (gListening) gListening->pass_msg_handler(length);
}

// Largest first, because fittedScale() takes the first step that fits.
constexpr double kZoomSteps[] = {1.5, 1.25, 1.0};
constexpr int kSlideFrameMs = 16;
constexpr int kThenGraceMs = 3000;

QString HelpText() {
  return QStringLiteral("You can play Omble Chess vs computer player only. It has a simple interface and quick and "
                        "strong artificial intelligence. ") +
         QStringLiteral("You can adjust the computer's skill and resources usage levels. Usage 1 uses 1 CPU and low "
                        "memory, Usage 2 automatically uses multithreading and low memory, Usage 3 multithreading and "
                        "high memory. If you want experiencing maximum of this chess then play it on Level 11 or "
                        "above, and Usage 3. ") +
         QStringLiteral("This chess strength also depends on your computer system. Computer makes move instead of "
                        "you if you click on 'M' sign below the chess board. In normal variable window you can resize "
                        "the window by dragging bottom right corner.");
}

bool Windowed() { return shell::gScreenMode <= 1; }

}  // namespace

// Builds only the board surface, the menu and the connections. The game comes in formLoad(), so
// the callbacks set up here have to cope with an empty game_.
frmOmbleChess::frmOmbleChess(QWidget* parent)
    : GameWindow(parent), picBoard_(new shell::PictureSurface(this)), painter_([](double scale, bool turned) { return shell::ChessBoardPicture(scale, turned, OmbleBoardStyle()); }) {
  picBoard_->setObjectName(QStringLiteral("picBoard"));
  picBoard_->setMouseTracking(true);
  resize(kSize);
  buildMenu();
  // Each wait is started by hand: thinkingChanged() starts the first one, engineSilent() the ones
  // after it.
  silence_.setSingleShot(true);
  connect(&silence_, &QTimer::timeout, this, [this] { engineSilent(); });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { onMouseDown(b, x, y); });
  connect(picBoard_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { onMouseMove(x, y); });
  connect(picBoard_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { onMouseUp(b, x, y); });
}

frmOmbleChess::~frmOmbleChess() {
  // A window loaded later may have taken over the listening, and it must not be cut off when this
  // one goes.
  if (gListening == this) gListening = nullptr;
}

void frmOmbleChess::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.command(QStringLiteral("SubFileMenu0"), QStringLiteral("New Game as White"), {}, [this] { newGame(true); });
  menu.command(QStringLiteral("SubFileMenu1"), QStringLiteral("New Game as Black"), {}, [this] { newGame(false); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  std::vector<shell::GameMenu::ChoiceItem> levels;
  for (int i = 0; i < kSkillItems; ++i)
    levels.push_back({i, QString::fromStdString(SkillCaption(i)), QStringLiteral("cs%1").arg(i)});
  skill_ = &menu.choice(menu.submenu(QStringLiteral("mnuSkill"), QStringLiteral("Computer's skill"), options), levels,
                        [this](int item) { chooseLevel(item); }, {}, 9);
  // Answers the game's own level once there is a game, and the menu's value before that. skill_
  // has to be assigned by then, as the lambda reads it.
  skill_->follow([this] { return game_ ? game_->skillItem() : skill_->value(); });
  usage_ = &menu.choice(menu.submenu(QStringLiteral("mnuResources"), QStringLiteral("Resources usage"), options),
                        {{0, QStringLiteral("Usage 1"), QStringLiteral("mnuResLvl0")},
                         {1, QStringLiteral("Usage 2"), QStringLiteral("mnuResLvl1")},
                         {2, QStringLiteral("Usage 3"), QStringLiteral("mnuResLvl2")}},
                        [this](int) {
                          // The choice reaches the engine only through sendUsage() in formLoad(),
                          // hence the notice.
                          playEffects({shell::MessageEffect("This option will take effect after you reload Omble "
                                                            "Chess from 'Main' submenu.")});
                        },
                        settings_.setting(QStringLiteral("ResLvl"), 1), 1);
  promotion_ = &menu.choice(menu.submenu(QStringLiteral("mnuPromote"), QStringLiteral("Promote next pawn to"), options),
                            {{0, QStringLiteral("Knight"), QStringLiteral("pprom0")},
                             {1, QStringLiteral("Bishop"), QStringLiteral("pprom1")},
                             {2, QStringLiteral("Rook"), QStringLiteral("pprom2")},
                             {3, QStringLiteral("Queen"), QStringLiteral("pprom3")}},
                            [this](int index) {
                              if (game_) game_->setPromotion(index);
                            },
                            {}, 3);
  QMenu* sizes = menu.submenu(QStringLiteral("mnuBoardSize"), QStringLiteral("Board size"), options);
  const char* zoomCaptions[] = {"Zoom 100%", "Zoom 125%", "Zoom 150%"};
  for (int i = 0; i < 3; ++i)
    menu.command(QStringLiteral("zoom%1").arg(i), QString::fromLatin1(zoomCaptions[i]), {}, [this, i] { setZoom(i); },
                 sizes);
  menu.separator();
  menu.command(QStringLiteral("SubFileMenu2_0"), QStringLiteral("Save Game at current position"), {},
               [this] { saveGame(); });
  menu.command(QStringLiteral("SubFileMenu2_1"), QStringLiteral("Load Game"), {}, [this] { loadGame(); });
}

void frmOmbleChess::formLoad() {
  // The order matters here. The hooks are set before newGame(), so that its redraws and the
  // engine's thinking reach the window. The menu's settings are restored before usage_->value() is
  // read. set_KF() gives the painter its scale before the first game, since redraw() draws nothing
  // at a scale of 0 or less.
  if (SkipGameLoad()) return;
  OmbleEngine* engine = OmbleEngineOfRun();
  // Without the engine game_ stays empty, and the handlers that test it do nothing until the
  // program has quit.
  if (!engine) {
    shell::ShowGameMsg(QString::fromLatin1(shell::kLibraryMissingMessage));
    shell::RequestQuit();
    QCoreApplication::quit();
    return;
  }
  game_ = std::make_unique<OmbleGame>(*engine);
  game_->setRedraw([this] { redraw(); });
  game_->setAnimator([this](const EnginePosition& before, const EngineMove& move) { AnimateChessMove(before, move); });
  game_->setThinkingHook([this](bool thinking) { thinkingChanged(thinking); });
  game_->setExitPendingFlag(&shell::gChessExitPending);
  gListening = this;
  shell::SetEngineOutputHandler(&ForwardEngineOutput);

  gameMenu().restoreSettings();
  shell::gHelpText = HelpText();
  game_->sendUsage(usage_->value(), engine::EngineProcessorCount());
  // A stored level outside the menu's items is pulled to the nearest one.
  game_->SetSkillLevel(std::clamp(settings_.read(QStringLiteral("LevelD"), 9), 0, kSkillItems - 1));
  // Set in both the menu and the game so that the two agree: every load starts with the queen.
  promotion_->setValue(3);
  game_->setPromotion(3);
  // Only the lower limit is applied here. set_KF() brings down a scale that is too large.
  scale_ = std::max(1.0, settings_.read(QStringLiteral("Brd_kfo"), kDefaultScale));
  set_KF();
  newGame(true);
}

void frmOmbleChess::exitGame() {
  // Set before anything else, as the mouse handlers return at once while it is set.
  shell::gShellClosing = true;
  silence_.stop();
  stopFrames();
  // A resize still going on has to be ended here: onMouseUp() ignores the release once
  // gShellClosing is set, and would leave gBoardResizing set and the main window's buttons hidden.
  if (resizing_) {
    resizing_ = false;
    shell::gBoardResizing = false;
    showMainButtons(true);
  }
  if (game_) game_->exitGame();
}

void frmOmbleChess::pass_msg_handler(int length) {
  if (game_) game_->pass_msg_handler(length);
}

// --- commands

// A command while a move slides is refused with the beep.
void frmOmbleChess::command(const std::function<shell::Effects()>& work) {
  if (!game_) return;
  run(work, {.beepWhenRefused = true});
  // The engine's turn waits until the window is idle, so that a move still sliding is finished
  // before the thinking starts.
  whenIdle([this] { talkToEngine(); });
}

// The engine thinks in here, yielding to pending input; the window stays alive meanwhile
// even when the shell closes it.
void frmOmbleChess::talkToEngine() {
  if (!game_ || !game_->hasEngineWork() || isRetired()) return;
  BusyScope busy(this);
  game_->runEngineWork();
  // The window may have been closed during the engine's call, so this is tested again before
  // drawing.
  if (isRetired()) return;
  redraw();
  gameMenu().refresh();
}

void frmOmbleChess::newGame(bool asWhite) {
  command([this, asWhite] {
    // Cleared inside the work and not before command(): a refused command must not take away the
    // slide being shown.
    slide_.reset();
    return game_->NewGameAs(asWhite);
  });
}

// A level refused while the engine thinks leaves the stored one as it was.
void frmOmbleChess::chooseLevel(int item) {
  if (!game_) return;
  bool applied = false;
  const shell::Effects effects = game_->SetSkillLevel(item, &applied);
  if (applied) settings_.save(QStringLiteral("LevelD"), item);
  // After a refusal skillItem() is still the old level, so the menu goes back to it.
  skill_->setValue(game_->skillItem());
  playEffects(effects);
}

void frmOmbleChess::setZoom(int index) {
  // Index 1 gives 1 + 0.25 * 1 = 1.25. The scale is stored before set_KF(), which stores it again
  // if it has to lower it.
  scale_ = 1 + 0.25 * std::clamp(index, 0, 2);
  settings_.save(QStringLiteral("Brd_kfo"), scale_);
  set_KF();
}

void frmOmbleChess::saveGame() {
  command([this] {
    return game_->SaveChessGame([](const std::string& text) {
      const QString name = shell::FileDialog(shell::kSaveFileDialog, QStringLiteral("Save Omble Chess Game"));
      if (name.isEmpty()) return false;
      // QSaveFile replaces the chosen file only at commit(), so a failed or short write leaves an
      // older save as it was. Without the Text flag the CR LF line ends go out unchanged.
      QSaveFile file(name);
      if (!file.open(QIODevice::WriteOnly)) return false;
      const QByteArray bytes = QByteArray::fromStdString(text);
      return file.write(bytes) == bytes.size() && file.commit();
    });
  });
}

void frmOmbleChess::loadGame() {
  command([this] {
    slide_.reset();
    return game_->LoadChessGame([]() -> std::optional<std::string> {
      const QString name = shell::FileDialog(shell::kOpenFileDialog, QStringLiteral("Load Omble Chess Game"));
      if (name.isEmpty()) return std::nullopt;
      QFile file(name);
      if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
      // One byte more than a saved game may hold tells a huge file without reading it all.
      const QByteArray bytes = file.read(static_cast<qint64>(kMostSavedGameBytes) + 1);
      // The limit is 262144 bytes and the read asks for 262145, so getting them all means the file
      // is too large. The game then gets the same answer as for a cancelled dialog.
      if (bytes.size() > static_cast<qsizetype>(kMostSavedGameBytes)) return std::nullopt;
      return bytes.toStdString();
    });
  });
}

// --- the engine's thinking: it may take its time and some more, then it is made to move,
// and when even that brings nothing the game goes on without its answer.

void frmOmbleChess::thinkingChanged(bool thinking) {
  // With 2000 ms of thinking time and the default grace of 5000 ms, the timer fires after 7000 ms.
  if (thinking) silence_.start(game_->thinkingMs() + graceMs_);
  else silence_.stop();
}

void frmOmbleChess::engineSilent() {
  if (!game_ || !game_->thinking()) return;
  // A box opened meanwhile holds the engine up, not the engine itself: it waits on.
  if (QApplication::activeModalWidget()) {
    // The box gets a full grace period each time, and the game's EngineSilent() is not called, so
    // its two stages are not used up.
    silence_.start(graceMs_);
    return;
  }
  game_->EngineSilent();
  // Still thinking means the engine was only told to move, so one more wait leads to the call that
  // gives up. With the default grace this wait is 3000 ms; a grace of 100 ms holds for both waits.
  if (game_->thinking()) silence_.start(std::min(graceMs_, kThenGraceMs));
  gameMenu().refresh();
}

// --- drawing

void frmOmbleChess::redraw() {
  // set_KF() may not have run yet, and the painter then has no scale to draw at.
  if (!game_ || painter_.scale() <= 0) return;
  picBoard_->blit(QPoint(0, 0), painter_.frame(SceneOf(*game_, slide_ ? &*slide_ : nullptr, dragPoint_)));
  picBoard_->refresh();
}

// Slides the moved piece (a castling's king and rook together) from its square to its new
// one before the board is drawn.
void frmOmbleChess::AnimateChessMove(const EnginePosition& before, const EngineMove& move) {
  // Slides do not nest: a move that comes while frames are running is shown without a slide, and
  // slide_ stays with the one under way.
  if (isRetired() || framesRunning()) return;
  slide_ = SlideOfMove(before, move, game_->flipped());
  if (slide_->running()) {
    // This has to return only after the last frame, because slide_ is dropped right after it and
    // redraw() reads it for each frame.
    runFrames(
        kSlideFrameMs, [this] { return slide_ && slide_->running(); },
        [this] {
          ++slide_->frame;
          return shell::Effects{};
        });
  }
  slide_.reset();
}

QPoint frmOmbleChess::pointOf(Square square) const {
  return shell::ChessSquareCentre(OnBoard(square), game_ && game_->flipped(), scale_);
}

QPoint frmOmbleChess::buttonPoint(int button) const { return shell::ChessButtonCentre(button, scale_); }

QPoint frmOmbleChess::resizeHandlePoint() const {
  // The handle's place is given at scale 1 and cut to whole pixels: at 1.25 it is (437, 440).
  return QPoint(static_cast<int>(350 * scale_), static_cast<int>(352 * scale_));
}

// --- size

// The largest of the zoom steps, at most the stored scale, at which the main window fits
// the screen; the stored scale itself when it fits.
double frmOmbleChess::fittedScale(double scale) const {
  // With no screen size known there is nothing to fit to, and the scale is taken as it is.
  if (shell::gScreenW <= 0 || shell::gScreenH <= 0) return scale;
  const auto fits = [](double s) {
    const int side = shell::ChessBoardEdge(shell::kChessBoardPixels, s) * shell::kTwipsPerPixel;
    const QSize main = shell::WindowedMainTwips(shell::gScreenMode, shell::CurrentGameTitle(), {side, side}, {});
    return main.width() <= shell::gScreenW && main.height() <= shell::gScreenH;
  };
  if (fits(scale)) return scale;
  // If a stored 1.4 does not fit, 1.5 is passed over as larger, then 1.25 and 1.0 are tried. The
  // result is 1.0 even when that does not fit either.
  for (const double step : kZoomSteps)
    if (step <= scale && fits(step)) return step;
  return 1.0;
}

void frmOmbleChess::set_KF() {
  // A nested call returns at once, should one of the resizes below lead back here.
  if (inSetKF_) return;
  inSetKF_ = true;
  // Outside the windowed modes 1.5 is the limit, and the lowered scale replaces the stored one.
  if (!Windowed() && scale_ > 1.5) {
    scale_ = 1.5;
    settings_.save(QStringLiteral("Brd_kfo"), scale_);
  }
  // During a drag the scale follows the pointer, so it is not fitted to the screen then.
  if (Windowed() && !resizing_ && !shell::gGameShown) {
    const double fitted = fittedScale(scale_);
    if (fitted != scale_) {
      scale_ = fitted;
      settings_.save(QStringLiteral("Brd_kfo"), scale_);
    }
  }
  // The painter and the surface take the new size before redraw(), which puts a frame of the
  // painter's scale on that surface.
  painter_.setScale(scale_);
  const int side = shell::ChessBoardEdge(shell::kChessBoardPixels, scale_);
  resize(side, side);
  picBoard_->setGeometry(0, 0, side, side);
  picBoard_->setSurfaceSize(side, side);
  redraw();
  if (resizing_) {
    resizeMainDuringDrag();
  } else if (isVisible()) {
    // The lock is lifted for this one resize and is set afterwards, whatever it was before.
    shell::gSizeLock = false;
    if (shell::MDIfrmMain* main = shell::MainForm()) main->resizeMainToGame(0);
    shell::gSizeLock = true;
    shell::CenterGame();
  }
  inSetKF_ = false;
}

// While the handle is dragged the main window keeps its corner and follows the board.
void frmOmbleChess::resizeMainDuringDrag() {
  shell::MDIfrmMain* main = shell::MainForm();
  if (!main) return;
  // WindowedMainTwips() works in twips, so the board's side is converted for it and its answer is
  // turned back into pixels for the widget.
  const int side = width() * shell::kTwipsPerPixel;
  const QSize twips = shell::WindowedMainTwips(shell::gScreenMode, shell::CurrentGameTitle(), {side, side}, {});
  main->resize(shell::TwipsToPx(twips.width()), shell::TwipsToPx(twips.height()));
  shell::RefreshFrame(true);
  main->update();
}

// Called with false when a drag of the handle starts, and with true when it ends, by the release
// or by exitGame().
void frmOmbleChess::showMainButtons(bool shown) {
  shell::MDIfrmMain* main = shell::MainForm();
  if (!main) return;
  main->titleBar().exitButton().setVisible(shown);
  main->titleBar().minButton().setVisible(shown);
  shell::RefreshFrame(true);
}

// --- the mouse

void frmOmbleChess::onMouseDown(Qt::MouseButton button, double x, double y) {
  if (shell::gShellClosing || !game_) return;
  const QPointF point = boardPoint(x, y);
  // Kept in the surface's pixels, not in board units like point, because onMouseMove() subtracts
  // it from the raw y.
  resizeFromY_ = y;
  if (button != Qt::LeftButton) {
    game_->cancelSelection();
    redraw();
    return;
  }
  // The buttons are tested first, then the handle, and only what is left counts as a press on the
  // squares.
  if (const int hit = shell::ChessButtonAt(point, ButtonMask(*game_)); hit >= 0) {
    command([this, hit] { return game_->ButtonAction(hit); });
    return;
  }
  if (Windowed() && shell::OnChessResizeHandle(point)) {
    resizing_ = true;
    shell::gBoardResizing = true;
    showMainButtons(false);
    return;
  }
  // Both start at the press, so the dragged piece is drawn at the pointer and the first redraw
  // waits for a real movement.
  dragPoint_ = lastDrawnDrag_ = point;
  const Square square = OfBoard(shell::ChessSquareAt(point, game_->flipped()));
  command([this, square] { return game_->press(square); });
}

void frmOmbleChess::onMouseMove(double x, double y) {
  if (shell::gShellClosing || !game_) return;
  const QPointF point = boardPoint(x, y);
  // While resizing, the pointer may leave the handle and still keeps the sizing shape.
  const bool sizing = Windowed() && (resizing_ || shell::OnChessResizeHandle(point));
  if (sizing != sizingPointer_) {
    sizingPointer_ = sizing;
    picBoard_->setCursor(sizing ? QCursor(Qt::SizeFDiagCursor) : shell::MainPointerCursor());
  }
  if (resizing_) {
    const double distance = y - resizeFromY_;
    // Smaller movements leave resizeFromY_ alone, so a slow drag adds up instead of being lost.
    if (std::abs(distance) < 1) return;
    // Only the vertical distance counts: kChessBoardPixels pixels downward add 1 to the scale.
    scale_ = std::max(1.0, scale_ + distance / shell::kChessBoardPixels);
    // Moves along even while the scale is held at 1.0, so the board grows as soon as the pointer
    // turns back down.
    resizeFromY_ = y;
    set_KF();
    return;
  }
  if (!game_->draggedPiece() || commandRunning()) return;
  // Spares a redraw for each tiny movement. The limit is in board units: at scale 1.5, 4 units are
  // 6 pixels.
  if (std::abs(point.x() - lastDrawnDrag_.x()) < 4 && std::abs(point.y() - lastDrawnDrag_.y()) < 4) return;
  dragPoint_ = lastDrawnDrag_ = point;
  redraw();
}

void frmOmbleChess::onMouseUp(Qt::MouseButton button, double x, double y) {
  if (shell::gShellClosing || !game_) return;
  // Tested before the button is looked at, so the release of any button ends the resizing.
  if (resizing_) {
    resizing_ = false;
    shell::gBoardResizing = false;
    showMainButtons(true);
    settings_.save(QStringLiteral("Brd_kfo"), scale_);
    // resizing_ is already false, so this call fits the main window to the board and centres the
    // game, which the calls during the drag leave out. The scale is stored only now, at the end of
    // the drag.
    set_KF();
    return;
  }
  if (button != Qt::LeftButton) return;
  // Worked out now and not after the wait, because x and y belong to the board as it is shown at
  // the release.
  const Square square = OfBoard(shell::ChessSquareAt(boardPoint(x, y), game_->flipped()));
  // The release of a click that started a slide comes while it runs: it waits for its end.
  whenIdle([this, square] { command([this, square] { return game_->release(square); }); });
}

}  // namespace omblechess
