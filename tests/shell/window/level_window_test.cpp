// The window side of the level frame. One table over the twelve level puzzles: the "Game"
// menu each builds, the level each item starts, next after the last level, the random level
// and the caption. Then a stand-in puzzle played with the mouse and the keys: a retry after
// an end, the end's lock on the board, the guards on level commands given during a move, the
// requests a frame carries out, and a window closed in the middle of a paced move.
#include "shell/window/level_keys_window.h"
#include "shell/window/level_mouse_window.h"

#include "shell/art/picture_surface.h"
#include "shell/window/game_registry.h"
#include "shell/window/globals.h"
#include "support/level_stand_in.h"
#include "support/window_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using shell::Effects;
using shell::LevelPuzzle;
using shell::LevelVariant;
using shell::LevelVariantOf;
using shell_test::StandInLevelGame;

constexpr int kCell = 20;

// The stand-in played with the mouse: cell i is the square of kCell pixels at x = kCell * i.
// A press fills its cell; with walk set, the press first walks that many paced steps of 5 ms,
// each with a knock, so that the menu can come in meanwhile. pull() is an own command of that
// kind during which the game refuses level commands.
class StandInWindow : public shell::LevelMouseWindow {
 public:
  // The board is ten cells wide and one high. Level strings can be given to fix the boards of the
  // first levels; a test that does not care about them leaves the list empty.
  StandInWindow(QWidget* parent, const LevelVariant& variant, shell::RandomSource& random,
                std::vector<std::string> levels = {})
      : LevelMouseWindow(parent, variant, {10 * kCell, kCell}), game(variant, random, std::move(levels)) {
    setObjectName(QString::fromStdString(variant.window));
  }

  // startFirstLevel() decides which level comes up, so a test that opens the window this way reads
  // the level from the game instead of assuming 1.
  void formLoad() override {
    if (SkipGameLoad()) return;
    shell::gHelpText = QStringLiteral("Fill the cells.");
    startFirstLevel();
  }
  // Goes round the menu and its requests: the level starts at once in every variant, and since it
  // goes through run() its caption is shown too.
  void startAt(int level) {
    run([this, level] { return game.startLevel(level); });
  }
  // Stands for one frame of a puzzle that only notes level commands. Until it is called, a chosen
  // level has no effect in such a variant.
  void frame() {
    run([this] { return game.carryOutRequest(); });
  }
  void pull(int steps) {
    run([this, steps] {
      // The flag is up exactly while the steps are paced, which is how a test knows when to come
      // in. It is lowered whether or not the walk got to its end.
      game.pulling = true;
      walkSteps(steps);
      game.pulling = false;
      return Effects{};
    });
  }
  // Aims at the middle of the cell: cell 2 is hit at x = 50, and 50 / 20 gives 2 again in
  // boardMouse().
  void click(int cell) { shell_test::Click(picBoard(), {kCell * cell + kCell / 2, kCell / 2}); }

  StandInLevelGame game;
  int walk = 0;
  int stepsWalked = 0;
  int redraws = 0;
  // Holds only events that got as far as boardMouse(). Those refused by the window beforehand
  // leave no trace, which is what the tests look for.
  std::vector<shell::LevelMouse::Kind> mouse;

 protected:
  shell::LevelGame& levelGame() override { return game; }
  Effects boardMouse(const shell::LevelMouse& m) override {
    mouse.push_back(m.kind);
    // Releases are recorded above but have no further effect.
    if (m.kind != shell::LevelMouse::Kind::Down) return {};
    // A walk that was cut short returns false, because the level was changed or the window closed
    // meanwhile. The press must then stop here, or it would fill a cell on a board that is no
    // longer its own.
    if (walk > 0 && !walkSteps(walk)) return {};
    return game.fill(static_cast<int>(m.x) / kCell);
  }
  void redraw() override { ++redraws; }

 private:
  bool walkSteps(int steps) {
    int left = steps;
    // Both lambdas hold left by reference, so pace() has to be done with them before it returns.
    // With 10 steps the condition fails once left reaches 0, and the result tells whether the walk
    // got that far.
    return pace(5, [&] { return left > 0; }, [&] {
      --left;
      ++stepsWalked;
      return Effects{shell::SoundEffect(shell::SND_KLOP)};
    });
  }
};

// --- the twelve puzzles

struct ItemCase {
  const char* name;
  const char* caption;
  // Some puzzles count from zero and others from one: Level 14 of Falvrin is 13 here, while Level
  // 63 of Hurlane is 63.
  int current;  // the level as the game counts it
};

