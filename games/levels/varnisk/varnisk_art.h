#pragma once
// Varnisk's pictures and its off-screen drawing: the 640 x 480 sprite sheet (20 x 15 cells of 32
// at the atlas's places), the 128 x 32 mine strip, their two-colour masks, and the canvas that
// draws a frame into the 800 x 600 buffer. tools/varnisk_pictures writes the pictures to
// data/varnisk; the program embeds them scrambled, the sheet's mask as "PNG_VARNISK".
#include <QImage>
#include <QPainter>

#include <optional>

#include "games/levels/varnisk/varnisk_frame.h"

namespace varnisk {

inline constexpr int kSheetWidth = 640, kSheetHeight = 480;

// Drawn pictures, see-through outside the sprites.
QImage DrawSpriteSheet(const SpriteAtlas& atlas = VarniskAtlas());
QImage DrawMineStrip();
// The stored forms: the picture on white, and its mask, black where the picture is opaque and
// white where it is see-through.
QImage StoredPicture(const QImage& drawn);
QImage MaskOf(const QImage& drawn);

// The picture's pixel where the mask is black, black where it is white. A mask that is missing
// or of another size leaves the picture as it is.
QImage MaskSheet(const QImage& sheet, const QImage& mask);

// The sheet and the mine strip masked, from the embedded pictures (drawn afresh when one is
// missing or broken).
struct VarniskPictures {
  QImage sheet, mine;
};
VarniskPictures LoadPictures();

class VarniskCanvas final : public FrameCanvas {
 public:
  explicit VarniskCanvas(const VarniskPictures& pictures);

  void clear() override;
  void copyCell(int sheetX, int sheetY, int x, int y) override;
  void drawSprite(int sheetX, int sheetY, int x, int y) override;
  void drawMine(int frame, int x, int y) override;
  void drawLine(const Line& line, Colour colour, int width) override;
  void present() override;

  // The buffer as drawn so far.
  const QImage& buffer();
  // The part the window shows: the buffer from (11, 10), 779 x 558.
  QImage view() { return buffer().copy(kViewLeft, kViewTop, kClientWidth, kClientHeight); }
  int presented() const { return presented_; }

 private:
  // One painter serves a frame's drawing from the first line or sprite to the present.
  QPainter& painter();

  QImage buffer_;
  std::optional<QPainter> painter_;
  QImage sheet_, sheetKeyed_, mineKeyed_;  // keyed: black made see-through
  int presented_ = 0;
};

}  // namespace varnisk
