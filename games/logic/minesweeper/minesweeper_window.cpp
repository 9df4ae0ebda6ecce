/*
 * Connects the game to its window: mouse and menu events become commands that return effects, and
 * redraw paints the result from the game's state. Board clicks go straight to run, while new games
 * and changes of variant go through play, which asks for a beep on refusal. Both boards have a
 * picture surface of their own, and redraw shows the one of the chosen variant. The window itself
 * holds no game state beyond faceHeld_, the look of the face button.
 */
#include "games/logic/minesweeper/minesweeper_window.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

#include "games/logic/minesweeper/minesweeper_art.h"
#include "shell/art/art.h"
#include "shell/art/art_mine_numbers.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/dimension_menu.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace minesweeper {
namespace {

constexpr const char* kHelpText =
    "Reveal all the hidden positions of mines by uncovering every square which does not contain a mine by left "
    "clicks. If you click on any square with a mine, a game is over. In the beginning, number in upper left corner "
    "shows how many mines are in a grid. The number in upper right corner shows the move counts. Number in a square "
    "shows how many mines are within surrounding squares in all directions. You can place the marks by right "
    "click: flags on squares where you suppose the mines are;  or a question mark when you are not certain.";

// Back of the square board and also the fill of the face button.
constexpr QColor kSilver(192, 192, 192);
constexpr QColor kHexBoardBack(0, 192, 192);

// Other buttons are passed on rather than dropped, since the square board counts a move for them
// too.
Button ButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return Button::Left;
  if (button == Qt::RightButton) return Button::Right;
  return Button::Other;
}

const QImage& SquareTilePicture(SquareTile tile) {
  switch (tile) {
    case SquareTile::Hidden: return SquareHiddenCell();
    case SquareTile::Flag: return imgSpecials(1);
    case SquareTile::Question: return imgSpecials(2);
    case SquareTile::WrongFlag: return imgSpecials(0);
    case SquareTile::Mine: return imgSpecials(4);
    case SquareTile::HitMine: return imgSpecials(5);
    // The opened tiles have the values 0 to 8, so the tile's number is the mine count to look up.
    default: return shell::ArtPicture(shell::MineNumberName(static_cast<int>(tile)));
  }
}

// Places the board in the middle of the board area, sized for the game.
void PlaceBoard(shell::PictureSurface* board, QRect place) {
  // Skips the resizing when nothing changed, as in redraws within one game. The surface has its
  // own size besides the widget's geometry, so both are compared.
  if (board->geometry() == place && board->pixelWidth() == place.width()) return;
  board->setGeometry(place);
  board->setSurfaceSize(place.size());
}

}  // namespace

frmMineSweeper::frmMineSweeper(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picZero1_ = shell::PictureBox(this, QStringLiteral("picZero1"), QRect(-1, -1, 401, kPanelHeight));
  picFlags_ = shell::PictureBox(picZero1_, QStringLiteral("picFlags"), QRect(7, 8, 39, 23));
  picFlags_->setToolTip(QStringLiteral("Remaining flags"));
  optNewGame_ = shell::PictureBox(picZero1_, QStringLiteral("optNewGame"), QRect(176, 8, 24, 24));
  picTimeCount_ = shell::PictureBox(picZero1_, QStringLiteral("picTimeCount"), QRect(332, 8, 39, 23));
  picTimeCount_->setToolTip(QStringLiteral("Moves"));
  picZero2_ = shell::PictureBox(this, QStringLiteral("picZero2"), QRect(-1, 40, kBoardAreaSide, kBoardAreaSide));

  // Created after picZero2_, because Qt stacks later siblings above earlier ones and the boards
  // must lie over the background. The 1 x 1 size lasts until PlaceBoard gives the real one.
  picBoard1_ = shell::PictureBox(this, QStringLiteral("picBoard1"), QRect(0, 0, 1, 1));
  picBoard1_->setBackColor(kSilver);
  picBoard2_ = shell::PictureBox(this, QStringLiteral("picBoard2"), QRect(0, 0, 1, 1));
  picBoard2_->setBackColor(kHexBoardBack);
  // The game starts with the square variant; redraw switches the two from then on.
  picBoard2_->hide();
  // One pair of handlers serves both surfaces: the game picks the board by its variant, and only
  // that board's surface is visible.
  for (shell::PictureSurface* board : {picBoard1_, picBoard2_}) {
    connect(board, &shell::PictureSurface::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
              run([this, button, x, y] { return game_.press(ButtonOf(button), x, y); });
            });
    connect(board, &shell::PictureSurface::mouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
              run([this, button, x, y] { return game_.release(ButtonOf(button), x, y); });
            });
  }

  // Pressing and letting go only change the button's look; the new game starts from clicked.
  connect(optNewGame_, &shell::PictureSurface::mouseDown, this, [this](Qt::MouseButton button) {
    faceHeld_ = button == Qt::LeftButton;
    PaintFaceButton();
  });
  connect(optNewGame_, &shell::PictureSurface::mouseUp, this, [this] {
    faceHeld_ = false;
    PaintFaceButton();
  });
  connect(optNewGame_, &shell::PictureSurface::clicked, this, [this] { newGameFromFace(); });
  buildMenu();
}