struct PuzzleCase {
  LevelPuzzle puzzle;
  // The number of levels in the puzzle, which can exceed what the menu offers: Sokoban has 195 but
  // lists only every tenth one.
  int levels;
  std::vector<std::string> menu;  // the "Game" menu as MenuTree gives it
  std::vector<ItemCase> items;
};

// A menu entry: its caption in quotes (trailing blanks show), its name, its keys.
std::string Entry(const QAction* action, const QString& caption, const QString& name) {
  std::string line = "\"" + caption.toStdString() + "\" [" + name.toStdString() + "]";
  if (!action->shortcut().isEmpty()) line += " " + action->shortcut().toString().toStdString();
  return line;
}

// The menu's entries in order, a submenu's indented under it. A submenu holding only level
// items is shown as its first and last item and how many it holds (any shortcut on them shows).
std::vector<std::string> MenuTree(const QMenu* menu, const std::string& indent = "") {
  std::vector<std::string> lines;
  for (const QAction* action : menu->actions()) {
    // Handled first because a separator has no caption worth showing. Its object name is still
    // compared.
    if (action->isSeparator()) {
      lines.push_back(indent + "- [" + action->objectName().toStdString() + "]");
      continue;
    }
    const QMenu* sub = action->menu();
    if (!sub) {
      lines.push_back(indent + Entry(action, action->text(), action->objectName()));
      continue;
    }
    std::string line = indent + Entry(action, sub->title(), sub->objectName());
    const QList<QAction*> items = sub->actions();
    // all_of is true for an empty list, so the test below also asks for isEmpty(). Otherwise an
    // empty submenu would reach front() and back().
    const bool levels = std::all_of(items.begin(), items.end(), [](const QAction* a) {
      return !a->menu() && a->text().startsWith(QStringLiteral("Level "));
    });
    if (!levels || items.isEmpty()) {
      lines.push_back(line);
      for (const std::string& inner : MenuTree(sub, indent + "  ")) lines.push_back(inner);
      continue;
    }
    line += ": " + Entry(items.front(), items.front()->text(), items.front()->objectName()) + " ... " +
            Entry(items.back(), items.back()->text(), items.back()->objectName()) + " (" +
            std::to_string(items.size()) + ")";
    // The short form hides the items in the middle, so a shortcut on any of them is added here and
    // makes the comparison fail.
    for (const QAction* item : items)
      if (!item->shortcut().isEmpty()) line += " with keys on " + item->objectName().toStdString();
    lines.push_back(line);
  }
  return lines;
}

// Collects depth first, in the order shown, and appends to found. The blank in "Level " keeps out
// captions such as "Levels 1-10".
void EveryLevelItem(const QMenu* menu, std::vector<QAction*>& found) {
  for (QAction* action : menu->actions()) {
    if (action->menu()) {
      EveryLevelItem(action->menu(), found);
    } else if (action->text().startsWith(QStringLiteral("Level "))) {
      found.push_back(action);
    }
  }
}

// Stops after the opening bracket because the item's name differs between puzzles: adding "trl]"
// completes the entry.
const std::string kRandom = "\"Try the random level\" [";

