/*
 * Plays whole games through the rules alone, with no window. Each command changes the game and
 * returns its effects (sounds, messages, captions) in order, and the tests compare those lists as
 * well as the state left behind. Most tests start a small level, then overwrite the dealt faces so
 * that they know which tiles match. The others use the built-in levels and follow the removal
 * order of the last deal, which is known to clear the board.
 */
#include <gtest/gtest.h>

#include "games/tiles/mahjong/mahjong_rules.h"
#include "games/tiles/mahjong_test_support.h"

namespace mahjong {
namespace {

using mahjong_test::LevelText;
using Kind = Effect::Kind;

Effect Snd(int n) { return {Kind::Sound, n, {}}; }
Effect Msg(const char* text) { return {Kind::Message, 0, text}; }
Effect Cap(const char* text) { return {Kind::Caption, 0, text}; }

// Four tiles in a row on the floor, each free on one side, and one tile covering the third.
std::vector<std::string> RowLevel() {
  // The tiles stand four columns apart, so none holds another's side and all of the first level
  // are free. The second level covers the tile at column 9 and adds one at column 21, which keeps
  // the number of tiles even.
  return {LevelText({{1, 5, 1}, {5, 5, 1}, {9, 5, 1}, {13, 5, 1}}),
          LevelText({{1, 5, 1}, {5, 5, 1}, {9, 5, 1}, {13, 5, 1}, {9, 5, 2}, {21, 5, 1}})};
}

// Call it after playLevel, which deals faces of its own.
void SetFaces(MahjongGame& game, std::vector<std::pair<TilePos, const char*>> faces) {
  for (const auto& [pos, text] : faces) game.setFace(pos, {text[0], text[1]});
}

constexpr TilePos kA{1, 5, 1}, kB{5, 5, 1}, kC{9, 5, 1}, kD{13, 5, 1};

TEST(MahjongPlay, FlowersMatchAcrossDigitsWindsDoNot) {
  MahjongGame game(RowLevel());
  EXPECT_EQ(game.playLevel(0), Effects{Cap("L 1")});
  SetFaces(game, {{kA, "F1"}, {kB, "F3"}, {kC, "W1"}, {kD, "W2"}});
  // F1 with F3 is the one move; W1 and W2 differ in their digit.
  EXPECT_EQ(game.possibleMoves(), 1);
  EXPECT_EQ(game.clickTile(kC), Effects{Snd(9)});
  EXPECT_EQ(game.selected(), kC);
  // A wrong second tile drops the selection instead of becoming the new one.
  EXPECT_EQ(game.clickTile(kD), Effects{Snd(10)});
  EXPECT_FALSE(game.selected());
  game.clickTile(kA);
  // Taking the flowers leaves only W1 and W2, so the same click also reports that no moves are
  // left.
  EXPECT_EQ(game.clickTile(kB), (Effects{Snd(1), Msg(kNoMoreMovesText)}));
  EXPECT_EQ(game.tilesLeft(), 2);
  EXPECT_FALSE(game.hasTile(kA));
}

TEST(MahjongPlay, ClickingTheSameOrACoveredTile) {
  MahjongGame game(RowLevel());
  game.playLevel(1);
  SetFaces(game, {{kA, "A1"}, {kB, "A1"}, {kC, "A2"}, {kD, "A3"}, {{9, 5, 2}, "A2"}, {{21, 5, 1}, "A3"}});
  game.clickTile(kA);
  EXPECT_EQ(game.clickTile(kA), Effects{Snd(9)});
  EXPECT_FALSE(game.selected());
  game.clickTile(kA);
  EXPECT_EQ(game.clickTile(kC), Effects{Snd(10)}) << "covered";
  EXPECT_FALSE(game.selected());
  // Column 2 is the right half of the tile at column 1; a tile answers to its corner position
  // only.
  EXPECT_EQ(game.clickTile({2, 5, 1}), Effects{}) << "not an origin";
}

TEST(MahjongPlay, NoMoreMovesFreezesUntilUndo) {
  MahjongGame game(RowLevel());
  game.playLevel(0);
  SetFaces(game, {{kA, "A1"}, {kB, "A1"}, {kC, "A2"}, {kD, "A3"}});
  game.clickTile(kA);
  EXPECT_EQ(game.clickTile(kB), (Effects{Snd(1), Msg(kNoMoreMovesText)}));
  EXPECT_TRUE(game.noMoreMoves());
  // Tile kC is free, so it is the frozen game that ignores the click.
  EXPECT_EQ(game.clickTile(kC), Effects{});
  EXPECT_FALSE(game.setHover(kC));
  EXPECT_EQ(game.hint(), Effects{Msg(kNoHintsText)});
  EXPECT_TRUE(game.canUndo());
  game.undo();
  EXPECT_FALSE(game.noMoreMoves());
  EXPECT_EQ(game.tilesLeft(), 4);
  // Undo brings back the face along with the tile.
  EXPECT_EQ(game.faceAt(kA).text(), "A1");
  EXPECT_EQ(game.clickTile(kC), Effects{Snd(9)});
}

TEST(MahjongPlay, HintsAndFinds) {
  MahjongGame game(RowLevel());
  game.playLevel(0);
  SetFaces(game, {{kA, "F1"}, {kB, "F2"}, {kC, "D1"}, {kD, "D1"}});
  game.hint();
  ASSERT_TRUE(game.hintPair());
  const TilePair h = *game.hintPair();
  // The flowers would match by a click but not here, so D1 with D1 is the only hint; its order is
  // left open.
  EXPECT_TRUE((h.first == kC && h.second == kD) || (h.first == kD && h.second == kC));
  EXPECT_EQ(game.findSameFreeTile(), Effects{Msg(kSelectFirstText)});

  game.clickTile(kA);
  EXPECT_FALSE(game.hintPair()) << "a click hides the hint";
  // Finds and hints look for the same face only, unlike a click.
  EXPECT_EQ(game.findSameFreeTile(), Effects{Msg(kNoFindingsText)});
  EXPECT_FALSE(game.selected());
  game.soundForNoFindings = true;
  game.clickTile(kA);
  EXPECT_EQ(game.findSameFreeTile(), Effects{Snd(5)});

  SetFaces(game, {{kC, "A4"}, {kD, "A5"}});
  // The flowers still count as a possible move, so the game goes on although the hint has nothing
  // to offer.
  EXPECT_EQ(game.possibleMoves(), 1);
  EXPECT_EQ(game.hint(), Effects{Msg(kNoHintsText)});
}

TEST(MahjongPlay, AutomaticFindMarksThePartner) {
  MahjongGame game(RowLevel());
  game.playLevel(0);
  SetFaces(game, {{kA, "R7"}, {kB, "A1"}, {kC, "A2"}, {kD, "R7"}});
  game.autoFind = true;
  EXPECT_EQ(game.clickTile(kA), Effects{Snd(9)});
  ASSERT_TRUE(game.hintPair());
  // The click itself fills the hint pair, with the clicked tile first and its partner second.
  EXPECT_EQ(game.hintPair()->second, kD);
  const auto views = game.tilesToDraw();
  for (const TileView& v : views) {
    EXPECT_EQ(v.selectedMark, v.pos == kA);
    EXPECT_EQ(v.hintMark, v.pos == kD) << "the first hint tile is the selected one";
  }
  EXPECT_EQ(game.clickTile(kB), (Effects{Snd(10)}));
  // With no second A2 on the board, the automatic find reports it and takes the new selection away
  // again.
  EXPECT_EQ(game.clickTile(kC), (Effects{Snd(9), Msg(kNoFindingsText)}));
  EXPECT_FALSE(game.selected());
}

TEST(MahjongPlay, UndoTakesBackInReverseOrder) {
  MahjongGame game;
  game.playLevel(29);
  const auto order = game.lastDeal().removalOrder;
  for (int i = 0; i < 4; ++i) {
    game.clickTile(order[static_cast<std::size_t>(i)].first);
    ASSERT_EQ(game.clickTile(order[static_cast<std::size_t>(i)].second), Effects{Snd(1)});
  }
  // Three undos bring back pairs 3, 2 and 1 while pair 0 stays off, so 18 of 20 tiles are there.
  for (int i = 3; i >= 1; --i) {
    game.undo();
    EXPECT_TRUE(game.hasTile(order[static_cast<std::size_t>(i)].first)) << i;
    EXPECT_FALSE(game.hasTile(order[0].first));
  }
  EXPECT_EQ(game.tilesLeft(), 18);
  // Playing pair 1 again after the undos must put it on top of pair 0, or the next two undos would
  // come back in the wrong order.
  game.clickTile(order[1].first);
  game.clickTile(order[1].second);
  game.undo();
  EXPECT_TRUE(game.hasTile(order[1].first));
  EXPECT_FALSE(game.hasTile(order[0].first));
  game.undo();
  EXPECT_TRUE(game.hasTile(order[0].first));
  EXPECT_FALSE(game.canUndo());
  EXPECT_EQ(game.tilesLeft(), 20);
}

TEST(MahjongPlay, ClearingALevelAndRetrying) {
  MahjongGame game;
  EXPECT_EQ(game.playLevel(11), Effects{Cap("L 12")});
  const auto order = game.lastDeal().removalOrder;
  ASSERT_EQ(order.size(), 72u);
  std::vector<std::pair<TilePos, Face>> dealt;
  // Noted before the first click, since cleared tiles are no longer drawn.
  for (const TileView& v : game.tilesToDraw()) dealt.push_back({v.pos, v.face});
  Effects last;
  for (const auto& [a, b] : order) {
    ASSERT_FALSE(game.noMoreMoves());
    ASSERT_EQ(game.clickTile(a), Effects{Snd(9)});
    last = game.clickTile(b);
  }
  // Clearing the level gives the caption and its own sound, without the message about no more
  // moves.
  EXPECT_EQ(last, (Effects{Snd(1), Cap("L 12 :-)"), Snd(8)}));
  EXPECT_TRUE(game.levelCleared());
  EXPECT_FALSE(game.inPlay());
  EXPECT_TRUE(game.tilesToDraw().empty());
  EXPECT_FALSE(game.canUndo());
  EXPECT_EQ(game.undo(), Effects{});
  EXPECT_EQ(game.tilesLeft(), 0);
  EXPECT_EQ(game.captionStatus(), "L 12 :-)");

  EXPECT_EQ(game.retrySamePositions(), Effects{Cap("L 12")});
  EXPECT_EQ(game.tilesLeft(), 144);
  EXPECT_TRUE(game.undoList().empty());
  // The retry puts back the same face at each position, not a new deal.
  for (const auto& [pos, face] : dealt) EXPECT_EQ(game.faceAt(pos), face);
}

TEST(MahjongPlay, LevelCommands) {
  MahjongGame game;
  game.playLevel(100);
  // After the last level, index 100, the next one wraps round to the first.
  EXPECT_EQ(game.tryNextLevel(), Effects{Cap("L 1")});
  EXPECT_EQ(game.curLevel(), 0);
  // The argument counts in tens of levels: 10 leads to index 100, shown as 101, and 3 to index 30,
  // shown as 31.
  EXPECT_EQ(game.goToLevel(10), Effects{Cap("L 101")});
  EXPECT_EQ(game.goToLevel(3), Effects{Cap("L 31")});
  EXPECT_EQ(game.retryDifferentPositions(), Effects{Cap("L 31")});
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(game.tryRandomLevel().size(), 1u);
    ASSERT_TRUE(game.curLevel() >= 0 && game.curLevel() <= 100);
    ASSERT_TRUE(game.lastDeal().solvable);
  }
  // Indexes end at 100, so this one is refused without any effect.
  EXPECT_EQ(game.playLevel(101), Effects{});
}

TEST(MahjongPlay, HoverFollowsTilesOnly) {
  MahjongGame game(RowLevel());
  game.playLevel(0);
  EXPECT_TRUE(game.setHover(kB));
  // The result tells whether the hover changed, so the same tile a second time gives false.
  EXPECT_FALSE(game.setHover(kB));
  game.clickTile(kB);
  for (const TileView& v : game.tilesToDraw()) EXPECT_FALSE(v.hoverMark) << "not over the selection";
  EXPECT_TRUE(game.setHover(kA));
  // No tile is there, yet the result is true because the hover leaves kA and becomes empty.
  EXPECT_TRUE(game.setHover(TilePos{2, 2, 1}));
  EXPECT_FALSE(game.hover());
}

}  // namespace
}  // namespace mahjong
