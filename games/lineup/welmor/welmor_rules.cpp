/*
 * Keeps the squares and the turn of a two-player colour flood and picks the computer's colours. A
 * new deal stays shut until Continue opens play; then a click or the computer's choice ends in
 * FloodColor, which floods, passes the turn and has CountAreas set the status or end the game.
 * Areas live only in the tags and are counted afresh. The computer's move isn't started here: the
 * caller checks computerToMove after a command.
 */
#include "games/lineup/welmor/welmor_rules.h"

#include <algorithm>

namespace welmor {
namespace {

constexpr int kCornerSquares[2] = {SquareAt(13, 0), SquareAt(0, 13)};  // 13 and 182

}  // namespace

// colour must be a palette tag below 6. Each change uses up one square of that colour, so the
// passes run out; with the player's own tag, added would be set on each pass and the loop would
// never end.
int FloodArea(Tags& tags, int player, int colour) {
  const int own = OwnedTag(player);
  for (bool added = true; added;) {
    added = false;
    for (int column = 0; column < kSide; ++column)
      for (int row = 0; row < kSide; ++row) {
        if (tags[std::size_t(SquareAt(row, column))] != own) continue;
        // Left, right, below, above.
        const int next[4][2] = {{row, column - 1}, {row, column + 1}, {row + 1, column}, {row - 1, column}};
        for (const auto& [r, c] : next) {
          if (r < 0 || r >= kSide || c < 0 || c >= kSide) continue;
          int& tag = tags[std::size_t(SquareAt(r, c))];
          if (tag != colour) continue;
          tag = own;
          added = true;
        }
      }
  }
  return CountOwned(tags, player);
}

int CountOwned(const Tags& tags, int player) {
  return int(std::count(tags.begin(), tags.end(), OwnedTag(player)));
}

int WelmorPlayer::ComputerColor(const Tags& tags, Opponent level, shell::RandomSource& random) const {
  std::array<int, kPaletteColours> gain{};
  for (int c = 0; c < kPaletteColours; ++c) {
    Tags copy = tags;
    // The whole area after the trial flood, not the increase, which is why level 1 compares it
    // with the present count.
    gain[std::size_t(c)] = FloodArea(copy, kBlack, c);
  }
  if (level == Opponent::ComputerLevel1) {
    // A colour drawn at random among those that enlarge the area, as drawing again until one
    // does would give; when none does, the turn ends with a colour that gains nothing.
    const int n = CountOwned(tags, kBlack);
    std::array<int, kPaletteColours> gaining{};
    int count = 0;
    for (int c = 0; c < kPaletteColours; ++c)
      if (gain[std::size_t(c)] > n) gaining[std::size_t(count++)] = c;
    return count > 0 ? gaining[std::size_t(random.below(count))] : 0;
  }
  int k = 0;
  for (int c = 1; c < kPaletteColours; ++c) {
    // The coin is drawn for each colour but decides only between equals. When three share the best
    // gain, the last is taken half the time and the others a quarter each.
    const bool heads = random.below(2) == 0;
    if (gain[std::size_t(k)] < gain[std::size_t(c)] || (gain[std::size_t(c)] == gain[std::size_t(k)] && heads)) k = c;
  }
  return k;
}

WelmorGame::WelmorGame() {
  shell::RandomSource deal;
  ResetBoard(deal);
}

void WelmorGame::ResetBoard(shell::RandomSource& random) {
  for (int& tag : tags_) tag = int(random.rnd() * kDealtColours);
  // Saved before PlaceStartCorners can cover them, so that turning Double positions off brings the
  // dealt colours back.
  for (int i = 0; i < 2; ++i) dealtCorners_[std::size_t(i)] = tags_[std::size_t(kCornerSquares[i])];
  PlaceStartCorners();
  status_.clear();
}

void WelmorGame::PlaceStartCorners() {
  tags_.front() = OwnedTag(kWhite);
  for (int i = 0; i < 2; ++i)
    tags_[std::size_t(kCornerSquares[i])] = doublePositions_ ? OwnedTag(kBlack) : dealtCorners_[std::size_t(i)];
  // Under Double positions the bottom right goes to White and Black holds squares 13 and 182, two
  // corners each.
  tags_.back() = OwnedTag(doublePositions_ ? kWhite : kBlack);
}

Effects WelmorGame::NewGame(shell::RandomSource& random) {
  ResetBoard(random);
  boardEnabled_ = false;
  continueShown_ = true;
  return {};
}

void WelmorGame::ToggleDoublePositions() {
  if (!optionsEnabled()) return;
  doublePositions_ = !doublePositions_;
  PlaceStartCorners();
}

Effects WelmorGame::Continue(shell::RandomSource& random) {
  if (!continueShown_) return {};
  continueShown_ = false;
  PlaceStartCorners();
  toMove_ = first == FirstPlayer::White ? kWhite : first == FirstPlayer::Black ? kBlack : random.below(2);
  status_ = toMove_ == kBlack ? "Black's turn" : "White's turn";
  boardEnabled_ = true;
  return {};
}

Effects WelmorGame::ClickSquare(int square) {
  if (continueShown_) return {shell::BeepEffect()};
  if (!boardEnabled_ || computerToMove() || square < 0 || square >= kSquares) return {};
  const int tag = tags_[std::size_t(square)];
  if (tag >= OwnedTag(kWhite)) return {};
  return FloodColor(tag);
}

Effects WelmorGame::FloodColor(int colour) {
  FloodArea(tags_, toMove_, colour);
  // The turn passes before the count because CountAreas names the player who is now to move.
  toMove_ = 1 - toMove_;
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  const Effects counted = CountAreas();
  effects.insert(effects.end(), counted.begin(), counted.end());
  return effects;
}

Effects WelmorGame::ComputerMove(const WelmorPlayer& player, shell::RandomSource& random) {
  if (!computerToMove()) return {};
  return FloodColor(player.ComputerColor(tags_, opponent, random));
}

Effects WelmorGame::CountAreas() {
  const int white = score(kWhite), black = score(kBlack);
  // All 196 squares owned ends the game, 98 each being a draw. Shutting the board also turns
  // computerToMove false, so no reply follows the last flood.
  if (white + black == kSquares) {
    status_ = black < white ? "White won" : black > white ? "Black won" : "Draw";
    boardEnabled_ = false;
    return {shell::WaitingSoundEffect(shell::SND_OVER)};
  }
  if (!optionsEnabled()) status_ = toMove_ == kBlack ? "Black's turn" : "White's turn";
  return {};
}

}  // namespace welmor
