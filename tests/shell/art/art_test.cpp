#include "shell/art/art.h"
#include "shell/art/art_arcade_sprites.h"
#include "shell/art/art_blobs.h"
#include "shell/art/art_cube_sprites.h"
#include "shell/art/art_dice.h"
#include "shell/art/art_falling_blocks.h"
#include "shell/art/art_mine_numbers.h"
#include "shell/art/art_plungers.h"
#include "shell/art/art_abalone.h"
#include "shell/art/art_crossing_games.h"
#include "shell/art/art_digit_tokens.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/art_porthole_games.h"
#include "shell/art/art_marbles.h"
#include "shell/art/art_matches.h"
#include "shell/art/art_path_arrows.h"
#include "shell/art/art_ring_balls.h"
#include "shell/art/art_chess.h"
#include "shell/art/art_gondral_gem.h"
#include "shell/art/art_hemrol.h"
#include "shell/art/art_kimbrel.h"
#include "shell/art/art_shift_arrows.h"
#include "shell/art/art_slide_puzzles.h"
#include "shell/art/art_snakes_hero.h"
#include "shell/art/art_sokoban.h"
#include "shell/art/art_well_frame.h"
#include "shell/art/art_painters.h"
#include "shell/art/scene_pictures.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace shell {
namespace {

QSize ExpectedSize(const QString& name) {
  static const std::map<QString, QSize> exact = {
      {"main/PicPieces", {43, 159}},     {"main/picHole", {390, 390}},     {"main/imgWood/0", {320, 183}},
      {"main/imgWood/1", {147, 168}},    {"main/picSky", {162, 100}},      {"main/picGround", {350, 30}},
      {"main/picHarveskBck", {400, 400}}, {"main/picTozzardBck", {400, 400}}, {"main/picGrad4Sides", kHelpWindowSize},
      {"main/picWall", kPricePanelInside}, {"main/picBlueGradient", {165, 76}}, {"main/imgSquare", {16, 16}},
      {"main/imgFlower", {16, 16}},      {"main/imgFire", {16, 16}},       {"main/iconSelect", {32, 32}},
      {"main/picDragIcon", {32, 32}},    {"main/pointer", {32, 32}},       {"main/picMain", {20, 20}},
      {"main/picGame", {20, 20}},        {"main/picMin", {20, 20}},        {"main/picExit", {20, 20}},
      {"main/titleBack", {1, 20}},       {"main/titleRight", {3, 20}},     {"main/titleLeft", {59, 20}},
      {"bolvash/picKvadrati32", {384, 32}}, {"bolvash/picKvadratMaska32", {32, 32}},
      {"checkers/board", {272, 272}},
      {"chess/pieces/sheet", kChessSheetSize}, {"vintora/figure", kPieceTileSheetSize},
      {"vintora/m_ppic", kPieceTileSheetSize}, {"tavrolin/board/9", {306, 306}},
      {"tavrolin/board/11", {374, 374}},  {"tavrolin/mark", {10, 10}}};
  if (auto it = exact.find(name); it != exact.end()) return it->second;
  if (name.startsWith("main/kuglica32/")) return {32, 32};
  if (name.startsWith("main/disko/")) return {40, 40};
  if (name.startsWith("minesweeper/imgFaces/")) return {21, 21};
  if (name.startsWith("tandry/way/")) return {24, 24};
  if (name.startsWith("draughts/")) return {32, 32};
  if (name.startsWith("tandry/picRo") || name == "tandry/picRandom") return {40, 32};
  if (name.startsWith("tandry/")) return {32, 32};
  if (name == kBrownSquareArt || name == kRedCrossArt || name == kCardBackArt) return {32, 32};
  if (name == kTopPortholeArt) return {30, 20};
  if (name == kRightPortholeArt) return {20, 30};
  if (name.startsWith("pormak/")) return {32, 32};
  if (name.startsWith("kolvash/")) return {40, 32};
  if (name == MarbleHoleName()) return kMarbleHoleSize;
  if (name.startsWith("marble/")) return kMarblePictureSize;
  if (name.startsWith("chess/pieces/")) return kChessCellSize;
  if (name.startsWith("dreffik/ikona/") || name.startsWith("dalvern/pom/")) return {32, 32};
  if (name == kGondralGemArt) return {32, 32};
  if (name == kSnakesHeroArt) return {32, 32};
  if (name.startsWith("ortella/ikona/")) {
    const int picture = name.section('/', 2).toInt();
    if (picture < kOrtellaWornSideFirst) return {32, 32};
    return (picture - kOrtellaWornSideFirst) % 2 == 0 ? QSize(23, 26) : QSize(26, 23);  // up and down, right and left
  }
  if (name == AbaloneBoardName() || name == SquareBoardName()) return kAbaloneBoardSize;
  if (name.startsWith("abalone/pA/")) return kAbaloneCellSize;
  if (name.startsWith("tavrolin/")) return {32, 32};
  if (name == kPathArrowDownArt || name == kPathArrowLeftArt) return {32, 32};
  if (name.startsWith("nim/") || name == kMatchPairArt) return kMatchPictureSize;
  if (name == kDirectionButtonDownArt || name == kDirectionButtonLeftArt) return {25, 25};
  if (name.startsWith("dorvane/")) return {kDigitTokenSize, kDigitTokenSize};
  if (name.startsWith("mulvenn/konj/")) return {32, 32};
  if (name.startsWith("kimbrel/quarto/")) return kKimbrelPieceSize;
  if (name == HemrolSquareName()) return kHemrolSquareSize;
  if (name.startsWith("hemrol/Igracka/")) return kHemrolCoinSize;
  if (name.startsWith("quorrin/ikona/")) return kHexCellSize;
  if (name.startsWith("mondrav/ikona/")) return kPlayerBallSize;
  if (name.startsWith("tarvenn/imBall/")) return kRingBallSize;
  if (name.startsWith("wostrel/picBall/")) return kWostrelBallSize;
  if (name.startsWith("vendrosk/picLight/")) return VendroskArrowPlace(name.section('/', 2).toInt()).size();
  if (name.startsWith("varikon/")) return kCubeSpriteSize;
  if (name.startsWith("minesweeper/imgNumbers/")) return {kMineNumberSize, kMineNumberSize};
  if (name.startsWith("mallovik/picImg/")) return name.section('/', 2).toInt() < 3 ? kUprightPlungerSize : kLyingPlungerSize;
  if (name.startsWith("murnath/ikona/")) return kBlobPictureSize[name.section('/', 2).toInt() % 3];
  if (name == kBlockStripArt) return kBlockStripSize;
  if (name == kBlockMaskArt) return {kBlockSide, kBlockSide};
  if (name.startsWith("monopoly/Zuta_kocka/") || name.startsWith("yamb/plava/")) return kDieFaceSize;
  if (name == kRollDiceArt) return kRollDiceSize;
  if (name == kWellSideStripName) return kWellSideStripSize;
  if (name == kWellFloorStripName) return kWellFloorStripSize;
  if (name == kWellBackName) return kWellBackSize;
  if (name.startsWith("ulmarsk/bp/")) return {kArcadeSpriteSize, kArcadeSpriteSize};
  if (name == kSokobanTilesArt) return {kSokobanTile * kSokobanTileCount, kSokobanTile};
  return {};
}

TEST(Art, EveryPictureHasItsSizeAndIsNotBlank) {
  const QStringList names = ArtNames();
  // one term a part of the catalogue, in its order: the main window's, the drop games', the
  // draughts', the tile markers, the porthole games', the marbles, the chess pieces, the
  // chess tiles and the puzzles' knights, the shifting games' arrows and cells (Ortella's, Dreffik's,
  // Dalvern's), Abalone's, Gondral's gem, Tavrolin's, the path and direction arrows, Dorvane's digit
  // tokens, yellow tokens, smiley and cross, Kimbrel's pieces, Hemrol 3D's square and coins, the
  // matches, the crossing games' cells and balls, the ring puzzle's balls, the slide puzzles' balls and arrows, Murnath's blobs and masks, Varikon's
  // cubes and their mask, Minesweeper's numbers, Mallovik's plungers, the falling-block squares
  // and their mask, the yellow and blue dice with the roll button, the falling-block well's
  // strips and background, the keyboard arcade games' sprites, the Snakes and Ladders token
  // and Drenvik Sokoban's tile strip
  EXPECT_EQ(names.size(), 42 +
                              81 +
                              5 +
                              3 +
                              7 +
                              7 +
                              13 +
                              2 + 2 +
                              26 +
                              20 +
                              1 +
                              7 +
                              4 +
                              kDigitTokenCount + kYellowTokenCount + 2 +
                              16 +
                              8 +
                              3 +
                              7 +
                              kRingBallCount +
                              kWostrelBalls + kVendroskArrows +
                              kBlobPictureCount +
                              kCubeSpriteCount + 1 +
                              kMineNumberCount + kPlungerCount +
                              2 +
                              6 + 6 + 1 +
                              3 +
                              kArcadeSpriteCount +
                              1 +
                              1);
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QImage& picture = ArtPicture(name);
    ASSERT_FALSE(ExpectedSize(name).isEmpty()) << "no size listed";
    EXPECT_EQ(picture.size(), ExpectedSize(name));
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
    EXPECT_GE(colours.size(), 2u) << "a picture of one colour";
  }
}

