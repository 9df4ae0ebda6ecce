// Omble Chess's saved games: the text written and read, the round trip through the game,
// the messages of every way a save or load goes, and a few hundred damaged files that load
// whole or not at all.
#include "games/board/omble/omble_saved_game.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/chess/notation.h"
#include "engine/chess/position.h"
#include "games/board/omble/omble_rules.h"
#include "games/board/omble_test_engines.h"

namespace omblechess {
namespace {

using shell::MessageEffect;
using test::At;
using Problem = SavedGame::Problem;

// Ten plies spelled just as the game writes them, so a load followed by a save must give this text
// back byte for byte. White castles on ply 9.
constexpr const char* kTenPlies =
    "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\tNc6\r\n3.\tBb5\ta6\r\n4.\tBa4\tNf6\r\n5.\tO-O\tBe7\r\n";

// The number is the count of plies to write, which may be smaller than the list.
TEST(OmbleSavedGame, IsWrittenAsHeaderAndMoveLines) {
  const std::vector<std::string> plies{"e4", "e5", "Nf3", "Nc6+"};
  EXPECT_EQ(FormatSavedGame(plies, 4, true), "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\tNc6+\r\n");
  // Three of the four plies: the last line keeps its second tab with nothing after it, so Black's
  // column is there but empty.
  EXPECT_EQ(FormatSavedGame(plies, 3, false), "\tWhite\tBlack(You)\r\n1.\te4\te5\r\n2.\tNf3\t\r\n");
  EXPECT_EQ(FormatSavedGame(plies, 2, true), "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n");
  EXPECT_EQ(FormatSavedGame(plies, 0, true), "\tWhite(You)\tBlack\r\n");
}

// Two kinds of failure are kept apart. A text is not a game when its size, characters, final line
// end or header are wrong; it has bad moves when the header was good but the move lines were not.
TEST(OmbleSavedGame, IsReadOnlyWhenItHasItsForm) {
  struct Case {
    std::string text;
    Problem problem;
    bool userWhite;
    std::size_t plies;
  };
  // For bad moves the user's colour is still read from the header, while the plies come back empty
  // rather than cut at the fault. An empty second column is accepted in the last move line alone,
  // and blank lines at the end alone. The dot after the number may be missing.
  const Case cases[] = {
      {"\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\t\r\n", Problem::kNone, true, 3},
      {"\tWhite\tBlack(You)\r\n1.\te4\te5\r\n", Problem::kNone, false, 2},
      {"\tWhite(You)\tBlack\n1.\te4\te5\n2.\tNf3\n", Problem::kNone, true, 3},
      {"\tWhite(You)\tBlack\r\n1\te4\te5\r\n\r\n\r\n", Problem::kNone, true, 2},
      {"\tWhite(You)\tBlack\r\n", Problem::kNone, true, 0},
      {"", Problem::kNotAGame, true, 0},
      {"\r\n", Problem::kNotAGame, true, 0},
      {"\tWhite(You)\tBlack\r\n1.\te4\te5", Problem::kNotAGame, true, 0},
      {std::string("\tWhite(You)\tBlack\r\n1.\te4") + '\0' + "\te5\r\n", Problem::kNotAGame, true, 0},
      {"\tWhite(You)\tBlack\r\n1.\te4\x1b\te5\r\n", Problem::kNotAGame, true, 0},
      {"1.\te4\te5\r\n", Problem::kNotAGame, true, 0},
      {"\tRed\tBlack\r\n1.\te4\te5\r\n", Problem::kNotAGame, true, 0},
      {"White(You)\tBlack\r\n1.\te4\te5\r\n", Problem::kNotAGame, true, 0},
      {"\tWhite(You)\tBlack\textra\r\n", Problem::kNotAGame, true, 0},
      {"\tWhite(You)\tBlack\r\n" + std::string(kMostSavedGameBytes, 'x') + "\r\n", Problem::kNotAGame, true, 0},
      {"\tWhite(You)\tBlack\r\n1.\te4\te5\r\n3.\tNf3\tNc6\r\n", Problem::kBadMoves, true, 0},
      {"\tWhite\tBlack(You)\r\n2.\te4\te5\r\n", Problem::kBadMoves, false, 0},
      {"\tWhite(You)\tBlack\r\nx.\te4\te5\r\n", Problem::kBadMoves, true, 0},
      {"\tWhite(You)\tBlack\r\n1.\t\te5\r\n", Problem::kBadMoves, true, 0},
      {"\tWhite(You)\tBlack\r\n1.\te4\te5\tNf3\r\n", Problem::kBadMoves, true, 0},
      {"\tWhite(You)\tBlack\r\n1.\te4\r\n2.\tNf3\tNc6\r\n", Problem::kBadMoves, true, 0},
      {"\tWhite(You)\tBlack\r\n1.\te4\te5\r\n\r\n2.\tNf3\tNc6\r\n", Problem::kBadMoves, true, 0},
      {"\tWhite(You)\tBlack\r\n99999999999.\te4\te5\r\n", Problem::kBadMoves, true, 0},
  };
  for (const Case& c : cases) {
    // Cut short because one of the texts is longer than the greatest size of a saved game.
    SCOPED_TRACE(c.text.substr(0, 60));
    const SavedGame game = ReadSavedGame(c.text);
    EXPECT_EQ(game.problem, c.problem);
    // Without a good header there is no colour to compare.
    if (c.problem == Problem::kNotAGame) continue;
    EXPECT_EQ(game.userWhite, c.userWhite);
    EXPECT_EQ(game.plies.size(), c.plies);
  }
}

// The game and engine of the saving tests. Dialogs and files are replaced by callbacks, so a test
// hands over a text and receives one.
class OmbleSavingTest : public ::testing::Test {
 protected:
  OmbleSavingTest() {
    engine.listen(game);
    omble_UserPrompt("sd 0\n");
    game.SetSkillLevel(0);
    game.NewGameAs(true);
  }
  shell::Effects load(const std::string& text) {
    return game.LoadChessGame([text]() -> std::optional<std::string> { return text; });
  }
  // What a save writes now, and its message.
  shell::Effects save(std::string* text, int* writes = nullptr) {
    // The capture copies the pointers and not what they point to, so the caller's text and count
    // are the ones changed. The count may be left out.
    return game.SaveChessGame([=](const std::string& written) {
      if (writes) ++*writes;
      *text = written;
      // True reports a successful write; false would lead to the "Save error!" message.
      return true;
    });
  }
  // A copy of the board, which a test can keep while later loads change the game.
  std::vector<std::uint8_t> board() const {
    return {game.position().board, game.position().board + 81};
  }

