// The Mahjong window played as a player would: the game opened from the table, clicks on the
// shown tiles, the menu's commands and options, message boxes answered while they are shown.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "games/tiles/mahjong/mahjong_board_view.h"
#include "games/tiles/mahjong/mahjong_tileset_viewer.h"
#include "games/tiles/mahjong/mahjong_window.h"
#include "games/tiles/mahjong_test_support.h"
#include "shell/window/caption_status.h"
#include "shell/window/game_host.h"
#include "shell/window/game_registry.h"
#include "shell/window/globals.h"
#include "shell/media/pack_sounds.h"
#include "shell/store/pack_store.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "support/shell_state.h"
#include "support/window_test.h"
#include "shell/media/skinable_button.h"
#include "shell/media/xpbox.h"

namespace mahjong {
namespace {

// Drives the Mahjong window through mouse events, menu actions and stored settings, then checks
// the game's state, the caption, the sounds played and single pixels of the picture. The fixture
// opens the window from the table, finds menu commands by object name and turns a tile position
// into a click or a pixel to read. Played sounds pile up in one list, so a test empties it just
// before the clicks it measures. The registered window factory outlives a test, which is why the
// fixture sets it anew before and after. The last two tests need no window: they draw tiles
// straight onto a picture surface and compare pixels.
class MahjongWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    shell::RegisterGameWindow<frmMahjong>();
    main.resize(800, 620);
    main.show();
  }
  // Puts the standard factory back, because a test may have registered one that builds the window
  // with its own level list.
  void TearDown() override { shell::RegisterGameWindow<frmMahjong>(); }

  frmMahjong* open() { return GameWindowTest::open<frmMahjong>(QStringLiteral("Mahjong")); }
  // Looks the command up by object name. The check is an EXPECT because gtest's ASSERT macros
  // return without a value and so cannot stand in a function that returns a pointer.
  static QAction* action(frmMahjong* w, const char* name) {
    auto* a = w->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  // The point comes from the window, so a test names a tile and not pixels. A failed ASSERT leaves
  // only this helper, and the calling test runs on.
  void click(frmMahjong* w, const TilePos& pos) {
    const std::optional<QPoint> at = w->clickPoint(pos);
    ASSERT_TRUE(at) << PositionText(pos);
    QTest::mouseClick(w->picMain(), Qt::LeftButton, {}, *at);
  }
  // Sends the move straight to the picture with no button held. sendEvent delivers before it
  // returns, so the hover state can be read on the next line.
  static void hoverAt(frmMahjong* w, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->picMain()->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->picMain(), &move);
  }
  // Takes a point in the coordinates of the full-size drawing and reads it in the smaller shown
  // picture. At 80 % the point (81, 83.5) becomes (64.8, 66.8), and the casts cut that to pixel
  // (64, 66).
  static QRgb shownPixel(frmMahjong* w, QPointF work) {
    return w->picMain()->pixelAt(static_cast<int>(kShowScale * work.x()), static_cast<int>(kShowScale * work.y()));
  }
  // A reference to the base fixture's own record, so clearing it here clears the real list. It
  // hides the base member of the same name and is bound during construction, so the base must have
  // its recorder ready by then.
  std::vector<int>& sounds = GameWindowTest::sounds->played;
};

