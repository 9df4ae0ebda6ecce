#pragma once
// Omble Chess as the window plays it: the user against the companion library's engine. The
// game keeps the position and the move list in short algebraic notation, turns presses and
// releases on the board into the user's moves, asks the engine for its moves and reads its
// answers, replays the game back and forth, and saves and loads it as text.
//
// Talking to the engine is kept apart from the commands that lead to it: a command (a move,
// "New Game as Black", the engine's button) leaves engine work behind, and runEngineWork()
// does it. The engine thinks inside that call and yields to pending input, so the window's
// other handlers (the move-now button, a refused command, closing the window) run meanwhile.
#include "games/board/omble/omble_engine.h"
#include "games/board/omble/omble_notation.h"
#include "shell/core/effects.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace omblechess {

inline constexpr const char* kThinkingRefusal = "You can't use that command while Omble Chess is thinking.";
inline constexpr const char* kLevelRefusal = "You can't change the level while Omble Chess is thinking.";

// The buttons under the board.
enum Button { kToStart = 0, kBackOne, kForwardOne, kToEnd, kEngineMoves, kMoveNow, kButtonCount };
// Which of them show: none, buttons 0..4, or the move-now button alone (the engine thinks).
enum class ButtonsShown { kNone, kReplay, kMoveNow };

enum class Phase { kPress, kRelease };

class OmbleGame {
 public:
  explicit OmbleGame(OmbleEngine& engine);
  OmbleGame(const OmbleGame&) = delete;
  OmbleGame& operator=(const OmbleGame&) = delete;

