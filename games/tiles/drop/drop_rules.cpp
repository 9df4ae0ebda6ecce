/*
 * Runs a move in two halves: a command checks that the model is idle, pays or earns, marks cells
 * and queues events, and step() then plays the result out. A removal goes from Removing through
 * Falling to Closing and back to Idle; a turn enters at Turning and joins at Falling, while the
 * vertical ladder skips the fall. The marks array links the halves, since -1 tells the fall which
 * cells to close over. Clearing the board raises the level and deals again within the last step.
 */
#include "games/tiles/drop/drop_rules.h"

#include "games/tiles/drop/drop_texts.h"
#include "games/tiles/drop/title_rules.h"
#include "shell/core/board10.h"
#include "shell/core/random.h"

namespace drop {
namespace {

std::int16_t RandomPipe(shell::RandomSource& random) {
  const auto v = static_cast<std::int16_t>(random.below(7));
  // 6 is kEmpty, so the seventh kind has to be renumbered or it would leave a hole in the board.
  return v == 6 ? kCrossPipe : v;
}

std::int16_t RandomCellValue(Title t, shell::RandomSource& random) {
  switch (t) {
    case Title::Tandry: {
      // Four boards in five draw from the five pictures only; the fifth adds the joker.
      const int kinds = 5 + static_cast<int>(random.rnd() * 5 / 4);
      // The draw of kinds is repeated for each cell: below 0.8 it gives 5 and the values 0 to 4,
      // from 0.8 up it gives 6 and the joker becomes possible. A joker thus comes up in about one
      // cell in 30.
      return static_cast<std::int16_t>(random.rnd() * kinds);
    }
    case Title::Gallendo: return RandomPipe(random);
    default: return static_cast<std::int16_t>(random.below(6));
  }
}

}  // namespace

DropGame::DropGame(Title title, int storedImageSet, shell::RandomSource& random)
    : title_(title), random_(&random) {
  if (title_ == Title::Tandry) {
    if (storedImageSet >= 0 && storedImageSet < kImageSetCount) {
      imageSet_ = storedImageSet;
    } else {
      // The first board's cyclical step moves this on to a random set 0..9.
      imageSet_ = random_->below(10) - 1;
      cyclical_ = true;
    }
  }
  overlay_.fill(kNoOverlay);
  newGame();
}

void DropGame::newGame() {
  if (busy()) {
    beep();
    return;
  }
  purse_ = Purse{};
  skillMenuEnabled_ = true;
  newBoard();
}

void DropGame::newBoard() {
  armed_ = Helper::None;
  for (auto& v : cells_) v = RandomCellValue(title_, *random_);
  clearMarks();
  overlay_.fill(kNoOverlay);
  // A selection left over from the old board would price and remove cells it never held.
  selection_.clear();
  // Set 9 wraps to 0, and the -1 that the constructor may leave becomes 0.
  if (title_ == Title::Tandry && cyclical_) imageSet_ = (imageSet_ + 1) % kImageSetCount;
}

void DropGame::clearMarks() { marks_.fill(0); }

void DropGame::clickCell(int cell) {
  if (busy() || cell < 0 || cell >= 100 || cells_[cell] == kEmpty) return;
  if (title_ == Title::Vossel && selection_.selected[cell] && armed_ == Helper::None) return;
  // Even a click that removes nothing closes the skill choice; only newGame opens it again.
  skillMenuEnabled_ = false;
  clearMarks();
  if (armed_ != Helper::None) {
    useHelper(cell);
    return;
  }
  if (title_ == Title::Vossel) {
    selectBall(cell);
    return;
  }
  std::vector<int> removed;
  switch (title_) {
    case Title::Pasqua: removed = PasquaRemoval(cells_, cell, way_); break;
    case Title::Gallendo: removed = GallendoRemoval(cells_, cell); break;
    default: removed = TandryRemoval(cells_, cell); break;
  }
  if (removed.empty()) {
    sound(shell::SND_O_NO);
    return;
  }
  // Each removed cell earns one dollar, whatever the level or skill.
  purse_.cash += static_cast<int>(removed.size());
  startRemoval(removed, kMoneyBagPicture, true);
  sound(shell::SND_BOTTLE);
}

// Empty cells are marked too, so the fall closes over them, but they get no picture. The cell
// values stay until the next step(), which keeps the removed cells drawable for a frame.
void DropGame::startRemoval(const std::vector<int>& cells, std::int16_t picture, bool fall) {
  for (int i : cells) {
    marks_[i] = -1;
    if (cells_[i] != kEmpty) overlay_[i] = picture;
  }
  fallAfterRemoval_ = fall;
  phase_ = Phase::Removing;
}

void DropGame::useHelper(int cell) {
  const int kind = static_cast<int>(armed_);
  const shell::BlastEffect effect = shell::BlastEffectOf(kind);
  // The vertical ladder empties its whole column, so there is nothing above to fall.
  startRemoval(shell::BlastHitCells(cells_, cell, kind), static_cast<std::int16_t>(effect.picture),
               armed_ != Helper::VerticalLadder);
  sound(effect.sound);
  armed_ = Helper::None;
  selection_.clear();
}

void DropGame::selectBall(int cell) {
  if (!selection_.accepts(cell)) {
    sound(shell::SND_O_NO);
    return;
  }
  selection_.add(cell, cells_[cell]);
  sound(shell::SND_CLICK);
}

void DropGame::cashIn() {
  if (busy() || title_ != Title::Vossel) return;
  // Price 0 means that the selected values form no paying combination; the selection is then kept
  // so that the player can add to it.
  const int price = combination().price;
  if (price == 0) {
    sound(shell::SND_O_NO);
    return;
  }
  std::vector<int> removed;
  for (int i = 0; i < 100; ++i)
    if (selection_.selected[i]) removed.push_back(i);
  clearMarks();
  purse_.cash += price;
  startRemoval(removed, kMoneyBagPicture, true);
  selection_.clear();
  sound(shell::SND_BOTTLE);
}

void DropGame::undoSelection() {
  if (busy() || title_ != Title::Vossel) return;
  if (selection_.empty()) {
    sound(shell::SND_O_NO);
    return;
  }
  selection_.clear();
  sound(shell::SND_WOOSH);
}

void DropGame::buyHelper(Helper h) {
  // The busy test comes first because buy() takes the money as soon as it is called.
  if (busy() || !purse_.buy(h)) return;
  armed_ = h;  // a helper armed before is lost, not refunded
  sound(shell::SND_WOOSH);
}

void DropGame::turnBoard(Turn t) {
  if (busy() || !purse_.payUpperHelper(skill_)) return;
  clearMarks();
  selection_.clear();
  pendingTurn_ = t;
  // Only the payment is made here; the cells turn in the next step(), so the window can still
  // animate the old position.
  phase_ = Phase::Turning;
  events_.push_back(shell::OwnEffect(static_cast<int>(t)));
}

void DropGame::applyTurn() {
  TurnBoard(cells_, pendingTurn_);
  selection_.clear();
  // The turned board settles under gravity: every gap is a removed cell.
  for (int i = 0; i < 100; ++i) marks_[i] = cells_[i] == kEmpty ? -1 : 0;
  sound(shell::SND_ROTATE);
}

void DropGame::randomImage() {
  if (busy() || purse_.cash < upperHelperPrice(skill_)) return;
  clearMarks();
  const int start = random_->below(10);
  int column = -1;
  // Starting at a random column, the search wraps round and takes the first one whose top cell is
  // empty. The eleventh look only repeats the first. Payment comes after the search, so a board
  // with a full top row costs nothing.
  for (int look = 0; look < 11 && column < 0; ++look)
    if (cells_[(start + look) % kSide] == kEmpty) column = (start + look) % kSide;
  if (column < 0) return;
  purse_.payUpperHelper(skill_);
  cells_[column] = title_ == Title::Gallendo ? RandomPipe(*random_) : static_cast<std::int16_t>(random_->below(6));
  std::vector<int> below;
  // Marking the gaps under the new image makes it drop: with pieces in rows 7 to 9, rows 1 to 6
  // are marked and six falling frames carry it from row 0 to row 6.
  for (int r = 1; r < kSide; ++r)
    if (cells_[r * kSide + column] == kEmpty) below.push_back(r * kSide + column);
  startRemoval(below, kNoOverlay, true);
  sound(shell::SND_CLICK);
}

void DropGame::levelDown() {
  if (busy() || !purse_.levelDown()) {
    beep();
    return;
  }
  newBoard();
}

bool DropGame::saveBest() {
  if (best_ >= purse_.level) {
    beep();
    return false;
  }
  best_ = purse_.level;
  return true;
}

void DropGame::setSkill(Skill s) {
  if (skillMenuEnabled_) skill_ = s;
}

void DropGame::chooseImageSet(int set) {
  if (title_ != Title::Tandry || set < 0 || set >= kImageSetCount) return;
  imageSet_ = set;
  cyclical_ = false;
}

void DropGame::chooseCyclical() {
  if (title_ == Title::Tandry) cyclical_ = true;
}

void DropGame::chooseWay(PasquaWay w) {
  if (title_ != Title::Pasqua || w == way_) return;
  way_ = w;
  sound(shell::SND_WOOSH);
}

void DropGame::levelCleared() {
  ++purse_.level;
  sound(shell::SND_OVATION);
  newBoard();
}

bool DropGame::step() {
  switch (phase_) {
    case Phase::Idle: return false;
    case Phase::Turning:
      applyTurn();
      fall_.start(cells_, marks_);
      phase_ = Phase::Falling;
      return true;
    case Phase::Removing:
      overlay_.fill(kNoOverlay);
      if (fallAfterRemoval_) {
        fall_.start(cells_, marks_);
        phase_ = Phase::Falling;
      } else {
        // The marked cells are emptied here because the fall, which would otherwise do it, is
        // skipped.
        for (int i = 0; i < 100; ++i)
          if (marks_[i] == -1) cells_[i] = kEmpty;
        clearMarks();
        close_.start();
        phase_ = Phase::Closing;
      }
      return true;
    case Phase::Falling:
      if (fall_.step(cells_, marks_)) return true;
      close_.start();
      phase_ = Phase::Closing;
      // The frame that finds the fall finished goes straight on to the closing, so no step passes
      // without a visible change between them.
      [[fallthrough]];
    case Phase::Closing:
      if (close_.step(cells_, marks_)) return true;
      phase_ = Phase::Idle;
      // The phase is already Idle, so the new board is dealt with the model ready for play, and
      // the false returned below ends the stepping.
      if (close_.cleared()) levelCleared();
      return false;
  }
  return false;
}

std::vector<DropEvent> DropGame::takeEvents() {
  std::vector<DropEvent> out;
  // Swapping empties the queue, so each event is handed over once.
  out.swap(events_);
  return out;
}

// Cash, level, an armed helper and events not yet taken are left as they were.
void DropGame::setCells(const Cells& cells) {
  cells_ = cells;
  clearMarks();
  overlay_.fill(kNoOverlay);
  selection_.clear();
  phase_ = Phase::Idle;
}

}  // namespace drop