TEST_F(MahjongWindowTest, OpensFromTheTableWithItsStoredOptionsAndKeepsChangesAcrossARestart) {
  // Both options are stored before the window opens, since it takes them up while opening.
  shell::SavePackSetting(kOwner, "Settings", "TileSet", 1);
  shell::SavePackSetting(kOwner, "Settings", "Wooden", false);
  frmMahjong* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(783, 568));
  EXPECT_EQ(w->picMain()->size(), QSize(783, 568));
  EXPECT_TRUE(shell::gHelpText.startsWith("Match the pairs of tiles, and remove them all, in 3D, by clicking."));
  EXPECT_TRUE(shell::gHelpText.endsWith("searching for a Flower or a Season family."));
  EXPECT_TRUE(shell::gHelpText.contains("by clicking. There could be more than 2 matching free tiles"));
  EXPECT_TRUE(status().startsWith("L "));
  // The opening level is not fixed here, so the caption is compared with the one built for
  // whichever level the game reports.
  EXPECT_EQ(status(), QString::fromStdString(LevelCaption(w->game().curLevel())));
  EXPECT_TRUE(w->game().inPlay());
  EXPECT_EQ(w->tileSetIndex(), 1);
  EXPECT_TRUE(action(w, "mnuSelectTileSet1")->isChecked());
  EXPECT_FALSE(action(w, "wooden")->isChecked());
  EXPECT_EQ(w->hotspots().size(), static_cast<std::size_t>(w->game().tilesLeft()));

  action(w, "mnuSelectTileSet0")->trigger();
  action(w, "wooden")->trigger();
  // The fallbacks, -1 and false, differ from the expected values, so an option that was not
  // written fails the check instead of passing by its default.
  EXPECT_EQ(shell::GetPackSetting(kOwner, "Settings", "TileSet", -1), 0);
  EXPECT_TRUE(shell::GetPackSetting(kOwner, "Settings", "Wooden", false));

  // A second window stands in for the restart: it can know the changed options only from the
  // store.
  frmMahjong* again = open();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, w);
  EXPECT_EQ(again->tileSetIndex(), 0);
  EXPECT_TRUE(action(again, "mnuSelectTileSet0")->isChecked());
  EXPECT_TRUE(action(again, "wooden")->isChecked());
}

TEST_F(MahjongWindowTest, LevelOneIsClearedByClicksWithSoundsUndoAndTheSmiley) {
  frmMahjong* w = open();
  ASSERT_NE(w, nullptr);
  action(w, "lv0")->trigger();
  EXPECT_EQ(status(), "L 1");
  EXPECT_EQ(w->game().tilesLeft(), 144);
  // Kept by value, as the test goes on reading it while the game changes. The 144 tiles make 72
  // pairs.
  const DealResult deal = w->game().lastDeal();
  ASSERT_TRUE(deal.solvable);
  ASSERT_EQ(deal.removalOrder.size(), 72u);

  sounds.clear();
  click(w, {17, 10, 5});  // the top tile, free from the start
  click(w, {16, 9, 4});   // under it: covered, so the selection goes
  // Sound 9 answers the click that selects, and 10 the click on the covered tile that drops the
  // selection.
  EXPECT_EQ(sounds, (std::vector<int>{9, 10}));
  EXPECT_FALSE(w->game().selected());

  std::size_t played = 0;
  // The pairs are played in the order the deal gives, because a later pair may still be covered or
  // hemmed in until the earlier ones are gone.
  for (const auto& [first, second] : deal.removalOrder) {
    sounds.clear();
    click(w, first);
    click(w, second);
    ASSERT_EQ(sounds, (std::vector<int>{9, 1})) << "pair " << played;
    ++played;
    if (played == 3) {  // take three pairs back and play them again, last first
      // Three undos bring 138 tiles back to 144 and use up the undo list. Replaying pairs 0 to 2
      // restores 138, so the outer loop can go on with pair 3 and its count stays right.
      for (int k = 0; k < 3; ++k) action(w, "mnuUndo")->trigger();
      EXPECT_EQ(w->game().tilesLeft(), 144);
      EXPECT_FALSE(action(w, "mnuUndo")->isEnabled());
      for (std::size_t k = 0; k < 3; ++k) {
        click(w, deal.removalOrder[k].first);
        click(w, deal.removalOrder[k].second);
      }
      EXPECT_EQ(w->game().tilesLeft(), 138);
      EXPECT_TRUE(action(w, "mnuUndo")->isEnabled());
    }
    // Stops with one pair on the board, because the closing pair adds a third sound and is checked
    // apart.
    if (played == 71) break;
  }
  sounds.clear();
  click(w, deal.removalOrder.back().first);
  click(w, deal.removalOrder.back().second);
  EXPECT_EQ(sounds, (std::vector<int>{9, 1, 8}));
  EXPECT_EQ(w->game().tilesLeft(), 0);
  EXPECT_EQ(status(), "L 1 :-)");
  EXPECT_EQ(shell::CaptionModel::instance().line().smiley, shell::CaptionSmiley::kHappy);
  EXPECT_FALSE(action(w, "mnuUndo")->isEnabled());
  // The command is disabled once the board is cleared, and triggering it must not bring tiles
  // back.
  action(w, "mnuUndo")->trigger();
  EXPECT_EQ(w->game().tilesLeft(), 0);

  action(w, "mnuTryNext")->trigger();
  EXPECT_EQ(status(), "L 2");
  EXPECT_TRUE(w->game().inPlay());
}

