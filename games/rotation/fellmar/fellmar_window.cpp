/*
 * Shows the Fellmar row in a window and passes input to the game. Left clicks on the board and the
 * two menu commands go through play, which hands them to run with the refusal beep switched on.
 * Drawing, hit testing and FieldCorner share one cell layout, so a change to it moves all three
 * together.
 */
#include "games/rotation/fellmar/fellmar_window.h"

#include "games/rotation/common/disc_cells_view.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace fellmar {
namespace {

const char* const kHelp =
    "Swap the sides of the pieces. Move white piece to the right, black to the left, to an adjacent empty field or "
    "jumping over the opposite color piece.";

constexpr rotation::DiscCellLayout kCellLayout{QPoint(1, 1), 33, 32, fieldCount, 1};
constexpr QColor kGapColour(38, 52, 40);

// Disc 0 is white and 1 black; any other code, such as an empty field, gets disc 2.
int DiscOf(int code) { return code == kWhite ? 0 : code == kBlack ? 1 : 2; }

}  // namespace

frmFellmar::frmFellmar(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  // Adding the two hidden pixels to the size gives 300 x 36, so the board still reaches the
  // window's right and bottom edges.
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"),
                                QRect(kBoardCorner, kSize + QSize(-kBoardCorner.x(), -kBoardCorner.y())));
  picBoard_->setBackColor(kGapColour);
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame,
                [this] { play([this] { return game_.SetupRow(true, shell::SharedRandom()); }); },
                QStringLiteral("newg"));
  // Retry differs from New Game only in passing false, which copies the kept start instead of
  // drawing new piece counts.
  menu.command(QStringLiteral("rtg"), QStringLiteral("Retry the same Game"), QKeySequence(Qt::CTRL | Qt::Key_R),
               [this] { play([this] { return game_.SetupRow(false, shell::SharedRandom()); }); });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const int field = rotation::DiscCellAt(kCellLayout, QPointF(x, y));
            // A negative field means the point hit no cell. Fields whose piece cannot move are
            // left to ClickPiece, which ignores them.
            if (button == Qt::LeftButton && field >= 0) play([this, field] { return game_.ClickPiece(field); });
          });
}

// The layout counts from the board's corner, so the board's own offset is added to get window
// coordinates.
QPoint frmFellmar::FieldCorner(int field) { return kBoardCorner + rotation::DiscCellCorner(kCellLayout, field); }

void frmFellmar::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  picBoard_->clear();
  // The game is created locked, so without this first setup it would refuse clicks.
  play([this] { return game_.SetupRow(true, shell::SharedRandom()); });
}

// While a move's sound plays, further clicks and the menu's commands are refused with the beep.
void frmFellmar::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmFellmar::redraw() {
  // Empty fields are drawn too: redraw does not clear the board, so a skipped field would go on
  // showing the piece that left it.
  for (int field = 0; field < fieldCount; ++field)
    rotation::DrawDiscCell(*picBoard_, kCellLayout, field, DiscOf(game_.fieldState()[std::size_t(field)]));
  picBoard_->refresh();
}

}  // namespace fellmar
