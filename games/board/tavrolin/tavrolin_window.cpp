/*
 * Puts a game on screen and turns clicks, menu commands and the Continue button into commands on
 * it. Board clicks, Continue, a new game and "Move now" go through play(), which lets the
 * computer's steps follow; stepping back and forward goes through run() instead. The redraw handed
 * along with a command first fits the board picture to the current board size and then paints each
 * square from the game's board.
 */
#include "games/board/tavrolin/tavrolin_window.h"

#include <QMenu>
#include <QPainter>

#include "shell/window/hunt_window.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace tavrolin {
namespace {

using hunt::OptionGroup;

// The order of the entries matters: newGame() takes entry 1 here as 11 x 11, chosenOptions() takes
// entry 0 as White and as Human, and the index of who goes first is passed on as it stands.
const OptionGroup kVariant{"mnuvariant", "Variant", "va", {"9x9 board", "11x11 board"}, 0};
const OptionGroup kColours{"dededee", "Your pieces", "wp", {"White pieces", "Black pieces"}, 1};
const OptionGroup kOpponent{"edrfrfrfgr", "Your opponent", "bp", {"Human", "Computer"}, 1};
const OptionGroup kWhoFirst{"deededfr", "Who goes first", "wgf", {"You", "Opponent", "Random"}, 2};

const QRect kContinuePlace(142, 174, 89, 25);

int Offset(int n) { return (kGrid - n) / 2; }

}  // namespace

frmTavrolin::frmTavrolin(QWidget* parent)
    : GameWindow(parent),
      picForm_(shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize))),
      picBoard_(shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), kSize))),
      cmdCont_(shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), kContinuePlace)) {
  resize(kSize);
  // The menu has to be built before a game starts, because newGame() and chosenOptions() read the
  // group pointers set there, which are null until then.
  buildMenu();
  hunt::ConnectCellClicks(
      picBoard_, [this](QPoint point) { return cellAt(point); },
      [this](int cell) {
        // A board click while Continue is shown is dropped here, before it becomes a command.
        if (game_.continueShown()) return;
        play([this, cell] { return game_.ClickCell(cell % kGrid, cell / kGrid); }, true);
      });
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this,
          [this] { play([this] { return game_.pressContinue(chosenOptions()); }, true); });
}

void frmTavrolin::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  QMenu* moves = menu.submenu(QStringLiteral("rf2324"), QStringLiteral("Moves"));
  // Backing up and forward never make the computer answer: its side waits for "Move now".
  menu.command(QStringLiteral("mvs0"), QStringLiteral("Back up one move"), QKeySequence(Qt::CTRL | Qt::Key_B),
               [this] { run([this] { return game_.backUpOneMove(); }); }, moves);
  menu.command(QStringLiteral("mvs1"), QStringLiteral("Forward one move"), QKeySequence(Qt::CTRL | Qt::Key_F),
               [this] { run([this] { return game_.forwardOneMove(); }); }, moves);
  // While Continue is shown an empty Effects is returned and no turn is asked for; the false keeps
  // a refusal silent.
  menu.command(QStringLiteral("mvs2"), QStringLiteral("Move now"), QKeySequence(Qt::CTRL | Qt::Key_M),
               [this] { play([this] { return game_.continueShown() ? Effects{} : game_.ShowTurn(); }, false); },
               moves);
  menu.separator();
  QMenu* options = addOptionsMenu();
  variant_ = &hunt::AddOptionGroup(menu, options, kVariant, [this](int) { newGame(); });
  colours_ = &hunt::AddOptionGroup(menu, options, kColours, [this](int) { newGame(); });
  opponent_ = &hunt::AddOptionGroup(menu, options, kOpponent, [](int) {});
  whoFirst_ = &hunt::AddOptionGroup(menu, options, kWhoFirst, [](int) {});
  // The submenu is enabled only while Continue is shown, so the choices can't be changed from it
  // in the middle of a game.
  menu.enableWhen(options, [this] { return game_.continueShown(); });
}

void frmTavrolin::formLoad() {
  if (SkipGameLoad()) return;
  // Like the game's own draws, the computer's noise differs from one opening to the next.
  game_.searchNoise().seedFromClock();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  shell::PaintHoleForm(*picForm_);
  picForm_->refresh();
  newGame();
}

void frmTavrolin::exitGame() { stopFrames(); }

TavrolinOptions frmTavrolin::chosenOptions() const {
  TavrolinOptions options;
  options.userSide = colours_->value() == 0 ? kWhite : kBlack;
  options.opponentHuman = opponent_->value() == 0;
  options.whoFirst = whoFirst_->value();
  return options;
}

