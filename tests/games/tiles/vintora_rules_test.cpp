// Vintora's rules without a window: which piece may go where, captures and moves onto empty
// cells, the groups of one type that vanish and pay, the helpers' prices and blasts, and the
// new pieces each move brings.
#include "games/tiles/vintora/vintora_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "helper_test_boards.h"

namespace vintora {
namespace {

// Ten rows of ten characters: K Q R B N White's pieces, k q r b n Black's, '.' empty.
Board BoardOf(const std::vector<std::string>& rows) {
  // A letter's index in this string is the cell value it stands for: '.' gives 0, 'K' 1, 'N' 5,
  // 'k' 6 and 'n' 10. The order must therefore match the piece values, and a layout may use no
  // other letter, since find() would then return npos, which is no piece value.
  const std::string letters = ".KQRBNkqrbn";
  Board board{};
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) {
      // Rows and characters left out count as '.', so a layout only needs to be written as far as
      // its last piece. The casts keep the comparison between signed numbers.
      const char ch = r < static_cast<int>(rows.size()) && c < static_cast<int>(rows[r].size()) ? rows[r][c] : '.';
      board[r * kSide + c] = static_cast<std::int16_t>(letters.find(ch));
    }
  return board;
}

int Pieces(const Board& board) { return static_cast<int>(std::count_if(board.begin(), board.end(), [](std::int16_t v) { return v != kEmpty; })); }

// The whole result of a turn is compared with this one-element list, so a test that expects one
// sound also fails when a second one comes along.
Effects Sound(int n) { return {shell::WaitingSoundEffect(n)}; }

// A game in play on a laid-out board, with its generator.
struct Fixture {
  // The option and skill are set before newGame(), and the position is laid after it.
  // setPosition() also stands in for "Continue": the tests drag pieces and buy helpers straight
  // after this constructor, without pressContinue().
  explicit Fixture(const std::vector<std::string>& rows, int cash = 0, int option = 0, int skill = kDefaultSkill,
                   std::uint32_t seed = 7)
      : random(seed), game(random) {
    game.setOption(option);
    game.setSkill(skill);
    game.newGame();
    game.setPosition(BoardOf(rows), cash);
  }
  // Plays a whole turn and returns its sounds in order. Tests that look at the states in between
  // call startDrag(), drop() and step() themselves.
  Effects move(int from, int to) { return tiles::test::PlayDrag(game, from, to); }
  // It must stay declared above game: members are built in the order of declaration, and game's
  // constructor is handed this generator.
  shell::RandomSource random;
  VintoraGame game;
};

TEST(VintoraPieces, ValuesGiveTypesAndColours) {
  struct Case {
    std::int16_t value;
    PieceType type;
    Colour colour;
  };
  // Black's values are White's plus 5, so the queen is 2 or 7. The value 11, one past the last
  // piece, must give None for both type and colour, just as the empty cell does.
  const Case cases[] = {{0, PieceType::None, Colour::None},     {1, PieceType::King, Colour::White},
                        {2, PieceType::Queen, Colour::White},   {3, PieceType::Rook, Colour::White},
                        {4, PieceType::Bishop, Colour::White},  {5, PieceType::Knight, Colour::White},
                        {6, PieceType::King, Colour::Black},    {7, PieceType::Queen, Colour::Black},
                        {8, PieceType::Rook, Colour::Black},    {9, PieceType::Bishop, Colour::Black},
                        {10, PieceType::Knight, Colour::Black}, {11, PieceType::None, Colour::None}};
  for (const Case& c : cases) {
    EXPECT_EQ(TypeOf(c.value), c.type) << c.value;
    EXPECT_EQ(ColourOf(c.value), c.colour) << c.value;
    // Both 0 and 11 read as None, so there is no single value to come back to and the round trip
    // is checked for real pieces only.
    if (c.type != PieceType::None) {
      EXPECT_EQ(ValueOf(c.type, c.colour), c.value);
    }
  }
}

// From cell 44 (row 4, column 4): the targets each type reaches, as rows of the board.
TEST(VintoraPieces, EachTypeGoesWhereItsChessMoveLeads) {
  struct Case {
    PieceType type;
    std::vector<std::string> reach;  // 'x' the cells the piece may go to from 44
  };
  // The piece's own cell 44 is '.' in each table, so staying put is not a move. With ten cells a
  // side, 44 is off centre: the long lines run four cells up or left but five down or right, which
  // is why the bishop and the queen also reach 99.
  const Case cases[] = {
      {PieceType::King,
       {"..........", "..........", "..........", "...xxx....", "...x.x....", "...xxx....", "..........",
        "..........", "..........", ".........."}},
      {PieceType::Rook,
       {"....x.....", "....x.....", "....x.....", "....x.....", "xxxx.xxxxx", "....x.....", "....x.....",
        "....x.....", "....x.....", "....x....."}},
      {PieceType::Bishop,
       {"x.......x.", ".x.....x..", "..x...x...", "...x.x....", "..........", "...x.x....", "..x...x...",
        ".x.....x..", "x.......x.", ".........x"}},
      {PieceType::Queen,
       {"x...x...x.", ".x..x..x..", "..x.x.x...", "...xxx....", "xxxx.xxxxx", "...xxx....", "..x.x.x...",
        ".x..x..x..", "x...x...x.", "....x....x"}},
      {PieceType::Knight,
       {"..........", "..........", "...x.x....", "..x...x...", "..........", "..x...x...", "...x.x....",
        "..........", "..........", ".........."}},
  };
  // Each of the hundred targets is checked, so a move too many fails as surely as one missing.
  // Target 23 reads row 2, column 3, which is an 'x' for the knight.
  for (const Case& c : cases)
    for (int to = 0; to < kCells; ++to)
      EXPECT_EQ(MoveMatches(c.type, 44, to), c.reach[to / kSide][to % kSide] == 'x')
          << "type " << static_cast<int>(c.type) << " to " << to;
}

TEST(VintoraPieces, MovesNeverWrapAroundTheEdges) {
  // Cell 9 ends row 0 and cell 10 starts row 1: they are a knight's jump apart by index only.
  EXPECT_FALSE(MoveMatches(PieceType::King, 9, 10));
  // The index grows by 12, the same as in the valid jump from 0 to 12 below, but the column goes
  // from 9 to 1. Only a rule that compares rows and columns tells the two apart.
  EXPECT_FALSE(MoveMatches(PieceType::Knight, 9, 21));
  // From row 0, column 9 to row 2, column 8: two down and one to the left, a true jump beside the
  // edge.
  EXPECT_TRUE(MoveMatches(PieceType::Knight, 9, 28));
  // The longest diagonal, nine steps from corner to corner.
  EXPECT_TRUE(MoveMatches(PieceType::Bishop, 0, 99));
  EXPECT_TRUE(MoveMatches(PieceType::Knight, 0, 12));
  // A difference of 8 is a jump one down and two left elsewhere on the board, but from 0 it stays
  // in row 0, eight columns away.
  EXPECT_FALSE(MoveMatches(PieceType::Knight, 0, 8));
  EXPECT_FALSE(MoveMatches(PieceType::None, 0, 1));
}

TEST(VintoraMoves, RefusedDropsPlayTheSoundAndChangeNothing) {
  struct Case {
    const char* what;
    int from, to;
  };
  // A white bishop at 0, a white knight at 22, a black rook at 33, a white queen at 55.
  const std::vector<std::string> rows = {"B.........", "..........", "..N.......", "...r......",
                                         "..........", ".....Q...."};
  // 0 to 22 and 55 to 22 both lie on diagonals that the bishop and the queen may follow, so the
  // colour of the piece at 22 is the only thing that refuses them.
  const Case cases[] = {
      {"back onto its own cell", 0, 0},
      {"onto a piece of its own colour", 0, 22},
      {"off its lines", 0, 1},
      {"a knight's step it cannot make", 22, 23},
      {"a white queen onto a white knight", 55, 22},
  };
  for (const Case& c : cases) {
    Fixture f(rows);
    // This is a copy, not a reference, so it still holds the position from before the drop when
    // the two are compared.
    const Board before = f.game.board();
    EXPECT_EQ(f.move(c.from, c.to), Sound(shell::SND_O_NO)) << c.what;
    EXPECT_EQ(f.game.board(), before) << c.what;
    EXPECT_EQ(f.game.dragSource(), VintoraGame::kNoSource) << c.what;
    // A refused drop does not count as a move, so no new pieces may come after it.
    EXPECT_FALSE(f.game.blink().running()) << c.what;
  }
}

TEST(VintoraMoves, ABishopJumpsOverPiecesAndCapturesWithoutBringingNewPieces) {
  // White bishop at 0; pieces on the diagonal between; a black rook at 33.
  Fixture f({"B.........", ".K........", "..n.......", "...r......"});
  // The diagonal from 0 to 33 passes 11 and 22, both taken, and the move still goes through. Of
  // the four pieces laid out, the king, the knight and the moved bishop remain.
  EXPECT_EQ(f.move(0, 33), Sound(shell::SND_CLICK));
  EXPECT_EQ(f.game.board()[33], ValueOf(PieceType::Bishop, Colour::White));
  EXPECT_EQ(f.game.board()[0], kEmpty);
  EXPECT_EQ(Pieces(f.game.board()), 3) << "a capture brings no new pieces";
  EXPECT_EQ(f.game.score(), 0);
}

TEST(VintoraMoves, AMoveOntoAnEmptyCellBringsNNewPiecesThatBlink) {
  for (int skill = 0; skill < kSkills; ++skill) {
    Fixture f({"N........."}, 0, 0, skill);
    // The drag and the drop are made by hand because the test follows the turn step by step:
    // drop() only places the piece, and the later step() calls do the rest.
    f.game.startDrag(0);
    EXPECT_EQ(f.game.drop(12), Sound(shell::SND_CLICK));
    EXPECT_TRUE(f.game.busy());
    // A wait of 0 means that the next step is due at once, while the drop is not yet finished.
    EXPECT_EQ(f.game.stepMs(), 0);
    f.game.step();  // no group: the new pieces come
    const tiles::NewImageBlink& blink = f.game.blink();
    ASSERT_TRUE(blink.running());
    EXPECT_EQ(static_cast<int>(blink.images().size()), NewPiecesOfSkill(skill));
    for (const tiles::NewImage& image : blink.images()) {
      EXPECT_GE(image.kind, 1);
      EXPECT_LE(image.kind, kPieceValues);
      // The new pieces are already on the board while they blink, so the blink only changes how
      // they are shown.
      EXPECT_EQ(f.game.board()[image.cell], image.kind);
    }
    EXPECT_EQ(f.game.stepMs(), tiles::NewImageBlink::kStepMs);
    int looks = 0;
    // One step() is one look of the blink. The loop stops as soon as the blink or the turn is
    // over, so the count is exactly the number of looks.
    while (f.game.busy() && f.game.blink().running()) {
      f.game.step();
      ++looks;
    }
    EXPECT_EQ(looks, tiles::NewImageBlink::kLooks);
    f.game.settle();
    // The knight that moved and the new pieces. At most five pieces stand here, too few for a
    // group of seven, so the random draw cannot change the count.
    EXPECT_EQ(Pieces(f.game.board()), 1 + NewPiecesOfSkill(skill));
  }
}

TEST(VintoraMoves, ANearlyFullBoardTakesOnlyAsManyNewPiecesAsItHasRoom) {
  // Rooks and bishops alternate so that no type touches itself; two cells stay empty.
  std::vector<std::string> rows;
  for (int r = 0; r < kSide; ++r) {
    std::string row;
    // On this chequered pattern equal types meet only at corners, and groups join only along
    // sides, so nothing vanishes by itself.
    for (int c = 0; c < kSide; ++c) row += (r + c) % 2 ? 'R' : 'b';
    rows.push_back(row);
  }
  rows[0][0] = '.';
  rows[0][1] = 'r';  // a black rook beside the empty corner, and one more empty cell
  rows[9][9] = '.';
  Fixture f(rows, 0, 0, 2);  // Hard: four new pieces wanted
  // The rook leaves 1 for 0, so 1 and 99 are the empty cells. Whatever types are drawn for them,
  // no more than three equal pieces come to touch, so the board stays full and the turn ends
  // without a group.
  EXPECT_EQ(f.move(1, 0), Sound(shell::SND_CLICK));
  // The blink's list of images can still be read after the turn has ended.
  EXPECT_EQ(f.game.blink().images().size(), 2u) << "two empty cells, two new pieces";
  EXPECT_EQ(Pieces(f.game.board()), kCells);
  EXPECT_FALSE(f.game.busy());
}

TEST(VintoraGroups, PiecesOfOneTypeInBothColoursGroupInAnyShape) {
  struct Case {
    const char* what;
    // The layout, then the least size of a group, then the groups expected, each with its cells in
    // rising order. The comparison is exact, so the order of the cells and of the groups counts
    // too.
    std::vector<std::string> rows;
    int k;
    std::vector<std::vector<int>> groups;
  };
  // The broken line holds seven knights, but as four and three on either side of the bishop. In
  // the wrap case the kings at 6 to 9 and 10 to 12 have seven indices in a row, yet 9 and 10 lie
  // at opposite edges of the board.
  const Case cases[] = {
      {"six queens are too few for seven", {"QqQqQq...."}, 7, {}},
      {"seven queens of both colours", {"QqQqQqQ..."}, 7, {{0, 1, 2, 3, 4, 5, 6}}},
      {"an L of seven rooks", {"rrrr......", "...R......", "...R......", "...r......"}, 7, {{0, 1, 2, 3, 13, 23, 33}}},
      {"a bishop breaks the line", {"NNNnBnNN.."}, 7, {}},
      {"no wrap from one row to the next", {"......kkkk", "KKK......."}, 7, {}},
      {"two groups, in the order of their first cells", {"nnnnnnn...", "..........", "KKKKKKKKK."}, 7,
       {{0, 1, 2, 3, 4, 5, 6}, {20, 21, 22, 23, 24, 25, 26, 27, 28}}},
      {"a group larger than k vanishes whole", {"bbbbbbbbBB"}, 7, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}},
  };
  for (const Case& c : cases) EXPECT_EQ(FindTypeGroups(BoardOf(c.rows), c.k), c.groups) << c.what;

