/*
 * Runs one game between the user and the engine: move entry, the move list, replay, saving and
 * loading. A user's move passes through OmbleMoveEntry and PlayMove and is queued as text;
 * runEngineWork later sends it, and the answer comes back through pass_msg_handler into
 * ApplyEngineOutput while the command is still running. curPly_ says how many of the listed plies
 * stand on the board, and replay rebuilds position_ from start_. positionChanged_ records that the
 * engine must be given the board again before it next moves, and thinking_ blocks new games,
 * loading and level changes meanwhile.
 */
#include "games/board/omble/omble_rules.h"

#include "games/board/omble/omble_commands.h"
#include "games/board/omble/omble_saved_game.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace omblechess {
namespace {

using shell::Effects;
using shell::MessageEffect;

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::int16_t Other(std::int16_t side) { return side == kWhiteToMove ? kBlackToMove : kWhiteToMove; }

// Plays the move on pos, the other side then to move, and answers the move's text as the move
// list keeps it: its short text, with "+" or "#" when it gives check or mate.
std::string PlayAndTell(OmbleEngine& engine, EnginePosition& pos, const EngineMove& move) {
  // The text must be made before MakeMove, since capture signs and origin hints depend on the
  // board the move starts from.
  std::string text = MoveToSan(engine, pos, move);
  const std::int16_t opponent = Other(pos.sideToMove);
  engine.MakeMove(&pos, &move);
  // In check with no legal reply is mate; a side with no reply but not in check gets no mark here,
  // and SetMoveStatus calls that stalemate.
  if (text.find('#') == std::string::npos && engine.InCheck(&pos, opponent == kWhiteToMove ? 0 : 1))
    text += FetchLegalMoves(engine, pos, opponent).count == 0 ? "#" : "+";
  pos.sideToMove = opponent;
  return text;
}

// Plies first..last of the move list played from pos, each resolved against the legal moves
// of the side to move; it stops before the first ply that names no legal move.
struct Replay {
  EnginePosition pos{};
  // Empty when not one ply was played, as in a replay to ply 0.
  std::optional<EngineMove> last;
  int reached = 0;
  std::vector<std::string> told;  // each ply played, as the move list tells it
};
Replay PlayPlies(OmbleEngine& engine, const EnginePosition& from, const std::vector<std::string>& plies, int first,
                 int last) {
  Replay r;
  r.pos = from;
  // Plies count from 1. If the first one fails, reached is first - 1 and pos is still the starting
  // board.
  r.reached = first - 1;
  for (int ply = first; ply <= last && ply <= static_cast<int>(plies.size()); ++ply) {
    const std::optional<EngineMove> move = SanToMove(engine, r.pos, plies[static_cast<std::size_t>(ply - 1)]);
    if (!move) break;
    r.told.push_back(PlayAndTell(engine, r.pos, *move));
    r.last = move;
    r.reached = ply;
  }
  return r;
}

}  // namespace

// Reads a line such as "White(12): Nf3". Lower-casing keeps the length, so an index found in lower
// also fits text.
std::optional<EngineMoveLine> ReadEngineMoveLine(const std::string& text) {
  const std::string lower = Lower(text);
  const std::size_t close = lower.find("): ");
  if (close == std::string::npos) return std::nullopt;
  const std::size_t open = lower.rfind('(', close);
  // Five letters of colour must fit before the bracket, and it holds one to six characters, so
  // number cannot overflow an int.
  if (open == std::string::npos || open < 5 || close - open < 2 || close - open > 7) return std::nullopt;
  EngineMoveLine line;
  const std::string colour = lower.substr(open - 5, 5);
  if (colour != "white" && colour != "black") return std::nullopt;
  line.white = colour == "white";
  for (std::size_t i = open + 1; i < close; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    line.number = line.number * 10 + (text[i] - '0');
  }
  std::size_t start = close + 3;
  while (start < text.size() && text[start] == ' ') ++start;
  std::size_t end = start;
  while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
  // Cut from text rather than lower, because SanToLong tells a bishop from the b-file by case.
  line.move = text.substr(start, end - start);
  if (line.move.empty()) return std::nullopt;
  return line;
}

