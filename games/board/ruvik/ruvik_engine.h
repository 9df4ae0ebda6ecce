#pragma once
// The Ruvik Chess engine: its own board, seen from the user's side, driven by one text
// command. "NewGame" sets up the board; a user move of four digits is checked, made, and
// answered by the engine's own move, already made on the board when the command returns.
//
// | command           | reply                                                          |
// |-------------------|----------------------------------------------------------------|
// | "NewGame"         | "OK"                                                           |
// | a legal user move | the engine's move as four digits, or "CheckMate" / "StaleMate" |
// |                   | when the user's move ended the game                            |
// | anything else     | "Error", and nothing changes                                   |
//
// The search is a fixed-depth minimax with a bound kept per depth, four plies deep over
// pseudo-legal moves (a king that can be taken ends the line), with a random 0 or 1 added to
// every evaluation. It yields through a callback after each node's move loop, and stops when
// asked to or when its clock runs out; it then plays the best root move it finished.
#include "games/board/ruvik/ruvik_position.h"
#include "shell/core/random.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ruvik {

struct GameStatus {
  bool checkmate = false;
  bool stalemate = false;
  bool check = false;
  int kingX = 0, kingY = 0;  // the marked king's square; 0 for none
  std::string text;           // "Check", "Checkmate", "Stalemate" or empty
  bool over() const { return checkmate || stalemate; }
};

struct SearchReport {
  long long nodes = 0;     // moves made on the board while searching
  int depthLimit = 0;      // 4, or 2 when every line lost the computer's king
  bool halted = false;     // stopped or out of time before the search ended
  bool filtered = true;    // false when no root move passed the repetition and stalemate rules
};

class RuvikEngine {
 public:
  // A search that has not ended by then plays the best root move it has finished.
  static constexpr std::int64_t kReplyLimitMs = 1800;

  explicit RuvikEngine(shell::RandomSource& random = shell::SharedRandom());

  // The user's colour, taken at the next "NewGame".
  void setUserPlaysWhite(bool white) { nextUserWhite_ = white; }
  bool userPlaysWhite() const { return userWhite_; }
  // The value a user pawn reaching row 8 becomes (the window's `fnZam`).
  void setUserPromotion(Value v) { promotion_ = IsUserPromotion(v) ? v : static_cast<Value>(-kQueen); }

  // The engine's reply to a user move: runs EasyEngineSearch unless a replier is given (the
  // window's ComputerMove, which shows that it thinks around the search).
  using Replier = std::function<std::string()>;
  std::string EasyEngineCommand(const std::string& text, const Replier& reply = {});
  // The engine moves: searches, makes its move, and brings the status up to date; its move as
  // four digits, empty when it has no legal move (or is not to move).
  std::string EasyEngineSearch();

  // --- searching
  void setYield(std::function<void()> yield) { yield_ = std::move(yield); }
  void setClock(std::function<std::int64_t()> clockMs, std::int64_t limitMs = kReplyLimitMs) {
    clockMs_ = std::move(clockMs);
    limitMs_ = limitMs;
  }
  // Ends a running search where it is seen; every later search ends at once as well.
  void stop() { stopRequested_ = true; }
  bool thinking() const { return thinking_; }
  const SearchReport& lastSearch() const { return report_; }

  // Called after each real move with the move and the board before it.
  void setRecordHook(std::function<void(const Move&, const ChessBoard&)> hook) { record_ = std::move(hook); }

  // --- state
  const ChessBoard& board() const { return board_; }
  const CastleRights& rights() const { return rights_; }
  const CastleFlags& castleFlags() const { return castleFlags_; }
  const AttackMaps& attackMaps() const { return attacks_; }
  const GameStatus& status() const { return status_; }
  bool userToMove() const { return userToMove_; }
  int moveCount() const { return moveCount_; }
  const std::vector<std::string>& repetitions() const { return repetitions_; }
  const Move& lastMove() const { return lastMove_; }

  // Puts a position on the board, as a replay step restores one: castling flags, attack maps
  // and status follow from it; the move count and the repetition list stay.
  void setPosition(const ChessBoard& board, const CastleRights& rights, bool userToMove);
  // Checkmate, stalemate or check of the side to move (nothing once the game has ended).
  void UpdateGameStatus();

 private:
  void NewBoard();
  std::string userMove(const std::string& text, const Replier& reply);
  std::optional<Move> acceptedUserMove(const Move& entered);
  void MakeRecordedMove(const Move& m);

  // The search.
  struct Root;
  void search(int depthLimit, Root& root);
  void ComputerMoves();
  void UserMoves();
  void ComputerNode(const Move& m);
  void UserNode(const Move& m);
  void rootMoveSearched(const Move& m, int value);
  void loopEnded();
  bool halted() const { return stopRequested_ || outOfTime_; }
  int& bound(int depth) { return bounds_[static_cast<std::size_t>(depth + 1)]; }
  bool Repeats() const;
  bool UserStalemated() const;  // as the search sees it: never while the user is ahead

  shell::RandomSource* random_;
  ChessBoard board_;
  CastleRights rights_;
  CastleFlags castleFlags_{};
  AttackMaps attacks_;
  GameStatus status_;
  bool userWhite_ = true;
  bool nextUserWhite_ = true;
  bool userToMove_ = true;
  Value promotion_ = -kQueen;
  int moveCount_ = 0;
  std::vector<std::string> repetitions_;
  Move lastMove_{};

  std::function<void()> yield_;
  std::function<std::int64_t()> clockMs_;
  std::int64_t limitMs_ = kReplyLimitMs;
  std::int64_t startMs_ = 0;
  std::function<void(const Move&, const ChessBoard&)> record_;

  // Search state.
  std::array<int, 6> bounds_{};  // bound(-1) .. bound(4)
  int depth_ = 0;
  int depthLimit_ = 4;
  int phase_ = 1;
  bool cut_ = false;
  bool stopRequested_ = false;
  bool outOfTime_ = false;
  bool thinking_ = false;
  Root* root_ = nullptr;
  SearchReport report_;
};

}  // namespace ruvik
