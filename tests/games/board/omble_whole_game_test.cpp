// Whole games of Omble Chess through its game against the companion library's routines, at
// the lowest and the highest level: the user's moves clicked and dragged, the engine's
// answers read from its output, every ply checked by the engine's own rules as a referee.
#include "games/board/omble/omble_rules.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/chess/notation.h"
#include "engine/chess/position.h"
#include "games/board/omble_test_engines.h"

namespace omblechess {
namespace {

constexpr int kMostPlies = 600;

struct Outcome {
  int plies = 0;
  bool illegal = false;
  bool stuck = false;
  std::string status;
};

// The user plays random legal moves, by two clicks or a drag; the engine answers.
Outcome PlayWholeGame(int skillItem, int depthLimit, bool userWhite, unsigned seed) {
  test::LinkedEngine engine;
  OmbleGame game(engine);
  engine.listen(game);
  // The highest level thinks ten seconds a move; a depth limit keeps the test short.
  omble_UserPrompt(("sd " + std::to_string(depthLimit) + "\n").c_str());
  game.SetSkillLevel(skillItem);
  game.NewGameAs(userWhite);
  game.runEngineWork();
  std::mt19937 random(seed);
  chess::Position referee;
  Outcome outcome;
  while (!game.gameOver() && game.recordedPlies() < kMostPlies) {
    // The referee follows every new ply.
    for (; outcome.plies < game.recordedPlies(); ++outcome.plies) {
      const chess::Move move = chess::ParseMoveText(referee, game.MoveTextOfPly(outcome.plies + 1));
      if (move == chess::kNoMove) {
        outcome.illegal = true;
        return outcome;
      }
      referee.MakeMove(move);
    }
    if (!game.userToMove() || game.thinking()) {
      outcome.stuck = true;
      return outcome;
    }
    const EngineMoveList legal = FetchLegalMoves(engine, game.position(), game.position().sideToMove);
    if (legal.count == 0) break;
    const EngineMove& m = legal.moves[random() % legal.count];
    const Square from{m.fromFile, m.fromRow};
    const Square to = m.castling ? Square{m.castling == 1 ? 7 : 3, m.fromRow} : Square{m.toFile, m.toRow};
    game.setPromotion(static_cast<int>(random() % 4));
    const int before = game.recordedPlies();
    if (random() % 2) {
      game.press(from);
      game.release(from);
      game.press(to);
      game.release(to);
    } else {
      game.press(from);
      game.release(to);
    }
    game.runEngineWork();
    if (game.recordedPlies() <= before) {
      outcome.stuck = true;
      return outcome;
    }
  }
  for (; outcome.plies < game.recordedPlies(); ++outcome.plies) {
    const chess::Move move = chess::ParseMoveText(referee, game.MoveTextOfPly(outcome.plies + 1));
    if (move == chess::kNoMove) {
      outcome.illegal = true;
      break;
    }
    referee.MakeMove(move);
  }
  outcome.status = game.status();
  omble_UserPrompt("sd 0\n");
  return outcome;
}

TEST(OmbleWholeGame, AtTheLowestAndHighestLevelsEveryPlyIsLegal) {
  struct Case {
    int skillItem, depthLimit;
    bool userWhite;
    unsigned seed;
  };
  for (const Case c : {Case{0, 0, true, 11}, Case{0, 0, false, 12}, Case{19, 3, true, 13}, Case{19, 3, false, 14}}) {
    SCOPED_TRACE("Level " + std::to_string(c.skillItem + 1) + (c.userWhite ? " as White" : " as Black"));
    const Outcome outcome = PlayWholeGame(c.skillItem, c.depthLimit, c.userWhite, c.seed);
    EXPECT_FALSE(outcome.illegal);
    EXPECT_FALSE(outcome.stuck);
    // Against random moves the engine ends it, by a mate or a stalemate, long before the cap.
    EXPECT_TRUE(outcome.status.ends_with("mate")) << outcome.plies << " plies, " << outcome.status;
  }
}

}  // namespace
}  // namespace omblechess
