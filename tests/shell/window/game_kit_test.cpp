// The kit every game window is built on: the command runner, the frame loop, the game menu
// with its stored choices and toggles, and best results.
#include "shell/media/pack_sounds.h"
#include "shell/store/game_settings.h"
#include "shell/window/caption_status.h"
#include "shell/window/game_menu.h"
#include "shell/window/game_window.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <vector>

namespace shell {

namespace {

// The window under test does no game work: redraw() only counts and playOwnEffect() only notes the
// value, so a test can read back exactly what the command runner did to it.
class KitWindow : public GameWindow {
 public:
  explicit KitWindow(QWidget* parent = nullptr) : GameWindow(QStringLiteral("frmKit"), parent) {}
  void formLoad() override {}
  using GameWindow::addOptionsMenu;

  int redraws = 0;
  std::vector<int> own;

 protected:
  void redraw() override { ++redraws; }
  void playOwnEffect(const Effect& e) override { own.push_back(e.value); }
};

class GameKitTest : public shell_test::GameWindowTest {
 protected:
  // main comes from the base fixture, so it exists before this member is built and is still there
  // when it is destroyed.
  KitWindow window{&main};
};

TEST_F(GameKitTest, ACommandPlaysItsEffectsInOrderAfterRedrawing) {
  window.run([&] {
    EXPECT_TRUE(window.commandRunning());
    // The body runs before any redraw. The count is 0 here and 1 once run() returns, and the
    // returned effects are played after that.
    EXPECT_EQ(window.redraws, 0);
    // Each kind ends up somewhere else: both sounds in sounds->played, the beep in its own
    // counter, the caption in gLastStatus and the own effect in playOwnEffect().
    return Effects{SoundEffect(SND_CLICK), CaptionEffect("L 3"), OwnEffect(4), WaitingSoundEffect(SND_BOMB),
                   BeepEffect()};
  });
  EXPECT_EQ(window.redraws, 1);
  EXPECT_EQ(sounds->played, (std::vector<int>{SND_CLICK, SND_BOMB}));
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_EQ(gLastStatus, "L 3");
  EXPECT_EQ(window.own, std::vector<int>{4});
  EXPECT_FALSE(window.commandRunning());
}

TEST_F(GameKitTest, ACommandGivenWhileOneRunsIsRefusedWithTheBeepWhereAsked) {
  int inner = 0;
  window.run([&] {
    window.run([&] { return Effects{}; }, {.beepWhenRefused = true});
    // Without the option a refusal is silent, so the beep count stays at the one from the call
    // above.
    window.run([&] {
      ++inner;
      return Effects{};
    });
    // whenIdle() queues instead of refusing. The refused body would also raise inner, so a final
    // value of 1 shows that only the queued work ran.
    window.whenIdle([&] { ++inner; });
    EXPECT_EQ(inner, 0);
    return Effects{};
  });
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_EQ(inner, 1) << "the deferred work ran once the command had ended";
}

TEST_F(GameKitTest, EffectsStopOnceTheWindowIsRetired) {
  // main owns this window. It is still read after the command that retires it, so retire() must
  // not delete it on the spot.
  auto* doomed = new KitWindow(&main);
  doomed->run([&] { return Effects{OwnEffect(1), SoundEffect(SND_CLICK)}; });
  // The list returned here comes after retire(), so its sound is dropped, while the effects of the
  // earlier command stay recorded.
  doomed->run([&] {
    doomed->retire();
    return Effects{SoundEffect(SND_BOMB)};
  });
  EXPECT_EQ(sounds->played, std::vector<int>{SND_CLICK});
  EXPECT_EQ(doomed->own, std::vector<int>{1});
}

TEST_F(GameKitTest, TheFrameLoopStepsUntilItsGameSaysStopOrItIsStopped) {
  int steps = 0;
  window.run([&] {
    // The condition is asked before each step: it holds for steps 0 to 4, which lets five steps
    // through, and fails at 5.
    window.runFrames(1, [&] { return steps < 5; }, [&] {
      ++steps;
      return Effects{SoundEffect(SND_CLICK)};
    });
    return Effects{};
  });
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(window.redraws, 6);  // each step, and the command
  EXPECT_EQ(sounds->played.size(), 5u);
  EXPECT_FALSE(window.framesRunning());

  steps = 0;
  window.run([&] {
    window.runFrames(1, [] { return true; }, [&] {
      // The condition above never turns false, so stopFrames() in the third step is the only thing
      // that ends this loop.
      if (++steps == 3) window.stopFrames();
      return Effects{};
    }, GameWindow::Pacing::FixedRate);
    return Effects{};
  });
  EXPECT_EQ(steps, 3);
}

TEST_F(GameKitTest, MenuCommandsKeysAndEnablePredicatesRefreshAfterEveryCommand) {
  GameMenu& menu = window.gameMenu();
  bool canUndo = false;
  int undone = 0;
  QAction* undo = menu.standard(GameMenu::Standard::Undo, [&] { ++undone; });
  menu.enableWhen(undo, [&] { return canUndo; });
  EXPECT_EQ(undo->objectName(), "mnuUndo");
  EXPECT_EQ(undo->text(), "Undo");
  EXPECT_EQ(undo->shortcut().toString(), "Ctrl+Z");
  EXPECT_TRUE(window.actions().contains(undo)) << "its keys work while the menu is closed";

  // The predicate reads canUndo by reference. Changing it does nothing by itself; the refresh at
  // the end of the command enables the item.
  window.run([&] {
    canUndo = true;
    return Effects{};
  });
  EXPECT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_EQ(undone, 1);
  canUndo = false;
  // This change was made outside a command, so nothing has refreshed the item yet. Opening the
  // menu is the other moment at which the predicates are asked.
  emit window.mnuGame()->aboutToShow();
  EXPECT_FALSE(undo->isEnabled());

  // Levels 1 to 23 split into 1-10, 11-20 and a short last group 21-23. Item names are the prefix
  // plus the level number, hence lev12 below.
  const auto groups = GameMenu::LevelsInTens(1, 23, QStringLiteral("grp"), QStringLiteral("lev"));
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[2].caption, "Levels 21-23");
  EXPECT_EQ(groups[2].items.back().caption, "Level 23");
  int chosen = -1;
  menu.levelMenu(QStringLiteral("mnuGoTo"), groups, [&](int level) { chosen = level; });
  window.findChild<QAction*>(QStringLiteral("lev12"))->trigger();
  EXPECT_EQ(chosen, 12);
}

TEST_F(GameKitTest, ChoicesAndTogglesSaveWhenChosenAndRestoreQuietly) {
  int chosenCalls = 0, toggledCalls = 0;
  // Run once per window with the same keys, so that the second window finds what the first one
  // saved. The two pointers are filled through references.
  auto build = [&](KitWindow& w, GameMenu::Choice*& choice, QAction*& toggle) {
    QMenu* options = w.addOptionsMenu();
    choice = &w.gameMenu().choice(options, {{0, "Easy", "mnuEasy"}, {2, "Hard", "mnuHard", true}},
                                  [&](int) { ++chosenCalls; }, {"Kit", "Skill", 0});
    toggle = w.gameMenu().toggle("mnuSound", "Sound", [&](bool) { ++toggledCalls; }, {"Kit", "Loud", true}, options);
  };
  GameMenu::Choice* skill = nullptr;
  QAction* loud = nullptr;
  build(window, skill, loud);
  EXPECT_TRUE(skill->item(0)->isChecked());
  EXPECT_TRUE(loud->isChecked()) << "the fallback until it is saved";
  // item() takes the value of a choice, not its place: Hard is second in the list but has the
  // value 2.
  skill->item(2)->trigger();
  loud->trigger();
  // The fallback -1 is no value of this choice, so reading 2 proves that it was stored.
  EXPECT_EQ(GetPackSetting("Kit", "Settings", "Skill", -1), 2);
  EXPECT_FALSE(GetPackSetting("Kit", "Settings", "Loud", true));

  KitWindow again(&main);
  build(again, skill, loud);
  // Taken after building and before restoring, so that only calls made by restoreSettings() and
  // the later refresh could change the sum.
  const int calls = chosenCalls + toggledCalls;
  again.gameMenu().restoreSettings();
  EXPECT_EQ(skill->value(), 2);
  EXPECT_TRUE(skill->item(2)->isChecked());
  EXPECT_FALSE(loud->isChecked());
  EXPECT_EQ(chosenCalls + toggledCalls, calls) << "restoring calls no handler";

  // The choice now takes its value from the program. refresh() asks the function, gets 0 and moves
  // the check mark from Hard to Easy without calling the handler.
  skill->follow([] { return 0; });
  again.gameMenu().refresh();
  EXPECT_TRUE(skill->item(0)->isChecked());
  EXPECT_FALSE(skill->item(2)->isChecked()) << "one item of a choice is checked";
  EXPECT_EQ(chosenCalls + toggledCalls, calls);
  skill->item(2)->trigger();
  EXPECT_TRUE(skill->item(2)->isChecked());
  EXPECT_FALSE(skill->item(0)->isChecked()) << "an item checked by the program gives way to the one chosen";
}

TEST_F(GameKitTest, ABestResultIsSavedOnlyWhenBeaten) {
  const BestResult highest("Kit", "Hisc1", 0);
  EXPECT_EQ(highest.stored(), 0);
  EXPECT_TRUE(highest.saveIfBeaten(40));
  // Equal is not better: a second 40 is refused just like 12.
  EXPECT_FALSE(highest.saveIfBeaten(40));
  EXPECT_FALSE(highest.saveIfBeaten(12));
  EXPECT_EQ(highest.stored(), 40);

  // Where lower wins, the fallback has to be high so that a first result can beat it: 80 is below
  // 9999, 95 is not below 80, and 61 is.
  const BestResult fewest("Kit", "Hisc2", 9999, BestResult::Better::Lower);
  EXPECT_TRUE(fewest.saveIfBeaten(80));
  EXPECT_FALSE(fewest.saveIfBeaten(95));
  EXPECT_TRUE(fewest.saveIfBeaten(61));
  EXPECT_EQ(GetPackSetting("Kit", "Settings", "Hisc2", 0), 61);
}

}  // namespace

}  // namespace shell