TEST_F(MahjongWindowTest, LevelCommandsReplayTheSameDealOrGoRoundTheTable) {
  frmMahjong* w = open();
  ASSERT_NE(w, nullptr);
  // The first entry is spelt as a std::pair so that the list's element type can be deduced; the
  // others are converted to it.
  for (auto [name, keys] : {std::pair{"mnuTryNext", "Ctrl+N"}, {"mnuRetry", "Ctrl+R"}, {"mnuUndo", "Ctrl+Z"},
                            {"mnuHint", "Ctrl+H"}, {"mnuFind", "Ctrl+F"}})
    EXPECT_EQ(action(w, name)->shortcut().toString(), keys) << name;
  // The lv commands step by ten levels: lv0 opens level 1, lv1 level 11 and lv10 level 101. That
  // last one is the end of the table, so the next level is 1 again.
  action(w, "lv10")->trigger();
  EXPECT_EQ(status(), "L 101");
  action(w, "mnuTryNext")->trigger();
  EXPECT_EQ(status(), "L 1");
  // The faces in drawing order are a fingerprint of the deal. They are taken before a pair goes,
  // so they can be compared with the full board after the retry.
  std::vector<Face> dealt;
  for (const TileView& t : w->game().tilesToDraw()) dealt.push_back(t.face);
  const TilePair firstPair = w->game().lastDeal().removalOrder.front();
  click(w, firstPair.first);
  click(w, firstPair.second);
  ASSERT_EQ(w->game().tilesLeft(), 142);

  action(w, "mnuRetry")->trigger();
  EXPECT_EQ(status(), "L 1");
  EXPECT_EQ(w->game().tilesLeft(), 144);
  EXPECT_FALSE(w->game().canUndo());
  std::vector<Face> replayed;
  for (const TileView& t : w->game().tilesToDraw()) replayed.push_back(t.face);
  EXPECT_EQ(replayed, dealt);
  sounds.clear();
  click(w, firstPair.first);
  click(w, firstPair.second);
  EXPECT_EQ(sounds, (std::vector<int>{9, 1})) << "the removed pair is back and clickable";

  // For this command the test checks the level and the full tile count, and does not compare the
  // faces.
  action(w, "mnuRetryDP")->trigger();
  EXPECT_EQ(status(), "L 1");
  EXPECT_EQ(w->game().tilesLeft(), 144);
}

TEST_F(MahjongWindowTest, NoMoreMovesSaysSoFreezesTheTilesAndUndoThawsThem) {
  // One level of four tiles in row 5 of layer 1, with a gap between neighbours so that all can be
  // clicked. Their marks lie at text offsets 136, 140, 144 and 148: four rows of 34 characters,
  // then the column less one.
  const std::vector<std::string> row{mahjong_test::LevelText({{1, 5, 1}, {5, 5, 1}, {9, 5, 1}, {13, 5, 1}})};
  // The factory holds its own copy of the level list. TearDown replaces it so that later tests get
  // the standard levels.
  shell::RegisterGameWindow("frmMahjong", [row](QWidget* parent) { return new frmMahjong(parent, row); });
  frmMahjong* w = open();
  ASSERT_NE(w, nullptr);
  const TilePos a{1, 5, 1}, b{5, 5, 1}, c{9, 5, 1}, d{13, 5, 1};
  // Overwrites the dealt faces with A1, A1, A2 and A3. Just one pair matches, so removing it
  // leaves two tiles that cannot go.
  for (auto [pos, face] : {std::pair{a, Face{'A', '1'}}, {b, {'A', '1'}}, {c, {'A', '2'}}, {d, {'A', '3'}}})
    w->game().setFace(pos, face);
  // The faces were set in the game behind the window's back, so the window has to be brought up to
  // date before the clicks.
  w->RefreshBoard();

  click(w, a);
  // The answer must be arranged before the click: the box opens during that click and would hold
  // it up. The text can be read through the pointer afterwards.
  const auto shown = shell_test::AnswerNextBox();
  click(w, b);
  EXPECT_EQ(*shown, "No more moves! But you can still undo moves, or retry the same level.");
  EXPECT_TRUE(w->game().noMoreMoves());
  // With no moves left a click on a remaining tile is ignored: no sound and no selection. After
  // the undo the same click on c selects it and plays 9.
  sounds.clear();
  click(w, c);
  EXPECT_TRUE(sounds.empty());
  EXPECT_FALSE(w->game().selected());

  action(w, "mnuUndo")->trigger();
  EXPECT_FALSE(w->game().noMoreMoves());
  EXPECT_EQ(w->game().tilesLeft(), 4);
  click(w, c);
  EXPECT_EQ(sounds, std::vector<int>{9});
}

