/*
 * Puts a HuntGame in a window with a menu, a board and a Continue button. Board clicks, Continue
 * and new games go through play, which runs the game's command and then steps the computer while
 * it is to move. Cells have two numbers: shown is the place on the board, box is the game's own,
 * and boxShownAt converts the first to the second. Options are read from the menu when a command
 * needs them. The free functions ahead of the class do not depend on it.
 */
#include "shell/window/hunt_window.h"

#include <QMenu>
#include <QLinearGradient>
#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace hunt {
namespace {

std::vector<shell::GameMenu::ChoiceItem> Items(const OptionGroup& group) {
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int k = 0; k < static_cast<int>(group.items.size()); ++k)
    items.push_back({k, QString::fromLatin1(group.items[k]),
                     QString::fromLatin1(group.itemPrefix) + QString::number(k)});
  return items;
}

}  // namespace

shell::GameMenu::Choice& AddOptionGroup(shell::GameMenu& menu, QMenu* options, const OptionGroup& group,
                                        std::function<void(int)> chosen) {
  QMenu* sub = menu.submenu(QString::fromLatin1(group.name), QString::fromLatin1(group.caption), options);
  return menu.choice(sub, Items(group), std::move(chosen), {}, group.initial);
}

void ConnectCellClicks(shell::PictureSurface* board, std::function<int(QPoint)> cellAt,
                       std::function<void(int)> clicked) {
  // Shared by both handlers and alive as long as either connection; -1 means no press is pending.
  auto pressed = std::make_shared<int>(-1);
  QObject::connect(board, &shell::PictureSurface::mouseDown, board,
                   [pressed, cellAt](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
                     *pressed = button == Qt::LeftButton ? cellAt(QPoint(int(x), int(y))) : -1;
                   });
  QObject::connect(board, &shell::PictureSurface::mouseUp, board,
                   [pressed, cellAt, clicked](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
                     // Taken and reset before clicked runs, since a command can let further mouse
                     // events in while it waits.
                     const int cell = *pressed;
                     *pressed = -1;
                     if (button == Qt::LeftButton && cell >= 0 && cellAt(QPoint(int(x), int(y))) == cell) clicked(cell);
                   });
}

// The computer's steps run inside the player's command, so other input is refused until they end.
// The lambda can capture by reference because run returns only after it has finished.
void PlayThenComputer(shell::GameWindow& window, const std::function<Effects()>& command,
                      const ComputerSteps& computer, const std::function<void()>& redraw, bool beepWhenRefused) {
  window.run(
      [&] {
        const Effects effects = command();
        if (!computer.toMove()) return effects;
        // Shows the player's move before its sounds and messages play; otherwise the old board
        // would stay visible during them.
        redraw();
        window.playEffects(effects);
        if (!window.isRetired()) window.runFrames(computer.pauseMs, computer.toMove, computer.step);
        // The effects were played above, so run gets none to play a second time.
        return Effects{};
      },
      {.beepWhenRefused = beepWhenRefused});
}

QRect CellPlace(int shown, int columns) {
  // The pitch is a 32-pixel cell plus a 1-pixel gap: place 10 with 8 columns is column 2, row 1,
  // at (68, 35). The column count must not be 0.
  constexpr int kPitch = 33, kMargin = 2, kCell = 32;
  return {kMargin + kPitch * (shown % columns), kMargin + kPitch * (shown / columns), kCell, kCell};
}

void PaintFrameBackground(shell::PictureSurface& board) {
  QImage back(board.pixelWidth(), board.pixelHeight(), shell::kSurfaceFormat);
  QPainter p(&back);
  QLinearGradient light(0, 0, back.width(), back.height());
  light.setColorAt(0, QColor(92, 74, 52));
  light.setColorAt(1, QColor(38, 28, 18));
  // A new QImage has undefined pixels, so the fill has to cover the whole picture.
  p.fillRect(back.rect(), light);
  p.end();
  board.setPicture(back);
  board.clear();
}

