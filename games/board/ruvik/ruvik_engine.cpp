#include "games/board/ruvik/ruvik_engine.h"

#include <algorithm>
#include <cstdlib>

namespace ruvik {

RuvikEngine::RuvikEngine(shell::RandomSource& random) : random_(&random) { NewBoard(); }

std::string RuvikEngine::EasyEngineCommand(const std::string& text, const Replier& reply) {
  if (text == "NewGame") {
    NewBoard();
    return "OK";
  }
  return userMove(text, reply);
}

void RuvikEngine::NewBoard() {
  userWhite_ = nextUserWhite_;
  moveCount_ = 0;
  repetitions_.clear();
  lastMove_ = {};
  setPosition(StartBoard(userWhite_), CastleRights{}, userWhite_);
}

void RuvikEngine::setPosition(const ChessBoard& board, const CastleRights& rights, bool userToMove) {
  board_ = board;
  rights_ = rights;
  userToMove_ = userToMove;
  castleFlags_ = UpdateCastlingRights(board_, rights_, userWhite_, attacks_);
  status_ = {};
  UpdateGameStatus();
}

// The user castles by moving the king two columns from its home square along row 1 (or by
// the castling's code); a king move the flags do not allow is checked as a plain move, and
// no piece moves two columns like that.
std::optional<Move> RuvikEngine::acceptedUserMove(const Move& entered) {
  for (Castling c : {Castling::User08, Castling::User01}) {
    const CastlingLayout l = LayoutOf(c, userWhite_);
    const bool kingsMove = entered.fx == l.kingFrom && entered.fy == 1 && entered.tx == l.kingTo && entered.ty == 1 &&
                           board_.at(l.kingFrom, 1) == -kKing;
    if ((kingsMove || entered == CodeMove(c)) && castleFlags_[static_cast<std::size_t>(FlagOf(c))]) return CodeMove(c);
  }
  if (!ChessBoard::OnBoard(entered.fx, entered.fy) || !ChessBoard::OnBoard(entered.tx, entered.ty) ||
      board_.at(entered.fx, entered.fy) >= 0)
    return std::nullopt;
  bool generated = false;
  UserPieceMoves(board_, entered.fx, entered.fy, GenMode::List, [&](const Move& m) { generated |= m == entered; });
  if (!generated) return std::nullopt;
  // `UserInCheckAfter`
  ChessBoard after = board_;
  MakeBoardMove(after, entered, userWhite_, promotion_);
  if (KingAttacked(after, Side::User)) return std::nullopt;
  return entered;
}

std::string RuvikEngine::userMove(const std::string& text, const Replier& reply) {
  const std::optional<Move> entered = ParseMove(text);
  if (!entered || status_.over() || !userToMove_ || thinking_) return "Error";
  const std::optional<Move> move = acceptedUserMove(*entered);
  if (!move) return "Error";
  MakeRecordedMove(*move);
  userToMove_ = false;
  UpdateGameStatus();
  if (status_.checkmate) return "CheckMate";
  if (status_.stalemate) return "StaleMate";
  return reply ? reply() : EasyEngineSearch();
}

void RuvikEngine::MakeRecordedMove(const Move& m) {
  const ChessBoard before = board_;
  ++moveCount_;
  MakeBoardMove(board_, m, userWhite_, promotion_);
  rights_.noteMove(m, userWhite_);
  repetitions_.push_back(PositionText(board_));
  castleFlags_ = UpdateCastlingRights(board_, rights_, userWhite_, attacks_);
  lastMove_ = m;
  if (record_) record_(m, before);
}

// A side with no legal move is mated when in check and stalemated otherwise, whatever the
// material; the game never stands with no legal move and no end.
void RuvikEngine::UpdateGameStatus() {
  if (status_.over()) return;
  status_ = {};
  const Side side = userToMove_ ? Side::User : Side::Computer;
  const bool inCheck = KingAttacked(board_, side);
  const bool canMove = !LegalMoves(board_, castleFlags_, userWhite_, side, promotion_).empty();
  if (!canMove && !inCheck) {
    status_.stalemate = true;
    status_.text = "Stalemate";
    return;
  }
  if (!inCheck) return;
  status_.check = true;
  status_.checkmate = !canMove;
  if (const auto king = FindKingSquare(board_, side)) {
    status_.kingX = king->first;
    status_.kingY = king->second;
  }
  status_.text = status_.checkmate ? "Checkmate" : "Check";
}

}  // namespace ruvik