void frmMineSweeper::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.newGame(); }); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* variants = menu.submenu(QStringLiteral("mnuVariant"), QStringLiteral("Variant"), options);
  menu.choice(variants,
              {{static_cast<int>(Variant::Square), QStringLiteral("Minesweeper Square"), QStringLiteral("mnuSquare")},
               {static_cast<int>(Variant::Hex), QStringLiteral("Minesweeper Hex"), QStringLiteral("mnuHex")}},
              [this](int variant) {
                // The variant is set inside the command, together with the new game, so that both
                // go through or are refused as one. Set outside, a refused command could leave the
                // window on a board without a fresh game.
                play([this, variant] {
                  game_.setVariant(static_cast<Variant>(variant));
                  return game_.newGame();
                });
              })
      .follow([this] { return static_cast<int>(game_.variant()); });
  // The side is only stored by its setter; the board takes it over with the new game that follows.
  shell::AddDimensionMenu(menu, options,
                          {kSmallestSide, kLargestSide, QStringLiteral("mnuDimensions"), QStringLiteral("mnuSize")},
                          shell::SideAndNewGame{[this](const std::function<Effects()>& command) { play(command); },
                                                [this](int side) { game_.setSide(side); },
                                                [this] { return game_.newGame(); }, [this] { return game_.side(); }});
  // The callback starts no new game: the mark setting is read at each release, so the next right
  // click follows it.
  QAction* marks = menu.toggle(QStringLiteral("mnuMarks"), QStringLiteral("Marks (?)"),
                               [this](bool on) { game_.setMarks(on); }, {}, options);
  // Takes the starting state from the game, which has marks on by default.
  marks->setChecked(game_.marks());
  menu.enableWhen(options, [] { return true; });
}

void frmMineSweeper::formLoad() {
  // Without the load no game is started, the boards keep side 0 and the drawing methods return
  // early.
  if (SkipGameLoad()) return;
  picZero1_->stretch(picZero1_->rect(), shell::ArtPicture(QStringLiteral("main/picBlueGradient")));
  picZero1_->keepAsPicture();
  shell::PaintHolePic(*picZero2_);
  play([this] { return game_.newGame(); });
  shell::gHelpText = QString::fromLatin1(kHelpText);
}

// While the win's sound plays, New Game and the board wait; a command tried then beeps.
void frmMineSweeper::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmMineSweeper::newGameFromFace() {
  // Cleared here as well as on mouseUp, so the redraw for the new game shows the button raised
  // whichever signal comes first.
  faceHeld_ = false;
  setFocus();
  play([this] { return game_.newGame(); });
}

// Paints everything anew from the game, so a command only has to change the state. The variant
// decides which surface is visible before that board is drawn.
void frmMineSweeper::redraw() {
  const Panel& panel = game_.panel();
  PaintCounter(picFlags_, panel.flagsLeft);
  PaintCounter(picTimeCount_, panel.moves);
  PaintFaceButton();
  const bool square = game_.variant() == Variant::Square;
  picBoard1_->setVisible(square);
  picBoard2_->setVisible(!square);
  if (square) DrawSquareBoard();
  else DrawHexBoard();
}

