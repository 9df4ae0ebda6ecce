/*
 * Turns the player's clicks, drags and menu choices into commands on the shared game and paints
 * the result. The commands that can change the position go through play(), which runs the command,
 * redraws, plays its effects and then hands the game to RunSteps. redraw() takes its state from
 * the game and compares each cell with the key remembered in shown_, so only cells that look
 * different are painted. The constructor merely builds widgets and connections; loadGame() has to
 * follow once the derived window and its game are complete, because it starts the first game and
 * so draws.
 */
#include "games/tiles/common/helper_board_window.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "games/tiles/common/money_text.h"
#include "games/tiles/common/new_image_blink_view.h"
#include "games/tiles/common/stepped_move_view.h"
#include "shell/art/art.h"
#include "shell/art/game_banner.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace tiles {
namespace {

constexpr QColor kTeal(0, 192, 192);
constexpr QColor kLightSquare(224, 224, 224);
constexpr QColor kDarkSquare(128, 128, 128);
constexpr QColor kGold(255, 210, 40);
constexpr QRect kBoardPlace(0, 0, 344, 344);
constexpr int kHelpersX = 350, kHelpersY = 212;
constexpr int kTileSide = 32;

// What a cell shows; values and the blink's plain and upside-down looks are offset by the value.
enum Look {
  // An empty cell's value is 0, so it shares its number with the base of the plain values. The
  // bases stand 200 apart so that values up to 100 cannot run from one range into the next: value
  // 7 gives 7, 207 while blinking and 407 while blinking upside down. drawCell() tests the ranges
  // from the highest down and relies on this order.
  kLookEmpty = 0,
  kLookValue = 0,          // + value 1..100
  kLookBlinkPlain = 200,   // + value
  kLookBlinkFlipped = 400, // + value
  kLookRemoved = 600,
  kLookBlast = 610,        // + the effect picture's number 7..10
};
constexpr int kMarks = 64;  // the games' own marks stay below

using shell::TextLabel;

QLabel* Caption(QWidget* parent, const char* name, const char* text, QRect place) {
  return TextLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text), place, 9);
}

}  // namespace

QString HelperBestScoreKey(int skill, int option) { return QStringLiteral("Hisc%1-%2").arg(skill).arg(option); }

HelperBoardWindow::HelperBoardWindow(HelperBoardGame& game, const Layout& layout, QWidget* parent)
    : GameWindow(parent), game_(game), layout_(layout) {
  resize(kSize);
  setAutoFillBackground(true);
  QPalette teal = palette();
  teal.setColor(QPalette::Window, kTeal);
  setPalette(teal);
  picBoard_ = shell::PictureBox(this, "picBoard", kBoardPlace);
  // The black ground is what shows as grid lines, since drawCell() paints only inside each cell's
  // square.
  picBoard_->setBackColor(Qt::black);
  picBoard_->clear();
  // No key is negative, so -1 matches none and the first redraw paints every cell.
  shown_.fill(-1);
  buildPanels(layout);
  buildHelpers();
  buildMenu(layout);
}

HelperBoardWindow::~HelperBoardWindow() = default;

// The picture starts one pixel right of and below the CellSquare() corner and ends on the same
// right and bottom edges, which leaves the square's top row and left column free. Cell 23 is row
// 2, column 3.
QRect HelperBoardWindow::PiecePlace(int cell) {
  return {kCellPitch * (cell % kHelperSide) + 2, kCellPitch * (cell / kHelperSide) + 2, kTileSide, kTileSide};
}

QRect HelperBoardWindow::CellSquare(int cell) {
  return {kCellPitch * (cell % kHelperSide) + 1, kCellPitch * (cell / kHelperSide) + 1, 33, 33};
}

int HelperBoardWindow::CellAt(QPoint pixel) { return CellAtPixel(pixel.x(), pixel.y()); }

// The line is 2.5 wide, so the 1.5 inset keeps its outer edge inside the square. Saving and
// restoring the painter keeps the pen, brush and smoothing from reaching whatever the caller draws
// next.
void HelperBoardWindow::DrawGoldFrame(QPainter& p, const QRectF& square) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kGold, 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(square.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
  p.restore();
}

// Row plus column decides the shade: cell 0 (0 + 0) and cell 11 (1 + 1) are light, cell 10 (1 + 0)
// is dark.
QColor HelperBoardWindow::cellBack(int cell) const {
  if (!layout_.chequered) return kDarkSquare;
  return (cell / kHelperSide + cell % kHelperSide) % 2 == 0 ? kLightSquare : kDarkSquare;
}

