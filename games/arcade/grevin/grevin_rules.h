#pragma once
// Grevin: columns of one to three lettered blocks fall into a well seven cells wide, one pixel
// at a time. The player steers a column sideways with the arrow keys or by clicking the column
// it should go to, and cycles its blocks with Up or the right button. Three or more equal
// blocks in a row, a column or a diagonal turn into money bags, pay a dollar each and are taken
// out; a joker matches any letter. Single blocks may be helpers: a pumpkin, two ladders, a
// heart and a bomb. Every hundred dollars past the level raise it, and the level the speed.
// The game ends when a landing leaves a block in row 3, the fourth from the top.
//
// The game runs on game time: step(ms) advances it, and inside one pixel of fall happens
// whenever its time has passed, so that any step size plays the same game.
#include <array>
#include <cstdint>
#include <functional>

#include "games/arcade/common/held_keys.h"
#include "shell/core/effects.h"

namespace grevin {

using shell::Effects;

inline constexpr int kRows = 14;     // rows 0..12 are the well, row 13 its floor
inline constexpr int kColumns = 9;   // columns 1..7 are the well, 0 and 8 its walls
inline constexpr int kFloorRow = 12;
inline constexpr int kLastColumn = 7;
inline constexpr int kCell = 32;     // pixels
inline constexpr int kWellWidth = kLastColumn * kCell;
inline constexpr int kDeathRow = 3;  // a block left here ends the game
inline constexpr int kMaxLevel = 10;
inline constexpr int kNoTarget = 255;
inline constexpr int kFallFrames = 32;
inline constexpr int kFallFrameUs = 5000;
// Each pass of a landing removes a cell or ends it, so the well's cells bound them.
inline constexpr int kMostPasses = (kFloorRow + 1) * kLastColumn;

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

enum Code : std::int16_t {
  kBorder = -1,
  kEmpty = 0,
  kLetterA = 1,  // to kLetterF = 6
  kLetterF = 6,
  kJoker = 7,
  kPumpkin = 8,
  kVerticalLadder = 9,
  kHorizontalLadder = 10,
  kHeart = 11,
  kBomb = 12,
  kFlames = 13,
  kMoneyBag = 14,
};
inline constexpr int kCodeCount = 14;

using Board = std::array<std::array<std::int16_t, kColumns>, kRows>;

// A column of blocks, block 0 on top.
struct Piece {
  int count = 0;  // the number of blocks less one, 0..2
  std::array<std::int16_t, 3> codes{};
  int blocks() const { return count + 1; }
  friend bool operator==(const Piece&, const Piece&) = default;
};

// A whole number from 0 to n - 1.
using Draw = std::function<int(int n)>;

// The next piece: its size, then for every block a letter-or-joker and a coin (both always
// drawn); a single block whose coin shows 0 is drawn again from the joker and the helpers.
Piece DrawPiece(const Draw& draw);

// The board as a new game has it: empty, with its walls and floor.
Board EmptyBoard();

// The microseconds of game time one pixel of fall takes at a level.
constexpr int FallPixelUs(int level) { return (24 - level) * 300; }

class GrevinGame {
 public:
  enum class Phase {
    Waiting,  // for "Continue"
    Falling,  // a piece falls
    Sliding,  // the cells above removed ones slide down a row
    Over,
  };

  explicit GrevinGame(Draw draw = {});

  // Refused outside 1..10. The level shows at the next reset or start.
  void chooseStartingLevel(int level);
  int startingLevel() const { return startingLevel_; }

  // An empty well at the starting level, no money, no piece: waiting for "Continue".
  Effects reset();
  // "Continue": the key flags cleared, the first next piece drawn and the first piece falling.
  Effects start();
  // Advances game time by ms; paused or not playing, nothing happens.
  Effects step(int ms);

  // The key codes of held_keys.h; other keys are ignored. Up cycles on every key-down.
  void keyDown(int key);
  void keyUp(int key);
  // button 1 left (the column to steer to), 2 right (a cycle); x in the well's pixels.
  void mouseDown(int button, double x);
  // While paused, clicks are ignored and keys still set their flags.
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  Phase phase() const { return phase_; }
  bool playing() const { return phase_ == Phase::Falling || phase_ == Phase::Sliding; }
  bool over() const { return phase_ == Phase::Over; }
  int level() const { return level_; }
  int money() const { return money_; }
  const Board& board() const { return board_; }
  std::int16_t cell(int row, int column) const;  // the border outside the board

  const Piece& piece() const { return piece_; }
  bool pieceFalling() const { return phase_ == Phase::Falling; }
  int pieceX() const { return x_; }  // left edge, pixels
  int pieceY() const { return y_; }  // top edge of block 0, pixels; negative above the well
  int pieceColumn() const;
  int pieceRow() const;  // block 0's row
  const Piece& next() const { return next_; }
  bool hasNext() const { return hasNext_; }

  // While cells slide: in each column the row of the cell taken out (-1 for none); the cells
  // above it are drawn slideOffset() pixels lower.
  const std::array<int, kColumns>& slidingFrom() const { return slideFrom_; }
  int slideOffset() const { return slideFrame_; }
  // The pieces this game has let fall, and the passes of the latest landing.
  int pieces() const { return pieces_; }
  int passes() const { return passes_; }

  const arcade::HeldKeys& keys() const { return keys_; }
  bool upHeld() const { return upHeld_; }
  int mouseTarget() const { return target_; }

  // Tests lay out a board and the money before "Continue".
  void setBoard(const Board& board) { board_ = board; }
  void setMoney(int money) { money_ = money; }

 private:
  void spawn();
  void fallOnePixel();
  bool resting() const;
  Effects land();
  void helperEffect(int row, int column);
  void nextPass(Effects& effects);
  bool match();
  bool markSlides();
  void slide();
  Effects endLanding();
  void pay();
  void cycle();
  void advance(Effects& effects);

  Draw draw_;
  Board board_ = EmptyBoard();
  Phase phase_ = Phase::Waiting;
  int startingLevel_ = 1;
  int level_ = 1;
  int money_ = 0;
  bool paused_ = false;

  Piece piece_;
  Piece next_;
  bool hasNext_ = false;
  int x_ = 0;
  int y_ = 0;

  arcade::HeldKeys keys_;
  bool upHeld_ = false;
  int target_ = kNoTarget;
  int request_ = 0;  // the side move asked for, -1, 0 or +1
  int side_ = 0;     // the side move under way, one pixel a step

  std::array<int, kColumns> slideFrom_{};
  int slideFrame_ = 0;
  int pieces_ = 0;
  int passes_ = 0;
  int sound_ = 0;  // of the landing's first pass

  long long clockUs_ = 0;  // game time
  long long dueUs_ = 0;    // when the next pixel or frame is due
};

}  // namespace grevin
