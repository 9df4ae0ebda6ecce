#pragma once
// Vintora: chess pieces without pawns on a 10 x 10 board. The player drags a piece along a
// move of its kind, jumping over whatever stands between, onto an empty cell or onto a piece
// of the other colour. When k or more pieces of one type (both colours together) touch left,
// right, above or below, in any shape, they vanish and pay 1$ and a point each. A move onto an
// empty cell brings n new random pieces, which blink; a capture brings none. Cash buys the
// four helpers, which clear cells and grow dearer with use. The game has no end of its own.
#include <array>
#include <cstdint>
#include <vector>

#include "games/tiles/common/new_image_blink.h"
#include "games/tiles/drop/drop_money.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace vintora {

using shell::Effects;
using drop::Helper;

inline constexpr int kSide = 10;
inline constexpr int kCells = 100;
using Board = std::array<std::int16_t, kCells>;

// Cell values: 0 empty, 1..5 White's king, queen, rook, bishop, knight, 6..10 Black's.
inline constexpr std::int16_t kEmpty = 0;
inline constexpr std::int16_t kPieceValues = 10;
enum class PieceType { None = 0, King = 1, Queen = 2, Rook = 3, Bishop = 4, Knight = 5 };
enum class Colour { None, White, Black };

PieceType TypeOf(std::int16_t value);
Colour ColourOf(std::int16_t value);
std::int16_t ValueOf(PieceType type, Colour colour);

// Whether a piece of that type may go from one cell to the other. Cells in between are never
// looked at, and a piece never stays where it is.
bool MoveMatches(PieceType type, int from, int to);

// The "Images to collect" items (index 0..6) and the skills (index 0..2, n = index + 2).
inline constexpr std::array<int, 7> kCollectOptions{7, 10, 15, 20, 25, 30, 50};
inline constexpr int kDefaultOption = 0;
inline constexpr int kSkills = 3;
inline constexpr int kDefaultSkill = 1;
inline constexpr int NewPiecesOfSkill(int skill) { return skill + 2; }

inline constexpr int kGroupPauseMs = 1000;  // after each vanishing group, its sound played

// The groups of k or more touching pieces of one type, each in board order, in the order of
// their first cells.
std::vector<std::vector<int>> FindTypeGroups(const Board& board, int k);

class VintoraGame {
 public:
  explicit VintoraGame(shell::RandomSource& random = shell::SharedRandom());

  // Both take effect with the new game the caller starts next.
  void setOption(int index);
  void setSkill(int index);
  int option() const { return option_; }
  int skill() const { return skill_; }
  int k() const { return kCollectOptions[static_cast<std::size_t>(option_)]; }
  int newPieces() const { return NewPiecesOfSkill(skill_); }

  // An empty board with "Continue" showing; cash, score and prices start again.
  Effects newGame();
  // "Continue": the first n pieces appear and blink.
  Effects pressContinue();

  // The drag of a piece: it starts on a cell that holds one and ends with a drop on a cell
  // (which may be the cell it started on) or, anywhere else, with cancelDrag.
  void startDrag(int cell);
  void cancelDrag() { source_ = kNoSource; }
  Effects drop(int cell);
  int dragSource() const { return source_; }  // kNoSource while no drag runs
  static constexpr int kNoSource = -1;

  // Buys a helper when the cash covers its price; it acts on the next drop. Buying another
  // first replaces it, and both are paid.
  Effects buyHelper(Helper h);
  Helper armedHelper() const { return armed_; }
  int price(Helper h) const { return purse_.price(h); }

  // A move in progress: groups vanishing one by one, a helper's blast, the new pieces blinking.
  // The window calls step() stepMs() after the last step ended, until busy() turns false.
  bool busy() const { return phase_ != Phase::Idle; }
  int stepMs() const;
  Effects step();
  void settle();  // runs the move to its end at once

  const Board& board() const { return board_; }
  // Cells of the group now vanishing (they show the removal picture) and cells a helper hits
  // (they show its effect picture).
  bool removing(int cell) const { return removing_[static_cast<std::size_t>(cell)]; }
  bool blasted(int cell) const { return blasted_[static_cast<std::size_t>(cell)]; }
  int blastPicture() const { return blastPicture_; }  // the effect picture's number (shell::BlastEffectOf)
  int cash() const { return purse_.cash; }
  int score() const { return score_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool helpersEnabled() const { return !continueShown_; }
  const tiles::NewImageBlink& blink() const { return blink_; }

  // Lays out a position by hand, with the cash to spend; the game is played as after "Continue".
  void setPosition(const Board& board, int cash);

 private:
  enum class Phase { Idle, Collecting, Blasting, Blinking };
  enum class Then { Rest, AddPieces };
  void startCollecting(Then then);
  Effects collectNextGroup();
  void addNewPieces();

  shell::RandomSource* random_;
  int option_ = kDefaultOption;
  int skill_ = kDefaultSkill;
  Board board_{};
  std::array<bool, kCells> removing_{};
  std::array<bool, kCells> blasted_{};
  int blastPicture_ = 0;
  int source_ = kNoSource;
  Helper armed_ = Helper::None;
  drop::Purse purse_;  // the cash and the helpers' prices; the bomb and ladders grow by n
  int score_ = 0;
  bool continueShown_ = true;
  Phase phase_ = Phase::Idle;
  Then then_ = Then::Rest;
  std::vector<std::vector<int>> groups_;
  std::size_t groupsShown_ = 0;
  tiles::NewImageBlink blink_;
};

}  // namespace vintora