void HelperBoardWindow::buildPanels(const Layout& layout) {
  GreyStick(this, "lblZeroStick", QRect(341, -2, 9, 345));

  auto* banner = shell::PictureBox(this, "picZeroTitle", layout.bannerPlace);
  banner->setBackColor(kTeal);
  banner->clear();
  shell::DrawGameBanner(*banner, layout.banner, 2385, layout.bannerHeightTwips);

  // The captions and figures below are children of lova, so their places count from its corner and
  // they move with it.
  auto* lova = shell::PictureBox(this, "lova", layout.lova);
  lova->setPicture(shell::ArtPicture("main/picBlueGradient"));
  lova->clear();
  Caption(lova, "lblZeroScore", " Score:", QRect(4, 5, 70, 18));
  Caption(lova, "lblZeroHiscore", " Hiscore:", QRect(4, 27, 70, 18));
  Caption(lova, "lblZeroCash", "Cash:", QRect(8, 49, 66, 18));
  lblScore_ = Caption(lova, "lblScore", "0", QRect(78, 5, 78, 18));
  lblHiscore_ = Caption(lova, "lblHiscore", "0", QRect(78, 27, 78, 18));
  lblCash_ = Caption(lova, "lblCash", "", QRect(78, 49, 78, 18));
  lblScore_->setStyleSheet(QStringLiteral("color: rgb(10, 40, 120);"));
  lblHiscore_->setStyleSheet(QStringLiteral("color: rgb(170, 20, 20);"));
  lblCash_->setStyleSheet(QStringLiteral("color: rgb(0, 110, 20);"));
  // Needs lblHiscore_ to exist already, and must itself exist before newGame() reads a best score
  // through it.
  best_ = std::make_unique<BestScoreLabel>(lblHiscore_);

  cmdSave_ = shell::SkinButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save score"), layout.save);
  connect(cmdSave_, &shell::ctrl_SkinableButton::Click, this, [this] {
    // Saving starts no move, so it goes straight to run() without the stepping that play() adds.
    run([this] { return SaveScore(*best_, game_.score()); }, {.beepWhenRefused = true});
  });
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), layout.cont);
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });
}

void HelperBoardWindow::buildHelpers() {
  // The pictures stand in the order of the Helper values, and picture k buys helper k + 1;
  // redraw() uses the same shift for prices and the gold frame.
  helpers_ = BuildHelperColumn(this, QPoint(kHelpersX, kHelpersY), QRect(382, kHelpersY, 137, 137));
  for (int k = 0; k < 4; ++k) {
    const auto helper = static_cast<Helper>(k + 1);
    connect(helpers_.pictures[k], &shell::PictureSurface::mouseDown, this,
            [this, helper] { play([this, helper] { return game_.buyHelper(helper); }, true); });
  }
}

void HelperBoardWindow::buildMenu(const Layout& layout) {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  if (layout.collectMenu) buildCollectMenu(options, layout);
  QMenu* skill = menu.submenu(QStringLiteral("Skill"), QStringLiteral("Skill"), options);
  std::vector<shell::GameMenu::ChoiceItem> skills;
  for (int i = 0; i < kSkills; ++i)
    skills.push_back({i, QString::fromLatin1(layout.skillCaptions[static_cast<std::size_t>(i)]),
                      QStringLiteral("Skillg%1").arg(i)});
  // The skill is set before newGame(), which uses it to choose the best score to show.
  shell::GameMenu::Choice& skillChoice = menu.choice(skill, skills, [this](int i) {
    game_.setSkill(i);
    newGame();
  }, {}, kDefaultSkill);
  skillChoice.follow([this] { return game_.skill(); });
  // Choices are open only while "Continue" shows. k() and newValues() read the chosen indices
  // directly, so a change during play would alter the rules of the running game.
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
  menu.enableWhen(skill, [this] { return game_.optionsEnabled(); });
}

