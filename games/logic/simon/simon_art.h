#pragma once
// Simon Says' pictures, drawn by code: the round game body behind the buttons, and the four
// black-on-white shapes that cut the buttons to their quadrants of it, with the rims that
// smooth their edges.
#include <QColor>
#include <QImage>
#include <QRect>

namespace simon {

inline constexpr QSize kWindowSize{247, 195};

// Where each button lies on the window: top left, bottom left, bottom right, top right.
QRect ButtonPlace(int button);

// How much of each pixel of the button's place its face covers (0 to 255), found from 16
// samples a pixel so that its rounded edge can be drawn smooth.
QImage ButtonCoverage(int button);
// The button's shape at its own size: black where the face covers any of a pixel, white elsewhere.
QImage ButtonShape(int button);
// The background under the button, opaque where the face leaves it uncovered and clear where
// the face covers it: laid over a face, it blends the face's edge into the body's groove.
QImage ButtonRim(int button);

// The window's background: the body's dark rim and grooves, the hub with the name.
QImage SimonBackground();

// The faces' colours: the normal face's dark and light shades and the angle between them,
// and the lit face's pale centre and strong edge.
struct FaceColors {
  QColor dark, light;
  float angle;
  QColor centre, edge;
};
const FaceColors& FaceColorsOf(int button);

}  // namespace simon
