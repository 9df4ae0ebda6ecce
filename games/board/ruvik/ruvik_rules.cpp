/*
 * Runs a game between the user and the engine across two coordinate systems: engine cells, where
 * the user's pieces are negative and advance from the low rows, and display squares with White at
 * the bottom. Input becomes engine cells and is sent as a move; the engine's record hook then
 * stores the new position, rebuilds the display and derives marks and slides by comparing boards.
 * Replay puts a stored position back into the engine, and play can go on from there.
 */
#include "games/board/ruvik/ruvik_rules.h"

#include <cstdlib>

namespace ruvik {
namespace {

// The order fixes the picture codes, index + 1 for White and index + 7 for Black: the knight,
// index 1, gives 2 or 8.
constexpr std::array<Value, 6> kKinds{kPawn, kKnight, kBishop, kRook, kQueen, kKing};
constexpr std::array<Value, 4> kPromotions{-kKnight, -kBishop, -kRook, -kQueen};

// A captured piece's square changes but still holds a piece, so it counts as filled; a capture
// thus has one origin and one target, like a quiet move.
std::vector<DisplaySquare> ChangedSquares(const DisplayBoard& before, const DisplayBoard& after, bool emptied) {
  std::vector<DisplaySquare> found;
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 8; ++col) {
      const DisplaySquare s{col, row};
      if (CodeAt(before, s) == CodeAt(after, s)) continue;
      if (emptied == (CodeAt(after, s) == 0)) found.push_back(s);
    }
  return found;
}

}  // namespace

// With the user as White, cell (5, 2) becomes column 5, row 7; as Black, column 4, row 2.
DisplaySquare EngineToDisplay(int x, int y, bool userWhite) {
  return userWhite ? DisplaySquare{x, 9 - y} : DisplaySquare{9 - x, y};
}

std::pair<int, int> DisplayToEngine(DisplaySquare s, bool userWhite) {
  return userWhite ? std::pair{s.col, 9 - s.row} : std::pair{9 - s.col, s.row};
}

std::uint8_t DisplayCode(Value v, bool userWhite) {
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    if (v != kKinds[k] && v != -kKinds[k]) continue;
    // The user's values are negative whatever the colour. For a user playing Black, -kKnight gives
    // true == false, so not white, and the code is 1 + 7 = 8.
    const bool white = (v < 0) == userWhite;
    return static_cast<std::uint8_t>(k + (white ? 1 : 7));
  }
  return 0;
}

DisplayBoard DisplayOf(const ChessBoard& board, bool userWhite) {
  DisplayBoard display{};
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const DisplaySquare s = EngineToDisplay(x, y, userWhite);
      display[static_cast<std::size_t>(s.col + 9 * s.row)] = DisplayCode(board.at(x, y), userWhite);
    }
  return display;
}

// A plain move empties one square and fills another; a castling empties the king's and the
// rook's squares and fills two others, each piece matched by its code.
std::vector<PieceSlide> SlidesBetween(const DisplayBoard& before, const DisplayBoard& after) {
  const std::vector<DisplaySquare> origins = ChangedSquares(before, after, true);
  const std::vector<DisplaySquare> targets = ChangedSquares(before, after, false);
  std::vector<PieceSlide> slides;
  if (origins.size() == 1 && targets.size() == 1) {
    slides.push_back({CodeAt(after, targets[0]), origins[0], targets[0]});
  } else if (origins.size() == 2 && targets.size() == 2) {
    for (const DisplaySquare& from : origins)
      for (const DisplaySquare& to : targets)
        if (CodeAt(before, from) == CodeAt(after, to)) slides.push_back({CodeAt(after, to), from, to});
    if (slides.size() != 2) slides.clear();
    // The king first: its squares are the move's marks.
    if (slides.size() == 2 && slides[1].code % 6 == 0) std::swap(slides[0], slides[1]);
    // Only the kings' codes, 6 and 12, divide by 6; two slides without a king are no castling.
    if (!slides.empty() && slides[0].code % 6 != 0) slides.clear();
  }
  return slides;
}