OmbleGame::OmbleGame(OmbleEngine& engine) : engine_(engine) {
  SetStartPosition(position_);
  status_ = "Move: none";
}

void OmbleGame::sendUsage(int usage, int processors) { SendEngineCommand(UsageCommand(usage, processors)); }

Effects OmbleGame::SetSkillLevel(int item, bool* applied) {
  if (applied) *applied = false;
  // Refused during a search, with *applied left false so that the caller can tell a refusal from a
  // change.
  if (thinking_) return {MessageEffect(kLevelRefusal)};
  skillItem_ = std::clamp(item, 0, kSkillItems - 1);
  SendEngineCommand(SkillCommand(skillItem_));
  if (applied) *applied = true;
  return {};
}

// Index 0..3 becomes piece code 2..5, knight to queen; OmbleMoveEntry adds 6 for Black.
void OmbleGame::setPromotion(int index) { promotion_ = std::clamp(index, 0, 3) + 2; }

// The level is held in tenths of a second, so 5 becomes 500 ms.
int OmbleGame::thinkingMs() const { return SkillOfItem(skillItem_).tenths * 100; }

// Read from the status text: both "checkmate" and "stalemate" end this way, so the wording in
// SetMoveStatus must keep that ending.
bool OmbleGame::gameOver() const { return EndsWith(status_, "mate"); }

bool OmbleGame::buttonShown(int button) const {
  switch (buttons_) {
    // Relies on the replay buttons lying in one unbroken run of values, from kToStart to
    // kEngineMoves.
    case ButtonsShown::kReplay: return button >= kToStart && button <= kEngineMoves;
    case ButtonsShown::kMoveNow: return button == kMoveNow;
    case ButtonsShown::kNone: break;
  }
  return false;
}

Square OmbleGame::markedKing() const {
  // The side to move has already changed when the status is set, so a '+' or '#' refers to that
  // side's king.
  if (status_.find('+') == std::string::npos && status_.find('#') == std::string::npos) return {};
  const int king = BlackToMove(position_) ? kBlackKing : kWhiteKing;
  for (int row = 1; row <= 8; ++row)
    for (int file = 1; file <= 8; ++file)
      if (PieceAt(position_, {file, row}) == king) return {file, row};
  return {};
}

// --- new games

Effects OmbleGame::NewGameAs(bool userWhite) {
  if (thinking_) return {MessageEffect(kThinkingRefusal)};
  userWhite_ = userWhite;
  NewChessGame();
  // Set after NewChessGame, which clears it. With the user as Black the engine has the first move.
  goPending_ = !userWhite;
  return {};
}

void OmbleGame::startFrom(const EnginePosition& pos, bool userWhite) {
  userWhite_ = userWhite;
  NewChessGame();
  // Replaces the standard start NewChessGame has just set up. start_ must follow, since replay
  // begins there, and the flag gets the board sent to the engine.
  position_ = start_ = pos;
  positionChanged_ = true;
  redraw();
}

void OmbleGame::NewChessGame() {
  curPly_ = 0;
  status_ = "Move: none";
  selected_ = lastTarget_ = pressSquare_ = {};
  dragged_ = 0;
  dragging_ = false;
  SetStartPosition(position_);
  start_ = position_;
  plies_.clear();
  buttons_ = ButtonsShown::kReplay;
  goPending_ = movePending_ = false;
  pendingEngineText_.clear();
  // The "new" command below tells the engine of the fresh game, so no board has to be sent.
  positionChanged_ = false;
  if (!loading_) redraw();
  SendEngineCommand("new");
}

// --- moves

std::string OmbleGame::PlayMove(const EngineMove& move) {
  const std::string text = PlayAndTell(engine_, position_, move);
  // A move made after stepping back drops what followed: with ten plies listed and curPly_ at 4,
  // plies 5 to 10 go and the new one becomes ply 5.
  plies_.resize(static_cast<std::size_t>(curPly_));
  plies_.push_back(text);
  curPly_ = static_cast<int>(plies_.size());
  SetMoveStatus(text);
  SetLastMoveMarks(move);
  return text;
}

