#pragma once
// The painters behind the drop games' pictures (shell/art_drop.h) and the aids they share.
#include "shell/core/pipe_openings.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <functional>

namespace shell::art {

// A square picture of `size` pixels on a soft tile of the tint (lighter at the top, lit from
// the upper left), painted by `draw` with antialiasing on.
QImage TintedTile(int size, QColor tint, const std::function<void(QPainter&)>& draw);
QImage TintedTile(int width, int height, QColor tint, const std::function<void(QPainter&)>& draw);
// A dark outline pen of the given width, the same for every drop picture.
QPen Outline(double width = 1.2);
// A rounded push-button face 40 x 32 pixels of the colour with a light top, `draw` over it:
// the face of the buttons above the helpers.
QImage ButtonFace(QColor colour, const std::function<void(QPainter&)>& draw);

// A cut stone centred on (16, 16): the outline polygon, facets fanned to an inner table, each
// facet lit by its direction to the light.
void CutStone(QPainter& p, const QPolygonF& outline, const QPolygonF& table, QColor colour);
// A regular polygon of `sides` corners at radius r about c, the first `turn` degrees round.
QPolygonF Regular(int sides, QPointF c, double r, double turn);

QImage DropSetPicture(int set, int index);  // the ten image sets
QImage FacesAndCreatures(int set, int index);  // sets 0, 1, 5
QImage ThingsPicture(int set, int index);      // sets 2, 3, 4
QImage TreatsPicture(int set, int index);      // sets 6, 7, 8, 9

QImage Joker();
QImage EffectPicture(int holder);  // 7 flames, 8 money bag, 9 jack-in-the-box, 10 weight
QImage HelperPicture(int helper);  // 1 bomb, 2 horizontal ladder, 3 vertical ladder, 4 heart
QImage TurnButton(int turn);       // 1 right, 2 left, 3 half turn; 40 x 32
QImage RandomButton();             // 40 x 32

// Pipes open to the sides in `openings`: bit 0 up, 1 right, 2 down, 3 left.
QImage PipePicture(int openings);
int JunctionOpenings(int kind);  // si 0..7
QImage WayPicture(int way);      // 24 x 24 blue bars on white: 0 horizontal, 1 vertical, 2 both, a plus

}  // namespace shell::art
