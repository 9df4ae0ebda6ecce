// Grevin's rules without a window: the piece generator's draws and odds, what a landing does
// on small boards (lines, jokers, every helper, the lost blocks and the end at row 3), money
// and levels, steering and pausing, and game time: the same game at any step size.
#include "games/arcade/grevin/grevin_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/random.h"

namespace grevin {
namespace {

using shell::Effect;

// Hands out the draws it was given, noting the range each was asked for; once they run out
// every piece is a single A.
struct Script {
  // Values to hand out in order, each already in the range its draw will ask for, since next()
  // does not check them against n.
  std::vector<int> draws;
  std::size_t used = 0;
  // Holds every range asked for, also after the draws run out, so its length tells how many draws
  // were made.
  std::vector<int> asked;

  // After the script ends, the size and letter draws give 0 and the coin gives 1. That reads as
  // one block, letter A, letter kept, so a game can go on drawing pieces without end.
  int next(int n) {
    asked.push_back(n);
    if (used < draws.size()) return draws[used++];
    return n == 2 ? 1 : 0;
  }
};

// The first member is the piece's size less one, so 0 stands for one block and 2, in Column, for
// three. Code slots that are not used stay 0.
Piece Single(int code) { return {0, {static_cast<std::int16_t>(code), 0, 0}}; }
// The codes run from top to bottom: a column of F, 5, 4 that lands with its top block above row 0
// leaves the 5 in row 0 and the 4 in row 1.
Piece Column(int a, int b, int c) {
  return {2, {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(c)}};
}

// The draws that make a piece: letters and jokers come with coin 1, a single helper with
// coin 0 and its second draw.
std::vector<int> DrawsOf(const Piece& piece) {
  // The inverse of DrawPiece for the pieces used here. A single bomb gives {0, 0, 0, 5}: one
  // block, any letter, coin 0, then the sixth helper.
  std::vector<int> draws{piece.count};
  for (int i = 0; i < piece.blocks(); ++i) {
    const int code = piece.codes[static_cast<std::size_t>(i)];
    // The helper draw counts from the joker, so code - kJoker is 0 to 5. Only a one-block piece
    // can be scripted with a helper; in longer pieces the coin changes nothing and a code must be
    // at most kJoker.
    if (piece.count == 0 && code >= kPumpkin) draws.insert(draws.end(), {0, 0, code - kJoker});
    else draws.insert(draws.end(), {code - 1, 1});
  }
  return draws;
}

// A letter for every cell that never lines up three alike in any direction: neighbours differ
// by 1, 2 or 3 in (row + 2 column) mod 5.
std::int16_t Filler(int row, int column) { return static_cast<std::int16_t>((row + 2 * column) % 5 + 1); }

// Each column filled with filler letters from its top row down (13 for an empty column).
Board Stacks(const std::array<int, kColumns>& tops) {
  Board board = EmptyBoard();
  // Only columns 1 to 7 are filled. The first and last entries of tops stand for the walls and are
  // never read.
  for (int column = 1; column <= kLastColumn; ++column)
    for (int row = tops[static_cast<std::size_t>(column)]; row <= kFloorRow; ++row)
      board[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = Filler(row, column);
  return board;
}

void Put(Board& board, int row, int column, int code) {
  board[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = static_cast<std::int16_t>(code);
}

// A game whose pieces are the given ones (the first falls at "Continue"), on the board.
struct Played {
  // Declared before game because game's initializer copies this pointer. The draws are appended
  // later, through the same shared script.
  std::shared_ptr<Script> script = std::make_shared<Script>();
  GrevinGame game{[s = script](int n) { return s->next(n); }};
  // What every step() returned, in order, over the whole run, so a test can compare the complete
  // list.
  Effects effects;

  // The draws must be queued, and the level, board and money set, before start() sets the first
  // piece falling. Past the listed pieces the script goes on with single A blocks.
  Played(const Board& board, const std::vector<Piece>& pieces, int level = 1, int money = 0) {
    for (const Piece& piece : pieces) {
      const std::vector<int> draws = DrawsOf(piece);
      script->draws.insert(script->draws.end(), draws.begin(), draws.end());
    }
    game.chooseStartingLevel(level);
    game.setBoard(board);
    game.setMoney(money);
    game.start();
  }

  void step(int ms) {
    const Effects more = game.step(ms);
    effects.insert(effects.end(), more.begin(), more.end());
  }
  // Until the first piece's landing has settled: the next piece falls or the game is over.
  void settle() {
    // Steps of 1 ms stop as soon as the second piece starts, before it can land and change the
    // board. The limit of 60000 ms of game time makes a game that never settles fail its checks
    // instead of hanging.
    for (int ms = 0; ms < 60000 && game.pieces() < 2 && !game.over(); ++ms) step(1);
  }
  // Keeps both kinds of sound effect and drops the rest, such as captions, so a case lists just
  // its sound numbers in order.
  std::vector<int> sounds() const {
    std::vector<int> numbers;
    for (const Effect& e : effects)
      if (e.kind == Effect::Kind::Sound || e.kind == Effect::Kind::SoundAndWait) numbers.push_back(e.value);
    return numbers;
  }
};

constexpr std::array<int, kColumns> kEmptyWell{13, 13, 13, 13, 13, 13, 13, 13, 13};
// Three rows of filler beside an empty column 4.
constexpr std::array<int, kColumns> kShoulders{13, 10, 10, 10, 13, 10, 10, 10, 13};

// --- the piece generator

TEST(GrevinPieces, DrawsTheSizeThenALetterAndACoinForEveryBlockThenASingleBlocksHelper) {
  struct Case {
    std::vector<int> draws;
    std::vector<int> asked;
    Piece piece;
  };
  // The second list is the ranges asked for: 3 for the size, then 7 and 2 for each block, and 6
  // only after a single block's coin 0. In the first case the letter draws 0, 6 and 3 become codes
  // 1, 7 and 4.
  const Case cases[] = {
      {{2, 0, 0, 6, 1, 3, 0}, {3, 7, 2, 7, 2, 7, 2}, Column(1, 7, 4)},  // coins 0 change nothing here
      {{1, 5, 1, 2, 0}, {3, 7, 2, 7, 2}, {1, {6, 3, 0}}},
      {{0, 4, 1}, {3, 7, 2}, Single(5)},                    // coin 1: the letter stays
      {{0, 4, 0, 0}, {3, 7, 2, 6}, Single(kJoker)},         // coin 0: drawn again, 7..12
      {{0, 6, 0, 5}, {3, 7, 2, 6}, Single(kBomb)},
  };
  for (const Case& c : cases) {
    Script script{c.draws, 0, {}};
    EXPECT_EQ(DrawPiece([&script](int n) { return script.next(n); }), c.piece);
    // Comparing the ranges also catches a draw too many or too few, which the piece alone might
    // not show.
    EXPECT_EQ(script.asked, c.asked);
  }
}

// Every sequence of draws, each with its chance, gives the odds of each block code.
TEST(GrevinPieces, BlocksOfLongerPiecesAreOneInSevenAndSingleBlocksHalfLettersHalfHelpers) {
  std::map<int, std::map<int, double>> odds;  // by piece size less one: code -> chance
  // The path of draws being tried, counted up like the digits of a number whose digits have
  // different ranges. After {0, 0, 0, 5} the helper draw is used up and dropped, and the coin
  // moves on: {0, 0, 1}, a path one draw shorter.
  std::vector<int> choices;
  for (bool more = true; more;) {
    std::vector<int> sizes;
    std::size_t k = 0;
    const Piece piece = DrawPiece([&](int n) {
      // A draw beyond the known path starts at its lowest value, 0, and the rounds that follow
      // count it up.
      if (k == choices.size()) choices.push_back(0);
      sizes.push_back(n);
      return choices[k++];
    });
    double chance = 1;
    // The draws are independent, so a path's chance is the product of 1/n: the path 0, 0, 1 has
    // 1/3 x 1/7 x 1/2 = 1/42.
    for (int n : sizes) chance /= n;
    // Adds once for each block, not once for each piece, so the sums for longer pieces are
    // expected numbers of blocks. That is why they are compared with (count + 1) / 3 / 7.
    for (int i = 0; i < piece.blocks(); ++i) odds[piece.count][piece.codes[static_cast<std::size_t>(i)]] += chance;
    // Keeps both lists the same length, as the loop after it looks up each choice's range by its
    // index.
    choices.resize(sizes.size());
    while (!choices.empty() && choices.back() + 1 == sizes[choices.size() - 1]) choices.pop_back();
    // An empty path means that the size draw itself has run through all its values, so every
    // sequence was seen.
    more = !choices.empty();
    if (more) ++choices.back();
  }
  for (int count : {1, 2}) {
    // Seven codes are the letters and the joker, so no other helper comes in a longer piece. This
    // must precede the lookups with [], which would add missing codes to the map.
    ASSERT_EQ(odds[count].size(), 7u) << count;
    for (int code = kLetterA; code <= kJoker; ++code)
      EXPECT_NEAR(odds[count][code], (count + 1) / 3.0 / 7, 1e-12) << count << " " << code;
  }
  const double third = 1 / 3.0;
  for (int code = kLetterA; code <= kLetterF; ++code) EXPECT_NEAR(odds[0][code], third / 2 / 7, 1e-12) << code;
  // A joker comes in two ways: as the seventh letter with coin 1, 1/7 x 1/2, or as the first of
  // six helpers with coin 0, 1/2 x 1/6.
  EXPECT_NEAR(odds[0][kJoker], third * (1 / 14.0 + 1 / 12.0), 1e-12);
  for (int code = kPumpkin; code <= kBomb; ++code) EXPECT_NEAR(odds[0][code], third / 2 / 6, 1e-12) << code;
  // Uses count() because [] would insert the very codes that must be absent.
  EXPECT_EQ(odds[0].count(kFlames) + odds[0].count(kMoneyBag), 0u);
}

// --- landings

TEST(GrevinLanding, LinesHelpersAndTheWellsEdgesDoWhatTheyShould) {
  struct Case {
    std::string what;
    std::function<Board()> lay;
    Piece piece;
    // The money expected after settling, from a start of 0; a negative number leaves it unchecked.
    int money;
    std::vector<int> sounds;
    std::function<void(const Board&, const GrevinGame&)> check;
    // The column to click on before the fall. Without it the piece comes down in column 4, which
    // the boards are laid out for.
    int steerTo = kNoTarget;
  };
  const auto cell = [](const Board& b, int row, int column) {
    return b[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  };
  // The helper lands on the floor of the empty column 4, so once it is gone the board must equal
  // the one laid.
  const auto onlyHelperGone = [](const Board& b, const GrevinGame&) { EXPECT_EQ(b, Stacks(kShoulders)); };
  const Case cases[] = {
      {"four equal letters in a row all go",
       [] {
         // The falling A fills column 4 and makes the row four long. All four go as one line: 4
         // dollars and one sound.
         Board b = EmptyBoard();
         for (int c = 1; c <= 3; ++c) Put(b, kFloorRow, c, kLetterA);
         return b;
       },
       Single(kLetterA), 4, {shell::SND_BOTTLE},
       [](const Board& b, const GrevinGame&) { EXPECT_EQ(b, EmptyBoard()); }},
      {"A, joker, A goes",
       [] {
         Board b = EmptyBoard();
         Put(b, kFloorRow, 3, kLetterA);
         Put(b, kFloorRow, 5, kLetterA);
         return b;
       },
       Single(kJoker), 3, {shell::SND_BOTTLE},
       [](const Board& b, const GrevinGame&) { EXPECT_EQ(b, EmptyBoard()); }},
      {"A, joker, B stays",
       [] {
         // The joker can stand for A or for 2 but not for both at once, so no line of three forms.
         Board b = EmptyBoard();
         Put(b, kFloorRow, 3, kLetterA);
         Put(b, kFloorRow, 5, 2);
         return b;
       },
       Single(kJoker), 0, {},
       [&cell](const Board& b, const GrevinGame&) {
         EXPECT_EQ(cell(b, kFloorRow, 3), kLetterA);
         EXPECT_EQ(cell(b, kFloorRow, 4), kJoker);
         EXPECT_EQ(cell(b, kFloorRow, 5), 2);
       }},
      // The new pumpkins lie where no three line up, but for the column landed in.
      {"a pumpkin on a pumpkin tops every column with one",
       [] {
         Board b = Stacks({13, 9, 9, 11, 13, 9, 9, 10, 13});
         Put(b, kFloorRow, 4, kPumpkin);
         return b;
       },
       Single(kPumpkin), 3, {shell::SND_BOTTLE},
       [&cell](const Board& b, const GrevinGame&) {
         // Each entry is one row above the height laid for that column. Entry 0 only fills the
         // index and -1 marks column 4, which is checked on its own.
         const int tops[] = {0, 8, 8, 10, -1, 8, 8, 9};
         for (int c = 1; c <= kLastColumn; ++c)
           if (c != 4) {
             EXPECT_EQ(cell(b, tops[c], c), kPumpkin) << c;
           }
         for (int r = 0; r <= kFloorRow; ++r) EXPECT_EQ(cell(b, r, 4), kEmpty) << "three pumpkins go like letters";
       }},
      {"a horizontal ladder on the floor takes only itself", [] { return Stacks(kShoulders); },
       Single(kHorizontalLadder), 0, {shell::SND_WATER}, onlyHelperGone},
      {"a vertical ladder on the floor takes only itself", [] { return Stacks(kShoulders); },
       Single(kVerticalLadder), 0, {shell::SND_WATER}, onlyHelperGone},
      {"a heart on the floor takes only itself", [] { return Stacks(kShoulders); }, Single(kHeart), 0,
       {shell::SND_YAHOO}, onlyHelperGone},
      {"a horizontal ladder takes the row below it",
       [] {
         Board b = Stacks(kShoulders);
         Put(b, kFloorRow, 4, kLetterF);
         return b;
       },
       Single(kHorizontalLadder), 0, {shell::SND_WATER},
       [](const Board& b, const GrevinGame&) {
         // The shoulders sink by one row, but Stacks() picks letters by row. The two lowest rows
         // are therefore overwritten with the letters that lay one row higher before; the third
         // needs no such change because it is now empty.
         Board expected = Stacks({13, 11, 11, 11, 13, 11, 11, 11, 13});
         for (int c : {1, 2, 3, 5, 6, 7}) Put(expected, kFloorRow, c, Filler(kFloorRow - 1, c));
         for (int c : {1, 2, 3, 5, 6, 7}) Put(expected, kFloorRow - 1, c, Filler(kFloorRow - 2, c));
         EXPECT_EQ(b, expected);
       }},
      {"a vertical ladder takes its whole column",
       [] { return Stacks({13, 10, 10, 10, 7, 10, 10, 10, 13}); }, Single(kVerticalLadder), 0, {shell::SND_WATER},
       [](const Board& b, const GrevinGame&) { EXPECT_EQ(b, Stacks(kShoulders)); }},
      {"a heart on a letter takes that letter everywhere",
       [] { return Stacks({13, 10, 10, 10, 12, 10, 10, 10, 13}); }, Single(kHeart), -1, {shell::SND_YAHOO},
       [](const Board& b, const GrevinGame&) {
         // Column 4 holds a single block, so the heart lands on the letter of the floor row: (12 +
         // 8) mod 5 + 1 = 1, an A.
         const std::int16_t under = Filler(kFloorRow, 4);
         for (const auto& row : b)
           for (std::int16_t code : row) {
             EXPECT_NE(code, under);
             EXPECT_LT(code, kVerticalLadder);
           }
       }},
      {"a bomb by the wall burns its neighbours in the well, never the wall",
       [] { return Stacks({13, 11, 11, 11, 13, 13, 13, 13, 13}); }, Single(kBomb), 0, {shell::SND_BOMB},
       [](const Board& b, const GrevinGame& g) {
         // Steered to column 1, the bomb comes to rest in row 10 on a stack topped at row 11. It
         // takes the blocks of row 11 in columns 1 and 2; column 3 is out of its reach.
         Board expected = Stacks({13, 12, 12, 11, 13, 13, 13, 13, 13});
         EXPECT_EQ(b, expected);
         for (int r = 0; r < kRows; ++r) EXPECT_EQ(g.cell(r, 0), kBorder) << r;
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The second piece only marks the end of the first landing: settle() stops when it starts to
    // fall.
    Played played(c.lay(), {c.piece, Single(kLetterF)});
    // Turns a column into an x inside it: column 1 gives 5, column 7 gives 6 x 32 + 5 = 197.
    if (c.steerTo != kNoTarget) played.game.mouseDown(kLeftButton, (c.steerTo - 1) * kCell + 5);
    played.settle();
    EXPECT_FALSE(played.game.over());
    if (c.money >= 0) {
      EXPECT_EQ(played.game.money(), c.money);
    }
    EXPECT_EQ(played.sounds(), c.sounds);
    c.check(played.game.board(), played.game);
  }
}

TEST(GrevinLanding, BlocksLeftAboveTheWellAreLostAndAStackInRowThreeEndsTheGame) {
  // The stack reaches up to row 2, so the three blocks come to rest in rows -1, 0 and 1, and only
  // the lower two have a place on the board.
  Played played(Stacks({13, 13, 13, 13, 2, 13, 13, 13, 13}), {Column(kLetterF, 5, 4)});
  EXPECT_EQ(played.game.pieceY(), -kCell * 3 + 1) << "it enters just above the well, one pixel at once";
  played.step(7);
  EXPECT_EQ(played.game.pieceY(), -kCell * 3 + 2) << "and one more each 6.9 ms";
  played.settle();
  ASSERT_TRUE(played.game.over());
  EXPECT_EQ(played.game.cell(0, 4), 5);
  EXPECT_EQ(played.game.cell(1, 4), 4);
  for (const auto& row : played.game.board())
    EXPECT_EQ(std::count(row.begin(), row.end(), kLetterF), 0) << "the top block never reached the well";
  // Comparing the whole list also proves that the landing made no other effect, and that the
  // caption comes before the sound.
  EXPECT_EQ(played.effects, (Effects{shell::CaptionEffect("Game Over"), shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_FALSE(played.game.playing());
  const Board atTheEnd = played.game.board();
  played.step(5000);
  EXPECT_EQ(played.game.board(), atTheEnd) << "nothing moves once it is over";

  // With the stack's top at row 7 the same piece fills rows 4 to 6, one row short of the end.
  Played below(Stacks({13, 13, 13, 13, 7, 13, 13, 13, 13}), {Column(kLetterF, 5, 4)});
  below.settle();
  EXPECT_FALSE(below.game.over()) << "a stack up to row 4 plays on";
}

TEST(GrevinLanding, PassesOfRealLandingsStayFarBelowTheBound) {
  int most = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    shell::RandomSource random(seed);
    // The game keeps a reference to random through this function, so random is declared first and
    // outlives it.
    GrevinGame game([&random](int n) { return random.below(n); });
    game.start();
    int pieces = game.pieces();
    for (int ms = 0; ms < 600000 && !game.over(); ms += 16) {
      // Both periods are multiples of the 16 ms step; with other numbers the remainder would be 0
      // less often or at other times.
      if (ms % 800 == 0) game.mouseDown(kLeftButton, random.below(kWellWidth));
      if (ms % 400 == 0) game.mouseDown(kRightButton, 10);
      game.step(16);
      // A new piece means that the landing before it has settled, so passes() is read at that
      // moment for that landing.
      if (game.pieces() != pieces) most = std::max(most, game.passes());
      pieces = game.pieces();
    }
    EXPECT_TRUE(game.over()) << seed;
  }
  // Shows that the seeds did produce landings with follow-on passes; without that, staying below
  // the bound would prove little.
  EXPECT_GT(most, 2);
  EXPECT_LT(most, kMostPasses / 3);
}

// --- money and levels

TEST(GrevinMoney, TheDollarPastAHundredTimesTheLevelRaisesItNeverPastTen) {
  struct Case {
    int level, money, paid, levelAfter;
  };
  // The line of four pays 4. At level 1, 96 becomes exactly 100 and the level stays, while 97
  // becomes 101 and raises it. At level 10 the money is past 1000 and the level still stays.
  const Case cases[] = {{1, 96, 100, 1}, {1, 97, 101, 2}, {2, 197, 201, 3}, {9, 898, 902, 10}, {10, 1098, 1102, 10}};
  for (const Case& c : cases) {
    Board board = EmptyBoard();
    for (int column = 1; column <= 3; ++column) Put(board, kFloorRow, column, kLetterA);
    Played played(board, {Single(kLetterA)}, c.level, c.money);
    played.settle();
    EXPECT_EQ(played.game.money(), c.paid) << c.money;
    EXPECT_EQ(played.game.level(), c.levelAfter) << c.money;
  }
}

// --- steering

TEST(GrevinSteering, KeysAndClicksMoveTheColumnOneCellPerRowAndUpCyclesItsBlocks) {
  Played played(EmptyBoard(), {Column(1, 2, 3)}, kMaxLevel);
  played.game.keyDown(arcade::kKeyUp);
  EXPECT_EQ(played.game.piece(), Column(1, 2, 3)) << "no cycle before block 0 is past row 0";
  played.game.keyUp(arcade::kKeyUp);
  // The piece starts in column 4 and moves one cell in each of rows 0, 1 and 2, which brings it to
  // column 1. The repeated press must add no extra move.
  played.game.keyDown(arcade::kKeyLeft);
  played.game.keyDown(arcade::kKeyLeft);  // a held key's repeated press
  while (played.game.pieceY() < 2 * kCell) played.step(1);
  EXPECT_EQ(played.game.pieceColumn(), 1) << "three cells left by row 2, then the wall";
  played.game.keyDown(arcade::kKeyRight);
  EXPECT_EQ(played.game.keys().horizontal.direction(), 0) << "both held: neither applies";
  played.game.keyUp(arcade::kKeyLeft);
  played.game.keyUp(arcade::kKeyRight);

  // Each cycle brings the bottom block to the top and moves the others down one, so three cycles
  // restore the piece.
  const std::vector<Piece> cycles{Column(3, 1, 2), Column(2, 3, 1), Column(1, 2, 3)};
  for (const Piece& after : cycles) {
    played.game.keyDown(arcade::kKeyUp);  // a held Up repeats: each press cycles
    EXPECT_EQ(played.game.piece(), after);
  }
  played.game.mouseDown(kRightButton, 40);
  EXPECT_EQ(played.game.piece(), Column(3, 1, 2));
  // The last pixel of the seventh cell, 6 x 32 + 31 = 223, still counts as column 7.
  played.game.mouseDown(kLeftButton, 6 * kCell + 31);
  EXPECT_EQ(played.game.mouseTarget(), 7);
  // One pixel left of the well and the first x past its right edge; the earlier target must
  // survive both.
  for (double outside : {-1.0, double(kWellWidth)}) {
    played.game.mouseDown(kLeftButton, outside);
    EXPECT_EQ(played.game.mouseTarget(), 7) << "a click outside the well does nothing";
  }
  // A key code that steers nothing must leave the target alone, as the piece is still expected to
  // reach column 7.
  played.game.keyDown(99);
  played.game.keyUp(99);
  while (played.game.pieceFalling() && played.game.pieceColumn() != 7) played.step(1);
  EXPECT_EQ(played.game.pieceColumn(), 7);
  played.game.keyDown(arcade::kKeyRight);
  EXPECT_FALSE(played.game.keys().horizontal.held(1)) << "no Right at the right wall";
}

// The keyboard repeats a held key's press; the column moves as it does for one press.
TEST(GrevinSteering, AHeldKeysRepeatedPressesMoveTheColumnAsOnePressDoes) {
  const auto play = [](int repeatMs) {
    Played played(EmptyBoard(), {Column(1, 2, 3)});
    std::vector<std::pair<int, int>> places;
    for (int ms = 0; ms < 2000; ms += 10) {
      // The press at 0 ms is always sent. With repeatMs at 100000 no other falls before 900 ms,
      // which gives the run with one press.
      if (ms == 0 || (ms < 900 && ms % repeatMs == 0)) played.game.keyDown(arcade::kKeyRight);
      if (ms == 900) played.game.keyUp(arcade::kKeyRight);
      played.step(10);
      places.emplace_back(played.game.pieceX(), played.game.pieceY());
    }
    return places;
  };
  const auto once = play(100000);
  EXPECT_EQ(once.back().first, 6 * kCell) << "it went right until the key was let go";
  // Compares the position after every 10 ms, not just the last one, so a move made too early would
  // show as well.
  EXPECT_EQ(play(30), once);
}

TEST(GrevinSteering, WhilePausedClicksAreIgnoredKeysSetTheirFlagsAndTimeStands) {
  Played played(EmptyBoard(), {Single(kLetterA)});
  played.game.setPaused(true);
  const int y = played.game.pieceY();
  played.game.mouseDown(kLeftButton, 10);
  EXPECT_EQ(played.game.mouseTarget(), kNoTarget);
  // The flag is set although time stands, so a key pressed during a pause and still held steers as
  // soon as play goes on.
  played.game.keyDown(arcade::kKeyLeft);
  EXPECT_TRUE(played.game.keys().horizontal.held(-1));
  played.step(5000);
  EXPECT_EQ(played.game.pieceY(), y);
  played.game.setPaused(false);
  while (played.game.pieceY() < kCell) played.step(1);
  EXPECT_EQ(played.game.pieceColumn(), 3) << "the held key takes effect once play goes on";
}

// --- game time

TEST(GrevinTime, APixelTakesItsLevelsTimeAndARowAtLevelOneThirtyTwoOfThem) {
  EXPECT_EQ(FallPixelUs(1), 6900);
  EXPECT_EQ(FallPixelUs(10), 4200);
  for (int level : {1, 10}) {
    Played played(EmptyBoard(), {Single(kLetterA)}, level);
    const int start = played.game.pieceY();
    for (int ms = 1; ms <= 1000; ++ms) {
      played.step(1);
      // The whole time since the start is divided at once, so the part of a pixel left over from
      // each 1 ms step must be carried on. At level 1, 1000 ms give 1000000 / 6900 = 144 pixels.
      ASSERT_EQ(played.game.pieceY() - start, ms * 1000 / FallPixelUs(level)) << level << " at " << ms;
    }
  }
  Played row(EmptyBoard(), {Single(kLetterA)});
  // 220 / 6.9 is 31.9, so 31 whole pixels are due, from y = -31 to 0. One more millisecond
  // completes the 32nd.
  row.step(220);
  EXPECT_EQ(row.game.pieceY(), 0) << "the first pixel at once, 31 more in 220 ms";
  row.step(1);
  EXPECT_EQ(row.game.pieceY(), 1) << "a row of 32 pixels ends at 32 x 6.9 = 220.8 ms";
}

TEST(GrevinTime, TheSlideAfterALineTakesThirtyTwoFramesOfFiveMilliseconds) {
  Board board = EmptyBoard();
  for (int column = 2; column <= 3; ++column) Put(board, kFloorRow, column, kLetterA);
  Played played(board, {Single(kLetterA), Single(kLetterF)});
  // Counts the milliseconds spent in the phase, while frames counts the changes of offset: 32
  // frames of 5 ms make 160. Nothing lies above the line here, so the slide takes its full time
  // even with no block to move.
  int sliding = 0;
  int frames = 0;
  int offset = 0;
  while (played.game.pieces() < 2) {
    played.step(1);
    if (played.game.phase() != GrevinGame::Phase::Sliding) continue;
    ++sliding;
    if (played.game.slideOffset() != offset) ++frames;
    offset = played.game.slideOffset();
  }
  EXPECT_EQ(frames, 32);
  EXPECT_EQ(sliding, 160);
}

// Plays a seeded game to its end with a script of inputs at fixed game times, noting what
// shows at every 16 ms.
std::vector<std::string> PlayScripted(int level, int stepMs) {
  // The fixed seed gives each call the same pieces, so two traces can differ only through the step
  // size.
  shell::RandomSource random(7);
  GrevinGame game([&random](int n) { return random.below(n); });
  game.chooseStartingLevel(level);
  game.start();
  std::vector<std::string> trace;
  for (int ms = 0; ms < 600000 && !game.over(); ms += 16) {
    // Every label is a multiple of 16, as ms only takes such values; another number would never
    // match.
    switch (ms % 1600) {
      case 0: game.keyDown(arcade::kKeyLeft); break;
      case 320: game.keyUp(arcade::kKeyLeft); break;
      // The clicked column goes from 1 to 7 and starts over: at 2080 ms, 2080 / 1600 is 1, so x is
      // 35, in column 2.
      case 480: game.mouseDown(kLeftButton, (ms / 1600 % 7) * kCell + 3); break;
      case 800: game.keyDown(arcade::kKeyRight); break;
      case 960: game.keyDown(arcade::kKeyUp); break;
      case 1120: game.keyUp(arcade::kKeyRight); game.keyUp(arcade::kKeyUp); break;
      case 1280: game.mouseDown(kRightButton, 100); break;
      default: break;
    }
    std::string frame;
    // stepMs must divide 16, so that each input comes at the same game time whatever the step.
    // Effects are joined in order, which hides in which step of the frame they came but not a
    // change in their order.
    for (int done = 0; done < 16; done += stepMs)
      for (const Effect& e : game.step(stepMs)) frame += std::to_string(e.value) + e.text + ";";
    frame += std::to_string(game.pieceX()) + "," + std::to_string(game.pieceY()) + "," +
             std::to_string(game.slideOffset()) + "," + std::to_string(game.money()) + "," +
             std::to_string(game.level()) + ":";
    for (const auto& row : game.board())
      for (std::int16_t code : row) frame += static_cast<char>('a' + code + 1);
    trace.push_back(frame);
  }
  // Reaching the limit instead of the end would leave the last landing and its effects out of the
  // comparison.
  EXPECT_TRUE(game.over());
  return trace;
}

TEST(GrevinTime, SteppingOneOrSixteenMillisecondsAtATimePlaysTheSameGame) {
  for (int level : {1, 10}) {
    const std::vector<std::string> fine = PlayScripted(level, 1);
    // Guards against a game that ends almost at once, whose short traces would agree without
    // proving much; 100 frames are 1.6 seconds.
    EXPECT_GT(fine.size(), 100u);
    EXPECT_EQ(fine, PlayScripted(level, 16)) << level;
    EXPECT_EQ(fine, PlayScripted(level, 8)) << level;
  }
}

}  // namespace
}  // namespace grevin