// The menus are written out in full and not computed from the variant, so a change to a caption,
// name or key in the variant shows up as a difference. The number in an item's name is not its
// level: in Falvrin lev1x holds levels 1-10 and lev2x levels 11-20, so lev23 is the fourth of the
// second group, Level 14. Blanks at the end of a caption, as in "Level 33 ", are part of what is
// compared.
std::vector<PuzzleCase> TheTwelve() {
  return {
      {LevelPuzzle::Sokoban, 195,
       {"\"Go to level\" [dede]",
        "  \"Levels 1-91 step 10\" [defe]: \"Level 1\" [lv0] ... \"Level 91\" [lv9] (10)",
        "  \"Levels 101-191 step 10\" [edd]: \"Level 101\" [lv210] ... \"Level 191\" [lv219] (10)",
        "\"Try the next level\" [mnuGoToWorld] Ctrl+N", kRandom + "trl]", "\"Retry the same level\" [mnuRetry] Ctrl+R",
        "- [edede]", "\"Undo\" [mnuUndo] Ctrl+Z"},
       {{"lv0", "Level 1", 0}, {"lv219", "Level 191", 190}}},
      {LevelPuzzle::Varnisk, 23,
       {"\"Go to level\" [dedef]",
        "  \"Levels 1-10\" [deedff]: \"Level 1\" [lew0] ... \"Level 10\" [lew9] (10)",
        "  \"Levels 11-20\" [effrrfrf]: \"Level 11\" [lew210] ... \"Level 20\" [lew219] (10)",
        "  \"Levels 21-23\" [effrrfrf2]: \"Level 21\" [lew320] ... \"Level 23\" [lew322] (3)",
        "\"Try the next level \" [skip] Ctrl+N", kRandom + "trl]", "\"Retry the same level\" [taga] Ctrl+R",
        "- [ef33]", "\"Additional help #1\" [ah]", "\"Additional help #2\" [ah2]"},
       {{"lew322", "Level 23", 23}}},
      {LevelPuzzle::Falvrin, 50,
       {"\"Go to level\" [mnuGoTo]",
        "  \"Levels 1-10\" [mnuSubLevels1]: \"Level 1\" [lev10] ... \"Level 10\" [lev19] (10)",
        "  \"Levels 11-20\" [mnuSubLevels2]: \"Level 11\" [lev20] ... \"Level 20\" [lev29] (10)",
        "  \"Levels 21-30\" [mnuSubLevels3]: \"Level 21\" [lev30] ... \"Level 30\" [lev39] (10)",
        "  \"Levels 31-40\" [mnuSubLevels4]: \"Level 31\" [lev40] ... \"Level 40\" [lev49] (10)",
        "  \"Levels 41-50\" [mnuSubLevels5]: \"Level 41\" [lev50] ... \"Level 50\" [lev59] (10)",
        "\"Try the next level\" [mnuGam2] Ctrl+N", kRandom + "mnuGam3]", "\"Retry the same level\" [mnuGam4] Ctrl+R"},
       {{"lev23", "Level 14", 13}}},
      {LevelPuzzle::Hurlane, 63,
       {"\"Go to level\" [mnuGoTo]",
        "  \"Levels 1-10\" [mnuSubLevels1]: \"Level 1\" [lev10] ... \"Level 10\" [lev19] (10)",
        "  \"Levels 11-20\" [mnuSubLevels2]: \"Level 11\" [lev20] ... \"Level 20\" [lev29] (10)",
        "  \"Levels 21-30\" [mnuSubLevels3]: \"Level 21\" [lev30] ... \"Level 30\" [lev39] (10)",
        "  \"Levels 31-40\" [mnuSubLevels4]: \"Level 31\" [lev40] ... \"Level 40\" [lev49] (10)",
        "  \"Levels 41-50\" [mnuSubLevels5]: \"Level 41\" [lev50] ... \"Level 50\" [lev59] (10)",
        "  \"Levels 51-60\" [mnuSubLevels6]: \"Level 51\" [lev60] ... \"Level 60\" [lev69] (10)",
        "  \"Levels 61-63\" [mnuSubLevels7]: \"Level 61\" [lev70] ... \"Level 63\" [lev72] (3)",
        "\"Try the next level\" [mnuGam2] Ctrl+N", kRandom + "mnuGam3]", "\"Retry the same level\" [mnuGam4] Ctrl+R",
        "- [sepp]", "\"Options\" [mnuOptions]", "  \"Arrows as move markers\" [mnuPrefs0]",
        "  \"Numbers as move markers\" [mnuPrefs1]"},
       {{"lev72", "Level 63", 63}}},
      {LevelPuzzle::Tomsvell, 16,
       {"\"Go to level\" [dedef]",
        "  \"Levels 1-10\" [deedff]: \"Level 1\" [lew0] ... \"Level 10\" [lew9] (10)",
        "  \"Levels 11-16\" [effrrfrf]: \"Level 11\" [lew210] ... \"Level 16\" [lew215] (6)",
        "\"Try the next level \" [skip] Ctrl+N", kRandom + "trl]", "\"Retry the same level\" [taga] Ctrl+R",
        "- [ef33]", "\"Additional help\" [ah]"},
       {{"lew215", "Level 16", 16}}},
      {LevelPuzzle::Bruzzel, 38,
       {"\"Go to level\" [dedef]",
        "  \"Levels 1-10\" [deedff]: \"Level 1\" [lew0] ... \"Level 10\" [lew9] (10)",
        "  \"Levels 11-20\" [effrrfrf]: \"Level 11\" [lew210] ... \"Level 20\" [lew219] (10)",
        "  \"Levels 21-30\" [edfrrf]: \"Level 21\" [lew320] ... \"Level 30\" [lew329] (10)",
        "  \"Levels 31-38\" [deferfr]: \"Level 31\" [lew40] ... \"Level 38\" [lew47] (8)",
        "\"Try the next level \" [skip] Ctrl+N", kRandom + "trl]", "\"Retry the same level\" [taga] Ctrl+R",
        "- [dedefrr]", "\"Solution\" [showso]"},
       {{"lew40", "Level 31", 30}, {"lew42", "Level 33 ", 32}}},
      {LevelPuzzle::Vessaro, 29,
       {"\"Go to level\" [deedd]",
        "  \"Levels 1-10\" [ede]: \"Level 1\" [mi0] ... \"Level 10\" [mi9] (10)",
        "  \"Levels 11-20\" [rgtgtg]: \"Level 11\" [mi210] ... \"Level 20\" [mi219] (10)",
        "  \"Levels 21-29\" [deed]: \"Level 21\" [mi320] ... \"Level 29\" [mi328] (9)",
        "\"Try the next level\" [ttn] Ctrl+N", kRandom + "trl]", "\"Retry the same level\" [tat] Ctrl+R",
        "- [rf]", "\"Solution\" [wso]"},
       {{"mi328", "Level 29", 28}}},
      {LevelPuzzle::Mabbren, 20,
       {"\"Go to level\" [dedef]",
        "  \"Levels 1-10\" [deedff]: \"Level 1\" [lew0] ... \"Level 10\" [lew9] (10)",
        "  \"Levels 11-20\" [effrrfrf]: \"Level 11\" [lew210] ... \"Level 20\" [lew219] (10)",
        "\"Try the next level \" [skip] Ctrl+N", kRandom + "trl]", "\"Retry the same level\" [taga] Ctrl+R"},
       {{"lew219", "Level 20", 20}}},
      {LevelPuzzle::Emberlin, 30,
       {"\"Go to level\" [dedef]",
        "  \"5 x 5 group, levels 1-10\" [deedff]: \"Level 1\" [lew0] ... \"Level 10\" [lew9] (10)",
        "  \"6 x 6 group, levels 11-20\" [effrrfrf]: \"Level 11\" [lew210] ... \"Level 20\" [lew219] (10)",
        "  \"7 x 7 group, levels 21-30\" [edfrrf]: \"Level 21\" [lew320] ... \"Level 30\" [lew329] (10)",
        "\"Try the next level \" [skip] Ctrl+N", kRandom + "trl]", "\"Retry the same level\" [taga] Ctrl+R"},
       {{"lew320", "Level 21", 21}}},
      {LevelPuzzle::Corlith, 30,
       {"\"Go to level\" [deedd]",
        "  \"Levels 1-10\" [ede]: \"Level 1\" [mi0] ... \"Level 10\" [mi9] (10)",
        "  \"Levels 11-20\" [rgtgtg]: \"Level 11\" [mi210] ... \"Level 20\" [mi219] (10)",
        "  \"Levels 21-30\" [deed]: \"Level 21\" [mi320] ... \"Level 30\" [mi329] (10)",
        "\"Try the next level\" [ttn] Ctrl+N", kRandom + "trl]", "\"Retry the same level\" [tat] Ctrl+R",
        "- [eff323]", "\"Undo\" [undo] Ctrl+Z"},
       {{"mi329", "Level 30", 29}}},
      {LevelPuzzle::Pellwick, 20,
       {"\"Go to level\" [deedd]",
        "  \"Levels 1-10\" [ede]: \"Level 1\" [mi0] ... \"Level 10\" [mi9] (10)",
        "  \"Levels 11-20\" [rgtgtg]: \"Level 11\" [mi210] ... \"Level 20\" [mi219] (10)",
        "\"Try the next level\" [ttn] Ctrl+N", kRandom + "trl]", "\"Retry the same level\" [tat] Ctrl+R"},
       {{"mi210", "Level 11", 10}}},
      {LevelPuzzle::Noxwell, 60,
       {"\"Go to level\" [mnuGoTo]",
        "  \"Levels 1-10\" [mnuSubLevels1]: \"Level 1\" [lev10] ... \"Level 10\" [lev19] (10)",
        "  \"Levels 11-20\" [mnuSubLevels2]: \"Level 11\" [lev20] ... \"Level 20\" [lev29] (10)",
        "  \"Levels 21-30\" [mnuSubLevels3]: \"Level 21\" [lev30] ... \"Level 30\" [lev39] (10)",
        "  \"Levels 31-40\" [mnuSubLevels4]: \"Level 31\" [lev40] ... \"Level 40\" [lev49] (10)",
        "  \"Levels 41-50\" [mnuSubLevels5]: \"Level 41\" [lev50] ... \"Level 50\" [lev59] (10)",
        "  \"Levels 51-60\" [mnuSubLevels6]: \"Level 51\" [lev60] ... \"Level 60\" [lev69] (10)",
        "\"Try the next level\" [mnuGam2] Ctrl+N", kRandom + "mnuGam3]", "\"Retry the same level\" [mnuGam4] Ctrl+R"},
       {{"lev69", "Level 60", 59}}},
  };
}

