#pragma once
// Lettering on the pack's pictures (a figure, a sign, a button's letter): the pack's typeface,
// bold, at an exact height in pixels, so that it keeps its place in the picture on any screen.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

namespace shell::art {

QFont LetteringFont(int pixels);
// Draws text centred in box, `pixels` high, in the colour; or in a font of the caller's, such as
// the interface's on the title bar's buttons.
void DrawLettering(QPainter& p, const QRectF& box, const QString& text, int pixels, QColor colour);
void DrawLettering(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor colour);

}  // namespace shell::art