  // Must stand before the game, which is constructed with a reference to it.
  test::LinkedEngine engine;
  OmbleGame game{engine};
};

TEST_F(OmbleSavingTest, AGameSavedAtItsShownPlyLoadsBackThere) {
  std::string text;
  int writes = 0;
  // At ply 0 the save ends before the callback is called, which the count of writes shows.
  EXPECT_EQ(save(&text, &writes), (shell::Effects{MessageEffect("No moves to save!")}));
  EXPECT_EQ(writes, 0) << "no dialog at ply 0";

  ASSERT_EQ(load(kTenPlies), (shell::Effects{MessageEffect("Game loaded!")}));
  EXPECT_EQ(game.currentPly(), 10);
  EXPECT_EQ(game.recordedPlies(), 10);
  EXPECT_EQ(game.MoveTextOfPly(9), "O-O");
  EXPECT_FALSE(game.hasEngineWork()) << "the engine is not started by a load";
  EXPECT_EQ(save(&text), (shell::Effects{MessageEffect("Game saved!")}));
  EXPECT_EQ(text, kTenPlies);

  // Seven steps back from ply 10 show ply 3, and a save writes what is shown: two moves of White
  // and one of Black, though ten plies are recorded.
  for (int i = 0; i < 7; ++i) game.ButtonAction(kBackOne);
  ASSERT_EQ(game.currentPly(), 3);
  EXPECT_EQ(save(&text), (shell::Effects{MessageEffect("Game saved!")}));
  EXPECT_EQ(text, "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\t\r\n");
  const std::vector<std::uint8_t> atPly3 = board();
  // The file holds three plies, so the later seven are gone after this load, unlike after the
  // steps back.
  ASSERT_EQ(load(text), (shell::Effects{MessageEffect("Game loaded!")}));
  EXPECT_EQ(game.recordedPlies(), 3);
  EXPECT_EQ(game.currentPly(), 3);
  // An odd ply leaves Black to move; the load must restore the side as well as the pieces.
  EXPECT_TRUE(BlackToMove(game.position()));
  EXPECT_EQ(board(), atPly3);
  EXPECT_TRUE(game.positionChangedBehindEngine()) << "the engine gets the position before it moves";
}

TEST_F(OmbleSavingTest, TheUsersColourTravelsWithTheGame) {
  game.NewGameAs(false);
  game.runEngineWork();
  ASSERT_EQ(game.recordedPlies(), 1);
  std::string text;
  ASSERT_EQ(save(&text), (shell::Effects{MessageEffect("Game saved!")}));
  // The engine chooses its own opening, so the text is compared up to the first move and no
  // further.
  EXPECT_EQ(text.rfind("\tWhite\tBlack(You)\r\n1.\t", 0), 0u);
  // Changes the colour to White first, so that the checks below can hold only if the load took
  // Black from the header and turned the board.
  game.NewGameAs(true);
  ASSERT_EQ(load(text), (shell::Effects{MessageEffect("Game loaded!")}));
  EXPECT_FALSE(game.userPlaysWhite());
  EXPECT_TRUE(game.flipped());
  EXPECT_TRUE(game.userToMove());
}

TEST_F(OmbleSavingTest, EveryFailureSaysSo) {
  ASSERT_EQ(load(kTenPlies), (shell::Effects{MessageEffect("Game loaded!")}));
  // The callback reports a failed write, and that alone decides the message.
  EXPECT_EQ(game.SaveChessGame([](const std::string&) { return false; }),
            (shell::Effects{MessageEffect("Save error!")}));
  // No file chosen, or none that reads: nothing changes.
  const std::vector<std::uint8_t> before = board();
  // An empty optional means that there was no text; the running game survives it, unlike a file
  // with bad moves below.
  EXPECT_EQ(game.LoadChessGame([] { return std::optional<std::string>(); }),
            (shell::Effects{MessageEffect("Load error!")}));
  EXPECT_EQ(game.recordedPlies(), 10);
  EXPECT_EQ(board(), before);
  // A move line numbered out of turn, or a move that names no legal move: a fresh game, as
  // the header says, and not a part of the file.
  for (const char* broken : {"\tWhite\tBlack(You)\r\n1.\te4\te5\r\n3.\tNf3\tNc6\r\n",
                             "\tWhite\tBlack(You)\r\n1.\te4\te5\r\n2.\tNf3\tNc7\r\n",
                             "\tWhite\tBlack(You)\r\n1.\te4\te5\r\n2.\tNf3\tNf3\r\n"}) {
    SCOPED_TRACE(broken);
    // Loaded anew on each pass, because the broken file before it has left an empty game, and the
    // check for zero plies would then prove nothing.
    ASSERT_EQ(load(kTenPlies), (shell::Effects{MessageEffect("Game loaded!")}));
    EXPECT_EQ(load(broken), (shell::Effects{MessageEffect("Load error!")}));
    EXPECT_EQ(game.recordedPlies(), 0);
    EXPECT_EQ(game.status(), "Move: none");
    // The loaded game had the user as White; the broken file's header says Black, and the fresh
    // game follows it.
    EXPECT_FALSE(game.userPlaysWhite());
  }
}

TEST_F(OmbleSavingTest, TheMoveListTellsTheMovesAndNotTheFilesSpellingOfThem) {
  // A file's move text is read leniently; the list keeps the move's own text, so that what is
  // shown and saved again is the game on the board.
  struct Case {
    // The moves as the file spells them, and as the list must tell them after the load.
    std::vector<std::string> written, told;
    std::string status;
  };
  // Signs follow from the board and not from the file: a missing # is added to the mate on h4, and
  // a false # or + is dropped. Needless origins, trailing characters and lower-case castling
  // vanish in the same way, and ed5 gains its x.
  const Case cases[] = {
      {{"f3", "e5", "g4", "Qh4"}, {"f3", "e5", "g4", "Qh4#"}, "Move: Qh4# checkmate"},  // not "stalemate"
      {{"e4", "e5#"}, {"e4", "e5"}, "Move: e5"},
      {{"e4", "Nc6+"}, {"e4", "Nc6"}, "Move: Nc6"},
      {{"e4,,,,", "d5!?", "ed5", "Qxd5X"}, {"e4", "d5", "exd5", "Qxd5"}, "Move: Qxd5"},
      {{"Ngf3", "N8f6", "g3", "g6", "Bg2", "Bg7", "o-o", "O-o"},
       {"Nf3", "Nf6", "g3", "g6", "Bg2", "Bg7", "O-O", "O-O"}, "Move: O-O"},
  };
  for (const Case& c : cases) {
    const std::string file = FormatSavedGame(c.written, static_cast<int>(c.written.size()), true);
    SCOPED_TRACE(file);
    ASSERT_EQ(load(file), (shell::Effects{MessageEffect("Game loaded!")}));
    EXPECT_EQ(game.plies(), c.told);
    EXPECT_EQ(game.status(), c.status);
    // Both "checkmate" and "stalemate" end with these letters.
    EXPECT_EQ(game.gameOver(), c.status.ends_with("mate"));
    // A king is marked just when the last move gives check or mate, so the sign in the list and
    // the mark on the board must agree.
    EXPECT_EQ(game.markedKing().valid(), c.told.back().find_first_of("+#") != std::string::npos);
    std::string saved;
    ASSERT_EQ(save(&saved), (shell::Effects{MessageEffect("Game saved!")}));
    // A second save writes the list's spelling, so the file's own does not survive a round trip.
    EXPECT_EQ(saved, FormatSavedGame(c.told, static_cast<int>(c.told.size()), true));
  }
}

// The referee: the engine's own rules, apart from the game's notation. The list must tell
// every move as the engine does, check marks included; where the referee reads a file's text
// (it reads fewer spellings than a saved game may have), the text names that same move.
void ExpectTheListTellsTheFile(const OmbleGame& game, const std::vector<std::string>& written) {
  // The loop below indexes the list by the file's plies, so the lengths must agree first. A failed
  // ASSERT leaves this function and not the calling test.
  ASSERT_EQ(game.plies().size(), written.size()) << "the whole file, nothing less";
  chess::Position referee;
  for (std::size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(written[i]);
    const std::string& told = game.plies()[i];
    const chess::Move move = chess::ParseMoveText(referee, told);
    ASSERT_NE(move, chess::kNoMove) << told;
    // Parsing is lenient, so the move is also written out again: the list's text must be exactly
    // the referee's, with its origin marks and check signs.
    EXPECT_EQ(chess::MoveToSan(referee, move), told);
    const chess::Move read = chess::ParseMoveText(referee, written[i]);
    // A spelling the referee cannot read is no failure; one that it reads as a different move is.
    if (read != chess::kNoMove) EXPECT_EQ(read, move);
    // The next text is read in the position after this move, so the referee has to keep step with
    // the list.
    referee.MakeMove(move);
  }
}

// Returns a copy of the text with one to three random changes. Later changes work on what earlier
// ones left, which may be an empty text.
std::string Damaged(const std::string& good, std::mt19937& random) {
  std::string text = good;
  // A number from 0 to n - 1, or 0 when n is 0, which avoids a remainder by zero on an empty text.
  const auto below = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
  const int changes = 1 + static_cast<int>(below(3));
  for (int c = 0; c < changes; ++c) {
    switch (below(9)) {
      case 0: if (!text.empty()) text[below(text.size())] = static_cast<char>(random()); break;
      // Cuts the text off at a random place; the new length is always smaller than the old one.
      case 1: if (!text.empty()) text.resize(below(text.size())); break;
      case 2: {
        // The place may be the very end, where erase is allowed and removes nothing. Up to 11
        // characters go, fewer if the text ends sooner.
        const std::size_t at = below(text.size() + 1);
        text.erase(at, below(12));
        break;
      }
      case 3: text.insert(below(text.size() + 1), std::string(1 + below(6), static_cast<char>(random()))); break;
      case 4: {  // a line repeated
        const std::size_t start = text.find('\n', below(text.size()));
        if (start == std::string::npos) break;
        const std::size_t end = text.find('\n', start + 1);
        // The copy runs from the character after one line end up to and including the next, so it
        // is a whole line and goes in right before its original. In a good file that repeats a
        // move number.
        if (end != std::string::npos) text.insert(start + 1, text.substr(start + 1, end - start));
        break;
      }
      case 5: {  // a move of other letters
        const std::size_t tab = text.find('\t', below(text.size()));
        // One of 25 characters used in move texts replaces the first one after a tab, so the
        // result often still looks like a move and tests the rules rather than the form.
        if (tab != std::string::npos && tab + 1 < text.size()) text[tab + 1] = "NBRQKabcdefgh12345678xO-="[below(25)];
        break;
      }
      // A run of one digit is added, 40 long or long enough to bring any text to the size limit.
      case 6: text += std::string(below(2) ? kMostSavedGameBytes : 40, static_cast<char>('0' + below(10))); break;
      case 7: {  // a move marked otherwise: a sign more, or its last sign gone
        const std::size_t tab = text.find('\t', below(text.size()));
        const std::size_t end = tab == std::string::npos ? tab : text.find_first_of("\t\r\n", tab + 1);
        // There is nothing to mark when no tab or no end was found, or when the column is empty.
        if (end == std::string::npos || end == tab + 1) break;
        // This is the damage most likely to leave the move readable but spelled otherwise than the
        // list tells it, such as Nf3 turned into Nf3!.
        if (below(2)) text.insert(end, 1, "+#!?,X"[below(6)]);
        else text.erase(end - 1, 1);
        break;
      }
      default: std::swap(text[below(text.size())], text[below(text.size())]); break;
    }
  }
  return text;
}

// A game to damage, with checks, captures, castling on both sides, an en-passant capture and
// a mate; the same game every run, so that the same damage lands on the same texts.
constexpr const char* kMatedInSixteen =
    "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\tNc6\r\n3.\tBc4\tNf6\r\n4.\tNg5\td5\r\n"
    "5.\texd5\tNa5\r\n6.\tBb5+\tc6\r\n7.\tdxc6\tbxc6\r\n8.\tBe2\th6\r\n9.\tNf3\te4\r\n"
    "10.\tNe5\tBd6\r\n11.\td4\texd3\r\n12.\tNxd3\tO-O\r\n13.\tO-O\tBxh2+\r\n14.\tKxh2\tNg4+\r\n"
    "15.\tKg1\tQh4\r\n16.\tBf3\tQh2#\r\n";

TEST_F(OmbleSavingTest, DamagedFilesLoadWholeOrNotAtAll) {
  ASSERT_EQ(load(kMatedInSixteen), (shell::Effects{MessageEffect("Game loaded!")}));
  std::string good;
  ASSERT_EQ(save(&good), (shell::Effects{MessageEffect("Game saved!")}));
  // The undamaged file must come back unchanged; otherwise a difference in spelling below could
  // come from the file and not from the damage.
  ASSERT_EQ(good, kMatedInSixteen) << "the game's own file";
  // A fixed seed, so that a failing pass can be repeated by its number in the trace.
  std::mt19937 random(1602);
  // The ways a load can end: loaded, with retold as the part of those whose spelling changed;
  // refused with the old game kept; or failed with a fresh game in its place.
  int loaded = 0, retold = 0, refused = 0, fresh = 0;
  for (int i = 0; i < 300; ++i) {
    const std::string damaged = Damaged(good, random);
    SCOPED_TRACE(i);
    // Taken before each load, since the game to be kept is the one the previous pass left behind.
    const std::vector<std::string> pliesBefore = game.plies();
    const std::vector<std::uint8_t> boardBefore = board();
    const shell::Effects effects = load(damaged);
    ASSERT_EQ(effects.size(), 1u);
    if (effects[0] == MessageEffect("Game loaded!")) {
      ++loaded;
      EXPECT_EQ(game.currentPly(), game.recordedPlies());
      // The file is read a second time by itself to learn its own spelling, which the game's list
      // no longer shows.
      const std::vector<std::string> written = ReadSavedGame(damaged).plies;
      ExpectTheListTellsTheFile(game, written);
      if (written != game.plies()) ++retold;
    } else {
      ASSERT_EQ(effects[0], MessageEffect("Load error!"));
      // Bad moves lead here. A text refused while the game was already fresh is counted here too,
      // since the two cases look the same from outside.
      if (game.recordedPlies() == 0 && game.status() == "Move: none") {
        ++fresh;
      } else {
        ++refused;
        EXPECT_EQ(game.plies(), pliesBefore);
        EXPECT_EQ(board(), boardBefore);
      }
    }
    // Failed loads leave empty games behind; bringing the good one back every tenth pass gives
    // later refusals a real game to keep.
    if (i % 10 == 0) {
      ASSERT_EQ(load(good), (shell::Effects{MessageEffect("Game loaded!")}));
    }
  }
  // Each outcome must have occurred, or the loop would have passed without testing that branch.
  EXPECT_GT(loaded, 0);
  EXPECT_GT(retold, 0) << "a file that spells a move otherwise than the list";
  EXPECT_GT(refused, 0);
  EXPECT_GT(fresh, 0);
}

}  // namespace
}  // namespace omblechess
