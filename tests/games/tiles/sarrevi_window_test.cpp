// The Sarrevi window played as a new player would: opened from the game table, pieces
// dragged from cell to cell until every label is red, the solution shown, the number of
// kinds chosen, and New Game and drops refused with the beep while a swap's sound plays.
#include "games/tiles/sarrevi/sarrevi_window.h"

#include "games/tiles/tiles_windows.h"
#include "support/held_sound_sink.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

#include <algorithm>

namespace sarrevi {
namespace {

class SarreviWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmSarrevi* open() { return GameWindowTest::open<frmSarrevi>(QStringLiteral("Sarrevi")); }
  static void drag(frmSarrevi* w, int from, int to) {
    shell_test::Drag(w->picBoard(), frmSarrevi::CellCentre(from), frmSarrevi::CellCentre(to));
  }
  static QRgb shownAt(frmSarrevi* w, int cell) {
    const QPoint at = frmSarrevi::CellCentre(cell);
    return w->picBoard()->pixelAt(at.x(), at.y());
  }
  static QColor labelColour(frmSarrevi* w, int row) {
    // The text "color: #" has eight characters with the '#' last, so skipping seven leaves
    // "#rrggbb", the seven characters that QColor reads.
    const QString style = w->label(row)->styleSheet();
    const int at = style.indexOf("color: #");
    return QColor(style.mid(at + 7, 7));
  }
  // Swaps by drags, as a player who knows the answer, until the board is solved.
  static int solveByDrags(frmSarrevi* w) {
    int drags = 0;
    const Board target = w->game().solution();
    // Cells below i already hold their final value. Board and solution have the same pieces, so
    // the wanted one must lie beyond i and the search for j cannot run off the end. One drag
    // settles one cell, so at most 34 are needed. Another arrangement can satisfy all seven rows
    // too, in which case the loop stops before the board equals the target.
    for (int i = 0; i < kCells && !w->game().solved(); ++i) {
      const std::int16_t want = target[static_cast<std::size_t>(i)];
      if (w->game().board()[static_cast<std::size_t>(i)] == want) continue;
      int j = i + 1;
      while (w->game().board()[static_cast<std::size_t>(j)] != want) ++j;
      // An empty cell is never dragged: the piece goes to it instead.
      if (w->game().draggable(j)) drag(w, j, i);
      else drag(w, i, j);
      // Either direction exchanges the same two cells, so cell i ends up right and the count goes
      // up by one both ways.
      ++drags;
    }
    return drags;
  }
  // A reference to the recorder's own list, so clearing it here clears what was recorded.
  std::vector<int>& played = sounds->played;
};

TEST_F(SarreviWindowTest, OpensWithItsLabelsAndAShuffledBoardOfSevenKinds) {
  frmSarrevi* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(280, 238));
  EXPECT_EQ(w->picBoard()->geometry(), QRect(110, 0, 171, 239));
  EXPECT_TRUE(shell::gHelpText.startsWith("Solve all combinations of color pieces."));
  EXPECT_TRUE(shell::gHelpText.endsWith("ulvenn is 5 of a kind."));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Sarrevi");
  EXPECT_TRUE(action("kwaop1")->isChecked());
  EXPECT_EQ(w->game().kinds(), 7);
  const char* labels[] = {"Pair", "Triple", "Two pairs", "Full", "Diff", "Poker", "Ulvenn"};
  const char* tips[] = {"2 of a kind", "3 of a kind", "2 times 2 of a kind", "3 of a kind and 2 of a kind",
                        "5 different pieces", "4 of a kind", "5 of a kind"};
  for (int row = 0; row < kRows; ++row) {
    EXPECT_EQ(w->label(row)->text(), labels[row]);
    EXPECT_EQ(w->label(row)->toolTip(), tips[row]);
    EXPECT_EQ(w->label(row)->geometry(), QRect(-2, 8 + 34 * row, 113, 18));
    // A shuffled board may satisfy a row by chance, so the expected colour is asked of the game
    // row by row.
    EXPECT_EQ(labelColour(w, row), w->game().rowHolds(row) ? QColor(220, 0, 0) : QColor(Qt::black)) << row;
  }
  // Each kind shows its square of the colour strip, an empty cell the grey cell alone.
  const int square[] = {-1, 0, 7, 3, 4, 5, 6, 8, 1};
  const QImage& strip = shell::ArtPicture("bolvash/picKvadrati32");
  const Board& board = w->game().board();
  for (int cell = 0; cell < kCells; ++cell) {
    const std::int16_t v = board[static_cast<std::size_t>(cell)];
    // Kind 2 has entry 7, so its sample is at x = 32 * 7 + 16 = 240, the middle of a 32-pixel
    // square. Entry 0 is not used, as kinds start at 1, and the empty value 8 is caught before the
    // lookup.
    const QRgb expected = v == w->game().emptyValue() ? qRgb(128, 128, 128) : strip.pixel(32 * square[v] + 16, 16);
    EXPECT_EQ(shownAt(w, cell), expected) << "cell " << cell << " kind " << v;
  }
  EXPECT_EQ(std::count(board.begin(), board.end(), w->game().emptyValue()), 7);
  shell_test::SaveShot(w, "sarrevi.png");
}