RuvikGame::RuvikGame(shell::RandomSource& random) : engine_(random) {
  // EasyEngineSearch records its move before it gives the user the turn, so a false userToMove()
  // here marks the computer's move. The hook holds this, so the object must not be copied.
  engine_.setRecordHook([this](const Move&, const ChessBoard& before) {
    RecordPosition(before, !engine_.userToMove());
  });
  newGame(true);
}

void RuvikGame::setThinkingHooks(std::function<void()> on, std::function<void()> off) {
  thinkingOn_ = std::move(on);
  thinkingOff_ = std::move(off);
}

shell::Effects RuvikGame::newGame(bool userWhite) {
  if (thinking()) return {shell::BeepEffect()};
  engine_.setUserPlaysWhite(userWhite);
  engine_.EasyEngineCommand("NewGame");
  // The starting position must be ply 0 before the engine's first move, which is recorded as ply
  // 1.
  startFrom(engine_.board(), engine_.rights(), userWhite);
  if (!userWhite) ComputerMove();
  return {};
}

void RuvikGame::startFrom(const ChessBoard& board, const CastleRights& rights, bool userToMove) {
  engine_.setPosition(board, rights, userToMove);
  curPly_ = lastPly_ = 0;
  history_[0] = {engine_.board(), engine_.rights()};
  userToMoveAtStart_ = userToMove;
  selected_ = target_ = lastFrom_ = lastTo_ = {};
  animation_.reset();
  UpdateRuvikDisplay();
  markerOnUser_ = userToMove;
}

void RuvikGame::setPromotion(int index) {
  engine_.setUserPromotion(kPromotions[static_cast<std::size_t>(index >= 0 && index < 4 ? index : 3)]);
}

bool RuvikGame::acceptsMoves() const { return engine_.userToMove() && !status().over() && !thinking(); }

bool RuvikGame::isUserPiece(DisplaySquare s) const {
  if (!s.valid()) return false;
  const auto [x, y] = DisplayToEngine(s, userPlaysWhite());
  return engine_.board().at(x, y) < 0;
}

DisplaySquare RuvikGame::markedKing() const {
  const GameStatus& s = status();
  if (!s.check || s.kingX == 0) return {};
  return EngineToDisplay(s.kingX, s.kingY, userPlaysWhite());
}

// A press on one of the user's pieces selects it (the window picks it up); with a piece
// selected, a press on another of them selects that one, on the selected one drops the
// selection, and on any other square makes that the target.
shell::Effects RuvikGame::press(DisplaySquare square) {
  if (!acceptsMoves() || !square.valid()) return {};
  const bool own = isUserPiece(square);
  // Tested before the own-piece case, since the selected square also holds a user's piece and
  // would just be selected again.
  if (selected_.valid() && square == selected_) {
    selected_ = target_ = {};
  } else if (own) {
    selected_ = square;
    target_ = {};
  } else if (selected_.valid()) {
    target_ = square;
  }
  return {};
}

// A release with a target sends the move; a piece dragged onto another of the user's pieces
// selects that one instead, and onto any other square moves there.
shell::Effects RuvikGame::release(DisplaySquare square) {
  shell::Effects effects;
  if (acceptsMoves() && selected_.valid()) {
    // Releasing on the selected square sets no target, so the piece stays selected and the next
    // press can choose one.
    if (!target_.valid() && square.valid() && square != selected_) {
      if (isUserPiece(square)) {
        selected_ = square;
      } else {
        target_ = square;
      }
    }
    if (target_.valid()) effects = sendMove();
  }
  engine_.UpdateGameStatus();
  return effects;
}

shell::Effects RuvikGame::sendMove() {
  const auto [fx, fy] = DisplayToEngine(selected_, userPlaysWhite());
  const auto [tx, ty] = DisplayToEngine(target_, userPlaysWhite());
  // Cleared once both squares are read and before the command, whose callback may run the whole
  // reply search.
  selected_ = target_ = {};
  engine_.EasyEngineCommand(Move{fx, fy, tx, ty}.text(), [this] { return ComputerMove(); });
  return {};
}

std::string RuvikGame::ComputerMove() {
  markerOnUser_ = false;
  if (thinkingOn_) thinkingOn_();
  const std::string move = engine_.EasyEngineSearch();
  if (!status().over()) markerOnUser_ = true;
  if (thinkingOff_) thinkingOff_();
  return move;
}

