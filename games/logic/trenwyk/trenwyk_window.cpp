/*
 * Shows the tile board and feeds arrow keys to the rules object game_. A key that changes the
 * board comes back as effects, the last of which is handled in playOwnEffect; only there is the
 * new tile added and the end of the game tested. The rules ignore further keys until that has
 * happened.
 */
#include "games/logic/trenwyk/trenwyk_window.h"

#include <QKeyEvent>
#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/window/arrow_key_code.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace trenwyk {
namespace {

constexpr const char* kHelpText =
    "Use your arrow keys to move the tiles. When 2 tiles with the same number are connected, they merge into "
    "one. The game is over when there are no moves possible or when you reach the number 2048.";

}  // namespace

frmTrenwyk::frmTrenwyk(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  setFocusPolicy(Qt::StrongFocus);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"),
                                QRect((kSize.width() - kBoardSide) / 2, (kSize.height() - kBoardSide) / 2,
                                      kBoardSide, kBoardSide));
  picBoard_->setBackColor(Qt::black);
  // The board takes no focus, so a click on it leaves the keyboard with the window.
  picBoard_->setFocusPolicy(Qt::NoFocus);
  gameMenu().standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newGame(); }); },
                      QStringLiteral("newg"));
}

void frmTrenwyk::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  run([this] { return game_.newGame(); });
}

void frmTrenwyk::keyPressEvent(QKeyEvent* event) {
  const int code = shell::ArrowKeyCode(event->key());
  if (code == 0) {
    GameWindow::keyPressEvent(event);
    return;
  }
  // A key while the last one's click plays is dropped, as the rules drop it.
  run([this, code] { return game_.PlayKey(code); });
}

void frmTrenwyk::playOwnEffect(const shell::Effect& effect) {
  if (effect.value != kAddTileEffect) return;
  const Effects end = game_.addTileAndEndTest();
  // Painted before the end effects are played, so the new tile is drawn before the caption and
  // sound announce the end.
  redraw();
  playEffects(end);
}

void frmTrenwyk::redraw() {
  const QFont font = shell::PackFont(9, true);
  picBoard_->clear();
  picBoard_->paintWith([&](QPainter& p) {
    p.setFont(font);
    for (int row = 0; row < kSide; ++row)
      for (int column = 0; column < kSide; ++column) {
        const int value = game_.tile(column, row);
        const bool fresh = game_.fresh(column, row);
        // Picture 2 is the empty cell, 0 a fresh tile and 1 an older one.
        const int disc = value == 0 ? 2 : fresh ? 0 : 1;
        // One pixel less than the step leaves the black back colour as a line: column 1 covers x
        // from 42 to 81, between lines at 41 and 82.
        const QRect cell(CellCorner(column, row), QSize(kCellStep - 1, kCellStep - 1));
        p.drawImage(cell.topLeft(), shell::ArtPicture(QStringLiteral("main/disko/%1").arg(disc)));
        if (value == 0) continue;
        p.setPen(fresh ? Qt::black : Qt::white);
        p.drawText(cell, Qt::AlignCenter, QString::number(value));
      }
  });
  picBoard_->refresh();
}

}  // namespace trenwyk
