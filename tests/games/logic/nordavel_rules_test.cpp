// Nordavel's rules, for both cuts: the deal covers the square with eight connected pieces, every
// deal is solvable through the player's own commands, and shifts, turns and moves into and out
// of the centre refuse what they must, with the right sounds.
#include "games/logic/nordavel/nordavel_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace nordavel {
namespace {

using shell::WaitingSoundEffect;

constexpr Slot kCentreSlot{};

std::vector<Slot> OuterSlots() {
  std::vector<Slot> slots;
  for (int r = 0; r < kSlotSide; ++r)
    for (int c = 0; c < kSlotSide; ++c)
      if (!(Slot{r, c}.centre())) slots.push_back({r, c});
  return slots;
}

bool IsStick(int r, int c) { return (r + c) % 2 == 1; }

// Whether two places of a piece touch: neighbouring cells, or sticks with a lattice point in common.
bool Touch(Cut cut, std::pair<int, int> a, std::pair<int, int> b) {
  if (cut == Cut::Cells) return std::abs(a.first - b.first) + std::abs(a.second - b.second) == 1;
  auto ends = [](std::pair<int, int> s) {
    const auto [r, c] = s;
    return r % 2 == 1 ? std::set<std::pair<int, int>>{{r - 1, c}, {r + 1, c}}
                      : std::set<std::pair<int, int>>{{r, c - 1}, {r, c + 1}};
  };
  for (const auto& p : ends(a))
    if (ends(b).count(p)) return true;
  return false;
}

// The pieces of a frame in places; and whether each is one connected whole.
std::vector<std::vector<std::pair<int, int>>> Pieces(const Frame& f) {
  std::vector<std::vector<std::pair<int, int>>> pieces(kPieces + 1);
  for (int r = 0; r < f.side(); ++r)
    for (int c = 0; c < f.side(); ++c) pieces[f.at(r, c)].push_back({r, c});
  return pieces;
}

bool Connected(Cut cut, const std::vector<std::pair<int, int>>& places) {
  if (places.empty()) return false;
  std::vector<bool> reached(places.size(), false);
  std::vector<size_t> todo{0};
  reached[0] = true;
  while (!todo.empty()) {
    const size_t at = todo.back();
    todo.pop_back();
    for (size_t k = 0; k < places.size(); ++k)
      if (!reached[k] && Touch(cut, places[at], places[k])) reached[k] = true, todo.push_back(k);
  }
  return std::all_of(reached.begin(), reached.end(), [](bool b) { return b; });
}

// The deal's shapes together hold every piece of the solution once, shifted and turned.
int PlacesHeld(const NordavelGame& game) {
  int n = 0;
  for (const Slot& s : OuterSlots())
    for (int r = 0; r < game.side(); ++r)
      for (int c = 0; c < game.side(); ++c) n += game.shape(s).at(r, c) != 0;
  return n;
}

// Whether a square is cut whole: every place once (the sticks alone, for the stick cut), and
// each of the eight pieces connected and, of sticks, within the limit.
testing::AssertionResult WholeCut(Cut cut, const Frame& square) {
  for (int r = 0; r < square.side(); ++r)
    for (int c = 0; c < square.side(); ++c)
      if ((square.at(r, c) != 0) != (cut == Cut::Cells || IsStick(r, c)))
        return testing::AssertionFailure() << "place " << r << "," << c;
  const auto pieces = Pieces(square);
  for (int k = 1; k <= kPieces; ++k) {
    if (!Connected(cut, pieces[k])) return testing::AssertionFailure() << "piece " << k << " apart";
    const StickCounts n = CountSticks(square, k);
    if (cut == Cut::Sticks && std::max(n.vertical, n.horizontal) > kStickLimit) return testing::AssertionFailure() << "piece " << k << " large";
  }
  return testing::AssertionSuccess();
}

TEST(NordavelRules, EveryDealCutsTheSquareIntoEightConnectedPieces) {
  struct Case {
    Cut cut;
    int deals;
    int places;
  };
  for (const Case& c : {Case{Cut::Cells, 300, 36}, Case{Cut::Sticks, 1000, 84}}) {
    shell::RandomSource random(7);
    NordavelGame game(c.cut, random);
    for (int deal = 0; deal < c.deals; ++deal) {
      game.newGame();
      ASSERT_TRUE(WholeCut(c.cut, game.solution())) << "deal " << deal;
      ASSERT_EQ(PlacesHeld(game), c.places) << "deal " << deal;
      std::set<int> shown;
      for (const Slot& s : OuterSlots()) {
        ASSERT_LT(game.entry(s), 0);
        shown.insert(-game.entry(s));
      }
      EXPECT_EQ(shown.size(), size_t{kPieces});
      EXPECT_EQ(game.entry(kCentreSlot), 0);
      EXPECT_TRUE(game.shape(kCentreSlot).empty());
      EXPECT_EQ(game.selected(), kCentreSlot);
      EXPECT_FALSE(game.locked());
    }
  }
  EXPECT_TRUE(WholeCut(Cut::Sticks, FallbackStickCut()));
}

// Undoes the deal's recorded scramble through the player's commands, checking each one's sound.
void Unscramble(NordavelGame& game) {
  const auto steps = game.scramble();
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    game.selectSlot(step->slot);
    ASSERT_EQ(game.selected(), step->slot);
    if (step->op == ScrambleStep::Op::Shift) {
      static constexpr Shift kBack[] = {Shift::Right, Shift::Left, Shift::Up, Shift::Down};
      ASSERT_EQ(game.shift(kBack[static_cast<int>(step->way)]), Effects{WaitingSoundEffect(shell::SND_WOOSH)});
    } else {
      ASSERT_EQ(game.turn(step->op == ScrambleStep::Op::TurnCounterClockwise),
                Effects{WaitingSoundEffect(shell::SND_ROTATE)});
    }
  }
}

