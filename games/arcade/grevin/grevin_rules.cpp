/*
 * Plays the game on its own clock. start() draws the pieces, and step() then runs advance() for
 * each event whose time dueUs_ has come. A piece falls pixel by pixel until resting() holds;
 * land() writes it to the board, and nextPass() alternates matching and sliding until nothing
 * moves, after which endLanding() spawns the next piece or ends the game. A path that keeps the
 * game playing has to push dueUs_ forward, or the loop in step() would not end. Steering input is
 * only stored, for fallOnePixel() to read; cycling acts at once.
 */
#include "games/arcade/grevin/grevin_rules.h"

#include <utility>

#include "shell/core/random.h"

namespace grevin {
namespace {

constexpr int kStartX = 3 * kCell;  // over column 4

// The bits a code matches with: one for each letter, all for the joker, its own for the
// pumpkin, none for helpers, flames, money bags, empty cells and the border (-1 & 15).
constexpr std::array<int, 16> kMasks{0, 1, 2, 4, 8, 16, 32, 255, 128, 0, 0, 0, 0, 0, 0, 0};
// Cells match when their masks share a bit: 128 for a pumpkin and 255 for the joker give 128, so a
// joker completes a line of pumpkins too.
int Mask(int code) { return kMasks[static_cast<std::size_t>(code & 15)]; }

// The four lines through a cell, each by one neighbour (the other lies opposite).
constexpr std::array<std::pair<int, int>, 4> kLines{{{-1, -1}, {-1, 1}, {0, 1}, {1, 0}}};

// Rounds down where plain division rounds toward zero: y = -1 gives row -1, not 0, so a piece
// entering the well is not taken to be in row 0 too early.
int FloorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

// Guards writes to the board, since a landing piece or a bomb's square can reach past the well.
bool InWell(int row, int column) { return row >= 0 && row <= kFloorRow && column >= 1 && column <= kLastColumn; }

}  // namespace

Piece DrawPiece(const Draw& draw) {
  Piece piece;
  piece.count = draw(3);
  for (int i = 0; i <= piece.count; ++i) {
    int letter = draw(7);
    const int coin = draw(2);
    // draw(6) + 6 is 6..11, which the + 1 below turns into codes 7 (joker) to 12 (bomb). Flames
    // and money bags are never drawn.
    if (piece.count == 0 && coin == 0) letter = draw(6) + 6;
    piece.codes[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(letter + 1);
  }
  return piece;
}

Board EmptyBoard() {
  Board board{};
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      board[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
          InWell(row, column) ? kEmpty : kBorder;
  return board;
}

GrevinGame::GrevinGame(Draw draw) : draw_(std::move(draw)) {
  if (!draw_) draw_ = [](int n) { return shell::RandomBelow(n); };
  // 0 would name row 0 as being taken out, so an idle column must hold -1.
  slideFrom_.fill(-1);
}

std::int16_t GrevinGame::cell(int row, int column) const {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return kBorder;
  return board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

int GrevinGame::pieceColumn() const { return FloorDiv(x_, kCell) + 1; }
int GrevinGame::pieceRow() const { return FloorDiv(y_, kCell); }

void GrevinGame::chooseStartingLevel(int level) {
  if (level < 1 || level > kMaxLevel) return;
  // level_ changes at once, and with it the speed of a game under way; the window's menu ties this
  // choice to the Waiting phase.
  startingLevel_ = level_ = level;
}

Effects GrevinGame::reset() {
  board_ = EmptyBoard();
  phase_ = Phase::Waiting;
  level_ = startingLevel_;
  money_ = 0;
  hasNext_ = false;
  slideFrom_.fill(-1);
  return {shell::CaptionEffect({})};
}

Effects GrevinGame::start() {
  if (phase_ != Phase::Waiting) return {};
  keys_.releaseAll();
  upHeld_ = false;
  next_ = DrawPiece(draw_);
  hasNext_ = true;
  level_ = startingLevel_;
  pieces_ = 0;
  clockUs_ = dueUs_ = 0;
  spawn();
  return {};
}

Effects GrevinGame::step(int ms) {
  Effects effects;
  if (!playing() || paused_ || ms <= 0) return effects;
  // Time not used up carries over to the next step. At level 1 a pixel takes 6900 us, so a first
  // step of 20 ms plays the events due at 6900 and 13800 and leaves the one at 20700 waiting.
  clockUs_ += ms * 1000LL;
  while (playing() && dueUs_ <= clockUs_) advance(effects);
  return effects;
}

// One event of game time, at dueUs_: a pixel of fall (or the landing that ends it), or a
// frame of the slide.
void GrevinGame::advance(Effects& effects) {
  if (phase_ == Phase::Falling) {
    // No time is added here: land() ends in nextPass(), which sets the next due time itself or
    // ends the game.
    if (resting()) {
      const Effects landed = land();
      effects.insert(effects.end(), landed.begin(), landed.end());
      return;
    }
    fallOnePixel();
    dueUs_ += FallPixelUs(level_);
    return;
  }
  // nextPass() starts at frame 1, so the cells move on the board after 32 waits of 5000 us, 160 ms
  // in all.
  if (slideFrame_ < kFallFrames) {
    ++slideFrame_;
    dueUs_ += kFallFrameUs;
    return;
  }
  slide();
  nextPass(effects);
}

// The piece takes the next one's blocks just above the well and falls its first pixel at once.
void GrevinGame::spawn() {
  piece_ = next_;
  x_ = kStartX;
  y_ = -piece_.blocks() * kCell;
  next_ = DrawPiece(draw_);
  ++pieces_;
  request_ = side_ = 0;
  target_ = kNoTarget;
  phase_ = Phase::Falling;
  fallOnePixel();
  dueUs_ += FallPixelUs(level_);
}

void GrevinGame::fallOnePixel() {
  int steer = 0;
  if (target_ != kNoTarget) {
    // While a move to the left is under way request_ is still -1, so the target does not ask
    // again.
    if (target_ < pieceColumn() && request_ == 0) steer = -1;
    else if (target_ > pieceColumn()) steer = 1;
  }
  if (steer == -1 && side_ == 0) request_ = -1;
  if (steer == 1) request_ = 1;
  // A held key overrides the clicked column.
  if (const int held = keys_.horizontal.direction(); held != 0) request_ = held;
  // A side move starts only where the piece stands on a row's edge: it then takes the 32
  // pixels of one row to cross a column.
  if (y_ % kCell != 0) request_ = 0;
  ++y_;
  // The row the bottom block is entering. Only its neighbour there is tested, and a blocked
  // request is dropped below because x_ still stands on a column's edge.
  const int below = pieceRow() + piece_.count + 1;
  if (request_ == -1 && cell(below, pieceColumn() - 1) == kEmpty) side_ = -1;
  if (request_ == 1 && cell(below, pieceColumn() + 1) == kEmpty) side_ = 1;
  x_ += side_;
  // Both axes reach their edge together: from x 96, y 0 a move right ends at x 128, y 32, where
  // the next one may start.
  if (x_ % kCell == 0) side_ = request_ = 0;
}

bool GrevinGame::resting() const { return cell(pieceRow() + piece_.count + 1, pieceColumn()) != kEmpty; }

Effects GrevinGame::land() {
  const int column = pieceColumn();
  const int top = pieceRow();
  for (int i = 0; i < piece_.blocks(); ++i)
    if (InWell(top + i, column))  // blocks still above the well are lost
      board_[static_cast<std::size_t>(top + i)][static_cast<std::size_t>(column)] =
          piece_.codes[static_cast<std::size_t>(i)];
  sound_ = 0;
  // A helper that came to rest above the well has no effect.
  if (piece_.count == 0 && top >= 0) helperEffect(top, column);
  passes_ = 0;
  Effects effects;
  nextPass(effects);
  return effects;
}

// Turns cells into codes from 9 up, which markSlides() then takes out. Only match() pays, so cells
// cleared this way earn nothing.
void GrevinGame::helperEffect(int row, int column) {
  auto at = [this](int r, int c) -> std::int16_t& {
    return board_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  };
  const std::int16_t below = cell(row + 1, column);
  switch (piece_.codes[0]) {
    case kPumpkin:
      // A pumpkin landing on another adds one on top of each column that has room; otherwise it
      // stays as an ordinary block.
      if (below != kPumpkin) break;
      for (int c = 1; c <= kLastColumn; ++c)
        for (int r = kFloorRow; r >= 0; --r)
          if (at(r, c) == kEmpty) {
            at(r, c) = kPumpkin;
            break;
          }
      break;
    case kVerticalLadder:
      sound_ = shell::SND_WATER;
      for (int r = kFloorRow; r >= 0 && at(r, column) != kEmpty; --r) at(r, column) = kVerticalLadder;
      break;
    case kHorizontalLadder:
      sound_ = shell::SND_WATER;
      if (row == kFloorRow) break;
      for (int c = 1; c <= kLastColumn; ++c)
        if (at(row + 1, c) > kEmpty) at(row + 1, c) = kHorizontalLadder;
      break;
    case kHeart:
      sound_ = shell::SND_YAHOO;
      // On the floor the cell below is the border, and the heart only removes itself.
      if (below <= kEmpty) break;
      for (int r = 0; r <= kFloorRow; ++r)
        for (int c = 1; c <= kLastColumn; ++c)
          if (at(r, c) == below) at(r, c) = kHeart;
      break;
    case kBomb:
      sound_ = shell::SND_BOMB;
      for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c)
          if (InWell(r, c) && at(r, c) > kEmpty) at(r, c) = kFlames;
      break;
    default: break;  // letters and jokers do nothing of their own
  }
}

// A pass pays the lines it finds, then lets the cells above each column's lowest removable
// cell slide down over it; a pass that moves nothing ends the landing.
void GrevinGame::nextPass(Effects& effects) {
  if (passes_ == kMostPasses) {
    const Effects ended = endLanding();
    effects.insert(effects.end(), ended.begin(), ended.end());
    return;
  }
  ++passes_;
  // A match replaces the helper's sound, and only the first pass plays one.
  if (match()) sound_ = shell::SND_BOTTLE;
  if (passes_ == 1 && sound_ != 0) effects.push_back(shell::SoundEffect(sound_));
  if (markSlides()) {
    phase_ = Phase::Sliding;
    slideFrame_ = 1;
    dueUs_ += kFallFrameUs;
    return;
  }
  const Effects ended = endLanding();
  effects.insert(effects.end(), ended.begin(), ended.end());
}

// Tests each cell as the middle of a line of three; longer runs come out as overlapping threes.
// Cells are marked first and changed afterwards, so that lines can share a cell and it is paid
// once.
bool GrevinGame::match() {
  std::array<std::array<bool, kColumns>, kRows> marked{};
  bool any = false;
  for (int row = kFloorRow; row >= 1; --row)
    for (int column = 1; column <= kLastColumn; ++column) {
      const int code = cell(row, column);
      if (code < kLetterA || code > kPumpkin) continue;
      for (const auto& [dr, dc] : kLines) {
        // A, joker, A gives 1 & 1 & 255 = 1, a match; A, joker, B gives 1 & 2 & 255 = 0, none.
        if ((Mask(cell(row + dr, column + dc)) & Mask(cell(row - dr, column - dc)) & Mask(code)) == 0) continue;
        for (int k = -1; k <= 1; ++k)
          marked[static_cast<std::size_t>(row + k * dr)][static_cast<std::size_t>(column + k * dc)] = true;
        any = true;
      }
    }
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (marked[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]) {
        board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = kMoneyBag;
        pay();
      }
  return any;
}

void GrevinGame::pay() {
  ++money_;
  // From level 1 the 101st dollar raises the level to 2. A game started at level 5 stays there
  // until the 501st.
  if (money_ > level_ * 100 && level_ < kMaxLevel) ++level_;
}

bool GrevinGame::markSlides() {
  bool any = false;
  slideFrom_.fill(-1);
  // One cell a column and pass: three money bags on top of each other take three slides, with
  // match() looking for new lines between them.
  for (int column = 1; column <= kLastColumn; ++column)
    for (int row = kFloorRow; row >= 1; --row)
      if (cell(row, column) >= kVerticalLadder) {
        slideFrom_[static_cast<std::size_t>(column)] = row;
        any = true;
        break;
      }
  return any;
}

void GrevinGame::slide() {
  for (int column = 1; column <= kLastColumn; ++column) {
    const int from = slideFrom_[static_cast<std::size_t>(column)];
    // Runs from the bottom up so that each cell is copied before it is overwritten; with -1 the
    // loop does nothing.
    for (int row = from; row >= 1; --row)
      board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
          board_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
    if (from >= 0) board_[0][static_cast<std::size_t>(column)] = kEmpty;
  }
  slideFrom_.fill(-1);
  slideFrame_ = 0;
}

Effects GrevinGame::endLanding() {
  for (int column = 1; column <= kLastColumn; ++column)
    if (cell(kDeathRow, column) > kEmpty) {
      phase_ = Phase::Over;
      return {shell::CaptionEffect("Game Over"), shell::WaitingSoundEffect(shell::SND_OVER)};
    }
  spawn();
  return {};
}

void GrevinGame::keyDown(int key) {
  switch (key) {
    case arcade::kKeyLeft: keys_.horizontal.hold(-1); break;
    case arcade::kKeyRight:
      if (pieceColumn() < kLastColumn) keys_.horizontal.hold(1);
      break;
    case arcade::kKeyUp:
      // A first press counts only once block 0 has reached row 1. While Up stays held, further
      // key-downs cycle a later piece from any height.
      if (pieceRow() > 0) upHeld_ = true;
      if (upHeld_) cycle();
      break;
    default: break;
  }
}

void GrevinGame::keyUp(int key) {
  switch (key) {
    case arcade::kKeyLeft: keys_.horizontal.release(-1); break;
    case arcade::kKeyRight: keys_.horizontal.release(1); break;
    case arcade::kKeyUp: upHeld_ = false; break;
    default: break;
  }
}

void GrevinGame::mouseDown(int button, double x) {
  if (paused_ || !(x >= 0 && x < kWellWidth)) return;
  // x = 100 gives 100 / 32 + 1 = column 4. The target holds until the next spawn, so the piece
  // returns to it after a key has moved it away.
  if (button == kLeftButton) target_ = static_cast<int>(x) / kCell + 1;
  if (button == kRightButton) cycle();
}

// The bottom block moves to the top, the others one place down.
void GrevinGame::cycle() {
  if (!pieceFalling() || piece_.count < 1) return;
  auto& codes = piece_.codes;
  const std::int16_t bottom = codes[static_cast<std::size_t>(piece_.count)];
  // Goes from the bottom up so that no code is lost: A, B, C becomes C, A, B.
  for (int i = piece_.count; i >= 1; --i) codes[static_cast<std::size_t>(i)] = codes[static_cast<std::size_t>(i - 1)];
  codes[0] = bottom;
}

}  // namespace grevin