TEST_F(SarreviWindowTest, APlayerDragsPiecesUntilEveryLabelIsRedAndTheBoardIsFrozen) {
  frmSarrevi* w = open();
  ASSERT_NE(w, nullptr);
  // The deal draws from the shared generator, so the seed has to be set before New Game for the
  // board to be the same on each run.
  shell::SharedRandom().seed(20);
  action("newg")->trigger();
  ASSERT_FALSE(w->game().solved());
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());

  played.clear();
  const int drags = solveByDrags(w);
  ASSERT_TRUE(w->game().solved());
  EXPECT_EQ(w->game().moves(), drags);
  EXPECT_EQ(status(), QStringLiteral("M %1 :-)").arg(drags));
  // One click for each drag and one ovation at the end: 20 drags give 21 sounds. The test stops
  // here on a mismatch, because end() - 1 and back() below need a list that is not empty.
  ASSERT_EQ(static_cast<int>(played.size()), drags + 1);
  EXPECT_TRUE(std::all_of(played.begin(), played.end() - 1, [](int s) { return s == shell::SND_CLICK; }));
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled()) << "the first swap closed Options";
  for (int row = 0; row < kRows; ++row) EXPECT_EQ(labelColour(w, row), QColor(220, 0, 0)) << row;
  shell_test::SaveShot(w, "sarrevi_solved.png");

  played.clear();
  const Board before = w->game().board();
  drag(w, before[0] == w->game().emptyValue() ? 1 : 0, 12);
  EXPECT_EQ(w->game().board(), before) << "the solved board is frozen";
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(sounds->beeps, 0);

  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_FALSE(w->game().solved());
}

TEST_F(SarreviWindowTest, DropsOnTheSameCellOutsideTheBoardOrFromAnEmptyCellChangeNothing) {
  frmSarrevi* w = open();
  ASSERT_NE(w, nullptr);
  const Board& board = w->game().board();
  int piece = 0;
  while (!w->game().draggable(piece)) ++piece;
  const int empty = static_cast<int>(std::find(board.begin(), board.end(), w->game().emptyValue()) - board.begin());
  const Board before = board;
  played.clear();
  drag(w, piece, piece);
  // The point is in the board's coordinates. The board starts at x 110 in the window, so -40 is x
  // 70 there, at the height of the first label.
  shell_test::Drag(w->picBoard(), frmSarrevi::CellCentre(piece), QPoint(-40, 20));  // onto the labels
  drag(w, empty, piece);
  EXPECT_EQ(w->game().board(), before);
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(w->game().moves(), 0);
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());

  drag(w, piece, empty);  // a piece onto an empty cell is a swap
  EXPECT_EQ(w->game().board()[static_cast<std::size_t>(empty)], before[static_cast<std::size_t>(piece)]);
  EXPECT_EQ(w->game().board()[static_cast<std::size_t>(piece)], w->game().emptyValue());
  EXPECT_EQ(played, std::vector<int>{shell::SND_CLICK});
  EXPECT_EQ(shownAt(w, piece), qRgb(128, 128, 128));
}