class TwelvePuzzles : public shell_test::GameWindowTest, public ::testing::WithParamInterface<PuzzleCase> {
 protected:
  const LevelVariant& variant() const { return LevelVariantOf(GetParam().puzzle); }
  // Carries out what a level command asked for: at once, or where the game takes requests,
  // at its next frame.
  void choose(StandInWindow& w, QAction* item) {
    item->trigger();
    // Without this frame the checks would still see the previous level in the variants that take
    // requests.
    if (variant().requests) w.frame();
  }
  shell::RandomSource random{11};
};

TEST_P(TwelvePuzzles, BuildTheirMenuStartTheLevelOfEachItemWrapAfterTheLastAndDrawAtRandom) {
  const PuzzleCase& c = GetParam();
  StandInWindow w(&main, variant(), random);
  // The table's own count is used below for the last level and the range of the draws, so it has
  // to agree with the variant first.
  ASSERT_EQ(variant().levelCount, c.levels);
  EXPECT_EQ(MenuTree(w.mnuGame()), c.menu);
  // Separators, captioned "-", and entries with items of their own are passed over; each remaining
  // own item must be reachable by its name.
  for (const shell::LevelOwnItem& own : variant().ownItems)
    if (own.caption != "-" && own.items.empty()) {
      EXPECT_NE(w.ownItem(QString::fromStdString(own.name)), nullptr) << own.name;
    }

  std::vector<QAction*> items;
  EveryLevelItem(w.mnuGame(), items);
  for (QAction* item : items) {
    choose(w, item);
    // Skips the six characters of "Level " and trims the rest, so "Level 33 " gives 33. level()
    // counts from one in every puzzle, unlike current(), which is checked further down.
    const int shown = item->text().mid(6).trimmed().toInt();
    EXPECT_EQ(w.game.level(), shown) << item->objectName().toStdString();
    EXPECT_EQ(status(), QStringLiteral("L %1").arg(shown));
  }
  for (const ItemCase& item : c.items) {
    // findChild() searches nested children too, so an item inside a submenu is found from the top
    // of the menu.
    QAction* action = w.mnuGame()->findChild<QAction*>(QString::fromLatin1(item.name));
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->text(), QString::fromLatin1(item.caption));
    choose(w, action);
    EXPECT_EQ(w.game.current(), item.current) << item.name;
  }

  // The names come from the variant because they differ: the next item is called ttn, skip or
  // mnuGam2, among others.
  QAction* next = w.findChild<QAction*>(QString::fromStdString(variant().nextName));
  QAction* randomItem = w.findChild<QAction*>(QString::fromStdString(variant().randomName));
  w.startAt(1);
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  // Starts the true last level, which the menu need not list: for Sokoban that is 195, and next
  // leads from there to 1.
  w.startAt(c.levels);
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(c.levels));
  choose(w, next);
  EXPECT_EQ(w.game.level(), 1);
  EXPECT_EQ(status(), QStringLiteral("L 1"));

  const auto draws = [&] {
    // Seeded at the start of each series. The second series begins on another level than the
    // first, so equal results also show that the level on screen plays no part in the draw.
    random.seed(7);
    std::vector<int> levels;
    // Four draws for each level, so 64 for the 16 levels of Tomsvell. With a fixed seed the
    // outcome is the same on every run, so the checks on both ends of the range cannot fail by
    // chance.
    for (int i = 0; i < 4 * c.levels; ++i) {
      choose(w, randomItem);
      levels.push_back(w.game.level());
    }
    return levels;
  };
  const std::vector<int> first = draws();
  EXPECT_EQ(draws(), first) << "the same generator draws the same levels";
  // Looks for two equal neighbours, which could not occur if the current level were left out of
  // the draw.
  EXPECT_NE(std::adjacent_find(first.begin(), first.end()), first.end()) << "the level shown can come again";
  EXPECT_EQ(*std::min_element(first.begin(), first.end()), 1);
  EXPECT_EQ(*std::max_element(first.begin(), first.end()), c.levels);
}