void OmbleGame::SetMoveStatus(const std::string& text) {
  if (text.empty()) {
    status_ = "Move: none";
    selected_ = lastTarget_ = {};
    return;
  }
  // position_ must already hold the move, because the stalemate test asks for the replies of the
  // side now to move.
  status_ = "Move: " + text;
  if (text.find('+') != std::string::npos) status_ += " check";
  else if (text.find('#') != std::string::npos) status_ += " checkmate";
  else if (FetchLegalMoves(engine_, position_, position_.sideToMove).count == 0) status_ += " stalemate";
  // A finished game has no answer to wait for, so thinking ends and the replay buttons return.
  if (gameOver()) EngineIdle();
}

void OmbleGame::SetLastMoveMarks(const EngineMove& move) {
  // A castling record is marked from its kind: the king goes from file 5 to file 7 or 3 on its own
  // row.
  if (move.castling) {
    selected_ = {5, move.fromRow};
    lastTarget_ = {move.castling == 1 ? 7 : 3, move.fromRow};
    return;
  }
  selected_ = {move.fromFile, move.fromRow};
  lastTarget_ = {move.toFile, move.toRow};
}

// --- the engine

void OmbleGame::setThinking(bool on) {
  // Each new search gets both stages of EngineSilent again. The hook below hears only real changes
  // of state.
  if (on) forcedBySilence_ = false;
  if (thinking_ == on) return;
  thinking_ = on;
  if (thinkingHook_) thinkingHook_(on);
}

void OmbleGame::EngineIdle() {
  setThinking(false);
  moveNowSent_ = false;
  buttons_ = ButtonsShown::kReplay;
}

void OmbleGame::SyncEnginePosition() {
  // The buttons are hidden even when the engine already has the right board and nothing is sent.
  buttons_ = ButtonsShown::kNone;
  if (!positionChanged_) return;
  positionChanged_ = false;
  SendEngineCommand("setboard " + PositionToFen(position_) + "\nmovenumber " + std::to_string(curPly_));
}

void OmbleGame::StartThinking() {
  if (gameOver()) return;
  buttons_ = ButtonsShown::kMoveNow;
  redraw();
  setThinking(true);
}

void OmbleGame::EngineGo() {
  if (FetchLegalMoves(engine_, position_, position_.sideToMove).count == 0) return;
  // The order matters: the board goes first, and thinking_ is on before "go", since the answer
  // arrives inside that command and switches it off again.
  SyncEnginePosition();
  StartThinking();
  SendEngineCommand("go");
}

void OmbleGame::SendEngineCommand(const std::string& text) {
  const std::string line = text + "\n";
  // Commands can nest, as output handled during one may lead to another; the depth tells whose
  // answer is arriving.
  ++promptDepth_;
  engine_.UserPrompt(line.c_str());
  --promptDepth_;
  // Once the command that owed an abandoned answer has returned, that answer can no longer come.
  // With abandonedDepth_ 1, returning to depth 0 clears it, while a nested command returning to 1
  // does not.
  if (promptDepth_ < abandonedDepth_) abandonedDepth_ = 0;
}

void OmbleGame::runEngineWork() {
  while (goPending_ || movePending_) {
    if (goPending_) {
      // Cleared before the call, so a request queued while the engine runs is kept for the next
      // pass of the loop.
      goPending_ = false;
      EngineGo();
    } else {
      movePending_ = false;
      // Cleared explicitly afterwards, because a moved-from string has no guaranteed content.
      const std::string text = std::move(pendingEngineText_);
      pendingEngineText_.clear();
      // The move is dropped if thinking has ended since it was queued.
      if (!text.empty() && thinking_) SendEngineCommand(text);
    }
    // Every answer comes inside the call; one that never came will not come later.
    if (promptDepth_ == 0 && thinking_) {
      positionChanged_ = true;
      EngineIdle();
      redraw();
    }
  }
}