TEST_F(SarreviWindowTest, TheSolutionTurnsTheLabelsWhiteAndFreezesTheBoardUntilANewGame) {
  frmSarrevi* w = open();
  ASSERT_NE(w, nullptr);
  action("shoso")->trigger();
  EXPECT_EQ(status(), "Solution");
  EXPECT_EQ(w->game().board(), w->game().solution());
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  // Every row of the solution holds its combination, which would otherwise make the labels red;
  // showing the solution takes precedence.
  for (int row = 0; row < kRows; ++row) EXPECT_EQ(labelColour(w, row), QColor(Qt::white)) << row;
  shell_test::SaveShot(w, "sarrevi_solution.png");
  const Board shown = w->game().board();
  drag(w, 0, 2);
  EXPECT_EQ(w->game().board(), shown);

  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  for (int row = 0; row < kRows; ++row) EXPECT_NE(labelColour(w, row), QColor(Qt::white)) << row;
}

TEST_F(SarreviWindowTest, EachNumberOfPiecesDealsItsKinds) {
  frmSarrevi* w = open();
  ASSERT_NE(w, nullptr);
  for (int item = 0; item < 3; ++item) {
    // Choosing a number deals at once, so no New Game is needed before the board is read.
    action(QStringLiteral("kwaop%1").arg(item).toLatin1().constData())->trigger();
    EXPECT_EQ(w->game().kinds(), 6 + item);
    EXPECT_TRUE(action(QStringLiteral("kwaop%1").arg(item).toLatin1().constData())->isChecked());
    const Board& board = w->game().board();
    EXPECT_EQ(std::count(board.begin(), board.end(), 7 + item), 7) << "the empty value follows the kinds";
    // Item 0 gives 6 kinds with 7 as the empty value, item 2 gives 8 kinds with 9. Nothing on the
    // board may be higher than that.
    EXPECT_EQ(*std::max_element(board.begin(), board.end()), 7 + item);
  }
}

TEST_F(SarreviWindowTest, NewGameAChoiceAndADropAreRefusedWithTheBeepWhileASwapSounds) {
  frmSarrevi* w = open();
  ASSERT_NE(w, nullptr);
  const Board& board = w->game().board();
  // Two pieces are needed: one for the swap that sounds and one for the drop tried meanwhile.
  std::vector<int> pieces;
  for (int cell = 0; cell < kCells; ++cell)
    if (w->game().draggable(cell)) pieces.push_back(cell);
  const int empty = static_cast<int>(std::find(board.begin(), board.end(), w->game().emptyValue()) - board.begin());
  const int piece = pieces[0], other = pieces[1];
  // The sink runs this while the first swap's sound is held, so all three attempts fall inside
  // that swap.
  auto* sink = new shell_test::HeldSoundSink(sounds, [this, w, other, empty] {
    action("newg")->trigger();
    action("kwaop0")->trigger();
    drag(w, other, empty);
  });
  // Ownership passes to the sound layer here. The plain pointer stays usable for as long as this
  // sink is installed.
  shell::SetPackAudioSink(std::unique_ptr<shell::AudioSink>(sink));
  const Board before = board;
  drag(w, piece, empty);
  // The test ends here if the swap's sound never set off the attempts, since the counts below
  // would then say nothing about a refusal.
  ASSERT_TRUE(sink->actionRan());
  EXPECT_EQ(sounds->beeps, 3);
  EXPECT_EQ(w->game().moves(), 1);
  EXPECT_EQ(w->game().kinds(), 7);
  EXPECT_TRUE(action("kwaop1")->isChecked()) << "the refused choice leaves the check where it was";
  EXPECT_EQ(w->game().board()[static_cast<std::size_t>(empty)], before[static_cast<std::size_t>(piece)]);
  // The refused drop aimed at the cell the first piece went to, so both ends are checked: that
  // cell has the first piece and the second piece is still at home.
  EXPECT_EQ(w->game().board()[static_cast<std::size_t>(other)], before[static_cast<std::size_t>(other)]);
}

}  // namespace
}  // namespace sarrevi
