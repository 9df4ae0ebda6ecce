/*
 * Turns a move list into tab-separated text and back. The reader checks the text as a whole, then
 * the header, then the rows in order, and the problem in its result goes from kNotAGame to
 * kBadMoves to kNone as these stages pass. A bad row empties the move list, so a caller gets the
 * full list or none of it.
 */
#include "games/board/omble/omble_saved_game.h"

#include <algorithm>

namespace omblechess {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// Empty fields are kept: "\tWhite\tBlack" gives three parts, the first one empty. The parts point
// into the caller's text, which has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

bool IsText(std::string_view text) {
  for (const char c : text) {
    // Plain char may be signed, and bytes from 0x80 up would then compare as less than 0x20 and be
    // refused.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7f) return false;
  }
  return true;
}

// "12." and "12" read as 12; anything else as -1.
int MoveNumber(std::string_view field) {
  if (!field.empty() && field.back() == '.') field.remove_suffix(1);
  // Six digits at most, so the number stays within an int. A lone "." is empty by now and gives
  // -1.
  if (field.empty() || field.size() > 6) return -1;
  int number = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

std::string FormatSavedGame(const std::vector<std::string>& plies, int currentPly, bool userWhite) {
  std::string text = userWhite ? "\tWhite(You)\tBlack" : "\tWhite\tBlack(You)";
  text += kCrLf;
  // With currentPly 3, row 1 takes plies[0] and plies[1], and row 2 takes plies[2] and an empty
  // field for Black.
  const int plyCount = std::min(currentPly, static_cast<int>(plies.size()));
  for (int row = 1; 2 * row - 1 <= plyCount; ++row) {
    text += std::to_string(row) + ".\t" + plies[static_cast<std::size_t>(2 * row - 2)] + "\t";
    if (2 * row <= plyCount) text += plies[static_cast<std::size_t>(2 * row - 1)];
    text += kCrLf;
  }
  return text;
}

SavedGame ReadSavedGame(std::string_view text) {
  SavedGame game;
  // What was cut short ends without its line end.
  if (text.empty() || text.size() > kMostSavedGameBytes || !IsText(text) || text.back() != '\n') return game;
  std::vector<std::string_view> lines = Split(text, '\n');
  lines.pop_back();  // after the last line end
  // Lines ended by LF alone are read too. Blank lines at the end are dropped, but one between rows
  // has a single field and fails below.
  for (std::string_view& line : lines)
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  if (lines.empty()) return game;

  const std::vector<std::string_view> header = Split(lines.front(), '\t');
  if (header.size() != 3 || !header[0].empty() || (header[1] != "White" && header[1] != "White(You)") ||
      (header[2] != "Black" && header[2] != "Black(You)"))
    return game;
  game.userWhite = header[1] == "White(You)";
  // Holds for the returns inside the loop. A header without rows passes as a game with no moves.
  game.problem = SavedGame::Problem::kBadMoves;

  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> fields = Split(lines[i], '\t');
    if (fields.size() < 2 || fields.size() > 3 || MoveNumber(fields[0]) != static_cast<int>(i) ||
        fields[1].empty()) {
      game.plies.clear();
      return game;
    }
    game.plies.emplace_back(fields[1]);
    const bool blackMoved = fields.size() == 3 && !fields[2].empty();
    if (blackMoved) game.plies.emplace_back(fields[2]);
    // Only the last line may end on White's move.
    else if (i + 1 < lines.size()) {
      game.plies.clear();
      return game;
    }
  }
  game.problem = SavedGame::Problem::kNone;
  return game;
}

}  // namespace omblechess
