/*
 * Turns clicks on a grid of pictures into moves of game_ and shows the current click action in a
 * small frame. A left release over the board becomes a cell number and a press on the arrow
 * becomes a change of action; both reach game_ inside a lambda handed to the inherited play. The
 * only game state copied here is shownArrow_, the direction last drawn; redraw reads the rest from
 * game_. The frame has to be built before redraw runs, because redraw uses arrow_ and lblAction_
 * without testing them.
 */
#include "games/tiles/kinnoa/kinnoa_window.h"

#include <QGroupBox>
#include <QLabel>

#include "games/tiles/trembik/trembik_window.h"
#include "shell/art/art.h"
#include "shell/art/art_path_arrows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

namespace kinnoa {
namespace {

constexpr const char* kHelpText =
    "Group the same images connecting them, horizontally or vertically, in any shape, by moving or swapping some "
    "of them in same direction.\r\n"
    "Clicking on any image applies 'action on click' in direction an action arrow points. You can 'move' an image "
    "only to an empty field. Apply an action as much as you can then click on an arrow thus changing an action "
    "generating the new images."
    " Your use of cumulative helpers such as the bomb and ladders will increase the future money cost for these "
    "helpers by adding the constant value depending on the chosen skill. The heart helper will double the future "
    "cost of heart.";

// Indexed by the number of game_.action(), so the order must follow that enum, and a third action
// would need a third word.
constexpr const char* kActionWords[2] = {"move", "swap"};

const tiles::HelperBoardWindow::Layout& KinnoaLayout() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for each window.
  static const tiles::HelperBoardWindow::Layout layout{
      .owner = kOwner,
      .banner = 3,
      .bannerPlace = QRect(350, 0, 158, 49),
      .bannerHeightTwips = 675,
      .lova = QRect(350, 100, 161, 73),
      .save = QRect(413, 179, 89, 25),
      .cont = QRect(127, 159, 89, 25),
      .collectOptions = kCollectOptions,
      .defaultOption = kDefaultOption,
      .skillCaptions = trembik::kSkillCaptions,
      .chequered = false,
      .blinkStretched = false,
  };
  return layout;
}

}  // namespace

// Only the down and left pictures are loaded; Up is Down flipped top to bottom, and Right is Left
// flipped side to side.
QImage frmKinnoa::ArrowPicture(Direction d) {
  const bool upright = d == Direction::Down || d == Direction::Up;
  const QImage& art =
      shell::ArtPicture(QString::fromLatin1(upright ? shell::kDirectionButtonDownArt : shell::kDirectionButtonLeftArt));
  if (d == Direction::Up) return art.mirrored(false, true);
  if (d == Direction::Right) return art.mirrored(true, false);
  return art;
}

// The base class is built before the member game_, so its constructor may keep a reference to
// game_ but must not read it.
frmKinnoa::frmKinnoa(QWidget* parent) : HelperBoardWindow(game_, KinnoaLayout(), parent) {
  connect(picBoard(), &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) {
            if (b != Qt::LeftButton) return;
            const int cell = CellAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
            // A negative cell means the point lies on no cell, and such a click makes no move.
            if (cell >= 0) play([this, cell] { return game_.click(cell); });
          });
  buildActionFrame();
}

void frmKinnoa::buildActionFrame() {
  auto* frame = new QGroupBox(QStringLiteral("Action on click"), this);
  frame->setObjectName(QStringLiteral("fraZeroAction1"));
  frame->setGeometry(356, 48, 145, 49);
  frame->setStyleSheet(QStringLiteral(
      "QGroupBox { font: bold 8pt; border: 1px solid rgb(0, 110, 110); border-radius: 4px; margin-top: 7px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
  arrow_ = shell::PictureBox(frame, QStringLiteral("strelice4"), QRect(8, 16, 25, 25));
  arrow_->setToolTip(QStringLiteral("Changes an action and generates the new images"));
  arrow_->setBackColor(QColor(0, 192, 192));
  arrow_->hide();
  connect(arrow_, &shell::PictureSurface::mouseDown, this, [this] { play([this] { return game_.pressArrow(); }); });
  lblAction_ = shell::TextLabel(frame, QStringLiteral("lblAction"), QStringLiteral("none"), QRect(40, 17, 89, 32), 10);
  lblAction_->setStyleSheet(QStringLiteral("color: rgb(120, 0, 40);"));
}

void frmKinnoa::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(QString::fromLatin1(kHelpText));
}

void frmKinnoa::redraw() {
  HelperBoardWindow::redraw();
  // The arrow shows from the first "Continue" on; a new game keeps it.
  if (!game_.continueShown()) arrow_->show();
  const int direction = static_cast<int>(game_.direction());
  // shownArrow_ starts at -1, which is no direction, so the first redraw loads a picture; later
  // ones reload it only when the direction has changed.
  if (shownArrow_ != direction) {
    shownArrow_ = direction;
    arrow_->setPicture(ArrowPicture(game_.direction()));
    arrow_->clear();
    arrow_->refresh();
  }
  lblAction_->setText(game_.actionShown() ? QString::fromLatin1(kActionWords[static_cast<int>(game_.action())])
                                          : QStringLiteral("none"));
}

QImage frmKinnoa::valuePicture(std::int16_t value) const { return trembik::KindPicture(value); }

}  // namespace kinnoa
