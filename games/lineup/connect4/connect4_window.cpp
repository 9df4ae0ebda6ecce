/*
 * Runs the Connect Four window: it builds the menu, board and panel, turns clicks into commands
 * and plays each drop as timed frames. The game object holds the rules and the state; the window
 * advances it step by step and redraws from it. A click or Continue goes through run, drops a disc
 * with PlayColumn and, when the turn has passed to the computer, goes on to ThinkAndDrop in the
 * same command. Frames, sounds and thinking can let the window be closed meanwhile, so isRetired
 * is asked again after such waits before the game is touched.
 */
#include "games/lineup/connect4/connect4_window.h"

#include "games/lineup/connect4/connect4_view.h"
#include "games/lineup/lineup_window_search.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace connect4 {
namespace {

constexpr int kFallStepMs = 40;
// At one phase a step, the eight flash phases take about 1.6 seconds.
constexpr int kFlashStepMs = 200;
// Narrower than the 40-pixel cell, so 7 pixels at the right of each column take no click: column 2
// answers from x 40 to 72 of the board.
constexpr int kFieldWidth = 33;  // the click area over each column
constexpr QPoint kBoardAt{10, 10};
constexpr QRect kPanel{10, 264, kBoardWidth, 34};

const char* const kHelp =
    "Drop and line up 4+ pieces horizontally, vertically or diagonally. You can drop a piece by clicking on a column.";

// A click area with nothing to draw of its own, over one column of the board.
class ColumnField final : public QWidget {
 public:
  ColumnField(QWidget* parent, std::function<void()> clicked) : QWidget(parent), clicked_(std::move(clicked)) {
    // Both attributes keep Qt from filling the widget's background, so the board's picture shows
    // through the click area.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The press itself drops the disc, without waiting for the button's release; other buttons do
    // nothing.
    if (event->button() == Qt::LeftButton) clicked_();
  }

 private:
  std::function<void()> clicked_;
};

}  // namespace

frmConnect4::frmConnect4(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  buildMenu();
  buildBoard();
  buildPanel();
}

void frmConnect4::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame,
                [this] { run([this] { return game_.NewGame(); }, {.beepWhenRefused = true}); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });

  QMenu* opponent = menu.submenu(QStringLiteral("mnuOpponent"), QStringLiteral("Your opponent, red player"), options);
  // The default given here has to agree with the initial value of the game's opponent member; the
  // same holds for who goes first and for the thinking time.
  menu.choice(opponent,
              {{static_cast<int>(Opponent::Human), QStringLiteral("Human"), QStringLiteral("mnuPlayer")},
               {static_cast<int>(Opponent::Computer), QStringLiteral("Computer"), QStringLiteral("mnuComputer")}},
              [this](int value) { game_.opponent = static_cast<Opponent>(value); }, {},
              static_cast<int>(Opponent::Computer));

  QMenu* first = menu.submenu(QStringLiteral("mnuWhoFirst"), QStringLiteral("Who goes first"), options);
  menu.choice(first,
              {{static_cast<int>(FirstSide::Yellow), QStringLiteral("Yellow player"), QStringLiteral("wg0")},
               {static_cast<int>(FirstSide::Red), QStringLiteral("Red player"), QStringLiteral("wg1")},
               {static_cast<int>(FirstSide::Random), QStringLiteral("Random"), QStringLiteral("wg2")}},
              [this](int value) { game_.first = static_cast<FirstSide>(value); }, {},
              static_cast<int>(FirstSide::Random));

  QMenu* time = menu.submenu(QStringLiteral("mnuThinkingTime"), QStringLiteral("Computer's maximum thinking time"),
                             options);
  std::vector<shell::GameMenu::ChoiceItem> times;
  // The bound is the length of kThinkingTimes written out, so a time added there needs it raised
  // too. The choice's value is the seconds, not the index: item 3 stands for 5.
  for (int item = 0; item < 4; ++item)
    times.push_back({kThinkingTimes[item], QStringLiteral("%1 sec").arg(kThinkingTimes[item]),
                     QStringLiteral("mnuskilllevel%1").arg(item)});
  menu.choice(time, times, [this](int seconds) { thinkingTime_ = seconds; }, {}, kThinkingTimes[0]);
}

void frmConnect4::buildBoard() {
  ground_ = shell::PictureBox(this, QStringLiteral("picGround"), QRect(QPoint(0, 0), kSize));
  ground_->setPicture(WindowGround(kSize, QRect(kBoardAt, QSize(kBoardWidth, kBoardHeight))));
  ground_->clear();
  // The board is a child of the ground and the click areas are children of the board, so their
  // positions count from the board's corner, not the window's.
  picBoard_ = shell::PictureBox(ground_, QStringLiteral("picBoard"), QRect(kBoardAt, QSize(kBoardWidth, kBoardHeight)));
  for (int index = 0; index < kColumns; ++index) {
    // Widgets are numbered from 0 but the game's columns from 1, hence the added one.
    picField_[index] = new ColumnField(picBoard_, [this, index] { clickColumn(index + 1); });
    picField_[index]->setObjectName(QStringLiteral("picField%1").arg(index));
    picField_[index]->setGeometry(kCellPixels * index, 0, kFieldWidth, kBoardHeight);
  }
}

