/*
 * Runs the engine as a text conversation: prompts are split into lines, and each line is a command
 * or a move applied to one game. Replies gather in a pending buffer, whose length is announced to
 * the host and which TakeOutput empties. Everything happens on the caller's thread, so long work
 * calls the host's yield routine, and the host may call back in from there. The thinking_ flag
 * guards that re-entry: prompts are queued until the running one is done, and ForceMove only asks
 * the search to stop.
 */
#include "engine/omble_session.h"

#include "engine/chess/movegen.h"
#include "engine/chess/notation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <vector>

namespace omble {
namespace {

using namespace chess;

constexpr std::size_t kMaxPending = 1 << 16;
constexpr std::size_t kMinHash = 64 << 10;
constexpr std::size_t kMaxHash = std::size_t{1} << 30;
constexpr std::size_t kDefaultHash = std::size_t{16} << 20;

// The casts to unsigned char matter, as isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// An equals sign separates like a space, so "hash=64M" gives "hash" and "64M". The words are views
// into s and must not outlive its text.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == '=')) ++i;
    std::size_t j = i;
    while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j])) && s[j] != '=') ++j;
    if (j > i) words.push_back(s.substr(i, j - i));
    i = j;
  }
  return words;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool ReadInt(std::string_view s, int& value) {
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole word must be a number: "12x" fails, though value may already hold 12, so callers use
  // it only on true.
  return error == std::errc{} && end == s.data() + s.size();
}

// "64K", "8M", "1G" or a byte count.
bool ReadSize(std::string_view s, std::size_t& bytes) {
  if (s.empty()) return false;
  std::size_t unit = 1;
  switch (std::toupper(static_cast<unsigned char>(s.back()))) {
    case 'K': unit = std::size_t{1} << 10; break;
    case 'M': unit = std::size_t{1} << 20; break;
    case 'G': unit = std::size_t{1} << 30; break;
    default: break;
  }
  if (unit != 1) s.remove_suffix(1);
  int value = 0;
  if (!ReadInt(s, value) || value < 0) return false;
  // Out-of-range sizes are pulled to the nearest limit, not refused: "1K" becomes 64 KiB and "2G"
  // becomes 1 GiB.
  bytes = std::clamp(static_cast<std::size_t>(value) * unit, kMinHash, kMaxHash);
  return true;
}

// While a long command runs, it yields like a search, and prompts that arrive meanwhile wait.
struct Busy {
  // The destructor clears the flag even when the command throws, so later prompts are not queued
  // for ever.
  explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
  ~Busy() { flag_ = false; }
  bool& flag_;
};

}  // namespace

Session::Session(chess::SearchClock& clock)
    : clock_(clock), searcher_(table_), random_(std::random_device{}()) {}

void Session::Start(OmbleYieldRoutine yield, OmbleOutputRoutine output) {
  yield_ = yield;
  output_ = output;
  // The host starts the engine while it sets itself up, when it is not ready for its events.
  SizeTable(nullptr);
}

void Session::SizeTable(OmbleYieldRoutine yield) {
  // Only the first call sets the default size; a size chosen by command also sets the flag and is
  // kept.
  if (tableSized_) return;
  table_.Resize(kDefaultHash, yield);
  tableSized_ = true;
}

void Session::Emit(std::string text) {
  pending_ += text;
  // If the host does not collect its text, the oldest bytes are dropped and the newest 65536 stay.
  if (pending_.size() > kMaxPending) pending_.erase(0, pending_.size() - kMaxPending);
  // Called last, once the buffer is final, because the host may take the output from inside this
  // call.
  if (output_) output_(static_cast<std::int32_t>(pending_.size()));
}

std::size_t Session::TakeOutput(char* buffer) {
  const std::size_t length = pending_.size();
  // With a null buffer the text is still discarded and its length returned.
  if (buffer) {
    std::memcpy(buffer, pending_.data(), length);
    buffer[length] = '\0';
  }
  pending_.clear();
  return length;
}

void Session::ForceMove() {
  if (thinking_) stop_ = true;
}

void Session::Prompt(std::string_view text) {
  // Reached when the host prompts from within a yield. The text is copied because the caller's
  // memory need not last until the queue is run.
  if (thinking_) {
    queued_.emplace_back(text);
    return;
  }
  // Commands may yield to the host, which could reuse its buffer meanwhile, so the lines are read
  // from a copy.
  const std::string copy(text);
  std::string_view rest = copy;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) end = rest.size();
    RunLine(rest.substr(0, end));
    // The last line may lack a newline; the minimum keeps the step past it from exceeding what is
    // left.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  RunQueued();
}

void Session::RunQueued() {
  while (!queued_.empty() && !thinking_) {
    // Taken off the queue before it runs, because Prompt comes back to RunQueued and would
    // otherwise meet the same entry again.
    const std::string text = std::move(queued_.front());
    queued_.pop_front();
    Prompt(text);
  }
}

