#pragma once
// The three gradient painters. Each builds its whole pixel buffer and hands it over in one
// transfer; the surface overloads also mark the painted rectangle for the next refresh.
#include <QColor>
#include <QImage>

namespace shell {

class PictureSurface;

// A two-colour linear gradient: angle 0 runs from colour 1 at the left to colour 2 at the
// right, 90 from the bottom up, 180 from right to left, 270 from the top down.
void LinearGradient(QImage& target, int x, int y, int width, int height, QColor color1, QColor color2, float angle);
void LinearGradient(PictureSurface& target, int x, int y, int width, int height, QColor color1, QColor color2,
                    float angle);

// A circular gradient from the centre colour to the edge colour at half the diagonal.
void RadialGradient(QImage& target, int x, int y, int width, int height, QColor centre, QColor edge);
void RadialGradient(PictureSurface& target, int x, int y, int width, int height, QColor centre, QColor edge);

// A gradient between four corner colours, interpolated down both edges, then across each row.
void Gradient4Sides(QImage& target, int x, int y, int width, int height, QColor topLeft, QColor topRight,
                    QColor bottomLeft, QColor bottomRight);
void Gradient4Sides(PictureSurface& target, int x, int y, int width, int height, QColor topLeft, QColor topRight,
                    QColor bottomLeft, QColor bottomRight);

// A new picture of the given size filled with a four-corner gradient.
QImage Gradient4SidesPicture(QSize size, QColor topLeft, QColor topRight, QColor bottomLeft, QColor bottomRight);

}  // namespace shell
