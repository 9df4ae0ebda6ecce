/*
 * Gives the shared draughts window its Checkers rules, board measures, help text and pictures; no
 * play is handled here.
 */
#include "games/board/checkers/checkers_window.h"

#include "games/board/checkers/checkers_rules.h"
#include "shell/art/art.h"

#include <cstdlib>

namespace checkers {

// In this scope kSize is the class's own 272 x 272 picture size, which hides the namespace's 8;
// eight cells of 34 pixels fill it exactly.
frmCheckers::frmCheckers(QWidget* parent)
    : DraughtsWindow(std::make_unique<CheckersRules>(), {kSize, {0, 0}, 34, 34, std::nullopt}, parent) {}

QString frmCheckers::helpText() const {
  return QStringLiteral(
      "Eat all of the opponent's pieces. Ordinary piece can move forward diagonally to adjacent empty square or "
      "can jump over opponent's piece eating it. If ordinary piece reaches far end it becomes king and can also "
      "move and jump backward. When you can eat a piece or more of them you have to eat. For the multiple jumps "
      "you'll need multiple clicks showing the path.");
}

QImage frmCheckers::boardPicture() const { return shell::ArtPicture(QStringLiteral("checkers/board")); }

QImage frmCheckers::cellPicture(draughts::Code code) const {
  if (code == 0) return {};
  // The absolute value of the code picks the kind and its sign the colour: -2 asks for
  // draughts/king/0, 1 for draughts/man/1.
  const QString kind = std::abs(code) > 1 ? QStringLiteral("king") : QStringLiteral("man");
  return shell::ArtPicture(QStringLiteral("draughts/%1/%2").arg(kind).arg(code < 0 ? 0 : 1));
}

}  // namespace checkers