void Session::RunLine(std::string_view raw) {
  const std::string_view line = Trim(raw);
  const std::vector<std::string_view> words = Words(line);
  if (words.empty()) return;
  const std::string command = Lower(words[0]);
  const auto refuse = [this, line] { Emit("Error: " + std::string(line) + "\n"); };

  if (command == "new") {
    game_ = Position();
    plies_ = 0;
    // With Black as the engine's side, it answers White's first move without a "go". Skill, time
    // and depth settings carry over.
    engineSide_ = kBlack;
    const Busy busy(thinking_);
    table_.Clear(yield_);
  } else if (command == "setboard") {
    // Parsed into a separate position so that a bad FEN leaves the current game alone. The ply
    // count is not changed here; "movenumber" sets it.
    Position next;
    if (next.SetFromFen(Trim(line.substr(words[0].size())))) game_ = std::move(next);
    else Emit("Illegal position: " + std::string(line) + "\n");
  } else if (command == "movenumber") {
    int plies = 0;
    if (words.size() == 2 && ReadInt(words[1], plies) && plies >= 0 && plies <= 100000)
      plies_ = plies;
    else refuse();
  } else if (command == "go") {
    engineSide_ = game_.SideToMove();
    Think();
  } else if (command == "skill") {
    int skill = 0, tenths = 0;
    if (words.size() >= 3 && ReadInt(words[1], skill) && ReadInt(words[2], tenths) &&
        skill >= 1 && skill <= 100 && tenths >= 1 && tenths <= 6000) {
      skill_ = skill;
      tenths_ = tenths;
    } else {
      refuse();
    }
  } else if (command == "sd") {
    int depth = 0;
    if (words.size() == 2 && ReadInt(words[1], depth) && depth >= 0 && depth <= 100)
      depthLimit_ = depth;
    else refuse();
  } else if (command == "mt") {
    int threads = 0;
    // The search runs on the caller's thread; the count is kept for what a host asks.
    if (words.size() == 2 && ReadInt(words[1], threads) && threads >= 1)
      threads_ = std::min(threads, 64);
    else refuse();
  } else if (command == "adaptive" || command == "hash") {
    std::size_t bytes = 0;
    if (words.size() >= 2 && ReadSize(words[1], bytes)) {
      if (bytes != table_.Bytes()) {
        // Resizing yields between pieces of the old table, so prompts arriving then must wait
        // rather than use a table half given back.
        const Busy busy(thinking_);
        table_.Resize(bytes, yield_);
      }
      tableSized_ = true;
    } else {
      refuse();
    }
  } else if (command == "phash" || command == "hashp") {
    std::size_t bytes = 0;
    if (words.size() == 2 && ReadSize(words[1], bytes)) pawnHashBytes_ = bytes;
    else refuse();
  } else if (command == "perft") {
    int depth = 0;
    if (words.size() == 2 && ReadInt(words[1], depth) && depth >= 0 && depth <= 7) {
      // Counting works on a copy, so the game stays untouched; the inner block ends the busy state
      // before the result is announced.
      Position copy = game_;
      std::uint64_t nodes = 0;
      {
        const Busy busy(thinking_);
        nodes = Perft(copy, depth, yield_);
      }
      Emit("perft " + std::to_string(depth) + " " + std::to_string(nodes) + "\n");
    } else {
      refuse();
    }
  } else {
    // Anything that is no command is tried as a move, in its original case rather than the lowered
    // one.
    const Move move = ParseMoveText(game_, line);
    if (move == kNoMove) {
      Emit("Illegal move: " + std::string(line) + "\n");
      return;
    }
    game_.MakeMove(move);
    ++plies_;
    // The engine answers only if the turn has now passed to its side.
    if (game_.SideToMove() == engineSide_) Think();
  }
}

void Session::Think() {
  MoveList legal;
  GenerateLegal(game_, legal);
  if (legal.size == 0) {
    Emit(game_.InCheck() ? "Game over: checkmate\n" : "Game over: stalemate\n");
    return;
  }
  thinking_ = true;
  // Cleared before the table is sized, since that may yield: a ForceMove arriving there still
  // reaches the search.
  stop_ = false;
  SizeTable(yield_);
  SearchLimits limits;
  // Tenths of a second to milliseconds: 50 becomes 5000.
  limits.timeMs = tenths_ * 100;
  limits.maxDepth = depthLimit_;
  limits.skill = skill_;
  SearchHooks hooks;
  hooks.yield = yield_;
  hooks.stop = &stop_;
  hooks.clock = &clock_;
  lastSearch_ = searcher_.Think(game_, limits, hooks, random_);
  thinking_ = false;
  stop_ = false;

  // If the search ends without a move, the first legal one is played; the list was found non-empty
  // above.
  const Move best = lastSearch_.best != kNoMove ? lastSearch_.best : legal.moves[0];
  const bool white = game_.SideToMove() == kWhite;
  // Two plies make one move: 0 and 1 give move 1, 2 and 3 give move 2.
  const int moveNumber = plies_ / 2 + 1;
  // The notation and the colour are taken before the move is made, as both depend on the position
  // it is played from.
  const std::string san = MoveToSan(game_, best);
  // The game is brought up to date before Emit, because a prompt sent from the output routine
  // would run at once.
  game_.MakeMove(best);
  ++plies_;
  Emit(std::string(white ? "white(" : "black(") + std::to_string(moveNumber) + "): " + san +
       " \n");
}

Session& TheSession() {
  static Session session;
  return session;
}

}  // namespace omble
