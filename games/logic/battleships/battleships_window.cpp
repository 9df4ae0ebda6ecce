/*
 * Shows the Battleships game and turns the player's input into calls on the rules object game_,
 * which holds the state of play. Field clicks, "Continue", "New Game" and "Solution" are passed to
 * run as lambdas that return the rules' Effects, while the two options are written straight into
 * the game. The constructor builds the controls and the menu, and formLoad then paints the
 * background and sets up the first game. redraw goes the other way: it copies the state from game_
 * into the field, numbers, legend, counters and "Continue" button.
 */
#include "games/logic/battleships/battleships_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include "games/logic/battleships/battleships_art.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace battleships {
namespace {

// The pieces join into one string, so each line needs its own trailing space. It is read as
// Latin-1, so added characters must belong to that set.
constexpr const char* kHelpText =
    "Reveal and sink the hidden positions of all battleships, by clicking. Ships can touch each other. In classic "
    "variant red circle shows the successful hits. Helping numbers in the rows or columns show the remaining number "
    "of ships' parts in it. In a twist variant you have to guess all the positions at once. You can toggle the "
    "possible hits on/off. Helping numbers show the exact number of ships' parts in it. When there are no more hits "
    "left and every helping number is red, it will show you the sunk ships so you can rearrange the hits.";

// Ten cells at a pitch of 17 plus one closing line: 10 * 17 + 1 = 171.
constexpr int kFieldSide = 171;
// The field's back colour. The tiles leave one-pixel gaps between them, and these gaps are the
// grid lines.
constexpr QColor kGridLine(38, 58, 104);
constexpr QColor kHitsLeftColor(64, 64, 64);
constexpr QColor kMovesColor(128, 0, 0);
constexpr QColor kRed(220, 0, 0);
// Measured on the form, not in the field. It spans x 106 to 194 and the field x 20 to 190, so the
// button lies partly over the cells and has to be raised above them.
constexpr QRect kContinuePlace{106, 80, 89, 25};
constexpr double kLabelPoints = 8;

// A style sheet replaces the label's previous one as a whole, so the transparent background is
// repeated with each colour; without it the gradient behind the label could be covered.
void Colour(QLabel* label, QColor colour) {
  label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colour.name()));
}

// Starts hidden; ShowNumber decides later whether the number is seen.
QLabel* CentredLabel(QWidget* parent, const QString& name, QRect place) {
  QLabel* label = shell::TextLabel(parent, name, {}, place, kLabelPoints);
  label->setAlignment(Qt::AlignCenter);
  label->hide();
  return label;
}

}  // namespace

frmBattleShips::frmBattleShips(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBack_ = shell::PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), kSize));
  fraZero_ = shell::PictureBox(this, QStringLiteral("fraZero"), QRect(kFieldAt, QSize(kFieldSide, kFieldSide)));
  fraZero_->setBackColor(kGridLine);
  // Closed until PaintField takes the state from the game's fieldEnabled().
  fraZero_->setEnabled(false);
  connect(fraZero_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button != Qt::LeftButton) return;
            // The last grid line belongs to no cell: x = 170 gives 170 / 17 = 10, which the clamp
            // turns into column 9. Without it the game would get an index past the end of its row.
            // A line between two cells counts for the later one: x = 17 gives column 1.
            const int column = std::clamp(int(x) / kCellPitch, 0, kSide - 1);
            const int row = std::clamp(int(y) / kCellPitch, 0, kSide - 1);
            run([this, row, column] { return game_.ShootCell(row, column); }, {.beepWhenRefused = true});
          });
  for (int i = 0; i < kSide; ++i) {
    // 21 is the field's offset of 20 plus its first line, so each number stands exactly over the
    // inside of its column: column 3 starts at 21 + 51 = 72 in both.
    colIm_[i] = CentredLabel(this, QStringLiteral("ColIm%1").arg(i), QRect(21 + kCellPitch * i, 4, 16, 16));
    rowIm_[i] = CentredLabel(this, QStringLiteral("RowIm%1").arg(i), QRect(4, 21 + kCellPitch * i, 16, 16));
  }
  for (int type = 0; type < kShipCount; ++type) {
    // The box takes the picture's own size. Rows are 24 pixels apart, so type 4 starts at y = 128
    // and has 24 pixels before "Hits left:" at 152.
    const QImage picture = LegendPicture(type);
    zhip_[type] = shell::PictureBox(this, QStringLiteral("Zhip%1").arg(type),
                                    QRect(QPoint(208, 32 + 24 * type), picture.size()));
    zhip_[type]->setPicture(picture);
    zhip_[type]->setToolTip(QString::fromLatin1(kShipNames[type]));
  }
  lblZeroBRC_ = shell::TextLabel(this, QStringLiteral("lblZeroBRC"), QStringLiteral("Hits left:"),
                                 QRect(208, 152, 52, 16), kLabelPoints);
  lblBRC_ = shell::TextLabel(this, QStringLiteral("lblBRC"), {}, QRect(260, 152, 40, 16), kLabelPoints);
  lblZeroMoves_ = shell::TextLabel(this, QStringLiteral("lblZeroMoves"), QStringLiteral("Moves:"),
                                   QRect(208, 168, 52, 16), kLabelPoints);
  lblMoves_ = shell::TextLabel(this, QStringLiteral("lblMoves"), {}, QRect(260, 168, 40, 16), kLabelPoints);
  for (QLabel* label : {lblZeroBRC_, lblBRC_}) Colour(label, kHitsLeftColor);
  for (QLabel* label : {lblZeroMoves_, lblMoves_}) Colour(label, kMovesColor);
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), kContinuePlace);
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { run([this] { return game_.Continue(); }); });
  buildMenu();
}

