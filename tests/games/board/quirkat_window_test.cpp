// The window of Quirkat and Murrow played as a new player would: each title opened from the
// game table with its own start, captions and help; moves clicked by two people, forced
// captures and chains; the ends of a Murrow game; and a game against the computer.
#include "draughts_window_test.h"
#include "games/board/draughts/draughts_moves.h"
#include "games/board/quirkat/murrow_rules.h"
#include "games/board/quirkat/quirkat_window.h"
#include "quirkat_test_boards.h"
#include "shell/window/globals.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace quirkat {
namespace {

using draughts::Cell;
using test::BoardOf;

class QuirkatWindowTest : public draughts_test::DraughtsWindowTest<frmMurrow> {
 protected:
  frmMurrow* openTitle(const char* title) { return DraughtsWindowTest::openTitle(QString::fromLatin1(title)); }
  void play(frmMurrow* w, std::initializer_list<Cell> cells) {
    for (Cell c : cells) clickCell(w, c);
  }
  // Two people, White first.
  void startTwoPeople() {
    choose("bp0");
    choose("wgf0");
    clickContinue();
  }
};

TEST_F(QuirkatWindowTest, TheTitleChoosesTheGameItsCaptionsAndItsHelp) {
  frmMurrow* w = openTitle("Quirkat");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmMurrow::kSize);
  EXPECT_FALSE(w->murrowMode());
  EXPECT_EQ(w->game().board(), QuirkatRules().startPosition());
  EXPECT_EQ(child<QMenu>("mnuPieces")->title(), "Your pieces");
  EXPECT_EQ(action("wp0")->text(), "White pieces");
  EXPECT_EQ(action("wp1")->text(), "Black pieces");
  EXPECT_TRUE(shell::gHelpText.startsWith("Eat all of the opponent's pieces. Piece can move to adjacent"));
  EXPECT_TRUE(child("cmdCont")->isVisible());
  for (const char* item : {"wp0", "bp3", "wgf2"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  // White's pieces at the bottom, and each colour reads apart from an empty point.
  EXPECT_GT(w->cellPoint({0, 0}).y(), w->cellPoint({4, 4}).y());
  EXPECT_GT(qGray(shownAt(w, {0, 0})), 180) << "White";
  EXPECT_LT(qGray(shownAt(w, {4, 4})), 100) << "Black";
  EXPECT_GT(qGreen(shownAt(w, {2, 2})), qRed(shownAt(w, {2, 2})) + 40) << "the bare felt of the empty centre";
  screenshot(w, "quirkat_open.png");

  w = openTitle("Murrow");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->murrowMode());
  EXPECT_EQ(w->game().board(), MurrowRules().startPosition());
  EXPECT_EQ(child<QMenu>("mnuPieces")->title(), "Your piece(s)");
  EXPECT_EQ(action("wp0")->text(), "White piece");
  EXPECT_EQ(action("wp1")->text(), "Black pieces");
  EXPECT_TRUE(shell::gHelpText.startsWith("White piece tries to capture (at least 2) black pieces"));
  EXPECT_TRUE(shell::gHelpText.endsWith("you'll need multiple clicks showing the path."));
  EXPECT_GT(qGray(shownAt(w, {2, 2})), 180) << "the single White piece in the centre";
  EXPECT_FALSE(child("cmdCont")->geometry().intersects(QRect(w->cellPoint({2, 2}) - QPoint(13, 13), QSize(27, 27))))
      << "and \"Continue\" leaves it in sight";
  EXPECT_EQ(w->repeatFactor(), 1);
  screenshot(w, "murrow_open.png");
}

TEST_F(QuirkatWindowTest, TwoPeoplePlayQuirkatWithForcedCapturesAndAChain) {
  frmMurrow* w = openTitle("Quirkat");
  ASSERT_NE(w, nullptr);
  startTwoPeople();
  EXPECT_EQ(status(), "White's turn ");

  play(w, {{1, 2}, {2, 2}});
  EXPECT_EQ(status(), "Black's turn ");
  // Black must take the piece on the centre: a piece that could only step is not chosen.
  clickCell(w, {3, 0});
  EXPECT_TRUE(w->game().path().empty());
  clickCell(w, {3, 2});
  EXPECT_EQ(w->game().mark({3, 2}), draughts::DraughtsGame::Mark::Moving);
  screenshot(w, "quirkat_chosen.png");
  clickCell(w, {1, 2});
  EXPECT_EQ(w->game().board().at(2, 2), 0);
  EXPECT_EQ(w->game().board().at(1, 2), 1);
  EXPECT_EQ(w->game().board().at(3, 2), 0);
  EXPECT_EQ(clicks(), 2);
  EXPECT_EQ(status(), "White's turn ");

  // A chain of two jumps, clicked landing by landing.
  w->game().setPosition(BoardOf({"w....", "b....", ".b...", "b....", ".w..."}), draughts::kWhite);
  play(w, {{0, 0}, {2, 0}});
  EXPECT_EQ(w->game().path().size(), 3u);
  EXPECT_GT(qGray(shownAt(w, {2, 0})), 180) << "the piece shows on its landing point";
  screenshot(w, "quirkat_jump.png");
  clickCell(w, {2, 2});
  EXPECT_EQ(w->game().board(), BoardOf({".....", ".....", "..w..", "b....", ".w..."}));
  EXPECT_EQ(clicks(), 3);
  EXPECT_EQ(status(), "Black's turn ");
  clickCell(w, {3, 0});
  clickCell(w, {2, 1});  // no diagonal from (3, 0)
  EXPECT_EQ(w->game().ply(), 1);
  action("mvs0")->trigger();
  EXPECT_EQ(w->game().board(), BoardOf({"w....", "b....", ".b...", "b....", ".w..."}));
}

TEST_F(QuirkatWindowTest, MurrowEndsWithWhiteWonOrBlackWon) {
  frmMurrow* w = openTitle("Murrow");
  ASSERT_NE(w, nullptr);
  startTwoPeople();
  play(w, {{2, 2}, {1, 2}});
  // Black's clicks only step: next to the White piece nothing is jumped.
  play(w, {{2, 0}, {1, 0}});
  EXPECT_EQ(w->game().ply(), 2);
  EXPECT_EQ(status(), "White's turn ");

  w->game().setPosition(BoardOf({".....", "..w..", "b.b..", "bb.bb", "bbbbb"}), draughts::kWhite);
  play(w, {{1, 2}, {3, 2}});
  EXPECT_EQ(status(), "White won");
  EXPECT_EQ(played(shell::SND_OVER), 1);
  screenshot(w, "murrow_white_won.png");
  action("mvs0")->trigger();
  EXPECT_EQ(status(), "White's turn ");

  w->game().setPosition(BoardOf({"wbb..", "b....", "bbb..", "bbbbb", ".b..."}), draughts::kBlack);
  play(w, {{2, 1}, {1, 1}});
  EXPECT_EQ(status(), "Black won");
  EXPECT_EQ(played(shell::SND_OVER), 2);
}

TEST_F(QuirkatWindowTest, AgainstTheComputerEachGameAnswersEveryMove) {
  struct Case {
    const char* title;
    const char* colour;  // the person's
    const char* first;
    int person;
    int pliesBeforeThePerson;
  };
  const Case cases[] = {
      {"Quirkat", "wp0", "wgf0", draughts::kWhite, 0},
      {"Murrow", "wp1", "wgf1", draughts::kBlack, 1},  // the computer's White piece opens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    frmMurrow* w = openTitle(c.title);
    ASSERT_NE(w, nullptr);
    w->searchRandom().seed(5);
    choose(c.colour);
    choose("bp2");
    choose(c.first);
    clickContinue();
    EXPECT_EQ(w->game().ply(), c.pliesBeforeThePerson);
    EXPECT_EQ(w->game().depth(1 - c.person), 2);
    EXPECT_EQ(w->game().sideToMove(), c.person);
    EXPECT_EQ(w->flipped(), c.person == draughts::kWhite) << "the person's pieces at the bottom";
    // The person plays a legal move, clicked point by point; the computer answers at once.
    for (int turn = 0; turn < 4 && !w->game().gameOver(); ++turn) {
      const std::vector<draughts::Path> moves = draughts::LegalMoves(w->game().rules(), w->game().board(), c.person);
      ASSERT_FALSE(moves.empty());
      const int ply = w->game().ply();
      clickCell(w, moves.front().front().cell());
      for (std::size_t t = 2; t < moves.front().size(); t += 2) clickCell(w, moves.front()[t].cell());
      if (moves.front().size() == 2) clickCell(w, moves.front().back().cell());
      EXPECT_EQ(w->game().ply(), ply + (w->game().gameOver() ? 1 : 2));
      if (!w->game().gameOver()) {
        EXPECT_EQ(w->game().sideToMove(), c.person);
      }
    }
    screenshot(w, c.person == draughts::kWhite ? "quirkat_computer.png" : "murrow_computer.png");
  }
}

}  // namespace
}  // namespace quirkat