INSTANTIATE_TEST_SUITE_P(LevelPuzzles, TwelvePuzzles, ::testing::ValuesIn(TheTwelve()),
                         [](const ::testing::TestParamInfo<PuzzleCase>& info) {
                           // Names each case after its window. The framework needs these names to
                           // be unique and made of letters, digits and underscores.
                           return LevelVariantOf(info.param.puzzle).window;
                         });

// --- the stand-in

class StandInTest : public shell_test::GameWindowTest {
 protected:
  // Returns a copy. Each test keeps it in a local declared before the window, so that it outlives
  // the window built with it.
  LevelVariant variant(LevelPuzzle puzzle) const { return LevelVariantOf(puzzle); }
  shell::RandomSource random{21};
  // A reference to the recorder's own list, so clearing it in a test really empties the record.
  std::vector<int>& played = sounds->played;
};

TEST_F(StandInTest, ARetryAfterTheSolveRestoresTheStartWithoutTheSmileyAndTakesClicksAgain) {
  const LevelVariant corlith = variant(LevelPuzzle::Corlith);
  // Two boards are given and the second is used, so a retry that fell back to level 1 would show
  // as "..." instead of "x..".
  StandInWindow w(&main, corlith, random, {"...", "x.."});
  w.startAt(2);
  w.click(1);
  w.click(2);
  EXPECT_EQ(status(), QStringLiteral("L 2 :-)"));
  EXPECT_EQ(w.game.board(), "x##");
  w.findChild<QAction*>(QStringLiteral("tat"))->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 2"));
  EXPECT_EQ(w.game.board(), "x..");
  w.click(2);
  EXPECT_EQ(w.game.board(), "x.#");
  // The press that solves the level gives only the ovation and no click of its own, and the retry
  // is silent. The last click comes from the press after it.
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_OVATION, shell::SND_CLICK}));
}