  // Five full rows are exactly 50 cells, so a group of exactly k must count. Emptying one corner
  // leaves 49 connected queens, one too few.
  std::vector<std::string> half(5, "QQQQQQQQQQ");
  EXPECT_EQ(FindTypeGroups(BoardOf(half), 50).size(), 1u) << "k = 50: half the board";
  half[4][9] = '.';
  EXPECT_TRUE(FindTypeGroups(BoardOf(half), 50).empty());
}

TEST(VintoraGroups, AGroupVanishesPayingOneDollarAndOnePointACellThenNewPiecesCome) {
  // The knight at 15 jumps to 7 and completes a row of seven knights.
  Fixture f({"nNnNnNn...", ".....N...."}, 3);
  f.game.startDrag(15);
  // Seven knights already stand at 0 to 6, and laying them out clears nothing by itself. The jump
  // adds an eighth, and the group is looked for only in the steps after the drop.
  EXPECT_EQ(f.game.drop(7), Sound(shell::SND_CLICK));
  EXPECT_EQ(f.game.stepMs(), 0);
  // The first step finds the group, marks its cells and pays for it at once. The pieces go only
  // after the pause, so the cash and score are already up while the cells are still being removed.
  EXPECT_EQ(f.game.step(), Sound(shell::SND_BOTTLE));
  for (int cell = 0; cell < 8; ++cell) EXPECT_TRUE(f.game.removing(cell)) << cell;
  EXPECT_EQ(f.game.cash(), 3 + 8);
  EXPECT_EQ(f.game.score(), 8);
  EXPECT_EQ(f.game.stepMs(), kGroupPauseMs);
  EXPECT_TRUE(f.game.step().empty());  // the pause is over: the cells are empty, new pieces come
  for (int cell = 0; cell < 8; ++cell) {
    EXPECT_FALSE(f.game.removing(cell));
  }
  EXPECT_TRUE(f.game.blink().running()) << "a move onto an empty cell brings pieces, a group or not";
  f.game.settle();
  // All eight knights are gone, so only the new pieces are left.
  EXPECT_EQ(Pieces(f.game.board()), NewPiecesOfSkill(kDefaultSkill));
}