// Dorvane's lent pictures read by their colour where a borrower looks: the middle of a token or
// face is of its hue (a token's digit stands a little lower), the corners are see-through.
TEST(Art, DorvanePicturesShowTheirHueOnATransparentGround) {
  struct Case {
    QString name;
    QPoint probe;
    int hueFrom, hueTo;
  };
  const std::vector<Case> cases = {
      {DigitTokenName(3), {5, 10}, 170, 210},     {YellowTokenName(0), {5, 10}, 35, 60},
      {YellowTokenName(4), {5, 10}, 35, 60},      {QString::fromLatin1(kSmileyArt), {10, 4}, 35, 60},
      {QString::fromLatin1(kSmileyCrossArt), {10, 10}, -1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QImage& picture = ArtPicture(c.name);
    const QColor middle = picture.pixelColor(c.probe);
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_GT(middle.saturation(), 120);
    const int hue = middle.hue() > 300 ? middle.hue() - 360 : middle.hue();
    EXPECT_GE(hue, c.hueFrom);
    EXPECT_LE(hue, c.hueTo);
    for (QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19)})
      EXPECT_EQ(picture.pixelColor(corner).alpha(), 0);
  }
  // The tokens of two counts differ: each bears its own digit.
  EXPECT_NE(ArtPicture(YellowTokenName(1)), ArtPicture(YellowTokenName(2)));
}