TEST_F(StandInTest, AfterAnEndThePressesAreRefusedWithTheirReleasesWhileTheMenuStillWorks) {
  const LevelVariant pellwick = variant(LevelPuzzle::Pellwick);
  StandInWindow w(&main, pellwick, random, {"x.."});
  // Pressing the x loses the level and leaves the board unchanged, so an untouched "x.." further
  // down is the expected sight.
  w.click(0);
  EXPECT_EQ(status(), QStringLiteral("L 1 :-("));
  using Kind = shell::LevelMouse::Kind;
  EXPECT_EQ(w.mouse, (std::vector<Kind>{Kind::Down, Kind::Up})) << "the release of the press that ended it";
  // Drops the sounds of the losing press, so that silence can be checked for the presses that
  // follow.
  played.clear();
  w.click(1);
  w.click(2);
  EXPECT_EQ(w.game.board(), "x..");
  EXPECT_EQ(w.mouse.size(), 2u) << "no press after the end, nor its release";
  EXPECT_TRUE(played.empty());
  // A new level lifts the lock. Level 2 has no string in the list above and comes up with two
  // empty cells, so filling the first gives "#.".
  w.findChild<QAction*>(QStringLiteral("ttn"))->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 2"));
  w.click(0);
  EXPECT_EQ(w.game.board(), "#.");
}

TEST_F(StandInTest, ALevelCommandRefusedDuringAPullLeavesTheLevelTheBoardAndTheCaption) {
  const LevelVariant pellwick = variant(LevelPuzzle::Pellwick);
  StandInWindow w(&main, pellwick, random);
  w.startAt(3);
  // Fills a cell first, so that a retry or a random draw of level 3 itself would show up as an
  // emptied board.
  w.click(0);
  const std::string board = w.game.board();
  // One command of each sort: a chosen level, the next, a random one and a retry. Item names count
  // from zero here, so mi4 is Level 5.
  const char* commands[] = {"mi4", "ttn", "trl", "tat"};
  int tried = 0;
  // The arguments are when to come in, what to do then, and the action that keeps the window busy.
  // The result tells whether the middle part was reached at all, without which the counts below
  // would prove nothing.
  const bool ran = shell_test::TryWhileBusy([&] { return w.game.pulling; }, [&] {
    for (const char* name : commands) {
      w.findChild<QAction*>(QString::fromLatin1(name))->trigger();
      // Adds 1 only if level, board and caption are all unchanged after the command, so four
      // refusals give 4.
      tried += w.game.level() == 3 && w.game.board() == board && status() == QStringLiteral("L 3");
    }
  }, [&] { w.pull(10); });
  ASSERT_TRUE(ran);
  EXPECT_EQ(tried, 4);
  EXPECT_EQ(sounds->beeps, 0);
  EXPECT_EQ(w.game.board(), board);
  w.findChild<QAction*>(QStringLiteral("ttn"))->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 4")) << "taken again once the pull is over";
}

TEST_F(StandInTest, AHurlaneStyleLevelCommandDuringAMoveOnlyBeepsAndTheMoveGoesOn) {
  const LevelVariant hurlane = variant(LevelPuzzle::Hurlane);
  StandInWindow w(&main, hurlane, random, {".."});
  // Ten paced steps leave the menu room to come in before the press fills its cell.
  w.walk = 10;
  const bool ran = shell_test::TryWhileBusy([&] { return w.stepsWalked >= 1; },
                                            [&] { w.findChild<QAction*>(QStringLiteral("mnuGam2"))->trigger(); },
                                            [&] { w.click(0); });
  ASSERT_TRUE(ran);
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_EQ(w.game.level(), 1);
  // All ten steps were walked and the cell was filled afterwards, so the refused command did not
  // cut the move short.
  EXPECT_EQ(w.stepsWalked, 10);
  EXPECT_EQ(w.game.board(), "#.");
}

