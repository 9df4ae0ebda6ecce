/*
 * Checks the fixed list of 151 games and what is derived from it: titles and menu texts, the
 * sorted order, the eight submenus, the choice of a game to open and the random pick. Two
 * numberings run through it: a row index counts in table order, a position counts in menu order,
 * and gPosToIndex and PositionOfGame() convert between them. Nearly all state is global, so each
 * test runs inside a sandbox. SortGames() must follow a direct change of gSortGames, and
 * FillGameMenus() a change in the registered windows.
 */
#include "shell/core/random.h"
#include "shell/window/game_registry.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/main/main_menu.h"
#include "shell/store/pack_store.h"
#include "support/shell_state.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace shell {

namespace {

class GameTableTest : public ::testing::Test {
 protected:
  // The framework builds a new fixture for each test, so each one gets its own sandbox. Its
  // messages list collects what would be reported to the player.
  shell_test::ShellSandbox sandbox_;
};

// A title that is not in the table gives the size of gTitles, one past the last index, and not -1.
int IndexOfTitle(const QString& title) {
  return static_cast<int>(std::find(gTitles.begin(), gTitles.end(), title) - gTitles.begin());
}

TEST_F(GameTableTest, HoldsTheFixedRowsInOrderWithTitlesAndLongMenuTexts) {
  // An assertion rather than an expectation, because the fixed indices below, up to 150, need the
  // full table.
  ASSERT_EQ(GameTableRows().size(), 151u);
  EXPECT_EQ(gTableCounter, 151);
  EXPECT_EQ(gTitles[0], "Corvane Pro (Net+)");
  EXPECT_EQ(gMenuTexts[2], "Omble Chess ::: Chess game vs quick and strong computer player. (1P, 2009)");
  EXPECT_EQ(gTitles[150], "Monopoly INT");
  EXPECT_EQ(gMenuTexts[150], "Monopoly INT ::: Monopoly with a twist. (MP, 1998?)");
  // Rows sharing a window.
  for (int row : {4, 7, 8, 9}) EXPECT_STREQ(GameTableRows()[row - 1].window, "frmTandry");
  EXPECT_STREQ(GameTableRows()[61].window, "frmMurrow");
  EXPECT_STREQ(GameTableRows()[62].window, "frmMurrow");
  for (int i = 0; i < gGameCount; ++i) {
    EXPECT_FALSE(gTitles[i].isEmpty()) << i;
    EXPECT_TRUE(gMenuTexts[i].startsWith(gTitles[i] + " ::: ")) << i;
    EXPECT_TRUE(gMenuTexts[i].endsWith(')')) << i;
  }
}

TEST_F(GameTableTest, AnyOtherRowCountIsReportedAndRefused) {
  std::vector<GameTableRow> rows(GameTableRows().begin(), GameTableRows().end());
  // Copied before the extra row is added below, so the two tables hold 150 and 152 rows, one on
  // each side of the required count.
  const std::vector<GameTableRow> tooFew(rows.begin(), rows.end() - 1);
  rows.push_back(rows.front());
  for (const auto& table : {tooFew, rows}) {
    // Cleared in each round, so that the comparison demands exactly one message per refused table.
    sandbox_.messages.clear();
    EXPECT_FALSE(LoadGameTable(table));
    EXPECT_EQ(sandbox_.messages, QStringList{kTableCountMessage});
  }
  // A refusal leaves no lasting effect: the built-in table still loads afterwards.
  EXPECT_TRUE(LoadGameTable());
}

TEST_F(GameTableTest, MenuTextFollowsTheDescriptionAndYearOptions) {
  // In table order a position equals its row index, so 16 can be used directly as the position of
  // Memory.
  gSortGames = false;
  SortGames();
  const int memory = 16;
  // Going by the expected texts, shortDesc set means that the description is shown after the
  // title. hideYear then drops only ", 2011" from the brackets, and without a description it
  // changes nothing.
  struct Case {
    bool shortDesc, hideYear;
    const char* text;
  } cases[] = {
      {true, true, "Memory ::: Classic memory game, matching the same. (1P, 2P)"},
      {true, false, "Memory ::: Classic memory game, matching the same. (1P, 2P, 2011)"},
      {false, true, "Memory"},
      {false, false, "Memory"},
  };
  for (const Case& c : cases) {
    gShortDesc = c.shortDesc;
    gHideYear = c.hideYear;
    EXPECT_EQ(GameMenuText(memory), c.text);
  }
  // Positions run from 0 to 150. The values just outside at either end give an empty text instead
  // of an access past the table.
  EXPECT_EQ(GameMenuText(-1), "");
  EXPECT_EQ(GameMenuText(151), "");
}

TEST_F(GameTableTest, SortingOrdersByUpperCasedLongTextAndPositionsMapBack) {
  gSortGames = true;
  SortGames();
  // Once sorted, a copy of the mapping reads 0, 1, 2 and so on only if each row occurs exactly
  // once, with none lost or doubled.
  std::vector<int> seen(gPosToIndex.begin(), gPosToIndex.end());
  std::sort(seen.begin(), seen.end());
  for (int i = 0; i < gGameCount; ++i) ASSERT_EQ(seen[i], i);  // a permutation
  for (int p = 1; p < gGameCount; ++p)
    EXPECT_LE(gMenuTexts[gPosToIndex[p - 1]].toUpper(), gMenuTexts[gPosToIndex[p]].toUpper());
  EXPECT_EQ(gTitles[gPosToIndex[0]], "Abalone");
  EXPECT_EQ(gTitles[gPosToIndex[150]], "Zuma Twisted");
  // The long text is compared, not the title. After "NORDAVEL " one text goes on with ":::" and
  // the other with "TWISTED", and a colon sorts before a T.
  EXPECT_LT(PositionOfGame(IndexOfTitle("Nordavel")), PositionOfGame(IndexOfTitle("Nordavel Twisted")));
  for (int p = 0; p < gGameCount; ++p) EXPECT_EQ(PositionOfGame(gPosToIndex[p]), p);
  // No game maps to position 0, which is also the position of the first real game, so the result
  // alone cannot tell the two apart.
  EXPECT_EQ(PositionOfGame(kNoGame), 0);

  gSortGames = false;
  SortGames();
  for (int p = 0; p < gGameCount; ++p) EXPECT_EQ(gPosToIndex[p], p);
}

class MainMenuTest : public GameTableTest {
 protected:
  // The texts of one submenu in display order, read afresh on each call because the menu commands
  // change them.
  QStringList itemsOf(int submenu) const {
    QStringList texts;
    for (QAction* a : menu_.gameSubmenus()[submenu]->actions()) texts << a->text();
    return texts;
  }
  // Must stay declared before menu_, which is given its address and has to be destroyed first.
  QWidget mainWindow_;
  MainMenu menu_{&mainWindow_};
};

TEST_F(MainMenuTest, SubmenusHoldTheirCountsAndCaptionsSortedOrInTableOrder) {
  // The sizes add up to 151, so each game has a place. They hold in both orders; only the contents
  // and the captions change.
  const int sizes[] = {23, 22, 21, 19, 18, 17, 16, 15};
  // A caption joins the first three letters of the first and the last title in the submenu:
  // Abalone opens the first and Zuma Twisted closes the eighth.
  const char* sortedCaptions[] = {"Aba --- Dra", "Dre --- Hud", "Hur --- Mal", "Man --- Nor",
                                  "Nox --- Rav", "Rev --- Tar", "Tav --- Ust", "Val --- Zum"};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(menu_.gameSubmenus()[k]->actions().size(), sizes[k]);
    EXPECT_EQ(menu_.gameSubmenus()[k]->title(), sortedCaptions[k]);
  }