void HelperBoardWindow::buildCollectMenu(QMenu* options, const Layout& layout) {
  shell::GameMenu& menu = gameMenu();
  QMenu* collect = menu.submenu(QStringLiteral("nu"), QStringLiteral("Images to collect"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  const std::array<int, 7>& ks = layout.collectOptions;
  // The item's index, not its number, goes to setOption(). The layout's list must therefore match
  // the one in the game's Setup, or the menu would show one k and the game use another.
  for (int i = 0; i < static_cast<int>(ks.size()); ++i)
    items.push_back({i, QString::number(ks[static_cast<std::size_t>(i)]), QStringLiteral("sp%1").arg(i)});
  shell::GameMenu::Choice& collectChoice = menu.choice(collect, items, [this](int i) {
    game_.setOption(i);
    newGame();
  }, {}, layout.defaultOption);
  collectChoice.follow([this] { return game_.option(); });
}

// Call it once per window: a second call would connect the handlers again and each press would
// count twice. Until it is called the drag functions are empty, but nothing reaches onPress(),
// onMove() or onRelease() either.
void HelperBoardWindow::takeCellDrags(CellDrags drags) {
  drags_ = std::move(drags);
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) {
            if (b == Qt::LeftButton) onPress(QPointF(x, y));
          });
  connect(picBoard_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons b, Qt::KeyboardModifiers, double x, double y) {
            if (b & Qt::LeftButton) onMove(QPointF(x, y));
          });
  connect(picBoard_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) {
            if (b == Qt::LeftButton) onRelease(QPointF(x, y));
          });
}

QCursor HelperBoardWindow::DragIconCursor() {
  const QImage& icon = shell::ArtPicture("main/picDragIcon");
  return QCursor(QPixmap::fromImage(icon), icon.width() / 2, icon.height() / 2);
}

void HelperBoardWindow::onPress(QPointF at) {
  if (commandRunning()) return shell::BeepIfSound();
  const int cell = CellAt(QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())));
  if (cell < 0) return;
  drags_.start(cell);
  // The game may decline to start a drag from this cell, so its own state is asked before the
  // pointer changes.
  if (!drags_.dragging()) return;
  picBoard_->setCursor(drags_.cursor);
  redraw();
}

void HelperBoardWindow::onMove(QPointF at) {
  // Moves during a running command are dropped without a beep, as they come in streams. An empty
  // `over` must be caught here, because calling an empty std::function throws.
  if (commandRunning() || !drags_.over || !drags_.dragging()) return;
  const int cell = CellAt(QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())));
  if (cell < 0) return;
  const Effects effects = drags_.over(cell);
  if (!drags_.dragging()) endDragLook();  // the game ended the drag there
  redraw();
  playEffects(effects);
}

void HelperBoardWindow::onRelease(QPointF at) {
  if (!drags_.dragging()) return;
  endDragLook();
  const int cell = CellAt(QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())));
  if (cell < 0) {  // dropped anywhere but on a cell: the drag leaves nothing behind
    drags_.cancel();
    redraw();
    return;
  }
  // The drop goes through play() because it can set off vanishing groups that have to be stepped
  // to their end.
  play([this, cell] { return drags_.drop(cell); });
}

void HelperBoardWindow::endDragLook() { picBoard_->unsetCursor(); }

void HelperBoardWindow::loadGame(const QString& helpText) {
  cmdSave_->Refresh();
  cmdCont_->Refresh();
  // "Continue" lies over the board and must stand above it among the window's children to be seen
  // and clicked.
  cmdCont_->raise();
  shell::gHelpText = helpText;
  newGame();
}

void HelperBoardWindow::newGame() {
  // The pointer and the best score are changed inside the command, so a refused new game leaves
  // both as they were. The key is built from the skill and option now set, which is why the menu
  // handlers set them first.
  play([this] {
    endDragLook();
    best_->read(QString::fromLatin1(layout_.owner), layout_.bestKey(game_.skill(), game_.option()));
    return game_.newGame();
  });
}

// The command is captured by reference and is valid only during this call. Redrawing before the
// effects lets the player see the result while its sound plays; RunSteps then carries the move on
// from there.
void HelperBoardWindow::play(const std::function<Effects()>& command, bool waitPointer) {
  run(
      [this, &command] {
        const Effects first = command();
        redraw();
        playEffects(first);
        RunSteps(*this, game_);
        return Effects{};
      },
      {.beepWhenRefused = true, .waitPointer = waitPointer});
}