void OmbleGame::pass_msg_handler(int length) {
  // The library copies all it holds, whatever the length says; the buffer takes its most.
  std::string buffer(static_cast<std::size_t>(kMostEngineOutput) + 1, ' ');
  engine_.GetTxt(buffer.data());
  // The bound keeps the scan inside the buffer even if no terminator was written.
  const std::size_t held = strnlen(buffer.data(), buffer.size());
  const std::size_t wanted = static_cast<std::size_t>(std::clamp(length, 0, kMostEngineOutput));
  ApplyEngineOutput(buffer.substr(0, std::min(held, wanted)));
}

void OmbleGame::ApplyEngineOutput(const std::string& text) {
  const std::string lower = Lower(text);
  // Output naming neither colour with a bracket carries no move and is ignored.
  if (lower.find("white(") == std::string::npos && lower.find("black(") == std::string::npos) return;
  if (exitPending_ && *exitPending_) {
    *exitPending_ = false;
    // The first move to arrive after exitGame interrupted a search is swallowed instead of being
    // played.
    EngineIdle();
    return;
  }
  // The one answer still owed by a search given up on comes from its own call; later
  // commands' answers (nested, or queued behind it) are the game's.
  if (abandonedDepth_ && promptDepth_ == abandonedDepth_) {
    abandonedDepth_ = 0;
    return;
  }
  const std::optional<EngineMoveLine> line = ReadEngineMoveLine(text);
  // Only the move the game is waiting for passes. With curPly_ 1 that is Black's move 1, so
  // "white(1): e4" is ignored; with curPly_ 2 it is White's move 2.
  if (!line || line->number != curPly_ / 2 + 1 || line->white == BlackToMove(position_)) return;
  const std::optional<EngineMove> move = SanToMove(engine_, position_, line->move);
  if (!move) {
    // The engine's game is not ours: it gets the position again before it next moves.
    positionChanged_ = true;
    EngineIdle();
    redraw();
    return;
  }
  // PlayMove overwrites position_, and the slide needs the board as it was.
  const EnginePosition before = position_;
  PlayMove(*move);
  if (slide_) slide_(before, *move);
  EngineIdle();
  redraw();
}

void OmbleGame::EngineSilent() {
  if (!thinking_) return;
  // The first silence only asks the engine to move now; if thinking is still on at the next call,
  // the search is given up.
  if (!forcedBySilence_) {
    forcedBySilence_ = true;
    engine_.ForceMove();
    return;
  }
  // Remembers which running command still owes an answer, so that ApplyEngineOutput can discard
  // it. It is 0 when no command is running.
  abandonedDepth_ = promptDepth_;
  positionChanged_ = true;
  pendingEngineText_.clear();
  movePending_ = false;
  EngineIdle();
  redraw();
}

void OmbleGame::exitGame() {
  if (thinking_) {
    // Set before ForceMove, so the move it brings out is already unwanted when it arrives.
    if (exitPending_) *exitPending_ = true;
    engine_.ForceMove();
  }
  SendEngineCommand(kSmallMemoryCommand);
}

// --- move entry

// A move entered by a second click goes to the engine at once, without waiting for the
// release, which may come while the move still slides.
Effects OmbleGame::press(Square square) {
  Effects effects = OmbleMoveEntry(square, Phase::kPress);
  if (thinking_ && !pendingEngineText_.empty()) movePending_ = true;
  return effects;
}

Effects OmbleGame::release(Square square) {
  dragging_ = false;
  Effects effects;
  // Without a selected square the release has nothing to complete. dragged_ is cleared afterwards
  // either way.
  if (selected_.valid()) effects = OmbleMoveEntry(square, Phase::kRelease);
  dragged_ = 0;
  if (thinking_ && !pendingEngineText_.empty()) movePending_ = true;
  return effects;
}

void OmbleGame::cancelSelection() {
  // After mate or stalemate selected_ marks the last move, and that mark is to stay.
  if (Lower(status_).find("mate") != std::string::npos) return;
  selected_ = {};
  dragged_ = 0;
  dragging_ = false;
}