TEST(VintoraGroups, ACaptureThatMakesAGroupPaysAndBringsNothing) {
  // The white rook at 66 takes the black bishop at 6 and completes seven rooks in row 0.
  Fixture f({"rrrrrrb...", "..........", "..........", "..........", "..........", "..........",
             "......R..."});
  // 66 and 6 share column 6, so the rook takes the bishop and becomes the seventh rook in the row.
  // The click of the move must come before the sound of the group.
  const Effects effects = f.move(66, 6);
  EXPECT_EQ(effects, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::WaitingSoundEffect(shell::SND_BOTTLE)}));
  EXPECT_EQ(f.game.score(), 7);
  EXPECT_EQ(f.game.cash(), 7);
  EXPECT_EQ(Pieces(f.game.board()), 0) << "a capture brings no new pieces, with a group or without";
  EXPECT_FALSE(f.game.blink().running());
  EXPECT_FALSE(f.game.busy());
}

TEST(VintoraHelpers, PricesGrowByNAndTheHeartDoublesToItsCap) {
  for (int skill = 0; skill < kSkills; ++skill) {
    // The cash is far above the sum of all the prices, so no purchase here fails for lack of
    // money.
    Fixture f({"K........."}, 100000, 0, skill);
    const int n = NewPiecesOfSkill(skill);
    for (Helper h : {Helper::Bomb, Helper::HorizontalLadder, Helper::VerticalLadder}) {
      std::vector<int> seen;
      for (int i = 0; i < 4; ++i) {
        // The price is read before each purchase, because buying raises it. Each kind counts its
        // own purchases: the ladders still start at 0 after four bombs.
        seen.push_back(f.game.price(h));
        EXPECT_EQ(f.game.buyHelper(h), Sound(shell::SND_WOOSH));
      }
      EXPECT_EQ(seen, (std::vector<int>{0, n, 2 * n, 3 * n})) << "skill " << skill;
    }
    std::vector<int> hearts;
    // Nine doublings take 5 to 2560, and the last two purchases show that the price then stays
    // there.
    for (int i = 0; i < 12; ++i) {
      hearts.push_back(f.game.price(Helper::Heart));
      f.game.buyHelper(Helper::Heart);
    }
    EXPECT_EQ(hearts, (std::vector<int>{5, 10, 20, 40, 80, 160, 320, 640, 1280, 2560, 2560, 2560}));
  }
}