HuntWindow::HuntWindow(QWidget* parent, std::unique_ptr<HuntGame> game, const HuntDesign& design)
    : GameWindow(parent),
      game_(std::move(game)),
      helpText_(design.helpText),
      picBoard_(shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), design.size))),
      cmdCont_(shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), design.continueButton)) {
  resize(design.size);
  buildMenu(design);
  ConnectCellClicks(
      picBoard_, [this](QPoint point) { return shownAt(point); },
      [this](int shown) {
        // While Continue shows or the game is over, a click never becomes a command, so it gives
        // no beep either.
        if (game_->continueShown() || game_->gameOver()) return;
        const int box = boxShownAt(shown);
        play([this, box] { return game_->clickBox(box); });
      });
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this,
          [this] { play([this] { return game_->pressContinue(chosenOptions()); }); });
}

void HuntWindow::buildMenu(const HuntDesign& design) {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  const auto group = [&](const OptionGroup& g, std::function<void(int)> chosen) {
    return &AddOptionGroup(menu, options, g, std::move(chosen));
  };
  if (design.colours) {
    // Copied, since the handler outlives this call and design is only a reference.
    const bool restarts = design.coloursStartNewGame;
    colours_ = group(*design.colours, [this, restarts](int) {
      if (restarts) newGame();
    });
  }
  // A choice needs no action here: chosenOptions reads the value at the next new game or Continue.
  opponent_ = group(design.opponent, [](int) {});
  whoFirst_ = group(design.whoFirst, [](int) {});
  menu.enableWhen(options, [this] { return game_->continueShown(); });
}

void HuntWindow::formLoad() {
  if (SkipGameLoad()) return;
  // Like the game's own draws, the computer's noise differs from one opening to the next.
  game_->searchNoise().seedFromClock();
  shell::gHelpText = QString::fromLatin1(helpText_);
  newGame();
}

// Sets a flag the frame loop reads between steps; with no loop running it has no effect, as
// runFrames clears it when it starts.
void HuntWindow::exitGame() { stopFrames(); }

HuntOptions HuntWindow::chosenOptions() const {
  HuntOptions options;
  options.userSide = colourChosen();
  options.level = opponent_->value();
  options.whoFirst = whoFirst_->value();
  return options;
}

// Item 1 of the colour group is black; a design without that group leaves colours_ null and gives
// white.
int HuntWindow::colourChosen() const { return colours_ && colours_->value() == 1 ? kBlack : kWhite; }

// Searches the shown places for the box, the reverse of boxShownAt; a box shown nowhere gives an
// empty rectangle.
QRect HuntWindow::boxPlace(int box) const {
  for (int shown = 0; shown < boxCount(); ++shown)
    if (boxShownAt(shown) == box) return shownPlace(shown);
  return {};
}

int HuntWindow::shownAt(QPoint point) const {
  for (int shown = 0; shown < boxCount(); ++shown)
    if (shownPlace(shown).contains(point)) return shown;
  // A point in a gap or margin; ConnectCellClicks takes a negative number as no cell.
  return -1;
}

void HuntWindow::newGame() {
  play([this] { return game_->newGame(chosenOptions()); });
}

// The final true gives a beep when a click or menu command comes while the computer is still
// moving.
void HuntWindow::play(const std::function<Effects()>& command) {
  PlayThenComputer(*this, command,
                   {[this] { return game_->computerToMove(); }, [this] { return game_->computerStep(); }, pauseMs_},
                   [this] { redraw(); }, true);
}

void HuntWindow::redraw() {
  cmdCont_->setVisible(game_->continueShown());
  // Clearing comes before paintBoard, so nothing of the previous position stays under the new one.
  picBoard_->clear();
  paintBoard();
  picBoard_->markAllDirty();
  picBoard_->refresh();
}

void HuntWindow::paintDisc(QPoint at, int disc, bool selected) {
  // The disc goes first, so the selection mark lies on top of it in the same 32-pixel square.
  shell::DrawDisc(*picBoard_, 32, disc, at.x(), at.y(), false);
  if (!selected) return;
  picBoard_->paintWith(
      [&](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(at, QSize(32, 32)), shell::ArtPicture(QStringLiteral("main/iconSelect")));
      },
      QRect(at, QSize(32, 32)));
}

}  // namespace hunt