void RuvikGame::RecordPosition(const ChessBoard& before, bool computerMoved) {
  // A game longer than the history keeps no further positions.
  if (curPly_ < kLastHistoryPly) {
    // A move made after stepping back drops the plies beyond it: at ply 10 of 40, the new position
    // becomes ply 11 and also the last.
    ++curPly_;
    history_[static_cast<std::size_t>(curPly_)] = {engine_.board(), engine_.rights()};
    lastPly_ = curPly_;
  }
  // The old board comes from the hook, not from history_, so marks and animation still work past
  // the last kept ply.
  const DisplayBoard old = DisplayOf(before, userPlaysWhite());
  UpdateRuvikDisplay();
  std::vector<PieceSlide> slides = SlidesBetween(old, display_);
  setMarks(slides);
  if (computerMoved) animation_ = MoveAnimation{old, std::move(slides)};
}

// Leaves lastPly_ alone, so later plies can still be reached. A negative marksFrom clears the
// marks, as for ply 0, which no move led to. If the engine moved first, ply 3 gives false ==
// false, the user's turn.
void RuvikGame::RestorePosition(int ply, int marksFrom) {
  curPly_ = ply;
  const Snapshot& shown = history_[static_cast<std::size_t>(ply)];
  // Turns alternate from the first position: in a new game White moves at even plies.
  engine_.setPosition(shown.board, shown.rights, (ply % 2 == 0) == userToMoveAtStart_);
  UpdateRuvikDisplay();
  selected_ = target_ = {};
  markerOnUser_ = engine_.userToMove();
  if (marksFrom < 0) {
    lastFrom_ = lastTo_ = {};
    return;
  }
  setMarks(SlidesBetween(DisplayOf(history_[static_cast<std::size_t>(marksFrom)].board, userPlaysWhite()), display_));
}

shell::Effects RuvikGame::replay(ReplayButton button) {
  if (thinking()) return {shell::BeepEffect()};
  // Compares against display_, so it must run after RestorePosition.
  const auto animateFrom = [this](int ply) {
    const DisplayBoard before = DisplayOf(history_[static_cast<std::size_t>(ply)].board, userPlaysWhite());
    animation_ = MoveAnimation{before, SlidesBetween(before, display_)};
  };
  switch (button) {
    case kToStart: RestorePosition(0, -1); break;
    case kBackOne:
      if (curPly_ == 1) {
        RestorePosition(0, -1);
      } else if (curPly_ > 1) {
        RestorePosition(curPly_ - 1, curPly_ - 2);
      }
      break;
    case kForwardOne:
      if (curPly_ < lastPly_) {
        RestorePosition(curPly_ + 1, curPly_);
        // curPly_ has already moved on: from ply 4 the restore makes it 5, and the slide starts
        // from 4.
        animateFrom(curPly_ - 1);
      }
      break;
    case kToEnd:
      if (curPly_ < lastPly_ && !status().over()) {
        RestorePosition(lastPly_, lastPly_ - 1);
        animateFrom(lastPly_ - 1);
      }
      break;
    case kEngineMoves:
      // Checked here although the search checks too, because ComputerMove would still run the
      // thinking hooks and shift the marker.
      if (!engine_.userToMove() && !status().over()) ComputerMove();
      break;
  }
  return {};
}

std::optional<MoveAnimation> RuvikGame::takeAnimation() {
  std::optional<MoveAnimation> taken = std::move(animation_);
  // A moved-from optional still counts as holding a value, so without the reset a second call
  // would hand out an animation again.
  animation_.reset();
  return taken;
}

void RuvikGame::UpdateRuvikDisplay() { display_ = DisplayOf(engine_.board(), userPlaysWhite()); }

// In a castling the front slide is the king's; with no slides both marks become invalid squares.
void RuvikGame::setMarks(const std::vector<PieceSlide>& slides) {
  lastFrom_ = slides.empty() ? DisplaySquare{} : slides.front().from;
  lastTo_ = slides.empty() ? DisplaySquare{} : slides.front().to;
}

}  // namespace ruvik