Effects OmbleGame::OmbleMoveEntry(Square square, Phase phase) {
  if (Lower(status_).find("mate") != std::string::npos || computersTurn() || !square.valid()) return {};
  const std::int16_t side = position_.sideToMove;
  const auto userPiece = [&](int code) { return code != 0 && BelongsTo(code, side); };
  const auto computerPiece = [&](int code) { return code != 0 && !BelongsTo(code, side); };
  const int piece = PieceAt(position_, square);
  const Square from = selected_;
  const int moving = PieceAt(position_, from);
  // selected_ also holds the origin of the last move played, so a valid square is not enough: it
  // must hold a piece of the side to move.
  const bool selection = from.valid() && userPiece(moving);
  if (piece == 0 && !selection) return {};
  if (!selection && computerPiece(piece)) return {};
  // A release counts only after a press on the selected square: the release of a second
  // click that made a move is no new selection.
  if (from.valid() && phase == Phase::kRelease && (pressSquare_ != from || computerPiece(moving))) return {};
  pressSquare_ = square;
  // Pressing another piece of one's own changes the selection. Releasing on the selected square
  // itself keeps it selected, which allows entry by two clicks.
  if (!selection || (userPiece(piece) && phase == Phase::kPress) || square == from) {
    selectSquare(square, phase);
    return {};
  }

  int castling = 0;
  const int king = side == kWhiteToMove ? kWhiteKing : kBlackKing;
  const int rights = side == kWhiteToMove ? position_.whiteCastling : position_.blackCastling;
  // The king going from file 5 to file 7 or 3 is read as castling while that right remains; the
  // engine's list is then searched by castling kind, not by squares.
  if (moving == king && from.col == 5) {
    if (square.col == 7 && (rights & 1)) castling = 1;
    if (square.col == 3 && (rights & 2)) castling = 2;
  }
  const EngineMoveList legal = FetchLegalMoves(engine_, position_, side);
  if (thinking_) return {};
  std::optional<EngineMove> chosen;
  // The first entry with these squares is taken. Entries differing only in promotion would serve
  // equally, as that field is set below.
  for (int i = 0; i < legal.count && !chosen; ++i) {
    const EngineMove& m = legal.moves[i];
    if (castling ? m.castling == castling
                 : m.fromFile == from.col && m.fromRow == from.row && m.toFile == square.col && m.toRow == square.row)
      chosen = m;
  }
  if (!chosen || moveInProgress_) return {};
  moveInProgress_ = true;
  EngineMove move = *chosen;
  // Row 2 is White's last step before promotion and row 7 Black's. A chosen queen, 5, is stored as
  // 11 for Black.
  if ((moving == kWhitePawn && from.row == 2) || (moving == kBlackPawn && from.row == 7))
    move.promotion = static_cast<std::uint8_t>(promotion_ + (side == kWhiteToMove ? 0 : 6));
  // Must come before PlayMove: the engine needs the board before the move, because afterwards it
  // gets only the move's text.
  SyncEnginePosition();
  const EnginePosition before = position_;
  const std::string san = PlayMove(move);
  // Only a move finished by a click slides; a dragged piece has already been carried to its
  // square.
  if (phase == Phase::kPress && slide_) slide_(before, move);
  moveInProgress_ = false;
  if (!gameOver()) {
    buttons_ = ButtonsShown::kMoveNow;
    redraw();
    setThinking(true);
    // Only queued here: press or release sets movePending_, and runEngineWork sends it.
    pendingEngineText_ = san;
  }
  return {};
}

void OmbleGame::selectSquare(Square square, Phase phase) {
  selected_ = square;
  dragged_ = 0;
  dragging_ = false;
  // A drag begins with a press only; a release on the same square leaves the piece selected but
  // not carried.
  if (!computersTurn() && !thinking_ && phase == Phase::kPress) {
    dragged_ = PieceAt(position_, square);
    dragging_ = dragged_ != 0;
  }
}

// --- the buttons and the replay