TEST(VintoraHelpers, AHelperTheCashDoesNotCoverIsNotBought) {
  Fixture f({"K........."}, 4);
  // A refused purchase must leave everything as it was: the cash, the price and the armed helper
  // are checked next.
  EXPECT_TRUE(f.game.buyHelper(Helper::Heart).empty()) << "5$ with 4$: no sound";
  EXPECT_EQ(f.game.cash(), 4);
  EXPECT_EQ(f.game.price(Helper::Heart), 5);
  EXPECT_EQ(f.game.armedHelper(), Helper::None);
  EXPECT_EQ(f.game.buyHelper(Helper::Bomb), Sound(shell::SND_WOOSH)) << "the first bomb is free";
  // At the default skill n is 3, so the second bomb costs 3 and leaves 1 of the 4. The third would
  // cost 6.
  EXPECT_EQ(f.game.buyHelper(Helper::Bomb), Sound(shell::SND_WOOSH));
  EXPECT_EQ(f.game.cash(), 1);
  EXPECT_TRUE(f.game.buyHelper(Helper::Bomb).empty()) << "6$ with 1$";
  EXPECT_EQ(f.game.cash(), 1);
}

TEST(VintoraHelpers, TheLastHelperBoughtActsOnTheNextDropBothPaidAndClearedPiecesPayNothing) {
  // A white king in the middle of a 3 x 3 block of mixed pieces; a black knight far away.
  Fixture f({"..........", "..........", "..........", "...QrB....", "...nKb....", "...BRq....", "..........",
             "..........", "..........", "........n."}, 10);
  EXPECT_EQ(f.game.buyHelper(Helper::Heart), Sound(shell::SND_WOOSH));
  EXPECT_EQ(f.game.buyHelper(Helper::Bomb), Sound(shell::SND_WOOSH));
  // The heart cost 5 and the first bomb nothing. Buying the bomb replaces the heart without giving
  // its price back.
  EXPECT_EQ(f.game.cash(), 5) << "both paid";
  EXPECT_EQ(f.game.armedHelper(), Helper::Bomb);
  // The far knight is dragged to the king's cell: the bomb acts there, and the knight stays.
  f.game.startDrag(98);
  // No knight could jump from 98 to 44. With a helper armed the target only says where it acts,
  // and the chess rules are not asked.
  EXPECT_EQ(f.game.drop(44), Sound(shell::SND_BOMB));
  EXPECT_EQ(f.game.armedHelper(), Helper::None);
  for (int cell : {33, 34, 35, 43, 44, 45, 53, 54, 55}) EXPECT_TRUE(f.game.blasted(cell)) << cell;
  EXPECT_EQ(f.game.blastPicture(), 7);
  EXPECT_EQ(f.game.board()[98], ValueOf(PieceType::Knight, Colour::Black)) << "the dragged piece stays";
  // One step ends the blast and brings the new pieces.
  f.game.step();
  for (int cell : {33, 34, 35, 43, 44, 45, 53, 54, 55}) EXPECT_FALSE(f.game.blasted(cell));
  EXPECT_TRUE(f.game.blink().running()) << "new pieces follow a helper";
  f.game.settle();
  // The knight at 98, which lies outside the blast, and the new pieces.
  EXPECT_EQ(Pieces(f.game.board()), 1 + NewPiecesOfSkill(kDefaultSkill));
  EXPECT_EQ(f.game.cash(), 5);
  EXPECT_EQ(f.game.score(), 0);
}

