#pragma once
// Window outlines: the main window's rounded corners, regions cut from pictures, and
// borderless frames. Regions map onto Qt's widget masks.
#include "shell/art/pack_colors.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <optional>
#include <vector>

namespace shell {

class PictureSurface;

// The main window's outline: rounded (20 x 20 corner ellipses) when rounded corners are on and
// the screen mode is windowed (0 to 2), else the whole rectangle.
QRegion MainShapeRegion(QSize size, bool rounded, int screenMode);
void SetMainShape(QWidget& main);  // with gRounded and gScreenMode

// The one-pixel-high runs of a picture's pixels that differ from the key (or, inverse, equal
// it), row by row from the top. A negative key takes the top-left pixel's colour.
std::vector<QRect> RegionRuns(const QImage& bitmap, PackColor key, bool inverse);
// The region of those runs; nothing when there is none or the picture is empty.
std::optional<QRegion> RegionFromBitmap(const QImage& bitmap, PackColor key, bool inverse);

// Gives the window the region of its own drawn pixels that differ from the key colour; a key
// of 0 or less takes the top-left pixel and hands it back.
void SkinFormRegion(PictureSurface& window, PackColor& key);

// Takes the caption and frame off a top-level window without moving or resizing it; a framed
// control inside a window (a list box) loses its drawn frame.
void RemoveBorder(QWidget& window);

}  // namespace shell