Effects OmbleGame::ButtonAction(int button) {
  if (!buttonShown(button)) return {};
  if (button == kMoveNow) {
    // Acts from level item 10 upwards, and once per search, until EngineIdle resets moveNowSent_.
    if (skillItem_ >= 10 && thinking_ && !moveNowSent_) {
      moveNowSent_ = true;
      engine_.ForceMove();
    }
    return {};
  }
  if (buttonActionRunning_) return {};
  buttonActionRunning_ = true;
  if (button == kEngineMoves) {
    // Only queued; runEngineWork starts the search.
    goPending_ = true;
  } else if (!replaying_ && !plies_.empty()) {
    replaying_ = true;
    const int recorded = recordedPlies();
    switch (button) {
      case kToStart:
        curPly_ = 0;
        ReplayToPly(curPly_, false);
        break;
      case kBackOne:
        // There is no taking back of a move: one step back replays the game from start_ to the ply
        // before.
        if (curPly_ > 0) --curPly_;
        ReplayToPly(curPly_, false);
        break;
      case kForwardOne:
        if (curPly_ < recorded) {
          ++curPly_;
          const EnginePosition before = position_;
          // The slide runs only when the step really resolved, from the board saved before it.
          if (ReplayToPly(curPly_, true) && lastReplayed_ && slide_) slide_(before, *lastReplayed_);
          redraw();
        }
        break;
      case kToEnd:
        curPly_ = recorded;
        ReplayToPly(curPly_, false);
        break;
      default: break;
    }
    replaying_ = false;
  }
  buttonActionRunning_ = false;
  return {};
}

bool OmbleGame::ReplayToPly(int ply, bool oneStep) {
  // One step forward plays just that ply on the current board; otherwise plies 1 to ply are played
  // from start_. If one fails, curPly_ falls back to the last ply reached.
  const Replay r = PlayPlies(engine_, oneStep ? position_ : start_, plies_, oneStep ? ply : 1, ply);
  curPly_ = r.reached;
  position_ = r.pos;
  lastReplayed_ = r.last;
  if (r.last) SetLastMoveMarks(*r.last);
  // Comes after the marks, since an empty text at ply 0 must clear them.
  SetMoveStatus(curPly_ > 0 ? MoveTextOfPly(curPly_) : std::string());
  positionChanged_ = true;
  if (!oneStep && !loading_) redraw();
  return r.reached == ply;
}

// --- saved games

Effects OmbleGame::SaveChessGame(const std::function<bool(const std::string&)>& write) {
  if (thinking_) return {MessageEffect(kThinkingRefusal)};
  // True only at ply 0: one ply gives (1 + 1) / 2 = 1. Stepping back to the start therefore also
  // leaves nothing to save.
  if ((curPly_ + 1) / 2 == 0) return {MessageEffect("No moves to save!")};
  return {MessageEffect(write(FormatSavedGame(plies_, curPly_, userWhite_)) ? "Game saved!" : "Save error!")};
}

Effects OmbleGame::LoadChessGame(const std::function<std::optional<std::string>()>& read) {
  if (thinking_) return {MessageEffect(kThinkingRefusal)};
  const std::optional<std::string> text = read();
  if (!text) return {MessageEffect("Load error!")};
  const SavedGame saved = ReadSavedGame(*text);
  // Only a text that is no game at all leaves the current game standing; other problems go on to
  // the reset below.
  if (saved.problem == SavedGame::Problem::kNotAGame) return {MessageEffect("Load error!")};
  // Every move must resolve before the game takes any of them. The list then tells each move
  // as a move played here is told, not as the file spells it: a text is read leniently, and a
  // check or mate mark the file has wrong would show, and be saved again, for a board without it.
  EnginePosition start{};
  SetStartPosition(start);
  const int count = static_cast<int>(saved.plies.size());
  const bool inForm = saved.problem == SavedGame::Problem::kNone;
  Replay replay = inForm ? PlayPlies(engine_, start, saved.plies, 1, count) : Replay{};
  const bool whole = inForm && replay.reached == count;
  // Holds back the redraws in NewChessGame and ReplayToPly, so the screen changes once, at the
  // end.
  loading_ = true;
  userWhite_ = saved.userWhite;
  NewChessGame();
  if (whole) {
    // Must follow NewChessGame, which empties the list. ReplayToPly then sets the board and marks
    // it to be sent to the engine.
    plies_ = std::move(replay.told);
    ReplayToPly(count, false);
  }
  loading_ = false;
  redraw();
  return {MessageEffect(whole ? "Game loaded!" : "Load error!")};
}

}  // namespace omblechess
