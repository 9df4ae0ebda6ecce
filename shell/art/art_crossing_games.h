#pragma once
// Pictures of the crossing-chain games: Quorrin's hexagonal cells, 22 x 19 on a transparent
// ground ("quorrin/ikona/<i>": 0 empty, 1 a blue stone, 2 a red stone, 3 and 4 the same
// ringed in yellow as part of the winning chain), and Mondrav's two player balls, 20 x 20
// ("mondrav/ikona/0" cyan for Blue, "mondrav/ikona/1" yellow), which Tindrel borrows.
#include "shell/art/art_adder.h"

#include <QSize>
#include <QString>

namespace shell {

inline constexpr QSize kHexCellSize{22, 19};
inline constexpr QSize kPlayerBallSize{20, 20};
inline constexpr int kHexCellPictures = 5;

inline QString HexCellName(int index) { return QStringLiteral("quorrin/ikona/%1").arg(index); }
inline QString PlayerBallName(int player) { return QStringLiteral("mondrav/ikona/%1").arg(player); }

namespace art {
void AddCrossingGameArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
