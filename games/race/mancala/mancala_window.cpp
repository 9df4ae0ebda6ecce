/*
 * Shows a MancalaGame and feeds it input: bowls, counts, turn marks and the "Continue" button
 * follow the model's state, and clicks become its commands. The button, the first load and the
 * bowl clicks hand play a callable that returns Effects, while stepsDue and step pass the base
 * window's questions and ticks on to the model. BeansRect serves both painting and hit testing, so
 * a bowl that is moved stays clickable where it is drawn. The background is set at load and is not
 * drawn by redraw.
 */
#include "games/race/mancala/mancala_window.h"

#include <QMenu>
#include <QPainter>

#include "games/race/mancala/mancala_art.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/hunt_window.h"
#include "shell/window/window_parts.h"

namespace mancala {
namespace {

constexpr QRect kContinuePlace{270, 100, 88, 24};
// The marks are bowl-sized: 608 + 60 ends at 668, inside the 670 pixel window, while the board
// picture ends at 624.
constexpr QPoint kOppoMark{608, 40};
constexpr QPoint kYouMark{608, 124};
// Oppo's row from pit 1 at the left; your row from pit 6 at the left.
constexpr int kOppoBeansX[kPits] = {112, 179, 247, 314, 380, 448};
// Entry p - 1 belongs to pit p. Facing pits share a column, give or take a few pixels: your pit 6
// at 104 lies below Oppo's pit 1 at 112, in line with the 7 - p rule.
constexpr int kYouBeansX[kPits] = {458, 387, 316, 245, 175, 104};  // your pits 1 to 6
constexpr int kOppoNumberX[kPits] = {117, 184, 251, 318, 385, 452};
constexpr int kYouNumberX[kPits] = {466, 394, 324, 253, 183, 113};

const char* const kHelp =
    "Collect the beans, more than your opponent at top, by clicking. There are many variations with slightly "
    "different rules. Each player owns the mancala on his/her right side and the 6 small bowls closest to "
    "him/her. A player starts by taking all the beans from one of his/her small bowls and drops one bean into the "
    "next bowl on the right, continuing around the board counterclockwise until he/she has no more beans to "
    "drop. If a player reaches his/her own mancala, he/she drops a bean into it, but he/she never drops a bean "
    "into the opponents' mancala. The player with the most beans in his/her mancala wins. If a player drops the "
    "last bean from his/her hand into his/her mancala, he/she gets to move again. If a player drops the last "
    "bean into one of the empty bowls on his/her side, he/she takes that bean, and all the beans in the "
    "opponent's bowl directly across and puts them in his/her mancala. The game ends when one player no longer "
    "has beans in his/her small bowls. The other player takes all remaining beans into his/her own mancala.";

// The items stand in the order the model numbers them, and the closing values 1, 3 and 2 of the
// three groups match its starting state: 4 beans (index + 3), computer level 3 and a random first
// side.
const hunt::OptionGroup kVariantGroup{"mnuVariant", "Variant", "vb", {"3 beans", "4 beans", "5 beans", "6 beans"}, 1};
const hunt::OptionGroup kOpponents{"mnuOppo",
                                   "Your opponent, Oppo player at top",
                                   "oppo",
                                   {"Human", "Computer - Level 1", "Computer - Level 2", "Computer - Level 3",
                                    "Computer - Level 4", "Computer - Level 5"},
                                   3};
const hunt::OptionGroup kWhoFirst{"mnuWgf", "Who goes first", "wgf", {"You", "Opponent", "Random"}, 2};

// The background: the blue gradient mirrored left to right, the board over it.
QImage WindowPicture() {
  QImage picture(frmMancala::kSize, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&picture);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QImage gradient = shell::ArtPicture(QStringLiteral("main/picBlueGradient")).mirrored(true, false);
  // A new QImage has undefined pixels, so the gradient has to cover the whole picture; the board,
  // 624 wide, then leaves 46 columns at the right to it.
  p.drawImage(QRect(0, 0, picture.width() + 3, picture.height() + 3), gradient);
  p.drawImage(0, 0, BoardPicture());
  p.setRenderHint(QPainter::Antialiasing);
  for (QPoint mark : {kOppoMark, kYouMark}) PaintHollow(p, QRectF(QRect(mark, kBowlSize)).adjusted(10, 14, -8, -14));
  return picture;
}

}  // namespace

// pit must be 0 to 6, as it indexes the tables unchecked: your pit 3 reads entry 2 and gives a
// bowl at (316, 120).
QRect frmMancala::BeansRect(int side, int pit) {
  if (pit == kStore) return {side == kOppo ? QPoint(38, 80) : QPoint(522, 80), kBowlSize};
  return {side == kOppo ? QPoint(kOppoBeansX[pit - 1], 44) : QPoint(kYouBeansX[pit - 1], 120), kBowlSize};
}

QRect frmMancala::NumberRect(int side, int pit) {
  if (pit == kStore) return {side == kOppo ? QPoint(32, 8) : QPoint(543, 208), kNumberSize};
  return {side == kOppo ? QPoint(kOppoNumberX[pit - 1], 8) : QPoint(kYouNumberX[pit - 1], 208), kNumberSize};
}

frmMancala::frmMancala(QWidget* parent) : StepWindow(parent, kStepMs), search_(shell::SharedRandom()) {
  resize(kSize);
  picImage_ = shell::PictureBox(this, QStringLiteral("picImage"), QRect(QPoint(0, 0), kSize));
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), kContinuePlace);
  buildRaceMenu(game_, {kVariantGroup, kOpponents, kWhoFirst});
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.Continue(); }); });
  connect(picImage_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button == Qt::LeftButton) clickAt(QPoint(int(x), int(y)));
          });
}

