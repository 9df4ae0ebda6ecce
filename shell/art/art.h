#pragma once
// The pack's shared art: every picture that more than one window uses, drawn by code at its
// fixed size and cached on first use. Windows take them by a stable name, such as
// "main/kuglica32/3" or "minesweeper/imgFaces/0"; no window is loaded to lend its pictures.
#include <QCursor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace shell {

// The picture of that name; a null image for a name the module does not know.
const QImage& ArtPicture(const QString& name);

// Every name the module knows, in the order of its catalogue.
QStringList ArtNames();

// The main window's pointer, a white pointing hand with its hot spot at (0, 0).
QCursor MainPointerCursor();

// Sizes that other windows give: the Help and About window and the drop games' price panel.
inline constexpr QSize kHelpWindowSize{411, 424};
inline constexpr QSize kPricePanelInside{133, 133};

}  // namespace shell