  // The window's side: a move to slide before the board is drawn (the position before it,
  // the move), a redraw, and the start and end of the engine's thinking.
  void setAnimator(std::function<void(const EnginePosition&, const EngineMove&)> slide) { slide_ = std::move(slide); }
  void setRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }
  void setThinkingHook(std::function<void(bool)> hook) { thinkingHook_ = std::move(hook); }
  // Set while a window closed with the engine thinking: its late move is not played.
  void setExitPendingFlag(bool* flag) { exitPending_ = flag; }

  // --- at load: resources usage and skill, then a new game as White
  void sendUsage(int usage, int processors);
  // Item 0..19; refused while the engine thinks (nothing changes then, *applied false).
  shell::Effects SetSkillLevel(int item, bool* applied = nullptr);
  int skillItem() const { return skillItem_; }
  // "Promote next pawn to": 0 knight .. 3 queen.
  void setPromotion(int index);
  int promotionPiece() const { return promotion_; }

  // --- the user's commands
  // "New Game as White" / "New Game as Black" (as Black the engine moves first).
  shell::Effects NewGameAs(bool userWhite);
  // Goes on from another position, the move list starting empty there (replays go back to
  // it); the engine gets the position before it next moves. For positions the tests set.
  void startFrom(const EnginePosition& pos, bool userWhite);
  // The left button at a square of the board (invalid off the squares).
  shell::Effects press(Square square);
  shell::Effects release(Square square);
  // The right button: the selection is dropped while the game goes on.
  void cancelSelection();
  shell::Effects ButtonAction(int button);
  // "Save Game at current position": the file's text goes to write, which answers whether it
  // was saved (false for a cancelled dialog too).
  shell::Effects SaveChessGame(const std::function<bool(const std::string&)>& write);
  // "Load Game": read answers the chosen file's text, or nullopt (cancelled, unreadable).
  shell::Effects LoadChessGame(const std::function<std::optional<std::string>()>& read);

  // --- the engine
  bool hasEngineWork() const { return goPending_ || movePending_; }
  // Sends the pending "go" or the user's move, then goes back to idle if the engine left the
  // call without answering.
  void runEngineWork();
  // The engine's output routine: the length of its pending output.
  void pass_msg_handler(int length);
  // The engine has been silent too long: the first call makes it move now, the next gives up
  // on the search (its late answer is dropped) so that the game goes on.
  void EngineSilent();
  // The window closes: a thinking engine is stopped and every engine is told to save memory.
  void exitGame();
  // The engine's thinking time per move in milliseconds at the current level.
  int thinkingMs() const;

  // --- what the window draws
  const EnginePosition& position() const { return position_; }
  bool userPlaysWhite() const { return userWhite_; }
  bool flipped() const { return !userWhite_; }
  bool thinking() const { return thinking_; }
  bool userToMove() const { return BlackToMove(position_) != userWhite_; }
  bool gameOver() const;
  const std::string& status() const { return status_; }
  ButtonsShown buttonsShown() const { return buttons_; }
  bool buttonShown(int button) const;
  Square selected() const { return selected_; }
  Square lastTarget() const { return lastTarget_; }
  // The piece being dragged from the selected square (0 for none).
  int draggedPiece() const { return dragging_ ? dragged_ : 0; }
  // The king of the side to move when it is in check (invalid otherwise), and whether mated.
  Square markedKing() const;
  bool mateShown() const { return status_.find('#') != std::string::npos; }
  int currentPly() const { return curPly_; }
  int recordedPlies() const { return static_cast<int>(plies_.size()); }
  // Ply n (1-based) of the move list, as recorded (check marks included).
  const std::string& MoveTextOfPly(int ply) const { return plies_[static_cast<std::size_t>(ply - 1)]; }
  const std::vector<std::string>& plies() const { return plies_; }
  bool positionChangedBehindEngine() const { return positionChanged_; }

 private:
  void NewChessGame();
  std::string PlayMove(const EngineMove& move);
  void SetMoveStatus(const std::string& text);
  void SetLastMoveMarks(const EngineMove& move);
  void EngineIdle();
  void SyncEnginePosition();
  void StartThinking();
  void EngineGo();
  void SendEngineCommand(const std::string& text);
  void ApplyEngineOutput(const std::string& text);
  // Replays the move list to ply n (one step: only ply n from the game position); false when a
  // ply does not resolve, the replay then ending on the ply before it.
  bool ReplayToPly(int ply, bool oneStep);
  shell::Effects OmbleMoveEntry(Square square, Phase phase);
  void selectSquare(Square square, Phase phase);
  bool computersTurn() const { return !userToMove(); }
  void redraw() const {
    if (redraw_) redraw_();
  }
  void setThinking(bool on);

  OmbleEngine& engine_;
  std::function<void(const EnginePosition&, const EngineMove&)> slide_;
  std::function<void()> redraw_;
  std::function<void(bool)> thinkingHook_;
  bool* exitPending_ = nullptr;

  EnginePosition position_{};
  EnginePosition start_{};  // where the move list starts
  std::vector<std::string> plies_;
  int curPly_ = 0;
  bool userWhite_ = true;
  int skillItem_ = 9;
  int promotion_ = 5;

  bool thinking_ = false;
  bool moveNowSent_ = false;
  bool forcedBySilence_ = false;
  bool positionChanged_ = false;
  bool goPending_ = false;
  bool movePending_ = false;
  std::string pendingEngineText_;
  int promptDepth_ = 0;
  int abandonedDepth_ = 0;  // the call of a search given up on, whose answer is dropped

  std::string status_;
  ButtonsShown buttons_ = ButtonsShown::kReplay;
  Square selected_, lastTarget_, pressSquare_;
  int dragged_ = 0;
  std::optional<EngineMove> lastReplayed_;
  bool dragging_ = false;

  bool buttonActionRunning_ = false;
  bool replaying_ = false;
  bool loading_ = false;
  bool moveInProgress_ = false;
};

// The move line of the engine's output, as the window reads it: "white(12): Nf3 ".
struct EngineMoveLine {
  bool white = false;
  int number = 0;
  std::string move;
};
std::optional<EngineMoveLine> ReadEngineMoveLine(const std::string& text);

}  // namespace omblechess