TEST_F(MahjongWindowTest, HintFindAndHoverShowTheirFramesOnTheBoard) {
  frmMahjong* w = open();
  ASSERT_NE(w, nullptr);
  action(w, "lv0")->trigger();
  // Halfway along the 54 pixel wide face and 1.5 pixels below its top edge, which is where a
  // frame's upper line runs. It reads the picture as it is at the time of the call.
  auto framePixel = [w](const TilePos& p) { return shownPixel(w, FacePosition(p) + QPointF(27, 1.5)); };
  std::vector<std::pair<TilePos, QRgb>> plain;
  // Recorded before a frame is drawn, so the later readings have an unmarked colour to differ from
  // or return to.
  for (const auto& tile : w->game().freeTiles()) plain.emplace_back(tile.pos, framePixel(tile.pos));

  action(w, "mnuHint")->trigger();
  ASSERT_TRUE(w->game().hintPair());
  // The hovered tile must not be one of the hint's, whose frame would show instead; the
  // top tile unless the hint took it.
  const TilePos hintA = w->game().hintPair()->first, hintB = w->game().hintPair()->second;
  auto outsideHint = [&](const TilePos& p) { return p != hintA && p != hintB; };
  auto chosen = std::find_if(plain.begin(), plain.end(), [&](const auto& entry) {
    return entry.first == TilePos{17, 10, 5} && outsideHint(entry.first);
  });
  if (chosen == plain.end())
    chosen = std::find_if(plain.begin(), plain.end(), [&](const auto& entry) { return outsideHint(entry.first); });
  ASSERT_NE(chosen, plain.end());
  const TilePos top = chosen->first;
  const QRgb plainTop = chosen->second;
  // The hint's frame is green. The limits leave room for the blending that the reduction to the
  // shown size brings.
  for (const TilePos& p : {w->game().hintPair()->first, w->game().hintPair()->second}) {
    const QRgb frame = shownPixel(w, FacePosition(p) + QPointF(27, 1.5));
    EXPECT_GT(qGreen(frame), 110) << PositionText(p);
    EXPECT_LT(qRed(frame) + qBlue(frame), 60) << PositionText(p);
  }

  // Find, with nothing selected, asks for a selection first.
  const auto shown = shell_test::AnswerNextBox();
  action(w, "mnuFind")->trigger();
  EXPECT_EQ(*shown, QString::fromLatin1(kSelectFirstText));

  hoverAt(w, *w->clickPoint(top));
  EXPECT_EQ(w->game().hover(), top);
  const QRgb hover = shownPixel(w, FacePosition(top) + QPointF(27, 1.5));
  EXPECT_GT(qBlue(hover), 150);
  EXPECT_LT(qGreen(hover), 40);
  click(w, top);  // selected: the red frame replaces the hover frame
  const QRgb selected = shownPixel(w, FacePosition(top) + QPointF(27, 1.5));
  EXPECT_GT(qRed(selected), 150);
  EXPECT_LT(qBlue(selected) + qGreen(selected), 60);
  // Pictures for looking at are written only when MAHJONG_SHOTS names a folder; without it this
  // block does nothing.
  if (const QString shots = qEnvironmentVariable("MAHJONG_SHOTS"); !shots.isEmpty()) {
    action(w, "mnuHint")->trigger();
    click(w, top);
    hoverAt(w, *w->clickPoint(w->game().freeTiles().front().pos));
    w->grab(QRect(250, 110, 300, 220)).toImage().scaled(900, 660).save(shots + "/mahjong_marks_zoom.png");
  }
  // A point in the board's corner, away from the tiles, must end the hover.
  hoverAt(w, {2, 2});
  EXPECT_FALSE(w->game().hover());
  EXPECT_NE(plainTop, selected);

  // The pointer leaving the board takes the hover frame with it.
  const auto other = std::find_if(plain.begin(), plain.end(), [&](const auto& entry) {
    return outsideHint(entry.first) && entry.first != top && w->clickPoint(entry.first);
  });
  ASSERT_NE(other, plain.end());
  hoverAt(w, *w->clickPoint(other->first));
  ASSERT_EQ(w->game().hover(), other->first);
  EXPECT_NE(framePixel(other->first), other->second);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w->picMain(), &leave);
  EXPECT_FALSE(w->game().hover());
  // Equal to the colour recorded at the start, which shows that the board was drawn again and not
  // just the hover state dropped.
  EXPECT_EQ(framePixel(other->first), other->second);
}

