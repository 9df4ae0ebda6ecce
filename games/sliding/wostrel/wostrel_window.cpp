/*
 * Turns mouse presses, the Continue button and the menu into commands on game_ and draws the
 * result. Each command goes through play() to run(). Two picture surfaces of the window's full
 * size lie on top of each other, one for each variant; redraw() shows the one in use, paints the
 * balls from the game's state and keeps the button above it. The window holds no position of its
 * own, so a change to the balls belongs in the rules.
 */
#include "games/sliding/wostrel/wostrel_window.h"

#include <QMenu>
#include <QPainter>

#include "games/sliding/wostrel/wostrel_board_art.h"
#include "shell/art/art.h"
#include "shell/art/art_slide_puzzles.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace wostrel {
namespace {

constexpr const char* kHelpText =
    "Arrange the balls back to the starting positions. You move a ball towards and empty space by clicking. You can "
    "move several balls at once. \r\n"
    "In 8 ball variant arrange the balls in clockwise numerical order, with 1 at the top left. You can't move the "
    "balls over the 2 vertical obstacles.\r\n"
    "In 9 ball variant arrange the balls in numerical order from 1 at the bottom left up to 9 at the bottom right. "
    "The white ball should end in the center.";

// The toolkit's sunken border round a surface: dark above and to the left, light below and right.
void PaintSunkenBorder(shell::PictureSurface& box) {
  const int w = box.pixelWidth(), h = box.pixelHeight();
  box.drawLine({0, 0}, {w - 1, 0}, QColor(160, 160, 160));
  box.drawLine({0, 0}, {0, h - 1}, QColor(160, 160, 160));
  box.drawLine({1, 1}, {w - 2, 1}, QColor(64, 64, 64));
  box.drawLine({1, 1}, {1, h - 2}, QColor(64, 64, 64));
  // The light lines come after the dark ones, because they share the corners (w - 1, 0) and (0, h
  // - 1) and the later colour stays there.
  box.drawLine({0, h - 1}, {w - 1, h - 1}, Qt::white);
  box.drawLine({w - 1, 0}, {w - 1, h - 1}, Qt::white);
  box.drawLine({1, h - 2}, {w - 2, h - 2}, QColor(227, 227, 227));
  box.drawLine({w - 2, 1}, {w - 2, h - 2}, QColor(227, 227, 227));
}

// Draws the board picture, then every ball on its place.
void DrawBoard(shell::PictureSurface& box, const QImage& board, QPoint boardAt, const WostrelGame& game) {
  box.clear();
  box.paintWith([&](QPainter& p) {
    p.drawImage(boardAt, board);
    // places() has eleven entries in both variants, and "8 balls" uses the first nine, so the
    // bound must come from PlaceCount().
    for (int place = 0; place < PlaceCount(game.variant()); ++place) {
      const int ball = game.places()[static_cast<std::size_t>(place)];
      if (ball != kEmpty)
        p.drawImage(frmWostrel::BallCorner(game.variant(), place), shell::ArtPicture(shell::WostrelBallName(ball)));
    }
  });
  box.refresh();
}

}  // namespace

// For "8 balls" the table runs from cell to place, so it is searched backwards: place 4 is found
// at cell 5, column 2 and row 1, which gives 57 + 94 = 151 and 46 + 47 = 93. For "9 balls" the
// place indexes the corner tables unchecked and must lie in 0 to 10.
QPoint frmWostrel::BallCorner(Variant variant, int place) {
  if (variant == kNineBalls) return {placeX[static_cast<std::size_t>(place)], placeY[static_cast<std::size_t>(place)]};
  for (int cell = 0; cell < 9; ++cell)
    if (gridPlace[static_cast<std::size_t>(cell)] == place) return {57 + 47 * (cell % 3), 46 + 47 * (cell / 3)};
  // Reached just for a place outside 0 to 8, since gridPlace holds each of those once.
  return {};
}

frmWostrel::frmWostrel(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard1_ = shell::PictureBox(this, QStringLiteral("picBoard1"), QRect(QPoint(0, 0), kSize));
  picBoard2_ = shell::PictureBox(this, QStringLiteral("picBoard2"), QRect(QPoint(0, 0), kSize));
  picBoard2_->hide();
  connect(picBoard1_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            const int cell = EightCellAt(static_cast<int>(x), static_cast<int>(y));
            if (cell == kNoPlace) return;
            // The rules number places round the ring, not in reading order, so the cell is
            // translated first: the middle cell 4 is place 0.
            play([this, cell] { return game_.clickPlace(gridPlace[static_cast<std::size_t>(cell)]); });
          });
  connect(picBoard2_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            // The hit test already gives a place. Where two ball squares overlap the lower number
            // wins: (60, 77) lies in those of 3 and 4 and counts as 3.
            const int place = NinePlaceAt(static_cast<int>(x), static_cast<int>(y));
            if (place == kNoPlace) return;
            play([this, place] { return game_.clickPlace(place); });
          });
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), QRect(163, 204, 88, 25));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });

  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* variants = menu.submenu(QStringLiteral("vhuihihi"), QStringLiteral("Variant"), options);
  // The choice ids are the Variant values themselves, which keeps the cast in the callback valid
  // and lets follow() report the variant as the same number.
  menu.choice(variants,
              {{kEightBalls, QStringLiteral("8 balls"), QStringLiteral("opm0")},
               {kNineBalls, QStringLiteral("9 balls"), QStringLiteral("opm1")}},
              [this](int variant) { play([this, variant] { return game_.chooseVariant(static_cast<Variant>(variant)); }); })
      .follow([this] { return static_cast<int>(game_.variant()); });
}

void frmWostrel::formLoad() {
  if (SkipGameLoad()) return;
  shell::PaintHolePic(*picBoard1_);
  PaintSunkenBorder(*picBoard1_);
  picBoard1_->keepAsPicture();
  shell::PaintHolePic(*picBoard2_);
  shell::gHelpText = QString::fromLatin1(kHelpText);
  cmdCont_->Refresh();
  cmdCont_->raise();
  play([this] { return game_.newGame(); });
}

// Commands share this one path so that they all run with the same refusal option.
void frmWostrel::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmWostrel::redraw() {
  const bool eight = game_.variant() == kEightBalls;
  picBoard1_->setVisible(eight);
  picBoard2_->setVisible(!eight);
  if (eight)
    DrawEight();
  else
    DrawNine();
  cmdCont_->setVisible(game_.continueShown());
  // The button lies within the area the boards cover, so it is raised again after their visibility
  // changes.
  cmdCont_->raise();
}

void frmWostrel::DrawEight() {
  // Built at the first draw and kept for later ones, as the board picture does not depend on the
  // position.
  static const QImage board = EightBoardPicture();
  DrawBoard(*picBoard1_, board, kEightBoardAt, game_);
}

void frmWostrel::DrawNine() {
  static const QImage board = NineBoardPicture();
  DrawBoard(*picBoard2_, board, kNineBoardAt, game_);
}

}  // namespace wostrel
