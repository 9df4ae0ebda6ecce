#pragma once
// The text of a saved Omble Chess game: a header naming the user's colour, then one line a
// move number with White's and Black's move texts, fields apart by TAB, lines ended by CR LF.
//
//   <TAB>White(You)<TAB>Black
//   1.<TAB>e4<TAB>e5
//   2.<TAB>Nf3<TAB>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace omblechess {

// Larger files are no saved games (a game of a thousand moves takes some 20 KiB).
inline constexpr std::size_t kMostSavedGameBytes = 256 * 1024;

// The moves up to the current ply (plies[0] is White's first move).
std::string FormatSavedGame(const std::vector<std::string>& plies, int currentPly, bool userWhite);

struct SavedGame {
  enum class Problem {
    kNone,
    kNotAGame,  // empty, huge, binary or truncated text, or no header: nothing is taken from it
    kBadMoves,  // a header, then a line with the wrong number or out of form
  };
  Problem problem = Problem::kNotAGame;
  bool userWhite = true;
  std::vector<std::string> plies;  // as written, check marks included
};

// Reads the text's form; whether the moves are legal is the game's to find.
SavedGame ReadSavedGame(std::string_view text);

}  // namespace omblechess
