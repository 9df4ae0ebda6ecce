/*
 * Ties the Gondral rules to the turning board window. Cell presses and turns reach the game
 * through playMove, New Game through playNewGame, and redraw reads cells, overlays and score back
 * from the game, so this class keeps no copy of them. formLoad loads the frame before it starts a
 * game.
 */
#include "games/tiles/gondral/gondral_window.h"

#include "shell/art/art.h"
#include "shell/art/art_gondral_gem.h"

namespace gondral {
namespace {

constexpr const char* kHelpText =
    "Remove 3+ same images connected, horizontally or verticaly, in any shape, by clicking. Keep your helpful "
    "jokers. The ladders and a bomb will sometimes help you. Earn extra points by connecting the gems, in any "
    "shape, 50 points per the gems. You can freely rotate in any time.";

}  // namespace

// Cell values (0 to 5, 11 to 14) and overlay values (7, 8, 10) share this one mapping, so a new
// value of either sort must not reuse a number of the other.
QString CellPictureName(int value) {
  if (value >= 0 && value < kJoker) return QStringLiteral("main/kuglica32/%1").arg(value);
  switch (value) {
    case kJoker: return QStringLiteral("tandry/joker");
    case kFlames:
    case kMoneyBag:
    case kWeight: return QStringLiteral("tandry/Uzorak/%1").arg(value);
    case kBomb: return QStringLiteral("tandry/picBomb");
    case kHorizontalLadder: return QStringLiteral("tandry/picHLadder");
    case kVerticalLadder: return QStringLiteral("tandry/picVLadder");
    case kGem: return QString::fromLatin1(shell::kGondralGemArt);
    default: return {};
  }
}

frmGondral::frmGondral(QWidget* parent) : TurningBoardWindow(parent, kOwner) {
  gameMenu().standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  onCellPress([this](int cell, Qt::MouseButton) { playMove(game_, [this, cell] { return game_.click(cell); }); });
  onTurn([this](Turn t) { playMove(game_, [this, t] { return game_.turn(t); }); });
}

frmGondral::~frmGondral() = default;

void frmGondral::formLoad() {
  if (SkipGameLoad()) return;
  loadFrame(kHelpText);
  newGame();
}

void frmGondral::newGame() {
  playNewGame(game_, [] { return QString::fromLatin1(kBestKey); });
}

void frmGondral::redraw() {
  drawBoard(
      [this](int cell) {
        const std::int16_t overlay = game_.overlay(cell);
        // The overlay wins while it is set: a clicked bomb still holds 11 in cells(), but its
        // overlay 7 picks the flames.
        return shell::ArtPicture(CellPictureName(overlay != kNoOverlay ? overlay : game_.cells()[cell]));
      },
      game_.score());
}

}  // namespace gondral
