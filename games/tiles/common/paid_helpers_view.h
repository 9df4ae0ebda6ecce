#pragma once
// What the windows of the paid same-image games (the drop games, Pormak, Kolvash) build alike:
// the panel Podloga as large as the window on its dark gradient, the grey bar beside the board,
// picture buttons of the art module with their tool tips, and the column of the four cumulative
// helpers (bomb, horizontal ladder, vertical ladder, heart) beside the panel kosta of their
// prices pomoc1..pomoc4.
#include <QRect>
#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace shell {
class PictureSurface;
}

namespace tiles {

// The window's panel Podloga, holding the board and the helpers (disabled while busy).
shell::PictureSurface* BuildPodloga(QWidget* window);

// The grey bar between the board and the column on its right.
shell::PictureSurface* GreyStick(QWidget* parent, const char* name, QRect place);

// A picture box showing the art picture of that name, with its tool tip.
shell::PictureSurface* ArtButton(QWidget* parent, const char* name, const QString& art, const char* tip, QRect place);

struct HelperColumn {
  std::array<shell::PictureSurface*, 4> pictures{};  // picBomb, picHLadder, picVLadder, picHeart
  std::array<QLabel*, 4> prices{};                   // pomoc1 .. pomoc4
};
// The helpers' pictures, 32 x 32, one below the other from `first` at the 32-pixel pitch, and
// the price panel at `kosta` with each price beside its helper.
HelperColumn BuildHelperColumn(QWidget* parent, QPoint first, QRect kosta);

}  // namespace tiles