// Both chess windows read the sheet by its layout: a piece in each 35 x 34 cell, White's row
// above Black's, and the icons in a column at x 210.
TEST(Art, TheChessSheetHoldsEachPieceInItsCellAndTheIconsBeside) {
  const QImage& sheet = ArtPicture("chess/pieces/sheet");
  for (int code = 1; code <= 12; ++code) {
    const QPoint body(35 * ((code - 1) % 6) + 18, (code <= 6 ? 0 : 33) + 23);
    const QColor c = sheet.pixelColor(body);
    EXPECT_GT(c.alpha(), 200) << "code " << code;
    if (code <= 6) {
      EXPECT_GT(c.lightness(), 150) << "code " << code;
    } else {
      EXPECT_LT(c.lightness(), 110) << "code " << code;
    }
    EXPECT_EQ(ArtPicture(ChessPieceName(code)).size(), kChessCellSize);
  }
  EXPECT_EQ(sheet.pixelColor(34, 16).alpha(), 0) << "between the pieces";
  for (int icon = 0; icon < kChessIconCount; ++icon) {
    int drawn = 0;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) drawn += sheet.pixelColor(210 + x, 11 * icon + y).alpha() > 128;
    EXPECT_GT(drawn, 15) << "icon " << icon;
  }
  EXPECT_EQ(ChessPieceName(13), QString());
}