void frmBattleShips::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.NewGame(); }); });
  menu.separator();
  QAction* solution = menu.command(QStringLiteral("mnuSolution"), QStringLiteral("Solution"), {},
                                   [this] { run([this] { return game_.Solution(); }); });
  // The condition is given as a callback, so it reads the game's state at the time it is asked:
  // "Solution" is open only while the game is in play.
  menu.enableWhen(solution, [this] { return game_.solutionEnabled(); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* variants = menu.submenu(QStringLiteral("mnuVariant"), QStringLiteral("Variant"), options);
  // The menu works with plain ints, so the enum is cast on the way in and on the way back. follow
  // gives the menu the game's own variant to show, so the two need no second copy of the choice.
  menu.choice(variants,
              {{static_cast<int>(Variant::Classic), QStringLiteral("Classic"), QStringLiteral("mnuClassic")},
               {static_cast<int>(Variant::Twist), QStringLiteral("Twist"), QStringLiteral("mnuTwist")}},
              [this](int variant) { game_.setVariant(static_cast<Variant>(variant)); })
      .follow([this] { return static_cast<int>(game_.variant()); });
  QAction* numbers = menu.toggle(QStringLiteral("mnuHelpNumbers"), QStringLiteral("Helping numbers in classic variant"),
                                 [this](bool on) { game_.setHelpingNumbers(on); }, {}, options);
  // The check mark is taken from the game, whose helping numbers start switched on, so that menu
  // and rules agree from the beginning.
  numbers->setChecked(game_.helpingNumbers());
  // Tied to the "Continue" button: the options can be chosen while a game waits to start and are
  // closed once it runs, so the menu cannot switch the variant in the middle of a game.
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmBattleShips::formLoad() {
  if (SkipGameLoad()) return;
  // The form's picture: the blue gradient mirrored left to right, stretched over it all.
  picBack_->stretch(picBack_->rect(), shell::ArtPicture(QStringLiteral("main/picBlueGradient")).mirrored(true, false));
  picBack_->keepAsPicture();
  picBack_->refresh();
  // This global is shared between game windows, Brindock's formLoad writes it too, so each window
  // puts in its own text when it loads.
  shell::gHelpText = QString::fromLatin1(kHelpText);
  run([this] { return game_.Load(); });
}

// Refreshes everything from the game without tracking what changed, so it can follow any action.
void frmBattleShips::redraw() {
  PaintField();
  for (int i = 0; i < kSide; ++i) {
    ShowNumber(colIm_[i], game_.columnNumber(i));
    ShowNumber(rowIm_[i], game_.rowNumber(i));
  }
  for (int type = 0; type < kShipCount; ++type) zhip_[type]->setVisible(game_.legendVisible(type));
  lblZeroBRC_->setVisible(game_.hitsLeftShown());
  lblBRC_->setVisible(game_.hitsLeftShown());
  // The text is kept current even while the label is hidden. It is 17 less the marks, so 5 marks
  // show 12.
  lblBRC_->setText(QString::number(game_.hitsLeft()));
  lblMoves_->setText(QString::number(game_.moves()));
  // Must come before setVisible, which would end the hidden state tested here; this way the button
  // is refreshed only when it is about to reappear. isHidden reports the button's own flag, so a
  // form not yet on screen does not affect it.
  if (game_.continueShown() && cmdCont_->isHidden()) cmdCont_->Refresh();
  cmdCont_->setVisible(game_.continueShown());
  if (game_.continueShown()) cmdCont_->raise();
}

// Each cell shows its 16 x 16 tile inside the one-pixel lines its box shares with the next.
void frmBattleShips::PaintField() {
  // A disabled widget gets no mouse input, so this is what closes the field to clicks between
  // games.
  fraZero_->setEnabled(game_.fieldEnabled());
  fraZero_->clear();
  const QImage& strip = picShips();
  fraZero_->paintWith([&](QPainter& p) {
    for (int r = 0; r < kSide; ++r)
      for (int c = 0; c < kSide; ++c) {
        // Row 2, column 3 starts at (52, 35). A 16-pixel tile ends at x = 67, which leaves x = 68
        // for the line before the next column.
        const QRect inside(kCellPitch * c + 1, kCellPitch * r + 1, kTileSide, kTileSide);
        // Reads painted, not ship or placed, so a hidden ship is seen only once the rules have
        // painted it.
        const int tile = TileOfCode(game_.cell(r, c).painted);
        // Water has no tile of its own: a single pixel of the strip is stretched over the whole
        // cell.
        if (tile < 0) p.drawImage(inside, strip, QRect(kWaterPixel, QSize(1, 1)));
        else p.drawImage(inside.topLeft(), strip, TileRect(tile));
      }
  });
  fraZero_->refresh();
}

void frmBattleShips::ShowNumber(QLabel* label, const HelpNumber& number) {
  label->setText(QString::number(number.count));
  Colour(label, number.red ? kRed : QColor(Qt::black));
  label->setVisible(number.visible);
}

}  // namespace battleships
