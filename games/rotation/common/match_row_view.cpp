/*
 * Repaints the whole row on each call: black first, which wipes the previous matches, then one
 * picture per occupied slot, placed by its index, and a refresh at the end.
 */
#include "games/rotation/common/match_row_view.h"

#include "shell/art/art.h"
#include "shell/art/art_matches.h"
#include "shell/art/picture_surface.h"

#include <QPainter>

namespace rotation {

void DrawMatchRow(shell::PictureSurface& board, std::span<const int> states) {
  board.paintWith([&](QPainter& p) {
    p.fillRect(QRect(0, 0, board.pixelWidth(), board.pixelHeight()), Qt::black);
    for (std::size_t i = 0; i < states.size(); ++i) {
      const char* name = nullptr;
      switch (states[i]) {
        case kStandingMatch: name = shell::kMatchUprightArt; break;
        case kCrossedPair: name = shell::kMatchPairArt; break;
        case kTippedMatch: name = shell::kMatchTippedArt; break;
        // Continues the for loop, so an empty slot or an unknown code stays black.
        default: continue;
      }
      p.drawImage(QPoint(int(i) * kMatchSlotWidth, 0), shell::ArtPicture(QString::fromLatin1(name)));
    }
  });
  board.refresh();
}

}  // namespace rotation