TEST_F(StandInTest, ALevelCommandTakenDuringAMoveEndsItWithoutTouchingTheNewLevel) {
  const LevelVariant noxwell = variant(LevelPuzzle::Noxwell);
  StandInWindow w(&main, noxwell, random, {"."});
  w.walk = 10;
  int stepsBefore = 0;
  const bool ran = shell_test::TryWhileBusy([&] { return w.stepsWalked >= 1; }, [&] {
    // Noted just before the command, as more than one step may have passed by the time the test
    // gets in.
    stepsBefore = w.stepsWalked;
    w.findChild<QAction*>(QStringLiteral("mnuGam2"))->trigger();
  }, [&] { w.click(0); });
  ASSERT_TRUE(ran);
  // Not one step follows. pace() reports the break, walkSteps() returns false and the press leaves
  // before fill(), which would otherwise mark the first cell of level 2.
  EXPECT_EQ(w.stepsWalked, stepsBefore) << "the move's steps stop";
  EXPECT_EQ(w.game.level(), 2);
  EXPECT_EQ(w.game.board(), "..") << "the move never reaches the new board";
  EXPECT_EQ(status(), QStringLiteral("L 2"));
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(StandInTest, ALevelCommandChosenDuringAFalvrinStyleMoveRunsOnceTheMoveHasEnded) {
  const LevelVariant falvrin = variant(LevelPuzzle::Falvrin);
  StandInWindow w(&main, falvrin, random, {"."});
  w.walk = 10;
  std::string boardMeanwhile;
  const bool ran = shell_test::TryWhileBusy([&] { return w.stepsWalked >= 1; }, [&] {
    w.findChild<QAction*>(QStringLiteral("mnuGam2"))->trigger();
    // Read right after the trigger, while the move is still under way: the one-cell board of level
    // 1 is still there, where level 2 would show two cells.
    boardMeanwhile = w.game.board();
  }, [&] { w.click(0); });
  ASSERT_TRUE(ran);
  EXPECT_EQ(boardMeanwhile, ".") << "not carried out inside the move";
  // The move fills its cell on level 1 first, and the waiting command starts level 2 after that.
  // The test makes no call to frame(); the end of the move is enough.
  EXPECT_EQ(w.stepsWalked, 10) << "the move ran to its end on its own level";
  EXPECT_EQ(w.game.level(), 2);
  EXPECT_EQ(w.game.board(), "..");
  EXPECT_EQ(status(), QStringLiteral("L 2"));
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(StandInTest, TwoVarniskStyleNextsBeforeOneFrameAdvanceOneLevel) {
  const LevelVariant varnisk = variant(LevelPuzzle::Varnisk);
  StandInWindow w(&main, varnisk, random);
  w.startAt(4);
  QAction* next = w.findChild<QAction*>(QStringLiteral("skip"));
  // Both triggers leave a single request, so the frame goes from 4 to 5 and not to 6. With a frame
  // after each trigger, the later two count separately and reach 7.
  next->trigger();
  next->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 4")) << "nothing changes before the frame";
  w.frame();
  EXPECT_EQ(status(), QStringLiteral("L 5"));
  next->trigger();
  w.frame();
  next->trigger();
  w.frame();
  EXPECT_EQ(status(), QStringLiteral("L 7")) << "one level a frame";
}

TEST_F(StandInTest, AWindowClosedDuringAPacedStepGetsNoFurtherStepDrawingOrSound) {
  const LevelVariant corlith = variant(LevelPuzzle::Corlith);
  shell::RegisterGameWindow(QStringLiteral("frmCorlith"),
                            [&](QWidget* parent) { return new StandInWindow(parent, corlith, random, {".."}); });
  // A QPointer turns null once its object is deleted, which lets the test watch both that the
  // window survives the move and that it goes afterwards.
  QPointer<StandInWindow> w = dynamic_cast<StandInWindow*>(openGame(QStringLiteral("Corlith")));
  ASSERT_TRUE(w);
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(w->game.level())) << "its random level";
  const std::string start = w->game.board();
  w->walk = 10;
  // Forgets what opening the game played, so that just the knocks of the move are left to count.
  played.clear();
  int redrawsAtClose = 0, stepsAtClose = 0;
  const bool ran = shell_test::TryWhileBusy([&] { return w->stepsWalked >= 2; }, [&] {
    // Closes the game from inside the move, while functions of this window are still on the call
    // stack. The counts are taken straight afterwards as the values that must not grow.
    host.CloseGame();
    redrawsAtClose = w->redraws;
    stepsAtClose = w->stepsWalked;
  }, [&] { w->click(0); });
  ASSERT_TRUE(ran);
  ASSERT_TRUE(w) << "the window lives until the move has left";
  EXPECT_EQ(w->stepsWalked, stepsAtClose);
  EXPECT_EQ(w->redraws, redrawsAtClose);
  EXPECT_EQ(w->game.board(), start);
  // One knock for each step walked before closing and nothing after them: neither another step nor
  // the sound of filling the cell.
  EXPECT_EQ(played, std::vector<int>(static_cast<std::size_t>(stepsAtClose), shell::SND_KLOP));
  // Deferred deletions are not carried out by ordinary event handling at this level, so they are
  // sent explicitly. Only then may the window be gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w);
  shell::UnregisterGameWindow(QStringLiteral("frmCorlith"));
}

// --- the keys

class StandInKeysWindow : public shell::LevelKeysWindow {
 public:
  StandInKeysWindow(QWidget* parent, const LevelVariant& variant, shell::RandomSource& random)
      : LevelKeysWindow(parent, variant, {200, 40}), game(variant, random, {"..", "..."}) {}
  void formLoad() override {}

  struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat, release;
    // Compares all four fields, which lets whole lists of keys be checked at once.
    friend bool operator==(const Key&, const Key&) = default;
  };
  StandInLevelGame game;
  std::vector<Key> keys;
  // Each accepted press fills the next cell from the left, whichever key it was, so two presses
  // complete the two cells of level 1.
  int presses = 0;
  bool pauseOnKey = false;

 protected:
  shell::LevelGame& levelGame() override { return game; }
  Effects boardKey(const QKeyEvent& key) override {
    // Recorded before the pause, so a key counts as received even while its move is still waiting.
    keys.push_back({key.key(), key.modifiers(), key.isAutoRepeat(), false});
    // pause() returning false means that the move may not go on, so nothing is filled then.
    if (pauseOnKey && !pause(20)) return {};
    return game.fill(presses++);
  }
  void boardKeyUp(const QKeyEvent& key) override {
    keys.push_back({key.key(), key.modifiers(), key.isAutoRepeat(), true});
  }
};