void frmMineSweeper::DrawSquareBoard() {
  const SquareMinesweeper& board = game_.square();
  const int n = board.side();
  if (n == 0) return;
  // Centres the board in the area: a side of 16 is 256 pixels wide, which leaves (380 - 256) / 2 =
  // 62 on the left and 62 + 41 = 103 from the top, below the panel.
  const int left = (kBoardAreaSide - kSquareCell * n) / 2;
  PlaceBoard(picBoard1_, QRect(left, left + kPanelHeight - 3, kSquareCell * n, kSquareCell * n));
  const std::optional<SquareCell> pressed = board.pressedCell();
  picBoard1_->paintWith([&](QPainter& p) {
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        // An empty optional equals no cell, so nothing is drawn pressed when no button is held.
        const bool down = pressed == SquareCell{r, c};
        // The held cell looks like an opened one without mines; its stored tile is untouched and
        // returns on release.
        const QImage& picture = down ? shell::ArtPicture(shell::MineNumberName(0)) : SquareTilePicture(board.shown(r, c));
        p.drawImage(QPoint(kSquareCell * c, kSquareCell * r), picture);
      }
  });
  // After a win or loss the surface takes no mouse input until a new game enables it again.
  picBoard1_->setEnabled(board.enabled());
  picBoard1_->refresh();
}

void frmMineSweeper::DrawHexBoard() {
  const HexMinesweeper& board = game_.hex();
  const int n = board.side();
  if (n == 0) return;
  const HexPoint size = HexBoardSize(n);
  PlaceBoard(picBoard2_, QRect((kBoardAreaSide - size.x) / 2 - 1, (kBoardAreaSide - size.y) / 2 + kPanelHeight - 3,
                               size.x, size.y));
  // Odd rows are shifted by half a cell, so the tiles leave gaps at the sides that must show the
  // back colour.
  picBoard2_->clear();
  const std::optional<HexCell> pressed = board.pressedCell();
  picBoard2_->paintWith([&](QPainter& p) {
    // Rows go from top to bottom because tiles 24 pixels high lie only 17 apart: each row covers
    // the lowest 7 pixels of the rows' tiles above where they meet.
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        const HexCell cell{c, r};
        const HexPoint at = HexTileOrigin(cell);
        // As on the square board, the held cell borrows the opened tile without changing what the
        // board stores.
        const int tile = pressed == cell ? kHexOpen0 : board.shown(cell);
        p.drawImage(QPoint(at.x, at.y), picSource(), HexTileRect(tile));
      }
  });
  picBoard2_->refresh();
}

void frmMineSweeper::PaintCounter(shell::PictureSurface* box, int value) {
  // The 40 mines of a side of 16 become the pictures 0, 4, 0, set side by side from the left.
  const std::array<int, 3> digits = CounterPictures(value);
  for (int place = 0; place < 3; ++place)
    box->blit(QPoint(kCountSize.width() * place, 0), imgCounts(digits[static_cast<std::size_t>(place)]));
  box->refresh();
}

// A raised button round the face, sunken while the left button is held on it.
void frmMineSweeper::PaintFaceButton() {
  // The panel's face value, 0 to 3, is the picture's number. Holding this button does not change
  // it; the held face belongs to presses on the board.
  const QImage& face = shell::ArtPicture(QStringLiteral("minesweeper/imgFaces/%1").arg(game_.panel().face));
  optNewGame_->paintWith([&](QPainter& p) {
    const QRect all(0, 0, 24, 24);
    p.fillRect(all, kSilver);
    // Swapping the light and dark edges makes the button look pushed in.
    const QColor lit = faceHeld_ ? kDarkShadow : QColor(Qt::white);
    const QColor shade = faceHeld_ ? QColor(Qt::white) : kDarkShadow;
    p.setPen(lit);
    // The light lines stop at 22, leaving the corners at 23 to the dark lines, so the two never
    // overlap.
    p.drawLine(0, 0, 22, 0);
    p.drawLine(0, 0, 0, 22);
    p.setPen(shade);
    p.drawLine(0, 23, 23, 23);
    p.drawLine(23, 0, 23, 23);
    // The inner shadow belongs to the raised button only; when held it is drawn in the fill colour
    // and disappears.
    p.setPen(faceHeld_ ? kSilver : kButtonShadow);
    p.drawLine(1, 22, 22, 22);
    p.drawLine(22, 1, 22, 22);
    // The face moves one pixel down and right with the sunken button.
    p.drawImage(faceHeld_ ? QPoint(2, 2) : QPoint(1, 1), face);
  });
  optNewGame_->refresh();
}

}  // namespace minesweeper