TEST(NordavelRules, EveryDealIsSolvedByUndoingItsScrambleAndFillingTheCentre) {
  for (Cut cut : {Cut::Cells, Cut::Sticks}) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      shell::RandomSource random(seed);
      NordavelGame game(cut, random);
      game.newGame();
      Unscramble(game);
      const auto slots = OuterSlots();
      for (size_t k = 0; k < slots.size(); ++k) {
        game.selectSlot(slots[k]);
        const Effects put = game.putIntoCentre();
        if (k + 1 < slots.size()) {
          ASSERT_EQ(put, Effects{WaitingSoundEffect(shell::SND_BOTTLE)}) << "seed " << seed;
          ASSERT_FALSE(game.locked()) << "solved with a piece outside";
        } else {
          ASSERT_EQ(put, (Effects{WaitingSoundEffect(shell::SND_BOTTLE), shell::CaptionEffect(":-)"),
                                  WaitingSoundEffect(shell::SND_OVATION)}));
        }
        EXPECT_TRUE(game.shape(slots[k]).empty());
        EXPECT_GT(game.entry(slots[k]), 0);
      }
      EXPECT_TRUE(game.locked());
      EXPECT_EQ(game.selected(), kCentreSlot);
      EXPECT_EQ(game.shape(kCentreSlot), game.solution());
      // Locked: nothing answers until a new deal.
      game.selectSlot({0, 0});
      EXPECT_EQ(game.selected(), kCentreSlot);
      EXPECT_TRUE(game.takeOutOfCentre().empty());
    }
  }
}

