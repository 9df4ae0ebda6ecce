/*
 * Puts the drag-and-collect game on screen as a helper board window set up by one layout table.
 * The state of a drag stays in game_: its source, its path and its end. ownMark packs what that
 * state shows on one cell into a single number, and drawOwnMark unpacks the number into frame,
 * arrow or cross. The two must therefore agree on the encoding. Pictures of the images come from
 * KindPicture, which other code can call too.
 */
#include "games/tiles/trembik/trembik_window.h"

#include <QPainter>

#include "games/tiles/common/line_images_art.h"
#include "shell/art/art.h"
#include "shell/art/art_path_arrows.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"

namespace trembik {
namespace {

constexpr const char* kHelpText =
    "Group the same images connecting them, horizontally or vertically, in any shape. When grouped, they "
    "disappear. "
    "You can drag and drop an image to make it closer to another with correct and clear path. When you move an "
    "image, without group dissapearing, the new images are generated."
    " Your use of cumulative helpers such as the bomb and ladders will increase the future money cost for these "
    "helpers by adding the constant value depending on the chosen skill. The heart helper will double the future "
    "cost of heart.";

const tiles::HelperBoardWindow::Layout& TrembikLayout() {
  // A function-local static is built at the first call and lives until the program ends, so the
  // reference handed to the base class stays valid.
  static const tiles::HelperBoardWindow::Layout layout{
      .owner = kOwner,
      .banner = 4,
      .bannerPlace = QRect(350, 0, 158, 65),
      .bannerHeightTwips = 915,
      .lova = QRect(350, 64, 161, 73),
      .save = QRect(413, 144, 89, 25),
      .cont = QRect(127, 159, 89, 24),
      .collectOptions = kCollectOptions,
      .defaultOption = kDefaultOption,
      .skillCaptions = kSkillCaptions,
      .chequered = false,
      .blinkStretched = false,
  };
  return layout;
}

// A cell's own marks: an arrow of the path (1 + the arrow), the cross at its end, and the
// frame of the dragged image, which adds kSourceMark.
constexpr int kCrossMark = 5;
// Must stay above the largest other mark, the cross's 5, so that one comparison and one
// subtraction separate the frame from the rest.
constexpr int kSourceMark = 8;

}  // namespace

frmTrembik::frmTrembik(QWidget* parent) : HelperBoardWindow(game_, TrembikLayout(), parent) {
  // The drags are hooked up in the body, where game_ is already constructed; the base class is
  // handed it before that.
  takeCellDrags(DragsOf(game_, shell::MainPointerCursor()));
}

void frmTrembik::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(QString::fromLatin1(kHelpText));
}

int frmTrembik::ownMark(int cell) const {
  // The marks add up: a path cell whose arrow is Right (2) gives 3, the end gives 5, and the
  // source alone gives 8.
  int mark = game_.dragSource() == cell ? kSourceMark : 0;
  if (game_.pathTarget() == cell) return mark + kCrossMark;
  for (const PathStep& step : game_.path())
    if (step.cell == cell) return mark + 1 + static_cast<int>(step.arrow);
  return mark;
}

void frmTrembik::drawOwnMark(QPainter& p, int cell, int mark) {
  const QRect place = PiecePlace(cell);
  if (mark >= kSourceMark) {
    DrawGoldFrame(p, QRectF(CellSquare(cell)));
    mark -= kSourceMark;
  }
  if (mark == kCrossMark) {
    p.drawImage(place.topLeft(), shell::ArtPicture(QString::fromLatin1(shell::kRedCrossArt)));
  } else if (mark > 0) {
    // The down and left arrows turned over give the up and right ones.
    const auto arrow = static_cast<Arrow>(mark - 1);
    // Two pictures serve four directions: Up is the down arrow flipped vertically, Right the left
    // arrow flipped horizontally.
    const bool upright = arrow == Arrow::Down || arrow == Arrow::Up;
    const QImage& art = shell::ArtPicture(QString::fromLatin1(upright ? shell::kPathArrowDownArt : shell::kPathArrowLeftArt));
    if (arrow == Arrow::Up) p.drawImage(place.topLeft(), art.mirrored(false, true));
    else if (arrow == Arrow::Right) p.drawImage(place.topLeft(), art.mirrored(true, false));
    else p.drawImage(place.topLeft(), art);
  }
}

// Kinds count from 1 and the image names from 0, so kind 1 asks for index 0.
QImage KindPicture(std::int16_t kind) { return shell::ArtPicture(tiles::LineImageName(kind - 1)); }

QImage frmTrembik::valuePicture(std::int16_t value) const { return KindPicture(value); }

}  // namespace trembik