void SendKey(QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false) {
  // sendEvent() delivers at once and returns only when the handler has finished, so the event can
  // live on the stack. A press that pauses keeps this call waiting until its move is over.
  QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
  QCoreApplication::sendEvent(w, &event);
}

TEST_F(StandInTest, TheKeysWindowPassesEveryKeyWithItsModifiersAndRepeatAndEveryReleaseEvenAfterTheEnd) {
  const LevelVariant tomsvell = variant(LevelPuzzle::Tomsvell);
  StandInKeysWindow w(&main, tomsvell, random);
  using Key = StandInKeysWindow::Key;
  w.pauseOnKey = true;
  // The busy action is the first press, held open by its 20 ms pause. The press of Up and the
  // release of Left arrive while that command is running.
  const bool ran = shell_test::TryWhileBusy([&] { return w.commandRunning(); }, [&] {
    SendKey(&w, QEvent::KeyPress, Qt::Key_Up);
    SendKey(&w, QEvent::KeyRelease, Qt::Key_Left, Qt::ShiftModifier);
  }, [&] { SendKey(&w, QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier); });
  ASSERT_TRUE(ran);
  EXPECT_EQ(w.keys, (std::vector<Key>{{Qt::Key_Left, Qt::ShiftModifier, false, false},
                                      {Qt::Key_Left, Qt::ShiftModifier, false, true}}))
      << "a press during the move's pause is ignored, its release is not";
  w.pauseOnKey = false;
  // The second accepted press fills the last cell and solves the level. It is sent as a repeat to
  // show that the window neither drops repeats nor loses the mark.
  SendKey(&w, QEvent::KeyPress, Qt::Key_A, {}, true);
  EXPECT_EQ(status(), QStringLiteral("L 1 :-)"));
  // The level is over, so Down must be missing from the list below, while the release sent after
  // it is still recorded.
  SendKey(&w, QEvent::KeyPress, Qt::Key_Down);
  SendKey(&w, QEvent::KeyRelease, Qt::Key_A);
  EXPECT_EQ(w.keys, (std::vector<Key>{{Qt::Key_Left, Qt::ShiftModifier, false, false},
                                      {Qt::Key_Left, Qt::ShiftModifier, false, true},
                                      {Qt::Key_A, {}, true, false},
                                      {Qt::Key_A, {}, false, true}}))
      << "after the end a press is ignored, a release still comes";
}

}  // namespace
