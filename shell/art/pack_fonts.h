#pragma once
// The pack's window fonts. The layouts were measured with narrow Windows fonts; DejaVu Sans
// stands in for them at a pixel size that keeps the texts inside the same boxes.
#include <QFont>
#include <QStringList>

namespace shell {

// DejaVu Sans at the pixel height a Tahoma of that point size has on a 96-dpi screen.
QFont PackFont(double points, bool bold);

// The named family when it is installed, else the first installed of its kin (fonts of the
// same kind, in order of likeness), else whatever the system gives for the style hint.
QFont InstalledFontOfKind(const QString& family, const QStringList& kin, QFont::StyleHint hint, double points);

}  // namespace shell
