// Varnisk's stored levels in the window, played as a new player would: the game opened from
// "Main", each level chosen from its menu, and the witness dragged and clicked onto the board
// with the real mouse until the level shows itself solved.
#include <QAction>
#include <gtest/gtest.h>

#include "games/levels/levels_windows.h"
#include "games/levels/varnisk/varnisk_window.h"
#include "games/levels/varnisk_witnesses.h"
#include "shell/art/picture_surface.h"
#include "support/window_test.h"

namespace varnisk {
namespace {

class VarniskStoredLevelsTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { levels::RegisterLevelsWindows(); }
  static QPoint Middle(int row, int column) {
    return {column * kCellPixels + 16 - kViewLeft, row * kCellPixels + 16 - kViewTop};
  }
  static const std::string& CodeAt(frmVarnisk* w, int row, int column) {
    return w->game().board.cells[std::size_t(row)][std::size_t(column)].code;
  }
};

TEST_F(VarniskStoredLevelsTest, EveryLevelIsSolvedWithTheMouseFromItsStart) {
  auto* w = openFromMainMenu<frmVarnisk>(QStringLiteral("Varnisk"));
  ASSERT_TRUE(w);
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    const LevelWitness& witness = kWitnesses[level - 1];
    const char* groups[] = {"lew", "lew2", "lew3"};
    w->findChild<QAction*>(QStringLiteral("%1%2").arg(groups[(level - 1) / 10]).arg(level - 1))->trigger();
    w->glTimer_Timer();
    ASSERT_EQ(w->game().levelNumber, level);
    w->glTimer_Timer();  // the frame that loads the level draws the next one
    if (level == 3 || level == 8 || level == 13 || level == 17)
      shell_test::SaveShot(w, ("varnisk_level" + std::to_string(level) + "_start.png").c_str());
    ASSERT_FALSE(witness.empty());
    for (std::size_t i = 0; i < witness.targets.size(); ++i) {
      const auto [row, column] = TrayPlace(i);
      const auto [toRow, toColumn] = witness.targets[i];
      shell_test::DragAlong(w->picBoard(), {Middle(row, column), Middle(toRow, toColumn)});
    }
    for (const WitnessTurn& turn : witness.turns)
      for (int click = 0; click < 8 && CodeAt(w, turn.row, turn.column) != turn.code; ++click)
        shell_test::Click(w->picBoard(), Middle(turn.row, turn.column), Qt::RightButton);
    for (int frame = 0; frame < 60 && !w->game().solved && w->game().countdown == -1; ++frame) w->glTimer_Timer();
    // The window runs on the real clock, so a level with mines is left counting down here; the
    // rules tests run the five seconds out on a fake clock.
    if (w->game().board.mines.empty()) {
      EXPECT_TRUE(w->game().solved);
    } else {
      EXPECT_EQ(w->game().countdown, 5);
      EXPECT_FALSE(w->game().failPending || w->game().failShown);
    }
    if (level == 3 || level == 8 || level == 13 || level == 17)
      shell_test::SaveShot(w, ("varnisk_level" + std::to_string(level) + "_solved.png").c_str());
  }
}

}  // namespace
}  // namespace varnisk
