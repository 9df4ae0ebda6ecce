#pragma once
// Kimbrel's sixteen pieces, "kimbrel/quarto/<n>" for n = 1 to 16 (40 x 40, on a transparent
// ground): picture n shows piece n - 1, whose bits are its properties:
//   1  red (else blue)      2  square (else round)
//   4  small (else big)     8  with a hole through it (else solid)
#include "shell/art/art_adder.h"

#include <QSize>
#include <QString>

namespace shell {

inline constexpr QSize kKimbrelPieceSize{40, 40};
inline constexpr int kKimbrelPieceCount = 16;

inline QString KimbrelPieceName(int piece) { return QStringLiteral("kimbrel/quarto/%1").arg(piece + 1); }

namespace art {
void AddKimbrelArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