TEST_F(MahjongWindowTest, TileSetsBackgroundsAndLabelsChangeWhatIsShown) {
  frmMahjong* w = open();
  ASSERT_NE(w, nullptr);
  action(w, "lv0")->trigger();
  const QString shots = qEnvironmentVariable("MAHJONG_SHOTS");
  // A corner of the board shows the background only; the top tile's face shows the tile set.
  const QPoint corner(5, 560);
  const TilePos top{17, 10, 5};
  // Lies wholly inside the face: at 80 % a face is about 43 by 54 pixels, and this part ends 34 by
  // 44 pixels from its corner. Edge, shadow and background therefore stay out of the comparison.
  const QRect faceShown(kShowScale * FacePosition(top) + QPoint(4, 4), QSize(30, 40));
  QList<QRgb> corners;
  QList<QImage> faces;
  // The order fixes the indexes used below: 0 and 1 are wooden with tile sets 0 and 1, while 2 and
  // 3 are plain with sets 0 and 1.
  for (bool wooden : {true, false}) {
    // The command toggles, so it is triggered only if the background is not yet the wanted one.
    if (action(w, "wooden")->isChecked() != wooden) action(w, "wooden")->trigger();
    for (int set : {0, 1}) {
      action(w, set == 0 ? "mnuSelectTileSet0" : "mnuSelectTileSet1")->trigger();
      corners << w->picMain()->pixelAt(corner.x(), corner.y());
      faces << w->picMain()->image().copy(faceShown);
      if (wooden) {  // the board below the tiles: the wood picture repeated from the top-left corner
        // The full-size picture is read here, since the shown one is reduced and its pixels are
        // blends that match no pixel of the wood exactly.
        const auto* work = w->findChild<shell::PictureSurface*>(QStringLiteral("PicWork"));
        const QImage& wood = shell::ArtPicture(QStringLiteral("main/imgWood/0"));
        for (const QPoint at : {QPoint(6, 705), QPoint(325, 706), QPoint(652, 707), QPoint(970, 708)})
          EXPECT_EQ(work->pixelAt(at.x(), at.y()), wood.pixel(at.x() % wood.width(), at.y() % wood.height())) << at.x();
      }
      if (!shots.isEmpty()) {
        const QString name = QStringLiteral("%1/mahjong_level1_%2_%3").arg(shots, kTileSetNames[set], wooden ? "wooden" : "plain");
        w->grab().save(name + ".png");
        w->grab(QRect(250, 110, 300, 220)).toImage().scaled(900, 660).save(name + "_zoom.png");
        TileSetPicture(static_cast<TileSet>(set)).scaled(972, 680).save(name + "_sheet.png");
      }
    }
  }
  if (!shots.isEmpty()) {  // levels 11 and 91 stack their tiles five high
    action(w, "wooden")->trigger();
    for (const char* level : {"lv1", "lv9"}) {
      action(w, level)->trigger();
      for (int set : {0, 1}) {
        action(w, set == 0 ? "mnuSelectTileSet0" : "mnuSelectTileSet1")->trigger();
        const QString name = QStringLiteral("%1/mahjong_level%2_%3").arg(shots, level[2] == '1' ? "11" : "91",
                                                                          kTileSetNames[set]);
        w->grab().save(name + ".png");
      }
    }
    // Back to level 1, the plain background and tile set 1, the state in which the loops above
    // ended, so the checks below hold with and without the pictures.
    action(w, "lv0")->trigger();
    action(w, "wooden")->trigger();
    action(w, "mnuSelectTileSet1")->trigger();
  }
  EXPECT_EQ(corners[0], corners[1]);
  EXPECT_NE(corners[0], corners[2]) << "wooden and plain backgrounds";
  EXPECT_NE(faces[0], faces[1]) << "the two tile sets";
  // The same tile set on both backgrounds: the background must not change a face.
  EXPECT_EQ(faces[1], faces[3]);

  // Labels: the top-left corner of a face gets dark letters. Counted as pixels that turn dark,
  // since on some faces the label's light ground covers dark parts of the picture.
  const QPointF face = kShowScale * QPointF(FacePosition(top));
  const QRect labelArea = QRectF(face + QPointF(2, 2), QSizeF(16, 7)).toRect();
  const QImage before = w->picMain()->image().copy(labelArea);
  action(w, "mnuNL")->trigger();
  const QImage after = w->picMain()->image().copy(labelArea);
  int turnedDark = 0;
  // Counts pixels that cross the grey value 90 downwards. A pixel that was dark before the labels
  // does not count, so a dark face cannot pass by itself.
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (qGray(after.pixel(x, y)) < 90 && qGray(before.pixel(x, y)) >= 90) ++turnedDark;
  EXPECT_GT(turnedDark, 5);
  if (!shots.isEmpty()) {
    for (int set : {0, 1}) {
      action(w, set == 0 ? "mnuSelectTileSet0" : "mnuSelectTileSet1")->trigger();
      const QString name = QStringLiteral("%1/mahjong_labels_%2").arg(shots, kTileSetNames[set]);
      w->grab().save(name + ".png");
      w->grab(QRect(250, 110, 300, 220)).toImage().scaled(900, 660).save(name + "_zoom.png");
    }
  }
  EXPECT_EQ(shell::GetPackSetting(kOwner, "Settings", "TileSet", -1), 1);
  // The fallback is true, so only a stored false passes.
  EXPECT_FALSE(shell::GetPackSetting(kOwner, "Settings", "Wooden", true));
}

