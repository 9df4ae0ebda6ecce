#pragma once
// Druvo Yamb's own pictures, drawn by code: the two skins behind the dice board and the four
// column pictures that head the table (down, up, free, announced).
#include <QImage>
#include <QSize>

namespace yamb {

inline constexpr QSize kColumnPictureSize{44, 18};

// Skin 0 or 1 at that size.
QImage SkinPicture(int skin, QSize size);
// Column 0 to 3; a column out of play is drawn dimmed.
QImage ColumnPicture(int column, bool inPlay);

}  // namespace yamb
