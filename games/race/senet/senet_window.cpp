/*
 * Turns mouse clicks on the Senet board into commands to the rules and paints the window from the
 * state they leave. Continue, Throw, a click on a square or tray and the start of a new game are
 * each wrapped in a function and handed to play(). The computer's steps come from the same game
 * object through stepsDue() and step(). SquareRect() and TrayRect() serve both the painting and
 * the hit test, so a picture and its clickable area stay together.
 */
#include "games/race/senet/senet_window.h"

#include <QLabel>
#include <QMenu>

#include "games/race/senet/senet_view.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/hunt_window.h"
#include "shell/window/window_parts.h"

namespace senet {
namespace {

constexpr QRect kBoardPlace{-2, -2, 347, 165};
constexpr QRect kPanelPlace{-1, 162, 344, 36};
constexpr QRect kThrowPlace{5, 5, 56, 25};
constexpr QRect kStatusPlace{72, 9, 257, 25};
constexpr QRect kContinuePlace{120, 72, 88, 25};
constexpr int kTrays = 4;

const char* const kHelp =
    "Pieces move from upper left corner to bottom right corner with direction pointed by arrows. You move your "
    "piece by clicking on it. Number of thrown sticks (1, 2, 3, 4 or 6), tells how many fields piece goes "
    "forward. Protected fields are marked by red border. Player can eat opponent's piece that is not on protected "
    "field. Eaten piece has to enter the board again. When a piece lands on a field with backward direction and "
    "blue border, it goes to first protected field if not occupied, otherwise goes back before the start. Player "
    "who gets first all the pieces out of board wins.";

const hunt::OptionGroup kVariantGroup{"mnuVariant", "Variant", "mnuVariant",
                                  {"3 pieces per player", "4 pieces per player", "5 pieces per player",
                                   "6 pieces per player", "7 pieces per player"},
                                  0};
const hunt::OptionGroup kOpponents{"mnuOppo", "Your opponent, black player", "oppo", {"Human", "Computer"}, 1};
const hunt::OptionGroup kWhoFirst{"mnuWgf", "Who goes first", "wgf", {"White player", "Black player", "Random"}, 2};

}  // namespace

QRect frmSenet::SquareRect(int square) {
  const int q = DisplayPosition(square);
  // A square takes 32 pixels and one more of gap, hence the pitch of 33. Display position 12 is
  // column 2 of row 1, so its box starts at (67, 67).
  return {33 * (q % 10) + 1, 33 * (q / 10) + 34, kSquarePixels, kSquarePixels};
}

QRect frmSenet::TrayRect(int tray, int slot) {
  const bool white = tray % 2 == 0;
  // White's trays fill from the left edge rightwards, black's from the right edge leftwards:
  // black's slot 2 starts at 314 - 34 = 280. Trays 0 and 1 lie above the squares, 2 and 3 below.
  return {white ? 1 + 17 * slot : 314 - 17 * slot, tray < 2 ? 1 : 149, kSlotPixels, kSlotPixels};
}

frmSenet::frmSenet(QWidget* parent) : StepWindow(parent, kStepMs), player_(shell::SharedRandom()) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), kBoardPlace);
  picZero_ = shell::PictureBox(this, QStringLiteral("picZero"), kPanelPlace);
  cmdRoll_ = shell::SkinButton(picZero_, QStringLiteral("cmdRoll"), QStringLiteral("Throw"), kThrowPlace);
  lblStatus_ = shell::TextLabel(picZero_, QStringLiteral("lblStatus"), QString(), kStatusPlace, 10);
  lblStatus_->setStyleSheet(QStringLiteral("color: rgb(16, 38, 92);"));
  // The button is a child of the window, not of the board, so it is a sibling of picBoard_ and
  // redraw() can raise it above the board.
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), kContinuePlace);
  buildRaceMenu(game_, {kVariantGroup, kOpponents, kWhoFirst});
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.Continue(); }); });
  connect(cmdRoll_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.Throw(); }); });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button == Qt::LeftButton) clickAt(QPoint(int(x), int(y)));
          });
}

void frmSenet::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  picBoard_->stretch(picBoard_->image().rect(), shell::ArtPicture(QStringLiteral("main/picGrad4Sides")));
  picBoard_->keepAsPicture();
  picZero_->stretch(picZero_->image().rect(), shell::ArtPicture(QStringLiteral("main/picBlueGradient")));
  picZero_->keepAsPicture();
  picZero_->refresh();
  play([this] { return game_.NewGame(); });
}

bool frmSenet::stepsDue() { return game_.computerToMove(); }

Effects frmSenet::step() { return game_.Step(player_); }

void frmSenet::clickAt(QPoint at) {
  // While Continue is shown, the board takes no clicks and the button is the way on.
  if (game_.continueShown()) return;
  for (int square = 0; square < kSquares; ++square)
    if (SquareRect(square).contains(at)) return play([this, square] { return game_.Click(square); });
  // A click that met no square is tried on the waiting tray of the side to move. Each slot there,
  // filled or empty, sends the same kEnter, so the rules decide whether a piece can enter.
  const int waitingTray = game_.curSide() == kWhite ? 0 : 1;
  for (int slot = 0; slot < game_.piecesPerSide(); ++slot)
    if (TrayRect(waitingTray, slot).contains(at)) return play([this] { return game_.Click(kEnter); });
}

void frmSenet::redraw() {
  picBoard_->clear();
  for (int square = 0; square < kSquares; ++square)
    picBoard_->blit(SquareRect(square).topLeft(), SquarePicture(game_, square));
  // Listed in the order of TrayRect()'s tray numbers, so that tray % 2 also gives the side.
  const int filled[kTrays] = {game_.waiting(kWhite), game_.waiting(kBlack), game_.off(kWhite), game_.off(kBlack)};
  for (int tray = 0; tray < kTrays; ++tray)
    for (int slot = 0; slot < game_.piecesPerSide(); ++slot)
      picBoard_->blit(TrayRect(tray, slot).topLeft(), SlotPicture(tray % 2, slot < filled[tray]));
  picBoard_->refresh();
  lblStatus_->setText(QString::fromStdString(game_.status()));
  cmdRoll_->setVisible(game_.throwShown());
  // This must come before setVisible(), which ends the hidden state tested here; the button is
  // refreshed as it appears, not at each redraw.
  if (game_.continueShown() && cmdCont_->isHidden()) cmdCont_->Refresh();
  cmdCont_->setVisible(game_.continueShown());
  if (game_.continueShown()) cmdCont_->raise();
}

}  // namespace senet