  menu_.item("mnuSort")->trigger();
  EXPECT_FALSE(gSortGames);
  // The fallback is the opposite of the expected value, so a setting that was never saved would
  // fail here.
  EXPECT_FALSE(GetPackSetting(kAppTitle, "Settings", "SortGames", true));
  for (int k = 0; k < 8; ++k) EXPECT_EQ(menu_.gameSubmenus()[k]->title(), QString("Games #%1").arg(k + 1));
  const QStringList first = itemsOf(0);
  EXPECT_EQ(first.front(), "Corvane Pro (Net+) ::: Cards Briscola, Tressette, Madrasso. (MP)");
  EXPECT_EQ(first.back(), "Hudrel ::: Group all the same images. (1P)");
  // The first seven submenus take 136 games, so the last one starts at position 136, which is row
  // 137 when counted from one.
  EXPECT_TRUE(itemsOf(7).front().startsWith("Mancala :::"));  // row 137
  EXPECT_TRUE(itemsOf(7).back().startsWith("Monopoly INT :::"));
  // Each item carries its position as data. In table order that is the row index too, here the
  // last one, 150.
  EXPECT_EQ(menu_.gameSubmenus()[7]->actions().back()->data().toInt(), 150);

  // The item is a toggle: the first trigger leaves the titles alone, the second brings the
  // descriptions back for the year check.
  menu_.item("mnuShort")->trigger();
  EXPECT_EQ(itemsOf(0).front(), "Corvane Pro (Net+)");
  menu_.item("mnuShort")->trigger();
  menu_.item("mnuYear")->trigger();
  EXPECT_EQ(itemsOf(0)[16], "Memory ::: Classic memory game, matching the same. (1P, 2P, 2011)");
  EXPECT_FALSE(GetPackSetting(kAppTitle, "Settings", "NoYear2", true));
}