TEST_F(MahjongWindowTest, TheViewerShowsEveryFamilyOfTheTileSetInUseUntilOk) {
  frmMahjong* w = open();
  ASSERT_NE(w, nullptr);
  action(w, "mnuViewTileset")->trigger();
  TileSetViewer* view = w->picView();
  ASSERT_TRUE(view->isVisible());
  // One pixel of play, because the centre of an even width or height is rounded.
  EXPECT_LE(std::abs(view->geometry().center().x() - w->rect().center().x()), 1);
  EXPECT_LE(std::abs(view->geometry().center().y() - w->rect().center().y()), 1);
  ASSERT_EQ(view->families().size(), 7u);
  // The number of tiles in each picture of a family: the Winds have two pictures of two tiles, the
  // Dragons one of two and one of one.
  const std::vector<std::pair<const char*, std::vector<int>>> expected{
      {"Cracks", {9}}, {"Bamboos", {9}}, {"Dots", {9}}, {"Flowers", {4}}, {"Seasons", {4}}, {"Winds", {2, 2}},
      {"Dragons", {2, 1}}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(view->families()[i].label, expected[i].first);
    std::vector<int> tiles;
    // Tiles are 54 pixels wide with gaps of 5, so n tiles measure 59n - 5. Nine tiles give 526,
    // and (526 + 5) / 59 is 9.
    for (const QImage& picture : view->families()[i].pictures) tiles.push_back((picture.width() + 5) / 59);
    EXPECT_EQ(tiles, expected[i].second) << expected[i].first;
  }
  // The Dots picture holds row 0 of the tile set, its third tile at x = 118.
  const QImage& sheet = TileSetPicture(TileSet::Classic);
  // The third tile starts at 2 * 59 = 118 in the viewer and at 2 * 54 = 108 in the sheet, which
  // has no gaps. Both copies get one format, as images of different formats do not compare equal.
  EXPECT_EQ(view->families()[2].pictures[0].copy(118, 0, 54, 68).convertToFormat(QImage::Format_RGB32),
            sheet.copy(108, 0, 54, 68).convertToFormat(QImage::Format_RGB32));
  if (const QString shots = qEnvironmentVariable("MAHJONG_SHOTS"); !shots.isEmpty())
    w->grab().save(shots + "/mahjong_viewer.png");

  QTest::mouseClick(view->okButton(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(view->isVisible());
  action(w, "mnuViewTileset")->trigger();
  action(w, "mnuSelectTileSet1")->trigger();
  EXPECT_FALSE(view->isVisible()) << "choosing a tile set hides the viewer";
}

TEST(MahjongBoardPicture, TilesStackWithTheirEdgeShowingAndLeaveTheBoardAroundThemAlone) {
  // A layer up shifts a tile 10 pixels right and 10 up; its hotspot follows at 80 %.
  EXPECT_EQ(FacePosition({10, 5, 2}) - FacePosition({10, 5, 1}), QPoint(10, -10));
  // The face of this tile starts at x = 270 and its body 10 pixels further left, at 260; 80 % of
  // that is 208.
  EXPECT_EQ(HotspotRect({10, 5, 1}), QRect(208, 120, 51, 62));

  shell::PictureSurface work(nullptr, {200, 200});
  const QColor board(20, 90, 160);
  work.fillRect(work.image().rect(), board);
  const TileView tile{{2, 3, 1}, {'R', '5'}, true};
  DrawTile(work, tile, {&TileSetPicture(TileSet::Classic), false});
  const QPoint face = FacePosition(tile.pos);  // (54, 82); the body starts at x = 44
  // The point (45, 82) is right of the body's start at 44 and still shows the board, because the
  // corner there is cut off by the slant.
  EXPECT_EQ(work.pixelAt(face.x() - 9, face.y()), board.rgb()) << "left of the slanted edge";
  EXPECT_EQ(work.pixelAt(face.x() + 53, face.y() + 77), board.rgb()) << "right of the lower edge";
  EXPECT_EQ(work.pixelAt(face.x() - 11, face.y() + 40), board.rgb()) << "outside the body";
  const QRgb edge = work.pixelAt(face.x() - 7, face.y() + 40);
  EXPECT_NE(edge, board.rgb());
  // The face is copied pixel for pixel: the five of dots is the fifth tile of the sheet's first
  // row, at x = 216.
  EXPECT_EQ(work.image().copy(QRect(face, kFaceSize)), TileSetPicture(TileSet::Classic).copy(QRect(
                                                          QPoint(4 * 54, 0), kFaceSize)));
  // The same tile a layer up shows a thickness of another colour.
  DrawTile(work, TileView{{2, 3, 2}, {'R', '5'}, true}, {&TileSetPicture(TileSet::Classic), false});
  // The same spot on the edge, moved by the layer's 10 pixels right and 10 up.
  EXPECT_NE(work.pixelAt(face.x() + 10 - 7, face.y() - 10 + 40), edge);
}

TEST(MahjongBoardPicture, ARaisedTileShadowsTheLayerBelowButNeighboursOfOneLayerShadeNothing) {
  shell::PictureSurface work(nullptr, {300, 300});
  QImage clean(300, 300, shell::kSurfaceFormat);
  clean.fill(QColor(20, 90, 160));
  const BoardPictures pictures{&TileSetPicture(TileSet::Classic), false};
  const TileView left{{2, 3, 1}, {'R', '5'}, true}, right{{4, 3, 1}, {'R', '5'}, true};
  const TileView above{{2, 3, 2}, {'A', '1'}, true};
  const QRect fiveDots(QPoint(4 * 54, 0), kFaceSize);

  ComposeBoard(work, clean, {left, right}, pictures);
  const QPoint rightFace = FacePosition(right.pos);
  EXPECT_EQ(work.image().copy(QRect(rightFace, kFaceSize)), TileSetPicture(TileSet::Classic).copy(fiveDots));
  // The raised face starts at x = 64 and is 54 wide, so it ends before 118. The right tile's face
  // starts at 108, and 12 pixels in is 120, just past that end.
  const QPoint besideRaised = rightFace + QPoint(12, 30);  // just right of the raised tile's face
  const int unshaded = qGray(work.pixelAt(besideRaised.x(), besideRaised.y()));

  // Composed anew with the raised tile added, so the difference at this point comes from that tile
  // alone.
  ComposeBoard(work, clean, {left, right, above}, pictures);
  EXPECT_LT(qGray(work.pixelAt(besideRaised.x(), besideRaised.y())), unshaded - 40);
  // At x = 148, about 30 pixels from the raised face, the pixel must equal the tile set's own.
  const QPoint farRight = rightFace + QPoint(40, 30);
  EXPECT_EQ(work.pixelAt(farRight.x(), farRight.y()),
            TileSetPicture(TileSet::Classic).pixel(fiveDots.topLeft() + QPoint(40, 30)))
      << "the shadow is soft and short";
}

}  // namespace
}  // namespace mahjong
