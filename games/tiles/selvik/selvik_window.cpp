/*
 * Fits the Selvik rules into the shared helper board window. A layout table gives the base window
 * its places, captions and best-score key, and the overrides supply the rest: the coin pictures,
 * the mark on the dragged cell and the cash text. The overrides keep no state of their own but
 * read the one game object, which the cell drags act on too.
 */
#include "games/tiles/selvik/selvik_window.h"

#include <QPainter>

#include <array>

#include "shell/art/art.h"
#include "shell/art/art_digit_tokens.h"
#include "shell/art/picture_surface.h"

namespace selvik {
namespace {

constexpr const char* kHelpText =
    "Remove exactly the same number of adjacent pieces as dragging piece shows.\r\n"
    "You can drag and drop a piece only to any empty field, by a mouse.\r\n"
    "When you drop a piece the new pieces are generated."
    " Your use of cumulative helpers such as the bomb and ladders will increase the future money cost for these "
    "helpers by adding the constant value depending on the chosen skill. The heart helper will double the future "
    "cost of heart.";

constexpr QColor kGrey(128, 128, 128);
// Must differ from the 0 that ownMark gives every cell not being dragged.
constexpr int kSourceMark = 1;

QString BestKey(int skill, int /*option*/) { return QString::fromStdString(BestKeyOf(skill)); }

const tiles::HelperBoardWindow::Layout& SelvikLayout() {
  // Static because the function returns a reference, which has to outlive the call.
  static const tiles::HelperBoardWindow::Layout layout{
      .owner = kOwner,
      .banner = 1,
      .bannerPlace = QRect(350, 0, 159, 65),
      .bannerHeightTwips = 915,
      .lova = QRect(350, 64, 161, 73),
      .save = QRect(413, 144, 89, 25),
      .cont = QRect(127, 159, 89, 25),
      .collectOptions = {1, 1, 1, 1, 1, 1, 1},
      .defaultOption = 0,
      .skillCaptions = {"Easy (1 new image)", "Medium (2 new images)", "Hard (3 new images)"},
      .chequered = false,
      .blinkStretched = false,
      .collectMenu = false,
      .bestKey = BestKey,
  };
  return layout;
}

// A coin drawn 22 x 22 on grey, where the cell's frame would leave it in a 36 x 36 box.
QImage CoinOnGrey(const QString& art) {
  QImage picture(32, 32, shell::kSurfaceFormat);
  picture.fill(kGrey);
  QPainter p(&picture);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The 5 pixel margins centre the coin: 5 + 22 + 5 = 32.
  p.drawImage(QRect(5, 5, 22, 22), shell::ArtPicture(art));
  return picture;
}

}  // namespace

QImage frmSelvik::PiecePicture(int n) {
  // Built once, on the first call. Blue v goes to index v - 1 and yellow v to v + 3, so the yellow
  // 3 is at index 6 and is asked for as n = 7.
  static const std::array<QImage, 8> pictures = [] {
    std::array<QImage, 8> built;
    for (int v = 1; v <= kHighestPiece; ++v) {
      built[v - 1] = CoinOnGrey(shell::DigitTokenName(v));
      built[v + kHighestPiece - 1] = CoinOnGrey(shell::YellowTokenName(v));
    }
    return built;
  }();
  // A number outside 1..8, such as 0, gets a null image instead of reading past the array.
  if (n < 1 || n > 2 * kHighestPiece) return {};
  return pictures[static_cast<std::size_t>(n - 1)];
}

// Bases are constructed before members, so game_ does not exist yet when the base is given it; the
// drags are wired in the body, when it does.
frmSelvik::frmSelvik(QWidget* parent) : HelperBoardWindow(game_, SelvikLayout(), parent) {
  takeCellDrags(DragsOf(game_, DragIconCursor()));
}

void frmSelvik::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(QString::fromLatin1(kHelpText));
}

// With no drag the source is -1, which equals no cell, so nothing is marked.
int frmSelvik::ownMark(int cell) const { return game_.dragSource() == cell ? kSourceMark : 0; }

// The piece being dragged wears a gold frame.
void frmSelvik::drawOwnMark(QPainter& p, int cell, int /*mark*/) { DrawGoldFrame(p, QRectF(CellSquare(cell))); }

QImage frmSelvik::valuePicture(std::int16_t value) const { return PiecePicture(value); }

// A new piece blinks between its blue coin and the yellow coin of the same number.
void frmSelvik::drawBlink(QPainter& p, const QRect& place, std::int16_t value, bool flipped) {
  // Adding 4 turns a blue number into its yellow one: a flipped 2 asks for picture 6.
  p.drawImage(place, PiecePicture(flipped ? value + kHighestPiece : value));
}

QString frmSelvik::cashText() const { return QString::fromStdString(game_.cashText()); }

}  // namespace selvik