TEST_F(MainMenuTest, ChangingTheSortKeepsTheOpenGameAndTheLastAndStartingGames) {
  const int mahjong = IndexOfTitle("Mahjong");
  // gCurPos holds a position, whereas gStartPos and gLastPos hold row indices in spite of their
  // names. A new sort must therefore recompute gCurPos and leave the other two alone.
  gCurPos = PositionOfGame(mahjong);
  gStartPos = gLastPos = mahjong;
  // Two rounds cover both directions: from sorted to table order and back again.
  for (int round = 0; round < 2; ++round) {
    menu_.item("mnuSort")->trigger();
    EXPECT_EQ(gPosToIndex[gCurPos], mahjong);
    EXPECT_EQ(CurrentGameTitle(), "Mahjong");
    EXPECT_EQ(gPosToIndex[PositionOfGame(gLastPos)], mahjong);
    EXPECT_EQ(gPosToIndex[PositionOfGame(gStartPos)], mahjong);
  }
}

TEST_F(MainMenuTest, CopyingTheDescriptionsReportsAndPutsTheListOnTheClipboard) {
  menu_.item("mnuShort")->trigger();  // titles alone
  menu_.item("mnuCopyCBSD")->trigger();
  ASSERT_EQ(sandbox_.messages.size(), 1);
  EXPECT_TRUE(sandbox_.messages[0].startsWith("Copy the submenu descriptions of games to clipboard successful! Now"));
  const QString text = SubmenuDescriptionsText();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
  const QString head = "Quendara v24.21 - year 2021 - 151 games:\r\n\r\n\r\n";
  ASSERT_TRUE(text.startsWith(head));
  const QString list = text.mid(head.size());
  EXPECT_TRUE(list.endsWith("Zuma Twisted.\r\n"));
  EXPECT_EQ(list.count("\r\n"), 1);
  // Dropping the last three characters removes the full stop and the line break, so splitting at
  // the commas leaves just the 151 titles.
  EXPECT_EQ(list.chopped(3).split(", ").size(), 151);

  menu_.item("mnuShort")->trigger();
  // With descriptions on, each game gets a line of its own, which gives 151 line breaks after the
  // heading instead of one.
  EXPECT_EQ(SubmenuDescriptionsText().mid(head.size()).count("\r\n"), 151);
}

TEST_F(GameTableTest, SelectWalkFindsTheStartingGameByTitleOrTheGameByPosition) {
  const int mahjong = IndexOfTitle("Mahjong");
  // Starts away from the wanted game, so that reaching it shows the title was used and not the
  // position.
  gCurPos = 0;
  gStartChoice = 1;
  gStartGame = "Mahjong";
  EXPECT_EQ(BuildGameTable(), TableWalk::kSelected);
  EXPECT_EQ(gCurForm, "frmMahjong");
  EXPECT_EQ(gCurPos, PositionOfGame(mahjong));
  EXPECT_EQ(gStartPos, mahjong);
  EXPECT_EQ(gLastPos, mahjong);
  EXPECT_FALSE(gBuildingTable);

  // With the starting choice off, the walk goes by gCurPos. The window name would not do, since
  // several rows share frmTandry, so the title is checked as well. gStartPos keeps its earlier
  // value.
  gStartChoice = 0;
  gCurPos = PositionOfGame(6);  // Pasqua, served by the drop games window
  EXPECT_EQ(BuildGameTable(), TableWalk::kSelected);
  EXPECT_EQ(gCurForm, "frmTandry");
  EXPECT_EQ(CurrentGameTitle(), "Pasqua");
  EXPECT_EQ(gLastPos, 6);
  EXPECT_EQ(gStartPos, mahjong);

  gStartChoice = 1;
  // The whole title has to match: one that merely begins like an existing title selects nothing,
  // and gCurForm is emptied rather than left at the last window.
  gStartGame = "Mahjong 3D";
  EXPECT_EQ(BuildGameTable(), TableWalk::kNotSelected);
  EXPECT_TRUE(gCurForm.isEmpty());
}