TEST(VintoraHelpers, EachHelperHitsItsCellsAndADropOnTheSourceUsesIt) {
  struct Case {
    Helper helper;
    int sound, picture;
    std::vector<int> hit;
  };
  // White queens at 0 and 77, a black queen at 7, a white rook at 70.
  const std::vector<std::string> rows = {"Q......q..", "..........", "..........", "..........", "..........",
                                         "..........", "..........", "R......Q.."};
  // Only cells with pieces are hit: row 7 has ten cells, but just 70 and 77 are marked. The black
  // queen at 7 shares column 7 with the source, so the ladder takes it, while the heart spares it
  // for its colour.
  const Case cases[] = {
      {Helper::HorizontalLadder, shell::SND_WATER, 10, {70, 77}},
      {Helper::VerticalLadder, shell::SND_WATER, 10, {7, 77}},
      {Helper::Heart, shell::SND_YAHOO, 9, {0, 77}},  // the same piece and colour only
  };
  for (const Case& c : cases) {
    Fixture f(rows, 100);
    f.game.buyHelper(c.helper);
    f.game.startDrag(77);
    // The same drop with no helper armed is refused with SND_O_NO, so an armed helper has to be
    // looked at before the move is judged.
    EXPECT_EQ(f.game.drop(77), Sound(c.sound));
    EXPECT_EQ(f.game.blastPicture(), c.picture);
    std::vector<int> hit;
    // All cells are walked, so the comparison also shows that nothing beyond the expected cells
    // was hit.
    for (int cell = 0; cell < kCells; ++cell)
      if (f.game.blasted(cell)) hit.push_back(cell);
    EXPECT_EQ(hit, c.hit) << static_cast<int>(c.helper);
  }
}

