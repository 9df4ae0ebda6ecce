/*
 * Builds the window's parts and menu and draws the state of its DorvaneGame on them. Presses and
 * menu commands reach the game through run() as callables that return Effects, so the play state
 * stays in game_ and the window holds only widgets. The constructor creates the parts, while
 * formLoad gives them their pictures and starts the first deal. redraw paints the board from the
 * game's getters, lines first, then clue coins, then cells, and ends with the counters.
 */
#include "games/logic/dorvane/dorvane_window.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/art_digit_tokens.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace dorvane {
namespace {

constexpr const char* kHelpText =
    "This game is MineSweeper clone. Reveal all the hidden positions of smileys.\n"
    "Blue coins contain number of smileys in a row or column. Yellow coins contain number of adjacent smileys. "
    "Every revealed smiley rewards you with one additional move. It is useful to mark, by right click, certain "
    "cells with red cross.";

constexpr int kBoardSide = 381;
// The lines span both ends inclusive, and 373 is also where the last one lies: 30 - 2 + 23 * 15 =
// 373. Changing the pitch, origin or side means changing kLineTo with them.
constexpr int kLineFrom = 5, kLineTo = 373;
constexpr int kCluePlace = 7;
constexpr QColor kBoardBack(236, 240, 246);
constexpr QColor kHiddenCell(196, 208, 224);
constexpr QColor kRevealedCell(250, 250, 252);
constexpr QColor kMarginLine(220, 0, 0);
constexpr QColor kGridLine(20, 20, 28);

QPoint CellCorner(int x, int y) { return {kGridOrigin + kPitch * x, kGridOrigin + kPitch * y}; }

// The blue gradient stretched to the window's width and twice its height, of which the upper
// half shows upside down, its lightest edge along the window's bottom.
QImage FormBackground() {
  const QImage stretched = shell::ArtPicture(QStringLiteral("main/picBlueGradient"))
                               .scaled(frmDorvane::kSize.width(), 2 * frmDorvane::kSize.height(),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return stretched.copy(QRect(QPoint(0, 0), frmDorvane::kSize)).mirrored(false, true);
}

}  // namespace

frmDorvane::frmDorvane(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  // picForm_ covers the whole window and is the parent of the other parts, so their rectangles are
  // in its coordinates, which are also those of the background picture.
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  picBoard_ = shell::PictureBox(picForm_, QStringLiteral("picBoard"), QRect(8, 8, kBoardSide, kBoardSide));
  shell::TextLabel(picForm_, QStringLiteral("lblZeroMoves"), QStringLiteral("Moves left:"), QRect(8, 396, 78, 16), 8.25);
  lblMoves_ = shell::TextLabel(picForm_, QStringLiteral("lblMoves"), {}, QRect(88, 396, 40, 16), 8.25);
  lblMovesTotal_ = shell::TextLabel(picForm_, QStringLiteral("lblMovesTotal"), {}, QRect(200, 396, 40, 16), 8.25);
  picZeroSmileys_ = shell::PictureBox(picForm_, QStringLiteral("picZeroSmileys"), QRect(320, 398 - 2, 24, 24));
  lblSmileys_ = shell::TextLabel(picForm_, QStringLiteral("lblSmileys"), {}, QRect(352, 396, 40, 16), 8.25);
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            // Pixels are cut to whole numbers before the rules map them to a cell. Only the right
            // button crosses; a press of any other button reveals.
            run([this, button, x, y] {
              return game_.press(button == Qt::RightButton, static_cast<int>(x), static_cast<int>(y));
            });
          });
  buildMenu();
}