void frmTavrolin::newGame() {
  play([this] { return game_.NewTavrolinBoard(variant_->value() == 1 ? 11 : 9); }, true);
}

void frmTavrolin::play(const std::function<Effects()>& command, bool beepWhenRefused) {
  hunt::PlayThenComputer(*this, command,
                         {[this] { return game_.computerToMove(); }, [this] { return game_.computerStep(); }, pauseMs_},
                         [this] { redraw(); }, beepWhenRefused);
}

QPoint frmTavrolin::squarePoint(Square at) const {
  return {kPitch * at.x + kPitch / 2, kPitch * at.y + kPitch / 2};
}

int frmTavrolin::cellAt(QPoint point) const {
  const int n = game_.boardSize();
  // The bounds are tested before dividing, since -5 / 34 is 0 in C++ and would pass for the first
  // column. On 9 x 9 the point (40, 10) gives column 40 / 34 + 1 = 2 and row 0 + 1 = 1, so cell 2
  // + 11 * 1 = 13, which the click handler splits again with % and /.
  if (point.x() < 0 || point.y() < 0 || point.x() >= kPitch * n || point.y() >= kPitch * n) return -1;
  const int o = Offset(n);
  return (point.x() / kPitch + o) + kGrid * (point.y() / kPitch + o);
}

void frmTavrolin::redraw() {
  LayoutBoard();
  RedrawBoard();
}

// The board picture stands o squares in from the window's corner, o = 1 on 9 x 9.
void frmTavrolin::LayoutBoard() {
  const int n = game_.boardSize(), o = Offset(n);
  const QRect place(kPitch * o, kPitch * o, kPitch * n, kPitch * n);
  // The place is 306 pixels square at (34, 34) on 9 x 9 and 374 at (0, 0) on 11 x 11. It depends
  // on the board size alone, so an ordinary redraw skips the resizing.
  if (picBoard_->geometry() != place) {
    picBoard_->setGeometry(place);
    picBoard_->setSurfaceSize(place.size());
  }
  const QImage& board = shell::ArtPicture(QStringLiteral("tavrolin/board/%1").arg(n));
  if (picBoard_->picture().cacheKey() != board.cacheKey()) picBoard_->setPicture(board);
  cmdCont_->setVisible(game_.continueShown());
  // The button and the board picture are both children of the window and overlap, so the button
  // has to be kept on top.
  cmdCont_->raise();
}

void frmTavrolin::RedrawBoard() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int y = 0; y < game_.boardSize(); ++y)
      for (int x = 0; x < game_.boardSize(); ++x) DrawTavrolinCell(p, x, y);
  });
  picBoard_->refresh();
}

// A square's piece or, on an empty corner or throne, the hollow; the '+' on the corners, the
// throne and the king; the red frame round the empty throne; the selection over the piece.
void frmTavrolin::DrawTavrolinCell(QPainter& p, int x, int y) const {
  const Board& board = game_.board();
  const int code = board.CellAt(x, y), kind = board.SquareKind(x, y);
  // Here x and y count from the board's own corner, without the offset that cellAt() adds. The
  // extra pixel centres a 32 pixel area in the 34 pixel square.
  const QPoint at(kPitch * x + 1, kPitch * y + 1);
  const auto picture = [](const QString& name) -> const QImage& { return shell::ArtPicture(name); };
  if (code >= 0) p.drawImage(at, picture(QStringLiteral("tavrolin/stone/%1").arg(code)));
  else if (kind != kPlainSquare) p.drawImage(at, picture(QStringLiteral("tavrolin/hole")));
  if (kind != kPlainSquare || code == kKing) p.drawImage(at + QPoint(11, 10), picture(QStringLiteral("tavrolin/mark")));
  if (kind == kThrone && code < 0) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(205, 28, 28), 1.5));
    p.setBrush(Qt::NoBrush);
    // Drawing the edge in by 0.75, half the pen's width of 1.5, keeps the whole stroke inside the
    // 32 pixels.
    p.drawRoundedRect(QRectF(at, QSizeF(32, 32)).adjusted(0.75, 0.75, -0.75, -0.75), 2, 2);
    // One painter serves all the squares, so antialiasing goes off again before the next one is
    // drawn.
    p.setRenderHint(QPainter::Antialiasing, false);
  }
  if (code >= 0 && game_.selected() == Square{x, y}) shell::DrawSelectionRing(p, QRect(kPitch * x, kPitch * y, kPitch, kPitch));
}

}  // namespace tavrolin
