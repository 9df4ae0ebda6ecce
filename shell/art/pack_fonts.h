#pragma once
// The pack's window fonts. The layouts were measured with narrow Windows fonts; DejaVu Sans
// stands in for them at a pixel size that keeps the texts inside the same boxes.
#include <QFont>

namespace shell {

// DejaVu Sans at the pixel height a Tahoma of that point size has on a 96-dpi screen.
QFont PackFont(double points, bool bold);

}  // namespace shell
