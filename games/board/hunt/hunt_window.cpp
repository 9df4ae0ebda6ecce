/*
 * Turns clicks, the "Continue" button and the menu into commands for the game, and shows what each
 * one changes. Every command goes through play, which runs it, redraws, and steps the computer in
 * frames for as long as it is to move. Places on the screen ("shown") and the game's own box
 * numbers are kept apart: hit tests work on shown places, and boxShownAt turns them into boxes
 * just before the game is called. Options are read from the menu when a new game or "Continue"
 * asks for them.
 */
#include "games/board/hunt/hunt_window.h"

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

// An item's value is its index, which chosenOptions and colourChosen read later; its name is the
// prefix plus that index, so "wp" gives wp0 and wp1.
std::vector<shell::GameMenu::ChoiceItem> Items(const OptionGroup& group) {
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int k = 0; k < static_cast<int>(group.items.size()); ++k)
    items.push_back({k, QString::fromLatin1(group.items[k]),
                     QString::fromLatin1(group.itemPrefix) + QString::number(k)});
  return items;
}

}  // namespace

// Place 9 of 8 columns is column 1, row 1, so its corner is (35, 35). Cells are 32 wide on a pitch
// of 33, which leaves a one-pixel gap that belongs to no cell.
QRect CellPlace(int shown, int columns) {
  constexpr int kPitch = 33, kMargin = 2, kCell = 32;
  return {kMargin + kPitch * (shown % columns), kMargin + kPitch * (shown / columns), kCell, kCell};
}

void PaintFrameBackground(shell::PictureSurface& board) {
  QImage back(board.pixelWidth(), board.pixelHeight(), shell::kSurfaceFormat);
  QPainter p(&back);
  QLinearGradient light(0, 0, back.width(), back.height());
  light.setColorAt(0, QColor(92, 74, 52));
  light.setColorAt(1, QColor(38, 28, 18));
  p.fillRect(back.rect(), light);
  // Painting has to end before the image is handed on.
  p.end();
  board.setPicture(back);
  board.clear();
}

// The handlers call methods that the derived window supplies, so they may run only after
// construction, when events arrive. The first game is started from formLoad for the same reason.
HuntWindow::HuntWindow(QWidget* parent, std::unique_ptr<HuntGame> game, const HuntDesign& design)
    : GameWindow(parent),
      game_(std::move(game)),
      helpText_(design.helpText),
      picBoard_(shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), design.size))),
      cmdCont_(shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), design.continueButton)) {
  resize(design.size);
  buildMenu(design);
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            // pressed_ holds a shown place, not a box; it is -1 for other buttons and for points
            // outside every place.
            pressed_ = button == Qt::LeftButton ? shownAt(QPoint(int(x), int(y))) : -1;
          });
  // A click is a press and a release on the same box.
  connect(picBoard_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            // The press is forgotten before the tests, so a release that is turned down can't pair
            // with a later one.
            const int pressed = pressed_;
            pressed_ = -1;
            if (button != Qt::LeftButton || pressed < 0 || shownAt(QPoint(int(x), int(y))) != pressed) return;
            // These clicks never reach play, so they are dropped without the refusal beep.
            if (game_->continueShown() || game_->gameOver()) return;
            const int box = boxShownAt(pressed);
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
    QMenu* sub = menu.submenu(QString::fromLatin1(g.name), QString::fromLatin1(g.caption), options);
    return &menu.choice(sub, Items(g), std::move(chosen), {}, g.initial);
  };
  if (design.colours) {
    // Copied out because the callback outlives this call, while design is only a reference.
    const bool restarts = design.coloursStartNewGame;
    colours_ = group(*design.colours, [this, restarts](int) {
      if (restarts) newGame();
    });
  }
  // Changing these two groups does nothing at once; their values count when chosenOptions is next
  // called.
  opponent_ = group(design.opponent, [](int) {});
  whoFirst_ = group(design.whoFirst, [](int) {});
  // The options open only while "Continue" is shown, so they can't change in the middle of a game.
  menu.enableWhen(options, [this] { return game_->continueShown(); });
}

void HuntWindow::formLoad() {
  if (SkipGameLoad()) return;
  // Like the game's own draws, the computer's noise differs from one opening to the next.
  game_->searchNoise().seedFromClock();
  shell::gHelpText = QString::fromLatin1(helpText_);
  newGame();
}

void HuntWindow::exitGame() { stopFrames(); }

// level is the index of the chosen opponent, so a group that lists "Human" first gives 0 for it.
HuntOptions HuntWindow::chosenOptions() const {
  HuntOptions options;
  options.userSide = colourChosen();
  options.level = opponent_->value();
  options.whoFirst = whoFirst_->value();
  return options;
}

// A game without a colour group always has the user as White.
int HuntWindow::colourChosen() const { return colours_ && colours_->value() == 1 ? kBlack : kWhite; }

// Searches for the inverse of boxShownAt, so a derived window defines the mapping one way only. A
// box that isn't shown gives an empty rectangle.
QRect HuntWindow::boxPlace(int box) const {
  for (int shown = 0; shown < boxCount(); ++shown)
    if (boxShownAt(shown) == box) return shownPlace(shown);
  return {};
}

int HuntWindow::shownAt(QPoint point) const {
  for (int shown = 0; shown < boxCount(); ++shown)
    if (shownPlace(shown).contains(point)) return shown;
  return -1;
}

void HuntWindow::newGame() {
  play([this] { return game_->newGame(chosenOptions()); });
}

// command is held by reference, so it must have run by the time play returns. If the computer is
// to move next, the user's move is drawn and its effects played here first, and empty effects go
// back so that they aren't played twice.
void HuntWindow::play(const std::function<Effects()>& command) {
  run(
      [this, &command] {
        const Effects effects = command();
        if (!game_->computerToMove()) return effects;
        redraw();
        playEffects(effects);
        // The window may have been retired by the time the effects are done; no frames may start
        // then.
        if (!isRetired())
          runFrames(pauseMs_, [this] { return game_->computerToMove(); }, [this] { return game_->computerStep(); });
        return Effects{};
      },
      {.beepWhenRefused = true});
}

void HuntWindow::redraw() {
  cmdCont_->setVisible(game_->continueShown());
  picBoard_->clear();
  paintBoard();
  picBoard_->markAllDirty();
  picBoard_->refresh();
}

// The selection mark is laid over the disc, so the disc has to be drawn first.
void HuntWindow::paintDisc(QPoint at, int disc, bool selected) {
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