void frmMancala::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  picImage_->setPicture(WindowPicture());
  play([this] { return game_.NewGame(); });
}

bool frmMancala::stepsDue() { return game_.stepsDue(); }

Effects frmMancala::step() { return game_.MancalaStep(search_); }

void frmMancala::clickAt(QPoint at) {
  // Bowl rectangles do not overlap (Oppo's row covers y 44 to 115, yours 120 to 191), so at most
  // one matches. Stores are left out because they are never sown. Whether the pick is legal is
  // left to PickPit, which changes nothing when it is not.
  if (game_.continueShown()) return;
  for (int side = 0; side < 2; ++side)
    for (int pit = 1; pit <= kPits; ++pit)
      if (BeansRect(side, pit).contains(at))
        return play([this, side, pit] {
          game_.PickPit(side, pit);
          return Effects{};
        });
}

void frmMancala::redraw() {
  picImage_->clear();
  const QImage pitBox = NumberBox(false);
  const QImage storeBox = NumberBox(true);
  // The painting code captures locals by reference, so it has to run before redraw returns.
  picImage_->paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setBold(true);
    font.setPointSizeF(10);
    p.setFont(font);
    for (int side = 0; side < 2; ++side)
      for (int pit = 0; pit <= kPits; ++pit) {
        const int count = game_.beans(side, pit);
        p.drawImage(BeansRect(side, pit).topLeft(), BowlPicture(BowlPictureFor(count)));
        const QRect box = NumberRect(side, pit);
        p.drawImage(box.topLeft(), pit == kStore ? storeBox : pitBox);
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, QString::number(count));
      }
    // The mark with a bean shows the side to move. It stays put during a sowing and after a last
    // bean in the own store, as turnCount_ grows only when the turn passes.
    const bool youToMove = game_.sideToMove() == kYou;
    p.drawImage(kYouMark, BowlPicture(youToMove ? 1 : 0));
    p.drawImage(kOppoMark, BowlPicture(youToMove ? 0 : 1));
  });
  picImage_->refresh();
  // This test has to come before setVisible, which ends the hidden state it looks for.
  if (game_.continueShown() && cmdCont_->isHidden()) cmdCont_->Refresh();
  cmdCont_->setVisible(game_.continueShown());
  if (game_.continueShown()) cmdCont_->raise();
}

}  // namespace mancala
