/*
 * Shows the Lurvane board and passes the player's input to the game. A mouse press becomes a cell,
 * then a node, then a game command run through play, and redraw paints the nodes and the button
 * from the game's state. The window keeps no copy of the position.
 */
#include "games/rotation/lurvane/lurvane_window.h"

#include "games/rotation/common/disc_cells_view.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace lurvane {
namespace {

const char* const kHelp =
    "Place the white pieces on the right side and black on the left, as starting position shows. Click the piece you "
    "want to move, and then click the destination with a clear path.";

// 5 x 33 + 1 = 166 and 3 x 33 + 1 = 100, the window's size, so these numbers and kSize change
// together.
constexpr rotation::DiscCellLayout kCellLayout{QPoint(1, 1), 33, 32, kColumns, kRows};
constexpr QSize kBoardDesign(507, 180);  // the board reaches past the window's edges
// Lies over nodes 3, 4 and 5, which are empty in the goal position shown while the button is up.
constexpr QRect kContinuePlace(39, 39, 88, 24);

// Searches nodeAt backwards: node 4 gives cell 7, row 1, column 2. The node must be 0..9, since -1
// would match the first gap, cell 1.
int CellOfNode(int node) {
  for (int cell = 0; cell < kCells; ++cell)
    if (nodeAt[std::size_t(cell)] == node) return cell;
  return -1;
}

// The blue gradient upside down, ending two pixels above the board's top.
QImage FlippedGradient() {
  const QImage flipped = shell::ArtPicture(QStringLiteral("main/picBlueGradient"))
                             .mirrored(false, true)
                             .scaled(kBoardDesign.width(), kBoardDesign.height() + 2, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
  // Cropping comes after scaling, so the window shows the left part of a gradient sized for the
  // wider board.
  return flipped.copy(QRect(QPoint(0, 2), frmLurvane::kSize)).convertToFormat(shell::kSurfaceFormat);
}

// The disc numbers differ from the piece codes: white 1 becomes 0, black 2 becomes 1 and empty 0
// becomes 2.
int DiscOf(int code) { return code == kWhite ? 0 : code == kBlack ? 1 : 2; }

}  // namespace

frmLurvane::frmLurvane(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), kSize));
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), kContinuePlace);
  gameMenu().standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.NewGame(); }); },
                      QStringLiteral("newg"));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this,
          [this] { play([this] { return game_.Continue(shell::SharedRandom()); }); });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            // Gaps in the grid give -1 and are dropped before play, so they never reach the game.
            const int node = LurvaneGame::cellNode(rotation::DiscCellAt(kCellLayout, QPointF(x, y)));
            if (button == Qt::LeftButton && node >= 0) play([this, node] { return game_.ClickNode(node); });
          });
}

QPoint frmLurvane::NodeCorner(int node) { return rotation::DiscCellCorner(kCellLayout, CellOfNode(node)); }

void frmLurvane::formLoad() {
  if (SkipGameLoad()) return;
  picBoard_->setPicture(FlippedGradient());
  shell::gHelpText = QString::fromLatin1(kHelp);
  play([this] { return game_.NewGame(); });
}

// While a move's sound plays, further clicks and New Game are refused with the beep.
void frmLurvane::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

// With nothing selected selNode is -1, which matches no node, so no disc is ringed.
void frmLurvane::redraw() {
  cmdCont_->setVisible(game_.continueShown());
  for (int node = 0; node < kNodes; ++node)
    rotation::DrawDiscCell(*picBoard_, kCellLayout, CellOfNode(node), DiscOf(game_.nodeColor()[std::size_t(node)]),
                           node == game_.selNode());
  picBoard_->refresh();
}

}  // namespace lurvane
