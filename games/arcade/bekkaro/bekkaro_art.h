#pragma once
// Bekkaro's falling symbols, 16 x 16 on transparency: toy blocks lettered A..E (0..4) and the
// red digits 1..5 (5..9).
#include <QImage>

namespace bekkaro {

inline constexpr int kSymbolPictures = 10;
const QImage& SymbolPicture(int index);

}  // namespace bekkaro