TEST(VintoraGame, NewGameContinueAndTheDrag) {
  shell::RandomSource random(3);
  // The game is built without the Fixture, whose setPosition() would skip the wait for "Continue"
  // that is tested here.
  VintoraGame game(random);
  game.setOption(6);
  game.setSkill(2);
  EXPECT_EQ(game.k(), 50);
  EXPECT_EQ(game.newPieces(), 4);
  EXPECT_TRUE(game.newGame().empty());
  EXPECT_TRUE(game.continueShown());
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_FALSE(game.helpersEnabled());
  EXPECT_EQ(Pieces(game.board()), 0);
  EXPECT_EQ(game.price(Helper::Heart), 5);
  EXPECT_TRUE(game.buyHelper(Helper::Bomb).empty()) << "the helpers wait for \"Continue\"";

  EXPECT_TRUE(game.pressContinue().empty());
  EXPECT_FALSE(game.continueShown());
  EXPECT_TRUE(game.helpersEnabled());
  EXPECT_TRUE(game.blink().running());
  game.settle();
  // Four pieces cannot make a group of 50, so all of them stay whatever is drawn.
  EXPECT_EQ(Pieces(game.board()), 4);

  int empty = 0;
  while (game.board()[empty] != kEmpty) ++empty;
  game.startDrag(empty);
  EXPECT_EQ(game.dragSource(), VintoraGame::kNoSource) << "an empty cell does not drag";
  EXPECT_TRUE(game.drop(empty).empty()) << "a drop without a drag does nothing";
  int piece = 0;
  while (game.board()[piece] == kEmpty) ++piece;
  game.startDrag(piece);
  EXPECT_EQ(game.dragSource(), piece);
  game.cancelDrag();
  EXPECT_EQ(game.dragSource(), VintoraGame::kNoSource) << "a drag that ends off the board leaves nothing behind";

  // The first bomb is free, so it can be bought with no cash. It arms the helper and raises the
  // price, which gives newGame() something to reset.
  game.buyHelper(Helper::Bomb);
  game.newGame();
  EXPECT_EQ(game.armedHelper(), Helper::None);
  EXPECT_EQ(game.price(Helper::Bomb), 0);
  EXPECT_EQ(game.cash(), 0);
}

}  // namespace
}  // namespace vintora