// The chess-piece games set a piece into any ground by ORing its mask tile and ANDing its
// figure tile: the mask must be two-colour and cover the piece, so that the ground stays
// around it and the piece shows within.
TEST(Art, ThePieceTilesAndTheirMaskSetAPieceIntoAnyGround) {
  const QImage& figure = ArtPicture("vintora/figure");
  const QImage& mask = ArtPicture("vintora/m_ppic");
  for (int code = 1; code <= 12; ++code) {
    SCOPED_TRACE(code);
    const QRect tile = PieceTileRect(code);
    ASSERT_EQ(tile.size(), QSize(kPieceTileSide, kPieceTileSide));
    int covered = 0;
    for (int y = tile.top(); y <= tile.bottom(); ++y)
      for (int x = tile.left(); x <= tile.right(); ++x) {
        const QRgb m = mask.pixel(x, y) & 0xFFFFFF;
        ASSERT_TRUE(m == 0xFFFFFF || m == 0) << x << "," << y;
        if (m) {
          ++covered;
          continue;
        }
        // Outside the silhouette the figure is its white ground, or the soft rim of its outline.
        bool besideSilhouette = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            besideSilhouette |= tile.contains(x + dx, y + dy) && (mask.pixel(x + dx, y + dy) & 0xFFFFFF) != 0;
        if (!besideSilhouette) {
          ASSERT_EQ(figure.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
        }
      }
    EXPECT_GT(covered, 150);
    EXPECT_LT(covered, 32 * 32 / 2 + 200);
    // Set into a grey ground: the ground stays in the corner, the piece shows in the middle.
    QImage ground(tile.size(), QImage::Format_RGB32);
    ground.fill(QColor(128, 128, 128));
    QPainter p(&ground);
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawImage(QPoint(0, 0), mask, tile);
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(QPoint(0, 0), figure, tile);
    p.end();
    EXPECT_EQ(ground.pixel(0, 0) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(ground.pixel(16, 60 * 32 / 100), figure.pixel(tile.left() + 16, tile.top() + 60 * 32 / 100));
    const int middle = QColor(ground.pixel(16, 60 * 32 / 100)).lightness();
    if (code <= 6) {
      EXPECT_GT(middle, 150);
    } else {
      EXPECT_LT(middle, 110);
    }
  }
}

// The games draw the arcade sprites over their fields: each stands on transparency.
TEST(Art, ArcadeSpritesStandOnTransparency) {
  for (int i = 0; i < kArcadeSpriteCount; ++i) {
    const QImage picture = ArtPicture(ArcadeSpriteName(i)).convertToFormat(QImage::Format_ARGB32);
    int clear = 0, solid = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const int alpha = qAlpha(picture.pixel(x, y));
        clear += alpha == 0;
        solid += alpha == 255;
      }
    EXPECT_GT(clear, 40) << i;
    EXPECT_GT(solid, 30) << i;
  }
}

TEST(Art, PicturesAreCachedAndUnknownNamesAreEmpty) {
  EXPECT_EQ(&ArtPicture("main/picHole"), &ArtPicture("main/picHole"));
  EXPECT_TRUE(ArtPicture("main/nothing").isNull());
  EXPECT_EQ(MainPointerCursor().hotSpot(), QPoint(0, 0));
}

// The game windows hold an ArtUseScope each: a game switched for another leaves behind only
// the pictures the new one asks for too, and closing the last drops them all.
TEST(Art, APictureGoesWhenNoWindowOpenSinceHasAskedForIt) {
  auto first = std::make_unique<ArtUseScope>();
  const QImage hole = ArtPicture("main/picHole");  // a copy, as long-lived holders keep
  const qint64 woodKey = ArtPicture("main/imgWood/0").cacheKey();
  auto second = std::make_unique<ArtUseScope>();
  EXPECT_EQ(ArtPicture("main/imgWood/0").cacheKey(), woodKey);
  first.reset();
  EXPECT_EQ(CachedArtCount(), 1u) << "only the wood, which the newer window asked for, stays";
  EXPECT_EQ(ArtPicture("main/imgWood/0").cacheKey(), woodKey);
  EXPECT_FALSE(hole.isNull());
  EXPECT_EQ(hole.pixel(195, 195), ArtPicture("main/picHole").pixel(195, 195)) << "made again alike";
  second.reset();
  EXPECT_EQ(CachedArtCount(), 0u);
}

TEST(Art, TileMarkersReadAsABrownSquareAndARedCrossWithTransparentDots) {
  const QImage& brown = ArtPicture(kBrownSquareArt);
  for (QPoint at : {QPoint(0, 0), QPoint(16, 16), QPoint(31, 31)}) {
    const QColor c = brown.pixelColor(at);
    EXPECT_EQ(c.alpha(), 255);
    EXPECT_GT(c.red(), c.green());
    EXPECT_GT(c.green(), c.blue());
  }
  const QImage& cross = ArtPicture(kRedCrossArt);
  const QColor centre = cross.pixelColor(16, 16);
  EXPECT_GT(centre.red(), 150);
  EXPECT_LT(centre.green(), 80);
  EXPECT_EQ(cross.pixelColor(1, 16), QColor(Qt::black));  // the frame
  int transparent = 0, paleYellow = 0;
  for (int y = 3; y < 8; ++y)  // a corner of the ground, clear of the cross
    for (int x = 3; x < 8; ++x) {
      const QColor c = cross.pixelColor(x, y);
      if (c.alpha() == 0) ++transparent;
      else if (c.red() > 240 && c.green() > 230 && c.blue() < 200) ++paleYellow;
    }
  EXPECT_GT(transparent, 3);
  EXPECT_GT(paleYellow, 10);
}

// Fresh arrows are light inside a navy outline, worn ones black inside a white one, the board's
// own red; each points where its number says, so its tip lies towards that side.
TEST(Art, ShiftArrowsPointTheirWayFreshLightWornBlack) {
  struct Case {
    int picture;
    QPoint middle, tip, behindTip;  // behindTip: the corner beside the tip, outside the head
  };
  const Case cases[] = {
      {59, {11, 15}, {11, 3}, {2, 3}},   {60, {10, 11}, {22, 11}, {22, 2}},
      {61, {11, 10}, {11, 22}, {2, 22}}, {62, {15, 11}, {3, 11}, {3, 2}},
      {55, {11, 15}, {11, 3}, {2, 3}},   {58, {15, 11}, {3, 11}, {3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const QImage& arrow = ArtPicture(OrtellaArrowName(c.picture));
    const bool worn = c.picture < kOrtellaSideFirst;
    EXPECT_GT(arrow.pixelColor(c.middle).alpha(), 250);
    EXPECT_GT(arrow.pixelColor(c.tip).alpha(), 100);
    EXPECT_EQ(arrow.pixelColor(c.behindTip).alpha(), 0) << "the ground is transparent";
    if (worn) {
      EXPECT_LT(arrow.pixelColor(c.middle).lightness(), 90);
    } else {
      EXPECT_GT(arrow.pixelColor(c.middle).lightness(), 150);
    }
  }
  EXPECT_EQ(OrtellaSideArrowName(0, true), OrtellaArrowName(55));
  EXPECT_EQ(OrtellaSideArrowName(3, false), OrtellaArrowName(62));
  const QColor red = ArtPicture(OrtellaArrowName(46)).pixelColor(16, 12);
  EXPECT_GT(red.red(), 150);
  EXPECT_LT(red.green(), 90);
  EXPECT_LT(ArtPicture(OrtellaArrowName(50)).pixelColor(16, 12).lightness(), 90);
}

// Dalvern's arrows lie on olive: each one-way arrow's tip lies towards its side and the
// opposite edge's middle is olive; the two-headed arrows reach both edges of their line. Inside,
// an arrow is a chequer of white and grey squares within a dark blue outline. Its card back is
// grey in a white frame.
TEST(Art, DalvernArrowsPointTheirWayAndTheCardBackIsGreyInAWhiteFrame) {
  struct Case {
    int picture;
    std::vector<QPoint> arrow, ground;
  };
  const Case cases[] = {
      {0, {{4, 16}, {16, 16}}, {{28, 6}}},  {1, {{27, 16}, {16, 16}}, {{4, 6}}},
      {2, {{16, 4}, {16, 16}}, {{6, 28}}},  {3, {{16, 27}, {16, 16}}, {{6, 4}}},
      {4, {{4, 16}, {27, 16}}, {{16, 4}}},  {5, {{16, 4}, {16, 27}}, {{4, 16}}},
  };
  const QColor olive(128, 128, 0);
  const auto darkBlue = [](QColor c) { return c.blue() > c.red() + 40 && c.red() < 110 && c.green() < 110; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const QImage& picture = ArtPicture(DalvernArrowName(c.picture));
    for (QPoint at : c.arrow) EXPECT_NE(picture.pixelColor(at), olive) << at.x() << "," << at.y();
    for (QPoint at : c.ground) EXPECT_EQ(picture.pixelColor(at), olive) << at.x() << "," << at.y();
    for (QPoint at : {QPoint(0, 0), QPoint(31, 31)}) EXPECT_EQ(picture.pixelColor(at), olive);
    // From the middle out to the ground the way crosses the outline.
    bool outlined = false;
    for (int step = 0; step <= 32; ++step) {
      const QPointF at = QPointF(16, 16) + (QPointF(c.ground.front()) - QPointF(16, 16)) * (step / 32.0);
      outlined |= darkBlue(picture.pixelColor(at.toPoint()));
    }
    EXPECT_TRUE(outlined);
  }
  // The middle of an arrow: white and grey squares of two pixels, side by side.
  const QImage& left = ArtPicture(DalvernArrowName(0));
  std::set<QRgb> inside;
  for (int y = 14; y < 18; ++y)
    for (int x = 14; x < 18; ++x) inside.insert(left.pixel(x, y));
  EXPECT_EQ(inside.size(), 2u);
  for (const QRgb colour : inside) EXPECT_EQ(qRed(colour), qBlue(colour)) << "white or grey";
  EXPECT_EQ(left.pixel(14, 14), left.pixel(16, 16));
  EXPECT_NE(left.pixel(14, 14), left.pixel(16, 14));

  const QImage& back = ArtPicture(kCardBackArt);
  for (QPoint at : {QPoint(0, 0), QPoint(16, 0), QPoint(31, 16), QPoint(16, 31), QPoint(1, 1), QPoint(30, 30)})
    EXPECT_EQ(back.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
  const QColor middle = back.pixelColor(16, 16);
  EXPECT_NEAR(middle.red(), 128, 30);
  EXPECT_NEAR(middle.red(), middle.blue(), 12) << "grey";
}

TEST(Art, DreffikCellsShowTheStockDiscsAndTheCrossOnPlaces) {
  const auto centre = [](int picture) { return ArtPicture(DreffikCellName(picture)).pixelColor(16, 16); };
  const auto edge = [](int picture) { return ArtPicture(DreffikCellName(picture)).pixelColor(16, 5); };
  EXPECT_LT(centre(0).lightness(), 110) << "a black stone";
  EXPECT_LT(edge(1).lightness(), 110);
  EXPECT_GT(centre(2).green(), centre(2).red() + 40) << "plain felt";
  EXPECT_NE(centre(1), centre(0)) << "the cross on a piece on its place";
  EXPECT_NE(centre(3), centre(2)) << "the cross on an empty place";
  EXPECT_GT(edge(3).green(), edge(3).red()) << "the felt round the hole";
}

TEST(Art, MinesweeperFacesHaveTheirFixedPixels) {
  const QRgb silver = qRgb(192, 192, 192), yellow = qRgb(255, 255, 0), black = qRgb(0, 0, 0);
  for (int i = 0; i < 4; ++i) {
    const QImage& face = ArtPicture(QStringLiteral("minesweeper/imgFaces/%1").arg(i));
    EXPECT_EQ(face.pixel(0, 0), silver);
    EXPECT_EQ(face.pixel(10, 2), black);   // top of the outline
    EXPECT_EQ(face.pixel(10, 4), yellow);
  }
  // The smile's eyes, the surprised face's dark yellow, the sad face's crossed eyes.
  EXPECT_EQ(ArtPicture("minesweeper/imgFaces/0").pixel(7, 7), black);
  EXPECT_EQ(ArtPicture("minesweeper/imgFaces/1").pixel(6, 6), qRgb(191, 191, 0));
  EXPECT_EQ(ArtPicture("minesweeper/imgFaces/2").pixel(7, 6), yellow);
  EXPECT_EQ(ArtPicture("minesweeper/imgFaces/2").pixel(6, 6), black);
}

// The opened cells: a dotted black right column and bottom row, and each digit in its own
// colour within rows 3 to 11.
TEST(Art, MinesweeperNumbersCarryTheirDigitInItsColourOnTheDottedCell) {
  const QColor silver(192, 192, 192);
  for (int n = 0; n < kMineNumberCount; ++n) {
    SCOPED_TRACE(n);
    const QImage& cell = ArtPicture(MineNumberName(n));
    for (int i = 0; i < kMineNumberSize; ++i) {
      EXPECT_EQ(cell.pixelColor(15, i), i % 2 == 0 ? QColor(Qt::black) : silver);
      EXPECT_EQ(cell.pixelColor(i, 15), i % 2 == 0 ? QColor(Qt::black) : silver);
    }
    int inColour = 0;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 15; ++x) {
        const QColor c = cell.pixelColor(x, y);
        if (y < 3 || y > 11) { EXPECT_EQ(c, silver) << x << "," << y; }
        inColour += c == MineNumberColour(n) ? 1 : 0;
      }
    EXPECT_GE(inColour, n == 0 ? 225 - 9 * 15 : 8);
  }
  EXPECT_EQ(MineNumberColour(7), QColor(128, 0, 128));
  EXPECT_EQ(MineNumberColour(8), QColor(0, 0, 0));
}

TEST(Art, ColourStripKeepsItsTwelveColoursInTheSquares) {
  const QRgb expected[12] = {qRgb(255, 0, 0),     qRgb(140, 140, 255), qRgb(255, 0, 255), qRgb(0, 255, 0),
                             qRgb(255, 255, 0),   qRgb(255, 128, 0),   qRgb(0, 255, 255), qRgb(192, 192, 192),
                             qRgb(255, 128, 192), qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(192, 192, 192)};
  const QImage& strip = ArtPicture("bolvash/picKvadrati32");
  for (int i = 0; i < 12; ++i) EXPECT_EQ(strip.pixel(32 * i + 16, 16), expected[i]) << "square " << i;
}

TEST(Art, ColourStripTilesHaveTheirShadeBelowAndRightAndTheMaskTheirShape) {
  const QImage& strip = ArtPicture("bolvash/picKvadrati32");
  const QImage& mask = ArtPicture("bolvash/picKvadratMaska32");
  const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
  const QRgb shades[9] = {qRgb(128, 0, 0),   qRgb(66, 66, 255),   qRgb(128, 0, 128),
                          qRgb(0, 128, 0),   qRgb(128, 128, 0),   qRgb(128, 64, 0),
                          qRgb(0, 128, 128), qRgb(128, 128, 128), qRgb(255, 0, 128)};
  for (int i = 0; i < 9; ++i) {
    const int left = 32 * i;
    EXPECT_EQ(strip.pixel(left + 16, 28), shades[i]) << "lower bevel of " << i;
    EXPECT_EQ(strip.pixel(left + 28, 16), shades[i]) << "right bevel of " << i;
    EXPECT_NE(strip.pixel(left + 16, 3), shades[i]) << "the upper bevel takes the light, " << i;
    EXPECT_EQ(strip.pixel(left + 16, 4), black) << "inner line of " << i;
  }
  for (int i = 0; i < 12; ++i)
    for (QPoint corner : {QPoint(0, 0), QPoint(2, 2), QPoint(3, 29), QPoint(29, 29), QPoint(31, 16)})
      EXPECT_EQ(strip.pixel(32 * i + corner.x(), corner.y()), black) << "outside the tile " << i;
  EXPECT_EQ(strip.pixel(32 * 10 + 4, 4), white) << "the white tile is flat";
  EXPECT_EQ(strip.pixel(32 * 9 + 16, 28), black) << "tile 9 is all black";

  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool inside = (x >= 2 && x <= 29 && y >= 2 && y <= 29) && !((x < 4 || x > 27) && (y < 4 || y > 27));
      ASSERT_EQ(mask.pixel(x, y), inside ? black : white) << x << "," << y;
    }
}

TEST(Art, CheckersSquaresKeepTheirGreysAndMenTheirColours) {
  const QImage& board = ArtPicture("checkers/board");
  const auto near = [](QRgb pixel, int grey) { return std::abs(qRed(pixel) - grey) <= 8 && qRed(pixel) == qBlue(pixel); };
  EXPECT_TRUE(near(board.pixel(17, 17), 224)) << "the light square at the top left";
  EXPECT_TRUE(near(board.pixel(34 + 17, 17), 128));
  EXPECT_TRUE(near(board.pixel(7 * 34 + 17, 7 * 34 + 17), 224));
  EXPECT_GT(qRed(ArtPicture("draughts/man/0").pixel(16, 14)), 200);
  EXPECT_LT(qRed(ArtPicture("draughts/man/1").pixel(16, 14)), 90);
  EXPECT_EQ(qAlpha(ArtPicture("draughts/man/0").pixel(0, 0)), 0) << "men stand on any square";
}

TEST(Art, ScenesLayTheGroundStripAtRow321) {
  QImage tile(40, 40, QImage::Format_RGB32);
  tile.fill(Qt::blue);
  QImage ground(350, 30, QImage::Format_RGB32);
  ground.fill(Qt::red);
  const QImage scene = BuildScene(tile, 9, 9, ground);
  EXPECT_EQ(scene.pixel(0, 320), qRgb(0, 0, 255));
  EXPECT_EQ(scene.pixel(0, 321), qRgb(255, 0, 0));
  EXPECT_EQ(scene.pixel(349, 350), qRgb(255, 0, 0));
  EXPECT_EQ(scene.pixel(350, 330), qRgb(0, 0, 255));  // right of the strip the tiles stay
  EXPECT_EQ(scene.pixel(10, 351), qRgb(0, 0, 255));
}

TEST(Art, TileGroundRepeatsTheFirstTileAlongTheStrip) {
  QImage ground(350, 30, QImage::Format_RGB32);
  ground.fill(Qt::white);
  ground.setPixel(3, 4, qRgb(10, 20, 30));
  TileGround(ground);
  for (int x = 3; x < 350; x += 30) EXPECT_EQ(ground.pixel(x, 4), qRgb(10, 20, 30)) << x;
  EXPECT_EQ(ground.pixel(4, 4), qRgb(255, 255, 255));
}

// The ring puzzle's balls are read by another game by name: round, with see-through corners,
// and each of its own colour.
TEST(Art, RingBallsAreRoundOnTransparentCornersAndDistinct) {
  std::set<QRgb> middles;
  for (int i = 0; i < kRingBallCount; ++i) {
    const QImage& ball = ArtPicture(RingBallName(i));
    EXPECT_EQ(qAlpha(ball.pixel(0, 0)), 0) << i;
    EXPECT_EQ(qAlpha(ball.pixel(15, 15)), 0) << i;
    EXPECT_EQ(qAlpha(ball.pixel(8, 9)), 255) << i;
    middles.insert(ball.pixel(8, 9));
  }
  EXPECT_EQ(middles.size(), static_cast<std::size_t>(kRingBallCount));
}

// The lines shared out over threads: every line painted once, through its own pointer, whatever
// the height beside the number of threads, and in an image that was shared with another.
TEST(Art, LinesPaintedInParallelAreEachPaintedOnceInTheirOwnImage) {
  for (const int height : {0, 1, 3, 7, 390, 40000}) {
    const QImage before = art::Blank(5, height, Qt::black);
    QImage image = before;
    std::vector<int> painted(static_cast<std::size_t>(height));
    art::PaintLinesInParallel(image, [&](int y, QRgb* line) {
      ++painted[static_cast<std::size_t>(y)];
      for (int x = 0; x < 5; ++x) line[x] = qRgb(y % 256, x, 7);
    });
    for (int y = 0; y < height; ++y) {
      EXPECT_EQ(painted[static_cast<std::size_t>(y)], 1) << height << " lines, line " << y;
      EXPECT_EQ(image.pixel(4, y), qRgb(y % 256, 4, 7)) << height << " lines, line " << y;
      EXPECT_EQ(before.pixel(4, y), qRgb(0, 0, 0)) << "the shared image stays as it was";
    }
  }
}

// A field of corners worked out once gives the noise exactly, wrapping and off the picture too.
TEST(Art, ASmoothNoiseFieldGivesTheNoiseItStandsFor) {
  struct Case {
    int cell, periodX, periodY;
    std::uint32_t seed;
  };
  for (const Case& c : {Case{24, 390, 390, 3}, Case{16, 320, 200, 32}, Case{40, 30, 400, 7}, Case{3, 10, 11, 47}}) {
    const art::SmoothNoiseField field(c.cell, c.periodX, c.periodY, c.seed);
    for (double y = -2.5 * c.cell; y < 1.5 * c.periodY; y += 1.75)
      for (double x = -2.5 * c.cell; x < 1.5 * c.periodX; x += 2.25)
        ASSERT_EQ(field(x, y), art::SmoothNoise(x, y, c.cell, c.periodX, c.periodY, c.seed))
            << c.cell << " " << c.periodX << "x" << c.periodY << " at " << x << "," << y;
  }
}

}  // namespace
}  // namespace shell
