#include "games/board/quirkat/quirkat_window.h"

#include "games/board/quirkat/murrow_rules.h"
#include "games/board/quirkat/quirkat_art.h"
#include "shell/art/art.h"
#include "shell/window/globals.h"

namespace quirkat {
namespace {

// "Continue" waits in the gap below the middle row, leaving Murrow's White piece in sight.
constexpr draughts::BoardLayout kLayout{frmMurrow::kSize, {10, 10}, 53, 33, QPoint(132, 159)};

bool IsMurrowTitle(const QString& title) { return title.toLower() == QStringLiteral("murrow"); }

std::unique_ptr<draughts::DraughtsRules> RulesFor(bool murrow) {
  if (murrow) return std::make_unique<MurrowRules>();
  return std::make_unique<QuirkatRules>();
}

}  // namespace

// The title being opened is known before its window is made, so the rules can be chosen here.
frmMurrow::frmMurrow(QWidget* parent)
    : DraughtsWindow(RulesFor(IsMurrowTitle(shell::CurrentGameTitle())), kLayout, parent),
      murrow_(dynamic_cast<const MurrowRules*>(&rules())) {
  if (murrowMode())
    setColourCaptions(
        {QStringLiteral("Your piece(s)"), QStringLiteral("White piece"), QStringLiteral("Black pieces")});
  // The stock discs: 0 White, 2 the bare felt of an empty point, 1 Black.
  const int discs[] = {0, 2, 1};
  for (std::size_t i = 0; i < points_.size(); ++i)
    points_[i] = PointPicture(shell::ArtPicture(QStringLiteral("main/disko/%1").arg(discs[i])), kLayout.cellSize);
}

double frmMurrow::repeatFactor() const { return murrow_ ? murrow_->repeats().factor() : 1.0; }

QString frmMurrow::helpText() const {
  if (murrowMode())
    return QStringLiteral(
        "White piece tries to capture (at least 2) black pieces by jumping over, while black pieces try to surround "
        "and trap the white piece. Pieces can move according to a direction shown by the black lines. When a white "
        "piece can eat a piece or more of them you have to eat. For the multiple jumps you'll need multiple clicks "
        "showing the path.");
  return QStringLiteral(
      "Eat all of the opponent's pieces. Piece can move to adjacent empty square or can jump over opponent's piece "
      "eating it, only in direction shown by the black lines. When you can eat a piece or more of them you have to "
      "eat. For the multiple jumps you'll need multiple clicks showing the path.");
}

QImage frmMurrow::boardPicture() const {
  return GridBoard(shell::ArtPicture(QStringLiteral("main/picGrad4Sides")), kLayout);
}

QImage frmMurrow::cellPicture(draughts::Code code) const {
  return points_[static_cast<std::size_t>(code < 0 ? 0 : (code == 0 ? 1 : 2))];
}

}  // namespace quirkat