// Windows registered by name, as a game group registers its built windows, for one scope.
class BuiltWindows {
 public:
  explicit BuiltWindows(QStringList names) : names_(std::move(names)) {
    // These tests only ask whether a name is registered, so the factory need not build anything.
    // EveryWindow() repeats names that rows share, so registering and unregistering one twice must
    // be harmless.
    for (const QString& name : names_) RegisterGameWindow(name, [](QWidget*) { return nullptr; });
  }
  // Takes the names out at the end of the scope, so that the next case begins without them.
  ~BuiltWindows() {
    for (const QString& name : names_) UnregisterGameWindow(name);
  }

 private:
  QStringList names_;
};

QStringList EveryWindow() {
  QStringList names;
  for (const GameTableRow& row : GameTableRows()) names << QString::fromLatin1(row.window);
  return names;
}

TEST_F(MainMenuTest, UnbuiltTitlesStandGreyedAndRandomGameChoosesAmongTheBuiltOnes) {
  // Filled before the cases because two of them use it: with no window registered at all, every
  // title is offered, just as when all are.
  const QStringList all = [] {
    QStringList titles(gTitles.begin(), gTitles.end());
    titles.sort();
    return titles;
  }();
  struct Case {
    const char* what;
    QStringList windows;
    QStringList offered;  // sorted titles
  } cases[] = {
      {"two windows serving five titles", {"frmMahjong", "frmTandry"},
       {"Gallendo", "Mahjong", "Pasqua", "Tandry", "Vossel"}},
      {"one window", {"frmHanoi"}, {"Hanoi"}},
      {"none built yet", {}, all},
      {"every title built", EveryWindow(), all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Must stay alive for the whole round, because both the menus and the random pick consult the
    // registry.
    BuiltWindows built(c.windows);
    // The items were enabled for the earlier registrations, so they have to be filled again before
    // they are read.
    menu_.FillGameMenus();
    QStringList enabled;
    for (QMenu* submenu : menu_.gameSubmenus())
      for (QAction* item : submenu->actions())
        if (item->isEnabled()) enabled << gTitles[gPosToIndex[item->data().toInt()]];
    enabled.sort();
    EXPECT_EQ(enabled, c.offered);

    SharedRandom().seed(2024);
    std::set<QString> landed;
    for (int pick = 0; pick < 400; ++pick) {
      const int position = RandomGamePosition();
      ASSERT_TRUE(IsPositionOffered(position)) << position;
      landed.insert(gTitles[gPosToIndex[position]]);
    }
    // 400 draws reach each of at most five titles with near certainty, but need not reach all 151,
    // so only the small cases compare the full set. The std::set is ordered, which matches the
    // sorted list.
    if (c.offered.size() < 10) {
      EXPECT_EQ(QStringList(landed.begin(), landed.end()), c.offered);
    }
  }
}

TEST_F(GameTableTest, WithEveryTitleBuiltRandomGameDrawsAsOneDrawOverTheWholeTable) {
  BuiltWindows built(EveryWindow());
  // Seeding twice alike makes the pick and a plain RandomBelow(gGameCount) comparable. An
  // additional draw before the choice, or a different range, would make them differ.
  for (std::uint32_t seed : {1u, 77u, 4096u, 31999u}) {
    SharedRandom().seed(seed);
    const int chosen = RandomGamePosition();
    SharedRandom().seed(seed);
    EXPECT_EQ(chosen, RandomBelow(gGameCount)) << seed;
  }
}

}  // namespace

}  // namespace shell