void frmConnect4::buildPanel() {
  picZeroTxt_ = shell::PictureBox(ground_, QStringLiteral("picZeroTxt"), kPanel);
  // The status disc takes x 8 to 32 of the panel, so the text starts at 40.
  lblStatus_ = shell::TextLabel(picZeroTxt_, QStringLiteral("lblStatus"), QString(), QRect(40, 0, 150, kPanel.height()), 12);
  lblStatus_->setStyleSheet(QStringLiteral("color: rgb(16, 38, 92);"));
  cmdCont_ = shell::SkinButton(picZeroTxt_, QStringLiteral("cmdCont"), QStringLiteral("Continue"),
                               QRect(kPanel.width() - 96, 5, 88, 24));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { clickContinue(); });
}

void frmConnect4::formLoad() {
  if (SkipGameLoad()) return;
  gameMenu().restoreSettings();
  picZeroTxt_->stretch(QRect(QPoint(0, 0), kPanel.size()), shell::ArtPicture(QStringLiteral("main/picBlueGradient")));
  picZeroTxt_->drawRectOutline(QRect(QPoint(0, 0), kPanel.size()), QColor(20, 60, 110));
  // The gradient and outline become the panel's own picture, since DrawStatusPanel only clears the
  // panel and adds a disc on each redraw.
  picZeroTxt_->keepAsPicture();
  cmdCont_->hide();
  shell::gHelpText = QString::fromLatin1(kHelp);
  game_.ResetConnectBoard();
  cmdCont_->Refresh();
  // Redrawing also sets Continue's visibility from the game, which undoes the hide above once the
  // reset has made it due.
  redraw();
  gameMenu().refresh();
}

// Only raises the flag that the search hooks are made from, as a search may still be running
// further up the call stack. Nothing in this class lowers it again.
void frmConnect4::exitGame() { searchStop_ = true; }

void frmConnect4::redraw() {
  RedrawSlots(*picBoard_, game_);
  DrawStatusPanel(*picZeroTxt_, game_.statusSide());
  lblStatus_->setText(QString::fromStdString(game_.status()));
  cmdCont_->setVisible(game_.continueShown());
}

void frmConnect4::clickColumn(int column) {
  run([this, column] {
    // A click that cannot drop a disc is passed over silently, with no beep.
    if (!game_.CanDrop(column)) return shell::Effects{};
    PlayColumn(column);
    // PlayColumn has already passed the turn, so this asks about the side that moves next.
    if (!isRetired() && game_.ComputerToMove()) {
      shell::DoEventsIfInput();
      if (!isRetired()) ThinkAndDrop();
    }
    return shell::Effects{};
  });
}

void frmConnect4::clickContinue() {
  run([this] {
    shell::Effects effects = game_.Continue(shell::SharedRandom());
    redraw();
    // Continue has just disabled the options, and the menu has to show that before any thinking
    // starts.
    gameMenu().refresh();
    shell::DoEventsIfInput();
    if (!isRetired() && game_.ComputerToMove()) ThinkAndDrop();
    return effects;
  });
}

// Takes one disc from the top row to the end of its turn. StartDrop refuses before anything is
// drawn or heard; then come the fall, the flash if a line was made, and FinishDrop. When the
// window is retired on the way, the drop is left where it stands.
void frmConnect4::PlayColumn(int column) {
  if (!game_.StartDrop(column)) return;
  playEffects({shell::WaitingSoundEffect(shell::SND_CLICK)});
  if (isRetired()) return;
  redraw();
  // The frames go on until the game no longer has a falling disc, which is how landing shows
  // itself here.
  runFrames(kFallStepMs, [this] { return game_.falling().has_value(); }, [this] {
    game_.FallStep();
    return shell::Effects{};
  });
  if (isRetired()) return;
  if (game_.flashing()) FlashFours();
  if (isRetired()) return;
  const shell::Effects effects = game_.FinishDrop();
  // FinishDrop has set the new status, so the panel shows the next turn or the result before its
  // effects play.
  redraw();
  playEffects(effects);
}

void frmConnect4::FlashFours() {
  runFrames(kFlashStepMs, [this] { return game_.flashing(); }, [this] {
    game_.FlashStep();
    return shell::Effects{};
  });
}

void frmConnect4::ThinkAndDrop() {
  game_.SetAccepting(false);
  // The pointer is kept and put back right after the search, ahead of the early return, so the
  // wait cursor does not outlast the thinking.
  const QCursor pointer = cursor();
  setCursor(Qt::WaitCursor);
  player_.TimeLimit = thinkingTime_;
  // The search gets a copy, so a redraw during the thinking shows the real position and not a
  // trial move.
  Connect4Board board = game_.board();
  board.SetSearchSide(game_.SideToMove());
  lineup::SearchHooks hooks = lineup::WindowSearchHooks(searchStop_);
  hooks.clock = clock_;
  const int column = player_.ChooseColumn(board, shell::SharedRandom(), hooks);
  setCursor(pointer);
  // Columns count from 1, so 0 means that none was chosen; the turn then ends without a drop and
  // with clicks still off.
  if (isRetired() || column == 0) return;
  game_.SetAccepting(true);
  PlayColumn(column);
}

}  // namespace connect4
