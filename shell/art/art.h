#pragma once
// The pack's shared art: every picture that more than one window uses, drawn by code at its
// fixed size and cached on first use. Windows take them by a stable name, such as
// "main/kuglica32/3" or "minesweeper/imgFaces/0"; no window is loaded to lend its pictures.
#include <QCursor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace shell {

// The picture of that name; a null image for a name the module does not know. The reference
// holds until the next game window closes: keep a copy (which shares the pixels) to hold it longer.
const QImage& ArtPicture(const QString& name);

// Held by every game window while it lives: when one closes, the pictures that no window still
// open has asked for since it opened are dropped, so that a session of many games keeps only
// what the games still open show.
class ArtUseScope {
 public:
  ArtUseScope();
  ~ArtUseScope();
  ArtUseScope(const ArtUseScope&) = delete;
  ArtUseScope& operator=(const ArtUseScope&) = delete;

 private:
  std::uint64_t mark_;
};

// How many pictures the cache holds.
std::size_t CachedArtCount();

// Every name the module knows, in the order of its catalogue.
QStringList ArtNames();

// The main window's pointer, a white pointing hand with its hot spot at (0, 0).
QCursor MainPointerCursor();

// Sizes that other windows give: the Help and About window and the drop games' price panel.
inline constexpr QSize kHelpWindowSize{411, 424};
inline constexpr QSize kPricePanelInside{133, 133};

}  // namespace shell
