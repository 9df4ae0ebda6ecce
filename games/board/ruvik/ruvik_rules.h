#pragma once
// Ruvik Chess as the window plays it: the user against the engine, as White or Black. It
// turns presses and releases on the board into the engine's move commands, keeps every
// position of the game for the replay buttons, and keeps the display board, the position in
// picture codes with White at the bottom, with the marks of the last move.
#include "games/board/ruvik/ruvik_engine.h"
#include "shell/core/effects.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ruvik {

// A square of the display board: col 1..8 the files a..h, row 1..8 the ranks 8..1; 0 for none.
struct DisplaySquare {
  int col = 0, row = 0;
  bool valid() const { return ChessBoard::OnBoard(col, row); }
  friend bool operator==(const DisplaySquare&, const DisplaySquare&) = default;
};

// `displayBoard`: index col + 9 row; 0 empty, 1..6 White's pawn, knight, bishop, rook, queen,
// king, 7..12 Black's.
using DisplayBoard = std::array<std::uint8_t, 81>;
inline std::uint8_t CodeAt(const DisplayBoard& b, DisplaySquare s) {
  return s.valid() ? b[static_cast<std::size_t>(s.col + 9 * s.row)] : 0;
}
inline constexpr std::uint8_t kWhiteKnight = 2, kBlackKnight = 8;

DisplaySquare EngineToDisplay(int x, int y, bool userWhite);
std::pair<int, int> DisplayToEngine(DisplaySquare s, bool userWhite);
std::uint8_t DisplayCode(Value v, bool userWhite);
DisplayBoard DisplayOf(const ChessBoard& board, bool userWhite);

// The pieces a ply moved: one, or a castling's king and rook. A ply changes two squares, a
// castling four; anything else moves nothing that can be told.
struct PieceSlide {
  std::uint8_t code = 0;  // as it stands at the destination (a promoted pawn slides promoted)
  DisplaySquare from, to;
};
std::vector<PieceSlide> SlidesBetween(const DisplayBoard& before, const DisplayBoard& after);

struct MoveAnimation {
  DisplayBoard before{};
  std::vector<PieceSlide> slides;
};

// Plies 0 to 500 of a game are kept; a longer game keeps no further positions.
inline constexpr int kLastHistoryPly = 500;

enum ReplayButton { kToStart = 0, kBackOne = 1, kForwardOne = 2, kToEnd = 3, kEngineMoves = 4 };

class RuvikGame {
 public:
  explicit RuvikGame(shell::RandomSource& random = shell::SharedRandom());
  RuvikGame(const RuvikGame&) = delete;
  RuvikGame& operator=(const RuvikGame&) = delete;

  // Shown while the engine thinks (`ThinkingOn`) and when it has moved (`ThinkingOff`).
  void setThinkingHooks(std::function<void()> on, std::function<void()> off);
  RuvikEngine& engine() { return engine_; }
  const RuvikEngine& engine() const { return engine_; }

  // "New Game as White" and "New Game as Black"; as Black the engine moves first.
  shell::Effects newGame(bool userWhite);
  // Goes on from a position of the current colour's game, the history starting there.
  void startFrom(const ChessBoard& board, const CastleRights& rights, bool userToMove);
  // The left button pressed or released over a square (an invalid square off the board).
  shell::Effects press(DisplaySquare square);
  shell::Effects release(DisplaySquare square);
  void clearSelection() { selected_ = target_ = {}; }
  // The buttons under the board.
  shell::Effects replay(ReplayButton button);
  // "Promote next pawn to": 0 knight, 1 bishop, 2 rook, 3 queen.
  void setPromotion(int index);
  // The engine moves: the marker shows its turn while it thinks. Its move as four digits.
  std::string ComputerMove();
  // The window closes: a running search ends where it is.
  void stop() { engine_.stop(); }

  // --- what the window draws
  const DisplayBoard& displayBoard() const { return display_; }
  bool userPlaysWhite() const { return engine_.userPlaysWhite(); }
  bool markerOnUser() const { return markerOnUser_; }
  DisplaySquare selected() const { return selected_; }
  DisplaySquare lastFrom() const { return lastFrom_; }
  DisplaySquare lastTo() const { return lastTo_; }
  const GameStatus& status() const { return engine_.status(); }
  DisplaySquare markedKing() const;
  bool thinking() const { return engine_.thinking(); }
  // Board presses make moves: the user is to move, the game goes on and the engine is idle.
  bool acceptsMoves() const;
  bool isUserPiece(DisplaySquare s) const;
  int currentPly() const { return curPly_; }
  int lastPly() const { return lastPly_; }
  // The engine's last move, to be slid before the board is drawn; taken once.
  std::optional<MoveAnimation> takeAnimation();

 private:
  struct Snapshot {
    ChessBoard board;
    CastleRights rights;
  };
  void RecordPosition(const ChessBoard& before, bool computerMoved);
  void RestorePosition(int ply, int marksFrom);
  void UpdateRuvikDisplay();
  void setMarks(const std::vector<PieceSlide>& slides);
  shell::Effects sendMove();

  RuvikEngine engine_;
  std::function<void()> thinkingOn_, thinkingOff_;
  std::array<Snapshot, kLastHistoryPly + 1> history_{};
  int curPly_ = 0;
  int lastPly_ = 0;
  bool userToMoveAtStart_ = true;
  DisplayBoard display_{};
  DisplaySquare selected_, target_, lastFrom_, lastTo_;
  bool markerOnUser_ = true;
  std::optional<MoveAnimation> animation_;
};

}  // namespace ruvik
