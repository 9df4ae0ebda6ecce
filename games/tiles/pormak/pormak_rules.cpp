/*
 * Plays Pormak: clicks build a chain, and ending it pays for and removes its images. click() and
 * next() both end chains through resolve(), which marks the vanishing cells with an overlay and
 * sets removing_. Until step() is called, those cells keep their values and further moves are
 * ignored. step() then empties them and lays a new board if nothing is left.
 */
#include "games/tiles/pormak/pormak_rules.h"

#include <algorithm>
#include <vector>

#include "games/tiles/common/money_text.h"

namespace pormak {
namespace {

// A deal draws ten values alike: the five pictures, the joker, and four of the second set.
std::int16_t RandomImage(shell::RandomSource& random) {
  const auto v = static_cast<std::int16_t>(random.below(10));
  // Draws 6 to 9 become 15 to 18, which also keeps a dealt image from equalling kEmpty, 6.
  return v >= 6 ? static_cast<std::int16_t>(v + 9) : v;
}

bool Joins(std::int16_t value, std::int16_t kind) { return value == kind || value == kJoker; }

}  // namespace

std::string LifebeltSumText(int imagesLeft, int unit) {
  const std::string left = imagesLeft == kCells ? std::to_string(kCells) : tiles::NumberText(imagesLeft);
  return left + " x" + tiles::NumberText(unit) + "$=";
}

PormakGame::PormakGame(shell::RandomSource& random) : random_(&random) {
  overlay_.fill(kNoOverlay);
  newGame();
}

Effects PormakGame::newGame() {
  lastRow_ = lastColumn_ = -1;
  markersShown_ = false;
  boardCount_ = 0;
  // newBoard() leaves cash, score and the board count alone because step() also uses it in
  // mid-game; the resets around it belong to a new game only.
  newBoard();
  cash_ = score_ = 0;
  skillMenuEnabled_ = true;
  return {};
}

void PormakGame::newBoard() {
  currentKind_ = kNoKind;
  for (auto& v : cells_) v = RandomImage(*random_);
  turned_.fill(false);
  overlay_.fill(kNoOverlay);
  removing_ = false;
}

void PormakGame::setSkill(Skill s) {
  if (skillMenuEnabled_) skill_ = s;
}

int PormakGame::imagesLeft() const {
  return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](std::int16_t v) { return v != kEmpty; }));
}

std::optional<int> PormakGame::openTopPorthole() const {
  return chain() && lastColumn_ >= 0 ? std::optional<int>(lastColumn_) : std::nullopt;
}

std::optional<int> PormakGame::openRightPorthole() const {
  return chain() && lastRow_ >= 0 ? std::optional<int>(lastRow_) : std::nullopt;
}

Effects PormakGame::click(int cell) {
  if (removing_ || cell < 0 || cell >= kCells || cells_[cell] == kEmpty) return {};
  const int row = cell / kSide, column = cell % kSide;
  if (chain() && row != lastRow_ && column != lastColumn_) return {shell::BeepEffect()};
  lastRow_ = row;
  lastColumn_ = column;
  turned_[cell] = !turned_[cell];
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  // Must run before currentKind_ changes, as it compares the click with the old chain's kind.
  resolve(cell, effects);
  // A joker joins the chain being built without giving it its kind.
  if (cells_[cell] != kJoker || !markersShown_) currentKind_ = cells_[cell];
  markersShown_ = true;
  return effects;
}

// With kind 2, turned images 2, 2 and a joker, a click on a 4 removes three cells for 3$ and 3
// points. The 4 stays turned and starts the next chain. A single link is only turned back, unpaid.
void PormakGame::resolve(std::optional<int> clicked, Effects& effects) {
  skillMenuEnabled_ = false;
  if (!chain()) return;
  if (clicked && Joins(cells_[*clicked], currentKind_)) return;  // the chain grows
  std::vector<int> links;
  for (int i = 0; i < kCells; ++i)
    if (turned_[i] && Joins(cells_[i], currentKind_)) links.push_back(i);
  const bool pays = links.size() >= 2;
  for (int i = 0; i < kCells; ++i) {
    if (!turned_[i] || (clicked && i == *clicked)) continue;
    if (pays && Joins(cells_[i], currentKind_)) continue;
    turned_[i] = false;
  }
  if (!pays) return;
  for (int i : links) startRemoval(i, kMoneyBag);
  cash_ += static_cast<int>(links.size());
  score_ += static_cast<int>(links.size());
  effects.push_back(shell::WaitingSoundEffect(shell::SND_BOTTLE));
}

void PormakGame::startRemoval(int cell, std::int16_t picture) {
  overlay_[cell] = picture;
  removing_ = true;
}

Effects PormakGame::next() {
  if (removing_) return {};
  // The price must be covered by cash already held; what the ending chain pays is added
  // afterwards.
  if (!chain() || cash_ < skillStep()) return {shell::BeepEffect()};
  cash_ -= skillStep();
  Effects effects{shell::WaitingSoundEffect(shell::SND_WOOSH)};
  resolve(std::nullopt, effects);
  currentKind_ = kNoKind;
  markersShown_ = false;
  return effects;
}

Effects PormakGame::lifebelt() {
  if (removing_) return {};
  if (lifebeltPrice() > cash_) return {shell::BeepEffect()};
  cash_ -= lifebeltPrice();
  // Every remaining image gets an overlay, so the following step() finds the board empty and lays
  // a new one. These cells pay nothing.
  for (int i = 0; i < kCells; ++i)
    if (cells_[i] != kEmpty) startRemoval(i, kRedFlower);
  return {shell::WaitingSoundEffect(shell::SND_WATER)};
}

Effects PormakGame::step() {
  if (!removing_) return {};
  for (int i = 0; i < kCells; ++i) {
    if (overlay_[i] == kNoOverlay) continue;
    cells_[i] = kEmpty;
    turned_[i] = false;
    overlay_[i] = kNoOverlay;
  }
  removing_ = false;
  if (imagesLeft() == 0) {
    // Raises lifebeltUnit(), so the lifebelt costs more per image on each later board. A paying
    // click leaves the clicked image standing, so only next() or lifebelt() can lead here.
    boardCount_ += skillStep();
    newBoard();
  }
  return {};
}

// Score, board count, markers and the last row and column keep their values.
void PormakGame::setPosition(const Cells& cells, int cash) {
  cells_ = cells;
  turned_.fill(false);
  overlay_.fill(kNoOverlay);
  currentKind_ = kNoKind;
  removing_ = false;
  cash_ = cash;
}

}  // namespace pormak