void frmDorvane::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  menu.command(QStringLiteral("mnuSolution"), QStringLiteral("Solution"), {},
               [this] { run([this] { return game_.showSolution(); }); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* skill = menu.submenu(QStringLiteral("mnuSkill"), QStringLiteral("Skill"), options);
  // The choice numbers 0 and 1 go straight to setSkill, which uses them as the index into
  // kSkillMoves, so they must keep that table's order.
  shell::GameMenu::Choice& choice = menu.choice(
      skill, {{0, QStringLiteral("Medium"), QStringLiteral("sk0")}, {1, QStringLiteral("Hard"), QStringLiteral("sk1")}},
      [this](int i) { run([this, i] { return game_.setSkill(i); }); });
  choice.follow([this] { return game_.skill(); });
  // The rules close the options at the first press inside the grid or at "Solution", and newGame
  // opens them again, so the skill cannot be changed from this menu in the middle of a game.
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmDorvane::formLoad() {
  // When this returns true, the pictures, the help text and the first deal are all left out.
  if (SkipGameLoad()) return;
  picForm_->setPicture(FormBackground());
  picForm_->clear();
  picForm_->refresh();
  picZeroSmileys_->setBackColor(Qt::transparent);
  // The box gets the piece of background that lies under it, so the smiley seems to stand directly
  // on the form. geometry() fits as the source rectangle because the parent picForm_ starts at the
  // background's own corner.
  picZeroSmileys_->setPicture(FormBackground().copy(picZeroSmileys_->geometry()));
  picZeroSmileys_->clear();
  // The box's top is at 396, so the offset of 2 puts the smiley at 398 on the form.
  picZeroSmileys_->blit(QPoint(0, 2), shell::ArtPicture(QString::fromLatin1(shell::kSmileyArt)));
  picZeroSmileys_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  run([this] { return game_.newGame(); });
}

// Cells are drawn 20 pixels wide, so 10 reaches the middle: cell (0, 0) gives (40, 40), which
// press() maps back to 0, as 34 / 23 - 1 = 0.
QPoint frmDorvane::CellPoint(int x, int y) { return CellCorner(x, y) + QPoint(10, 10); }

void frmDorvane::redraw() {
  const QImage& smiley = shell::ArtPicture(QString::fromLatin1(shell::kSmileyArt));
  const QImage& cross = shell::ArtPicture(QString::fromLatin1(shell::kSmileyCrossArt));
  picBoard_->setBackColor(kBoardBack);
  picBoard_->clear();
  picBoard_->paintWith([&](QPainter& p) {
    // Counting down draws the red margin lines, k = 0, last, so they run unbroken over the dark
    // lines that cross them.
    for (int k = kSide; k >= 0; --k) {
      const int at = kGridOrigin - 2 + kPitch * k;
      const QColor colour = k == 0 ? kMarginLine : kGridLine;
      p.fillRect(QRect(at, kLineFrom, 1, kLineTo - kLineFrom + 1), colour);
      p.fillRect(QRect(kLineFrom, at, kLineTo - kLineFrom + 1, 1), colour);
    }
    for (int j = 0; j < kSide; ++j) {
      p.drawImage(QPoint(kGridOrigin + kPitch * j, kCluePlace),
                  shell::ArtPicture(shell::DigitTokenName(game_.columnClue(j))));
      p.drawImage(QPoint(kCluePlace, kGridOrigin + kPitch * j),
                  shell::ArtPicture(shell::DigitTokenName(game_.rowClue(j))));
    }
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) {
        // A 20 pixel cell in a pitch of 23 leaves room for the line: cell 0 covers 30 to 49, the
        // next line is at 51 and cell 1 starts at 53.
        const QRect cell(CellCorner(x, y), QSize(20, 20));
        const int value = game_.value(x, y);
        if (game_.revealed(x, y)) {
          p.fillRect(cell, kRevealedCell);
          // kSmiley has to be sorted out before the coin is looked up, as the other values are the
          // counts 0 to 4 that the yellow coins show.
          p.drawImage(cell.topLeft(), value == kSmiley ? smiley : shell::ArtPicture(shell::YellowTokenName(value)));
          continue;
        }
        shell::PaintBevelledSquare(p, cell, kHiddenCell);
        // showSolution leaves revealed_ untouched, so unfound smileys are drawn here on their
        // hidden squares. They come before the cross, which would otherwise cover a smiley the
        // player had marked.
        if (game_.solutionShown() && value == kSmiley) p.drawImage(cell.topLeft(), smiley);
        else if (game_.crossed(x, y)) p.drawImage(cell.topLeft(), cross);
      }
    }
  });
  picBoard_->refresh();
  lblMoves_->setText(QString::number(game_.movesLeft()));
  // Moves made are padded with zeros to three digits, so 7 shows as 007.
  lblMovesTotal_->setText(QStringLiteral("%1").arg(game_.movesMade(), 3, 10, QLatin1Char('0')));
  lblSmileys_->setText(QStringLiteral("%1/%2").arg(game_.smileysFound()).arg(kSmileyCount));
}

}  // namespace dorvane