TEST(NordavelRules, SelectingSoundsOnlyForANewSlot) {
  NordavelGame game(Cut::Cells);
  game.newGame();
  EXPECT_TRUE(game.selectSlot(kCentreSlot).empty());
  EXPECT_EQ(game.selectSlot({2, 0}), Effects{WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_TRUE(game.selectSlot({2, 0}).empty());
  EXPECT_EQ(game.selected(), (Slot{2, 0}));
}

TEST(NordavelRules, AShapeAtAnEdgeCannotLeaveItSilently) {
  struct Case {
    Cut cut;
    Shift way;
  };
  for (const Case& c : {Case{Cut::Cells, Shift::Down}, Case{Cut::Cells, Shift::Left}, Case{Cut::Sticks, Shift::Right},
                        Case{Cut::Sticks, Shift::Up}}) {
    NordavelGame game(c.cut);
    game.newGame();
    game.selectSlot({0, 2});
    int moves = 0;
    while (!game.shift(c.way).empty()) ASSERT_LT(++moves, game.side());
    const Frame atEdge = game.shape({0, 2});
    EXPECT_TRUE(game.shift(c.way).empty());
    EXPECT_EQ(game.shape({0, 2}), atEdge);
    // The shape now touches the edge it was pushed to, and no further place lies beyond it.
    const int n = game.side(), step = c.cut == Cut::Cells ? 1 : 2;
    bool touches = false;
    for (int k = 0; k < n; ++k)
      for (int d = 0; d < step; ++d) {
        const int line = c.way == Shift::Down || c.way == Shift::Right ? n - 1 - d : d;
        const bool rows = c.way == Shift::Down || c.way == Shift::Up;
        touches |= (rows ? atEdge.at(line, k) : atEdge.at(k, line)) != 0;
      }
    EXPECT_TRUE(touches);
  }
}

TEST(NordavelRules, FrameShiftsRefuseAtTheEdgeAndMoveByTheStep) {
  Frame sticks(13);
  sticks.at(5, 10) = 3;  // a vertical stick in column 10: right is still free by one step
  EXPECT_TRUE(sticks.shift(Shift::Right, 2));
  EXPECT_EQ(sticks.at(5, 12), 3);
  EXPECT_EQ(sticks.at(5, 10), 0);
  EXPECT_FALSE(sticks.shift(Shift::Right, 2));
  Frame horizontal(13);
  horizontal.at(4, 11) = 3;  // a horizontal stick in column 11 reaches the right edge
  EXPECT_FALSE(horizontal.shift(Shift::Right, 2));
  EXPECT_TRUE(horizontal.shift(Shift::Left, 2));
  EXPECT_EQ(horizontal.at(4, 9), 3);

  Frame cells(6);
  cells.at(5, 2) = 1;
  EXPECT_FALSE(cells.shift(Shift::Down, 1));
  EXPECT_TRUE(cells.shift(Shift::Up, 1));
  EXPECT_EQ(cells.at(4, 2), 1);
  EXPECT_EQ(cells.at(5, 2), 0);
}

TEST(NordavelRules, TurnsTurnAQuarterAndFourGiveTheShapeBack) {
  Frame cells(6);
  cells.at(0, 0) = 1;
  cells.at(0, 1) = 1;
  cells.turn(true);
  EXPECT_EQ(cells.at(0, 5), 1);
  EXPECT_EQ(cells.at(1, 5), 1);
  cells.turn(false);
  EXPECT_EQ(cells.at(0, 1), 1);

  // A vertical stick at the top left turns into a horizontal one at the top right.
  Frame sticks(13);
  sticks.at(1, 0) = 2;
  sticks.turn(true);
  EXPECT_EQ(sticks.at(0, 11), 2);
  EXPECT_EQ(CountSticks(sticks, 2).horizontal, 1);

  for (Cut cut : {Cut::Cells, Cut::Sticks}) {
    NordavelGame game(cut);
    game.newGame();
    for (const Slot& s : OuterSlots()) {
      game.selectSlot(s);
      const Frame before = game.shape(s);
      for (bool clockwise : {true, false}) {
        for (int k = 0; k < 4; ++k) ASSERT_EQ(game.turn(clockwise), Effects{WaitingSoundEffect(shell::SND_ROTATE)});
        EXPECT_EQ(game.shape(s), before);
      }
    }
  }
}

TEST(NordavelRules, RefusedMovesIntoAndOutOfTheCentreSoundAndChangeNothing) {
  const Effects refused{WaitingSoundEffect(shell::SND_O_NO)};
  for (Cut cut : {Cut::Cells, Cut::Sticks}) {
    NordavelGame game(cut);
    game.newGame();
    // The centre holds no piece of its own to move.
    EXPECT_EQ(game.putIntoCentre(), refused);
    EXPECT_EQ(game.takeOutOfCentre(), refused);
    // A piece still in its frame cannot be taken out; once in the centre, it cannot go in again.
    game.selectSlot({0, 0});
    EXPECT_EQ(game.takeOutOfCentre(), refused);
    ASSERT_EQ(game.putIntoCentre(), Effects{WaitingSoundEffect(shell::SND_BOTTLE)});
    EXPECT_EQ(game.putIntoCentre(), refused);

    // Another piece swept over every place its frame allows meets the first somewhere.
    game.selectSlot({2, 2});
    const Frame centre = game.shape(kCentreSlot);
    auto overlaps = [&] {
      const Frame& f = game.shape({2, 2});
      for (int r = 0; r < f.side(); ++r)
        for (int c = 0; c < f.side(); ++c)
          if (f.at(r, c) != 0 && centre.at(r, c) != 0) return true;
      return false;
    };
    while (!game.shift(Shift::Up).empty()) {}
    while (!game.shift(Shift::Left).empty()) {}
    bool found = overlaps();
    for (int turns = 0; turns < 4 && !found; ++turns) {
      for (bool down = true; !found;) {
        const Shift across = down ? Shift::Right : Shift::Left;
        while (!found && !game.shift(across).empty()) found = overlaps();
        if (found || game.shift(Shift::Down).empty()) break;
        found = overlaps();
        down = !down;
      }
      if (!found) game.turn(true), found = overlaps();
    }
    ASSERT_TRUE(found);
    const Frame piece = game.shape({2, 2});
    const int entry = game.entry({2, 2});
    EXPECT_EQ(game.putIntoCentre(), refused);
    EXPECT_EQ(game.shape({2, 2}), piece);
    EXPECT_EQ(game.shape(kCentreSlot), centre);
    EXPECT_EQ(game.entry({2, 2}), entry);

    // Taking the first piece out gives back its shape where it lay.
    game.selectSlot({0, 0});
    EXPECT_EQ(game.takeOutOfCentre(), Effects{WaitingSoundEffect(shell::SND_BOTTLE)});
    EXPECT_TRUE(game.shape(kCentreSlot).empty());
    EXPECT_LT(game.entry({0, 0}), 0);
  }
}

TEST(NordavelRules, TheCentreMovesAsOneWithCellsAndStandsStillWithSticks) {
  NordavelGame cells(Cut::Cells);
  cells.newGame();
  cells.selectSlot({1, 0});
  cells.putIntoCentre();
  cells.selectSlot(kCentreSlot);
  const Frame before = cells.shape(kCentreSlot);
  EXPECT_EQ(cells.turn(true), Effects{WaitingSoundEffect(shell::SND_ROTATE)});
  EXPECT_NE(cells.shape(kCentreSlot), before);

  NordavelGame sticks(Cut::Sticks);
  sticks.newGame();
  sticks.selectSlot({1, 0});
  sticks.putIntoCentre();
  sticks.selectSlot(kCentreSlot);
  const Frame placed = sticks.shape(kCentreSlot);
  for (Shift way : {Shift::Left, Shift::Right, Shift::Up, Shift::Down}) EXPECT_TRUE(sticks.shift(way).empty());
  EXPECT_TRUE(sticks.turn(true).empty());
  EXPECT_TRUE(sticks.turn(false).empty());
  EXPECT_EQ(sticks.shape(kCentreSlot), placed);
}

TEST(NordavelRules, SolutionShowsTheSquareAndLocks) {
  for (Cut cut : {Cut::Cells, Cut::Sticks}) {
    NordavelGame game(cut);
    game.newGame();
    game.selectSlot({0, 1});
    EXPECT_EQ(game.showSolution(), Effects{shell::CaptionEffect("Solution")});
    EXPECT_TRUE(game.locked());
    EXPECT_EQ(game.selected(), kCentreSlot);
    EXPECT_EQ(game.shape(kCentreSlot), game.solution());
    for (const Slot& s : OuterSlots()) EXPECT_TRUE(game.shape(s).empty());
    for (const auto& input : std::vector<std::function<Effects()>>{
             [&] { return game.selectSlot({0, 0}); }, [&] { return game.shift(Shift::Left); },
             [&] { return game.turn(true); }, [&] { return game.putIntoCentre(); },
             [&] { return game.takeOutOfCentre(); }, [&] { return game.showSolution(); }})
      EXPECT_TRUE(input().empty());
    EXPECT_EQ(game.newGame(), Effects{shell::CaptionEffect("")});
    EXPECT_FALSE(game.locked());
  }
}

TEST(NordavelRules, EasySkillShowsEveryPieceInTheSlotOfItsPlace) {
  shell::RandomSource random(11);
  NordavelGame game(Cut::Sticks, random);
  game.setEasySkill(true);
  for (int deal = 0; deal < 50; ++deal) {
    ASSERT_EQ(game.entry({0, 0}), -1);
    // Piece 1 grows from the top-left corner.
    ASSERT_EQ(game.solution().at(1, 0), 1);
    EXPECT_EQ(game.entry({0, 2}), -2);
    EXPECT_EQ(game.entry({2, 1}), -8);
    game.newGame();
  }
  // Without it the pairs trade slots now and then.
  game.setEasySkill(false);
  bool traded = false;
  for (int deal = 0; deal < 50 && !traded; ++deal, game.newGame()) traded = game.entry({0, 0}) == -2;
  EXPECT_TRUE(traded);
}

}  // namespace
}  // namespace nordavel
