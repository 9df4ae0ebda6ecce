// Panel de Pon's frames probed pixel by pixel: a dying tile's blink, a garbage block framed from
// its texture, and the 3D cylinder gliding a column over the ticks of a turn.
#include "games/arcade/depon/depon_view.h"

#include <gtest/gtest.h>

#include "games/arcade/common/held_keys.h"
#include "games/arcade/depon/depon_art.h"
#include "games/arcade/depon/depon_game.h"

namespace depon {
namespace {

QImage SheetCell(int column, int row) { return SpriteSheet().copy(column * kTile, row * kTile, kTile, kTile).convertToFormat(QImage::Format_RGB32); }

QImage Area(const QImage& frame, int left, int top, int width = kTile, int height = kTile) {
  return frame.copy(left, top, width, height).convertToFormat(QImage::Format_RGB32);
}

void ClearField(cDePon& engine) {
  for (int x = 1; x <= engine.GridWidth; ++x)
    for (int y = 0; y <= engine.GridHeight; ++y) engine.SetTile(x, y, PdpTile{});
}

struct Board {
  Board() : game([] { return 0.25; }) {
    game.play(Play::Marathon);
    ClearField(game.engine());
    game.engine().MoveCursor(1, 9);
  }
  QImage frame() {
    QImage image = NewFrame(game.engine());
    DrawScreen(game.engine(), image);
    return image;
  }
  DePonGame game;
};

TEST(DePonView, ADyingTileBlinksWithThePlaceholderWhileItsCounterIsOdd) {
  Board board;
  PdpTile dying;
  dying.Color = 1;
  dying.WidthOrColor = 4;
  dying.Countdown = 20;
  const QImage face = SheetCell(4, 1), placeholder = SheetCell(1, 0);
  ASSERT_NE(face, placeholder);
  // The counter runs 4, 3, 2, 1 and rests at 0 until the tile vanishes.
  const struct {
    int blink;
    bool showsFace;
  } cases[] = {{4, true}, {3, false}, {2, true}, {1, false}, {0, true}};
  for (const auto& c : cases) {
    dying.HeightOrBlink = c.blink;
    board.game.engine().SetTile(3, 2, dying);
    const QImage shown = Area(board.frame(), 2 * kTile, 320 - 2 * kTile);
    EXPECT_EQ(shown, c.showsFace ? face : placeholder) << c.blink;
  }
  // A live tile shows its own picture.
  PdpTile live;
  live.Color = 5;
  board.game.engine().SetTile(3, 2, live);
  EXPECT_EQ(Area(board.frame(), 2 * kTile, 320 - 2 * kTile), SheetCell(5, 0));
}

TEST(DePonView, AGarbageBlockKeepsItsTexturesCornersAndRepeatsEdgesAndMiddle) {
  for (int color : {-1, -2}) {
    QImage frame(200, 100, QImage::Format_RGB32);
    frame.fill(Qt::black);
    const int x = 4, y = 2;
    DrawGarbage(frame, x, y, 3, 2, kGarbageCorner, color, kTile);
    const QImage texture = SheetCell(-color, 2);
    const int w = 3 * kTile, h = 2 * kTile, c = kGarbageCorner, mid = kTile - 2 * c;
    // The four corners as they stand in the texture, the far ones reaching the block's edge.
    EXPECT_EQ(Area(frame, x, y, c, c), texture.copy(0, 0, c, c)) << color;
    EXPECT_EQ(Area(frame, x + w - c - 1, y, c + 1, c), texture.copy(kTile - c - 1, 0, c + 1, c)) << color;
    EXPECT_EQ(Area(frame, x, y + h - c - 1, c, c + 1), texture.copy(0, kTile - c - 1, c, c + 1)) << color;
    EXPECT_EQ(Area(frame, x + w - c - 1, y + h - c - 1, c + 1, c + 1),
              texture.copy(kTile - c - 1, kTile - c - 1, c + 1, c + 1))
        << color;
    // The top edge and the middle repeat every `mid` pixels.
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(Area(frame, x + c + k * mid, y, mid, c), texture.copy(c, 0, mid, c)) << color << " " << k;
      EXPECT_EQ(Area(frame, x + c + k * mid, y + c, mid, mid), texture.copy(c, c, mid, mid)) << color << " " << k;
    }
    EXPECT_EQ(Area(frame, x + c, y + c + mid, mid, mid), texture.copy(c, c, mid, mid)) << color;
    // Nothing outside the block.
    EXPECT_EQ(frame.pixel(x - 1, y + 10), qRgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(x + w, y + 10), qRgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(x + 10, y + h), qRgb(0, 0, 0));
  }
}

TEST(DePonView, AGarbageAnchorOnTheFieldPaintsItsWholeBlockDownwards) {
  Board board;
  PdpTile anchor;
  anchor.Color = -1;
  anchor.WidthOrColor = 3;
  anchor.HeightOrBlink = 2;
  board.game.engine().SetTile(2, 4, anchor);
  QImage expected(3 * kTile, 2 * kTile, QImage::Format_RGB32);
  DrawGarbage(expected, 0, 0, 3, 2, kGarbageCorner, -1, kTile);
  EXPECT_EQ(Area(board.frame(), kTile, 320 - 4 * kTile, 3 * kTile, 2 * kTile), expected);
}

// The left edge of what stands in pixel row `y` over the frame of an empty cylinder.
int LeftmostChange(const QImage& frame, const QImage& empty, int y) {
  for (int x = 0; x < frame.width(); ++x)
    if (frame.pixel(x, y) != empty.pixel(x, y)) return x;
  return -1;
}

TEST(DePonView, InThreeDRightTurnsTheCylinderSoTheTilesGlideLeftOneColumnOver16Ticks) {
  DePonGame game([] { return 0.25; });
  game.play(Play::ThreeD);
  cDePon& engine = game.engine();
  ClearField(engine);
  engine.MoveCursor(engine.CursorX, 9);
  engine.TakeEvents();
  const auto frame = [&engine] {
    QImage image = NewFrame(engine);
    DrawScreen(engine, image);
    return image;
  };
  const QImage empty = frame();
  // A tile on the front at screen column 3, the cursor's right cell.
  PdpTile tile;
  tile.Color = 3;
  const int column = engine.GetCol(3 - 3 - 1);
  engine.SetTile(column, 3, tile);
  const int probeY = 320 - 3 * kTile + 16;
  const int start = LeftmostChange(frame(), empty, probeY);
  ASSERT_EQ(start, 2 * kTile);
  engine.KeyDown(arcade::kKeyRight);
  for (int tick = 1; tick <= 16; ++tick) {
    engine.DecrementOffsets(-1);
    EXPECT_EQ(LeftmostChange(frame(), empty, probeY), start - 2 * tick) << tick;
  }
  EXPECT_EQ(engine.TurnShift(), 0);
  // Resting one column to the left: the tile now stands where screen column 2 shows.
  EXPECT_EQ(engine.GetCol(2 - 3 - 1), column);
}

TEST(DePonView, TheIncomingRowIsHatchedAndTheLineClearLineIsRed) {
  Board board;
  cDePon& engine = board.game.engine();
  engine.Offset = 10;
  QImage frame = board.frame();
  const int top = 320 - 10;
  // Hatching: black on every other pixel along the strip's top edge.
  EXPECT_EQ(frame.pixel(40, top), qRgb(0, 0, 0));
  EXPECT_NE(frame.pixel(41, top), qRgb(0, 0, 0));
  engine.Mode = cDePon::kLineClear;
  engine.Lines = 2;
  frame = board.frame();
  EXPECT_EQ(frame.pixel(100, engine.GetLine()), qRgb(255, 0, 0));
  engine.Lines = 0;
  frame = board.frame();
  EXPECT_NE(frame.pixel(100, engine.GetLine()), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace depon