void HelperBoardWindow::redraw() {
  drawCells();
  lblScore_->setText(QString::number(game_.score()));
  lblCash_->setText(cashText());
  for (int k = 0; k < 4; ++k)
    helpers_.prices[k]->setText(QString::fromStdString(MoneyText(game_.price(static_cast<Helper>(k + 1)))));
  for (shell::PictureSurface* picture : helpers_.pictures) picture->setEnabled(game_.helpersEnabled());
  // The armed helper wears a gold frame until it acts.
  if (shownArmed_ != game_.armedHelper()) {
    shownArmed_ = game_.armedHelper();
    for (int k = 0; k < 4; ++k) {
      shell::PictureSurface* picture = helpers_.pictures[k];
      picture->clear();
      if (static_cast<int>(shownArmed_) == k + 1)
        picture->paintWith([](QPainter& p) { DrawGoldFrame(p, QRectF(0, 0, 32, 32)); });
      picture->refresh();
    }
  }
  cmdCont_->setVisible(game_.continueShown());
}

void HelperBoardWindow::drawCells() {
  const NewImageBlink& blink = game_.blink();
  for (int cell = 0; cell < kHelperCells; ++cell) {
    const std::int16_t value = game_.board()[cell];
    const std::int16_t blinking = blink.blinkingKind(cell);
    int look = kLookValue + value;
    // Removal hides a blast, a blast hides a blink, and a blink hides the plain value.
    if (game_.removing(cell)) look = kLookRemoved;
    else if (game_.blasted(cell)) look = kLookBlast + game_.blastPicture();
    else if (blinking != 0) look = (blink.upsideDown() ? kLookBlinkFlipped : kLookBlinkPlain) + blinking;
    const int mark = ownMark(cell);
    // Look and mark share one number, so a change in either repaints the cell: value 12 with mark
    // 3 gives 12 * 64 + 3 = 771. A mark of 64 or more would run into the next look.
    const int key = look * kMarks + mark;
    if (shown_[cell] == key) continue;
    shown_[cell] = key;
    picBoard_->paintWith([this, cell, look, mark](QPainter& p) { drawCell(p, cell, look, mark); }, CellSquare(cell));
  }
  picBoard_->refresh();
}

void HelperBoardWindow::drawValue(QPainter& p, int cell, std::int16_t value) {
  p.drawImage(PiecePlace(cell), valuePicture(value));
}

void HelperBoardWindow::drawBlink(QPainter& p, const QRect& place, std::int16_t value, bool flipped) {
  DrawBlinkLook(p, place, valuePicture(value), flipped);
}

QString HelperBoardWindow::cashText() const { return QString::fromStdString(MoneyText(game_.cash())); }

void HelperBoardWindow::drawCell(QPainter& p, int cell, int look, int mark) {
  const QRect square = CellSquare(cell);
  const QRect place = PiecePlace(cell);
  const QColor back = cellBack(cell);
  // Filling the whole square wipes the cell's former look, so nothing drawn earlier shows through.
  p.fillRect(square, back);
  // A faint bevel, lit from the upper left.
  p.setPen(back.lighter(112));
  p.drawLine(square.topLeft(), square.topRight());
  p.drawLine(square.topLeft(), square.bottomLeft());
  p.setPen(back.darker(118));
  p.drawLine(square.bottomLeft(), square.bottomRight());
  p.drawLine(square.topRight(), square.bottomRight());
  // Neighbours are not repainted with this cell, so anything spilling over would stay there. The
  // stretched blink place reaches 5 pixels above and 6 to the right of the normal one; the clip
  // cuts it, and the game's own marks, at the square.
  p.setClipRect(square);
  if (look >= kLookRemoved) {
    // Look 617 gives picture 7; a vanishing group uses picture 8.
    const int picture = look >= kLookBlast ? look - kLookBlast : 8;
    p.drawImage(place.topLeft(), shell::ArtPicture(QStringLiteral("tandry/Uzorak/%1").arg(picture)));
  } else if (look >= kLookBlinkPlain) {
    const bool flipped = look >= kLookBlinkFlipped;
    const auto value = static_cast<std::int16_t>(look - (flipped ? kLookBlinkFlipped : kLookBlinkPlain));
    // Upside down some games stretch the picture a little past the cell, from its lower edge upwards.
    const QRect over = flipped && layout_.blinkStretched ? QRect(place.x(), place.y() - 5, 38, 36) : place;
    drawBlink(p, over, value, flipped);
  } else if (look > kLookEmpty) {
    drawValue(p, cell, static_cast<std::int16_t>(look));
  }
  if (mark != 0) drawOwnMark(p, cell, mark);
  p.setClipping(false);
}

}  // namespace tiles
