/*
 * Connects a chess game to the mouse, the menus and a painted board. Mouse releases, replay
 * buttons and new games go through run(): the game changes first, then AnimateRuvikMove plays the
 * slide, and only then does the command return its effects. Drawing has one path: scene() gathers
 * the game's state, the drag and the slide into a BoardScene, and the painter's frame of it is
 * copied to the picture. Mouse points are divided by scale_ first, so hit tests work in unzoomed
 * board pixels.
 */
#include "games/board/ruvik/ruvik_window.h"

#include <QMenu>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "shell/art/picture_surface.h"
#include "shell/main/main_window.h"
#include "shell/window/game_host.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"

namespace ruvik {
namespace {

// The search lets pending input through after this many of its move loops.
constexpr int kLoopsPerYield = 32;

// Indexed by the promotion menu's choice, 0 for the knight to 3 for the queen, so the two orders
// must stay the same.
constexpr std::array<Value, 4> kPromotionValues{-kKnight, -kBishop, -kRook, -kQueen};

QString HelpText() {
  return QStringLiteral("You can play Ruvik Chess vs computer player only.") +
         QStringLiteral(" This chess strength does not depend on your computer system.") +
         QStringLiteral(" You can also play in this pack the game 'Omble Chess'. Omble Chess is much better.");
}

// A steady clock never runs backwards, so a change of the system time can't upset what the engine
// measures with it.
std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

frmRuvikChess::frmRuvikChess(QWidget* parent) : GameWindow(parent), picBoard_(new shell::PictureSurface(this)) {
  picBoard_->setObjectName(QStringLiteral("picBoard"));
  resize(kSize);
  buildMenu();
  game_.setThinkingHooks([this] { ThinkingOn(); }, [this] { ThinkingOff(); });
  // Only each 32nd call looks for input, which keeps the cost in the search low. Mouse handlers
  // can therefore run in the middle of a search, which is why they test commandRunning().
  game_.engine().setYield([this] {
    if (++loopEnds_ % kLoopsPerYield == 0) shell::DoEventsIfInput();
  });
  game_.engine().setClock(SteadyMs);
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { onMouseDown(b, x, y); });
  connect(picBoard_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { onMouseMove(x, y); });
  connect(picBoard_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { onMouseUp(b, x, y); });
}

void frmRuvikChess::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.command(QStringLiteral("newg0"), QStringLiteral("New Game as White"), {}, [this] { newGame(true); });
  menu.command(QStringLiteral("newg1"), QStringLiteral("New Game as Black"), {}, [this] { newGame(false); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* sizes = menu.submenu(QStringLiteral("mnuBoardSize"), QStringLiteral("Board size"), options);
  zoom_ = &menu.choice(sizes,
                       {{0, QStringLiteral("Zoom 100%"), QStringLiteral("zoom0")},
                        {1, QStringLiteral("Zoom 125%"), QStringLiteral("zoom1")},
                        {2, QStringLiteral("Zoom 150%"), QStringLiteral("zoom2")}},
                       [this](int index) { applyZoom(index, true); },
                       {QString::fromLatin1(kOwner), QStringLiteral("Brd_indexN"), kDefaultZoom}, kDefaultZoom);
  QMenu* promote = menu.submenu(QStringLiteral("mnuPromote"), QStringLiteral("Promote next pawn to"), options);
  promotion_ = &menu.choice(promote,
                            {{0, QStringLiteral("Knight"), QStringLiteral("pprom0")},
                             {1, QStringLiteral("Bishop"), QStringLiteral("pprom1")},
                             {2, QStringLiteral("Rook"), QStringLiteral("pprom2")},
                             {3, QStringLiteral("Queen"), QStringLiteral("pprom3")}},
                            [this](int index) { game_.setPromotion(index); }, {}, 3);
  // While the engine thinks or a replay step runs the options wait.
  menu.enableWhen(options, [this] { return !commandRunning(); });
}

void frmRuvikChess::formLoad() {
  if (SkipGameLoad()) return;
  // The menu values have to be restored before the lines below read them, and the zoom is applied
  // before the new game so that its first drawing already has the right size.
  gameMenu().restoreSettings();
  shell::gHelpText = HelpText();
  game_.setPromotion(promotion_->value());
  applyZoom(zoom_->value(), false);
  newGame(true);
}

void frmRuvikChess::exitGame() { game_.stop(); }

// The clamp keeps the array index valid whatever the choice holds.
Value frmRuvikChess::fnZam() const {
  return kPromotionValues[static_cast<std::size_t>(std::clamp(promotion_->value(), 0, 3))];
}

// "New Game as White" and "New Game as Black": the board turns with the user's colour; as
// Black the engine makes White's first move at once.
void frmRuvikChess::newGame(bool asWhite) {
  run(
      [this, asWhite] {
        // A piece still held from the old game must not be drawn over the new one.
        dragging_ = false;
        const shell::Effects effects = game_.newGame(asWhite);
        AnimateRuvikMove();
        return effects;
      },
      {.beepWhenRefused = true});
}

// The window takes the board's size at the zoom factor and, once shown, refits the main
// window and centres itself in it.
void frmRuvikChess::applyZoom(int index, bool fitMainWindow) {
  index = std::clamp(index, 0, 2);
  zoom_->setValue(index);
  scale_ = 1 + 0.25 * index;
  // The painter, the window and the picture must all have the new size before redraw(), and scale_
  // must match them because boardPoint() divides by it. Index 1 gives 1.25, index 2 gives 1.5.
  painter_.setScale(scale_);
  const int side = ZoomedBoardPixels(scale_);
  resize(side, side);
  picBoard_->setGeometry(0, 0, side, side);
  picBoard_->setSurfaceSize(side, side);
  redraw();
  if (!fitMainWindow) return;
  // The lock is off just while the main window is refitted, and is set again even when there is no
  // main window.
  shell::gSizeLock = false;
  if (shell::MDIfrmMain* main = shell::MainForm()) main->resizeMainToGame(0);
  shell::gSizeLock = true;
  shell::CenterGame();
}

shell::Effects frmRuvikChess::replayStep(int button) {
  dragging_ = false;
  const shell::Effects effects = game_.replay(static_cast<ReplayButton>(button));
  AnimateRuvikMove();
  return effects;
}

void frmRuvikChess::ThinkingOn() {
  // Kept so that ThinkingOff can put back whatever cursor was shown before the wait cursor.
  cursorBeforeThinking_ = cursor();
  setCursor(Qt::WaitCursor);
  redraw();
}

void frmRuvikChess::ThinkingOff() { setCursor(cursorBeforeThinking_); }

// Slides the pieces of the last move (a castling's king and rook together) from their
// squares to their new ones, one frame every 16 ms, before the board is drawn.
void frmRuvikChess::AnimateRuvikMove() {
  // With nothing to slide, slide_ stays unset and scene() goes on showing the game's own board.
  std::optional<MoveAnimation> animation = game_.takeAnimation();
  if (!animation || animation->slides.empty()) return;
  const bool turned = !game_.userPlaysWhite();
  Slide slide;
  slide.animation = std::move(*animation);
  for (const PieceSlide& piece : slide.animation.slides) {
    const QPointF from = SquareCorner(piece.from, turned), to = SquareCorner(piece.to, turned);
    // Both corners are unzoomed, so dividing by the square's size gives the distance in squares as
    // seen on the screen. On a turned board these signs flip together with the pixel distances,
    // and SlideFrames needs the two to agree or it returns no frames.
    const int dCols = static_cast<int>(std::lround((to.x() - from.x()) / kSquarePixels));
    const int dRows = static_cast<int>(std::lround((to.y() - from.y()) / kSquarePixels));
    const bool knight = piece.code == kWhiteKnight || piece.code == kBlackKnight;
    slide.paths.push_back(SlideFrames({static_cast<int>(from.x()), static_cast<int>(from.y())},
                                      {static_cast<int>(to.x()), static_cast<int>(to.y())},
                                      SlideStepFor(dCols, dRows, knight)));
    // The slide lasts as long as its longest path; in a castling the piece that arrives first
    // waits on its last point.
    slide.frames = std::max(slide.frames, slide.paths.back().size());
  }
  // From here until the reset below, scene() draws the position before the move with the moving
  // pieces floating over it.
  slide_ = std::move(slide);
  runFrames(
      kFrameMs, [this] { return slide_ && slide_->frame < slide_->frames; },
      [this] {
        ++slide_->frame;
        return shell::Effects{};
      });
  slide_.reset();
}

BoardScene frmRuvikChess::scene() const {
  BoardScene s;
  s.turned = !game_.userPlaysWhite();
  s.board = game_.displayBoard().data();
  // A selection takes the place of the last move's marks, so markTo then keeps its default.
  if (game_.selected().valid()) {
    s.markFrom = OnBoard(game_.selected());
  } else {
    s.markFrom = OnBoard(game_.lastFrom());
    s.markTo = OnBoard(game_.lastTo());
  }
  // A slide takes precedence over a drag. Each moving piece is hidden on its old square, or it
  // would be seen twice, once there and once floating.
  if (slide_) {
    s.board = slide_->animation.before.data();
    for (std::size_t i = 0; i < slide_->animation.slides.size(); ++i) {
      const PieceSlide& piece = slide_->animation.slides[i];
      const std::vector<BoardPoint>& path = slide_->paths[i];
      s.hidden.push_back(OnBoard(piece.from));
      QPointF corner = SquareCorner(piece.from, s.turned);
      if (slide_->frame > 0 && !path.empty()) {
        // Frame 1 shows path[0], and past the end of a shorter path the index stays on its last
        // point. At frame 0, or with an empty path, the piece stays at its starting corner.
        const BoardPoint at = path[std::min(slide_->frame, path.size()) - 1];
        corner = QPointF(at.x, at.y);
      }
      s.floating.push_back({piece.code, corner});
    }
  } else if (dragging_ && game_.selected().valid()) {
    s.hidden.push_back(OnBoard(game_.selected()));
    // The pointer holds the piece 20 unzoomed pixels in from its top-left corner on both axes.
    s.floating.push_back({CodeAt(game_.displayBoard(), game_.selected()), dragPoint_ - QPointF(20, 20)});
  }
  s.markedKing = OnBoard(game_.markedKing());
  s.mate = game_.status().checkmate;
  s.userToMoveMarker = game_.markerOnUser();
  s.status = QString::fromStdString(game_.status().text);
  return s;
}

void frmRuvikChess::redraw() { DrawRuvikBoard(); }

// The board as the game shows it: a sliding or dragged piece off its square, the marks, the
// side-to-move marker and the status line.
void frmRuvikChess::DrawRuvikBoard() {
  if (painter_.scale() <= 0) return;
  picBoard_->blit(QPoint(0, 0), painter_.frame(scene()));
  picBoard_->refresh();
}

// The way back from boardPoint() and SquareAtPoint(): it takes the middle of the square and scales
// it up to picture pixels. At 125 % a middle at 60 becomes 75.
QPoint frmRuvikChess::pointOf(DisplaySquare square) const {
  const QPointF corner = SquareCorner(square, !game_.userPlaysWhite());
  return QPoint(static_cast<int>((corner.x() + kSquarePixels / 2.0) * scale_),
                static_cast<int>((corner.y() + kSquarePixels / 2.0) * scale_));
}

QPoint frmRuvikChess::buttonPoint(int button) const {
  return QPoint(static_cast<int>((shell::kChessButtonX[button] + 32) * scale_), static_cast<int>(353 * scale_));
}

void frmRuvikChess::onMouseDown(Qt::MouseButton button, double x, double y) {
  if (shell::gShellClosing) return;
  const QPointF point = boardPoint(x, y);
  if (button == Qt::RightButton) {
    if (commandRunning()) return;
    game_.clearSelection();
    dragging_ = false;
    redraw();
    return;
  }
  if (button != Qt::LeftButton) return;
  // The buttons are tested before commandRunning(), so a press on one during a command still
  // reaches run() with its beepWhenRefused option, while a press on the board is dropped silently.
  if (const int replay = ButtonAtPoint(point); replay >= 0) {
    run([this, replay] { return replayStep(replay); }, {.beepWhenRefused = true});
    return;
  }
  if (commandRunning()) return;
  const DisplaySquare square = SquareAtPoint(point, !game_.userPlaysWhite());
  game_.press(square);
  // A press that selects a piece picks it up.
  dragging_ = square.valid() && game_.selected() == square;
  dragPoint_ = lastDrawnDrag_ = point;
  redraw();
}

void frmRuvikChess::onMouseMove(double x, double y) {
  if (!dragging_ || commandRunning()) return;
  const QPointF point = boardPoint(x, y);
  // Moves of less than 4 unzoomed pixels on both axes since the last drawn point are skipped to
  // save a whole redraw. After (100, 100), the point (103, 102) is skipped and (104, 100) is
  // drawn.
  if (std::abs(point.x() - lastDrawnDrag_.x()) < 4 && std::abs(point.y() - lastDrawnDrag_.y()) < 4) return;
  dragPoint_ = lastDrawnDrag_ = point;
  redraw();
}

void frmRuvikChess::onMouseUp(Qt::MouseButton button, double x, double y) {
  if (shell::gShellClosing) return;
  if (button == Qt::RightButton) {
    if (!game_.thinking()) redraw();
    return;
  }
  if (button != Qt::LeftButton || commandRunning()) return;
  // Cleared first, so the piece is no longer drawn at the pointer whatever release() decides.
  dragging_ = false;
  const DisplaySquare square = SquareAtPoint(boardPoint(x, y), !game_.userPlaysWhite());
  // No drag is required here, so the release of a plain click reaches the game as well, and
  // release() has to deal with both.
  run([this, square] {
    const shell::Effects effects = game_.release(square);
    AnimateRuvikMove();
    return effects;
  });
}

}  // namespace ruvik
