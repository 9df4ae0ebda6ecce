// Makes Varnisk's levels and a witness for each:
//   varnisk_levels <folder>   writes <folder>/levels.inc and <folder>/solutions.inc
// Each level but 3 is built forwards: lasers first, then pieces dropped one by one into lit
// cells wherever they pass the light on, then coins on cells that exactly one beam of a
// palette colour crosses, and black coins, barrels and walls where no light falls. That
// layout is the witness. Then pieces picked at random (a level's merger first) go into the
// tray, a few of the rest are turned away and marked rotatable, and the level is kept only
// when the start layout is not already solved and lights no barrel. Level 3 is given; its
// witness is found by a search over the orientations of its pieces that follows the light.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/levels/varnisk/varnisk_board.h"

namespace {

using namespace varnisk;

using Place = std::pair<int, int>;  // row, column
using Codes = std::map<Place, std::string>;

struct Piece {
  std::string code;  // as in the witness
  bool inTray = false, turned = false;
  std::string shown;  // as the level stores it
};

struct Design {
  std::map<Place, Piece> pieces;  // optical pieces and lasers
  Codes fixed;                    // coins, black coins, barrels, walls, the mine
  std::vector<Place> trayOrder;
};

const std::vector<std::string> kLevel3 = {
    "      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
    "      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
    "      .      .      .      .      .      .      .      .      .      .      .      .LR_1:3.      .      .      .      .      .      .      .      .      .      ",
    "      .      .      .      .      .      .      .LR_1:4.      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
    "      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
    "      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
    "      .      .      .      .      .      .      .      .      .      .      .      .RF_3=r.      .MR_8=r.      .      .      .      .      .      .      .      ",
    "      .      .      .      .      .      .      .      .      .RF_3=r.RF_3=r.      .      .      .      .      .      .      .      .      .      .      .      ",
    "      .      .MR_8=r.      .      .      .      .      .CO_7  .      .CO_5  .      .      .      .RF_3=r.      .      .LR_3:2.      .      .      .      .      ",
    "      .      .      .      .      .      .      .CO_7  .      .CO_5  .      .      .      .      .      .      .      .      .      .      .      .      .      ",
    "      .      .      .      .      .      .CO_7  .      .CO_5  .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
    "      .      .      .      .      .MR_8=r.      .      .      .      .      .      .      .      .MR_8=r.      .      .      .      .      .      .      .      ",
    "      .      .MR_8=r.      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
    "      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
    "      .      .      .      .MR_8=r.      .      .      .LR_5:2.      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
    "      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
    "0",
};

// What each level is made of. Kinds are the heads of optical pieces the level may use; the
// first is the one the level shows off and is placed first.
struct Recipe {
  int lasers, pieces, tray, turned, coins, blackCoins, barrels, walls;
  std::vector<std::string> kinds;
  bool white;          // lasers shine white (for prisms and filters)
  bool merge = false;  // two of the lasers meet in an angled splitter, whose beam mixes them
};

const std::map<int, Recipe> kRecipes = {
    {1, {1, 2, 1, 0, 2, 0, 0, 3, {"MR"}, false}},
    {2, {1, 3, 2, 0, 3, 0, 0, 4, {"MR"}, false}},
    {4, {1, 3, 2, 1, 3, 0, 0, 4, {"RF", "MR"}, false}},
    {5, {2, 4, 2, 1, 4, 1, 0, 4, {"MD", "MR", "RF"}, false}},
    {6, {2, 5, 3, 1, 4, 1, 0, 5, {"FT", "MR", "RF"}, true}},
    {7, {2, 5, 3, 2, 4, 1, 1, 5, {"MS", "MR", "MD"}, false}},
    {8, {2, 5, 3, 1, 4, 1, 1, 5, {"PR", "MR", "RF"}, true}},
    {9, {2, 6, 4, 2, 5, 1, 1, 6, {"SP", "MR", "RF"}, false}},
    {10, {2, 6, 4, 2, 5, 2, 1, 6, {"AS", "MR", "MD"}, false}},
    {11, {2, 7, 5, 2, 5, 2, 1, 6, {"OW", "MR", "RF", "MS"}, false}},
    {12, {2, 7, 5, 2, 6, 2, 1, 6, {"PO", "MR", "RF", "AS"}, true}},
    {13, {2, 8, 5, 3, 6, 2, 2, 6, {"CC", "MR", "RF", "MD"}, false, true}},
    {14, {2, 8, 6, 3, 6, 2, 2, 6, {"PR", "CC", "MR", "RF", "FT"}, true}},
    {15, {3, 9, 6, 3, 7, 2, 2, 7, {"SP", "AS", "MR", "RF", "OW"}, false, true}},
    {16, {3, 10, 7, 3, 7, 2, 2, 7, {"PO", "PR", "MR", "MD", "RF"}, true}},
    {17, {3, 20, 18, 2, 8, 2, 2, 6, {"MR", "RF", "MD", "MS", "AS", "SP"}, false}},
    {18, {3, 11, 8, 3, 8, 3, 2, 7, {"CC", "PR", "MR", "RF", "AS"}, true}},
    {19, {3, 12, 9, 3, 8, 3, 2, 7, {"FT", "SP", "MR", "MD", "OW"}, true}},
    {20, {3, 13, 10, 3, 9, 3, 3, 7, {"MS", "PO", "MR", "RF", "CC"}, true, true}},
    {21, {3, 14, 11, 3, 9, 3, 3, 7, {"PR", "AS", "MR", "RF", "MD", "OW"}, true}},
    {22, {4, 15, 12, 3, 10, 3, 3, 7, {"SP", "CC", "MR", "RF", "PO", "MS"}, true}},
    {23, {4, 16, 13, 4, 10, 4, 3, 8, {"PR", "CC", "PO", "FT", "MR", "RF", "AS", "SP"}, true}},
};

// The board columns a level may use: the tray and its separator take the right side, and the
// rows of levels 12 and 14 stop at column 21 (level 14's start one column in).
std::pair<int, int> Columns(int level, int tray) {
  if (level == 14) return {2, 21};
  if (level == 12) return {1, 21};
  return {1, tray == 0 ? 23 : tray <= 16 ? 21 : 20};
}

// The piece's code turned to orientation k, its colour kept.
std::string Oriented(const PieceCode& code, int k) {
  return code.head + "_" + std::to_string(k) + (code.colourIndex ? ":" + std::to_string(code.colourIndex) : "");
}

std::string Padded(const std::string& field) {
  std::string out = field;
  if (out.size() < 6) out.resize(6, ' ');
  return out;
}

LevelText TextOf(const Codes& board, const std::vector<std::string>& tray, int level) {
  // Rows run to column 23 even where the tray covers it, as every stored level's do.
  const auto [first, regionEnd] = Columns(level, int(tray.size()));
  const int last = level == 12 || level == 14 ? regionEnd : kTrayColumn;
  LevelText text;
  for (int row = 1; row <= 16; ++row) {
    std::string line = level == 14 ? "." : "";
    for (int column = first; column <= last; ++column) {
      const auto found = board.find({row, column});
      line += (column > first ? "." : "") + Padded(found == board.end() ? "" : found->second);
    }
    text.push_back(line);
  }
  text.push_back(std::to_string(tray.size()));
  text.insert(text.end(), tray.begin(), tray.end());
  return text;
}

Grid GridOf(const LevelText& text) {
  VarniskBoard board;
  shell::RandomSource random(1);
  BuildLevel(board, text, random);
  return board.cells;
}

BeamMap Trace(const Grid& grid) { return TraceAllBeams(grid, VarniskAtlas(), VarniskRules()).beams; }

bool Lit(const BeamCell& cell) {
  return std::any_of(cell.colour.begin() + 1, cell.colour.end(), [](Colour c) { return c > 0; });
}

int PaletteIndex(Colour colour) {
  for (int i = 1; i <= kPaletteSize; ++i)
    if (PaletteColour(i) == colour) return i;
  return 0;
}

// The palette index of the one beam that crosses an empty cell alone, else 0.
int SingleBeam(const BeamCell& cell) {
  Colour colour = 0;
  int sides = 0;
  for (int side = 1; side <= kDirections; ++side)
    if (cell.colour[std::size_t(side)] > 0) ++sides, colour = cell.colour[std::size_t(side)];
  if (sides != 2) return 0;
  for (int side = 1; side <= kDirections; ++side)
    if (cell.colour[std::size_t(side)] > 0 && cell.colour[std::size_t(side)] != colour) return 0;
  return PaletteIndex(colour);
}

// The coin's score as the frame counts it: +1 for each side of its colour, -1 for another.
int CoinScore(const BeamCell& cell, int colourIndex) {
  int score = 0;
  for (int side = 1; side <= kDirections; ++side)
    if (const Colour c = cell.colour[std::size_t(side)]; c > 0) score += c == PaletteColour(colourIndex) ? 1 : -1;
  return score;
}

// Whether the board, as built from its text, spins every coin and lights no black coin or barrel.
bool Solved(const Grid& grid) {
  const BeamMap beams = Trace(grid);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const VarniskCell& cell = grid[std::size_t(row)][std::size_t(column)];
      const BeamCell& beam = beams[std::size_t(row)][std::size_t(column)];
      const PieceCode code = ParseCode(cell.code);
      if (code.head == "CO" && CoinScore(beam, code.number) != 2) return false;
      if ((code.head == "CB" || code.head == "BA") && Lit(beam)) return false;
    }
  return true;
}

bool AnyBarrelLit(const Grid& grid) {
  const BeamMap beams = Trace(grid);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (grid[std::size_t(row)][std::size_t(column)].code.starts_with("BA") &&
          Lit(beams[std::size_t(row)][std::size_t(column)]))
        return true;
  return false;
}

class Maker {
 public:
  Maker(int level, std::uint32_t seed) : level_(level), recipe_(kRecipes.at(level)), rng_(seed) {
    std::tie(first_, last_) = Columns(level, recipe_.tray);
  }

  bool make(Design& design);

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  Codes witnessCodes(const Design& design) const;
  LevelText witnessText(const Design& design) const;
  std::vector<Place> emptyCells(const Design& design) const;
  std::string randomPiece(const std::string& head);
  bool placeLasers(Design& design);
  bool placeMerge(Design& design);
  bool mergeHolds(const Design& design) const;
  bool placePieces(Design& design);
  bool placeCoins(Design& design, const BeamMap& start);
  void scatter(Design& design);
  LevelText startText(const Design& design) const;

  int level_;
  Recipe recipe_;
  std::mt19937 rng_;
  int first_ = 1, last_ = 21;
  Place merger_{0, 0};  // the angled splitter that mixes two beams, if the level has one
  int mixed_ = 0;       // the palette index of its beam
};

Codes Maker::witnessCodes(const Design& design) const {
  Codes codes = design.fixed;
  for (const auto& [place, piece] : design.pieces) codes[place] = piece.code;
  return codes;
}

LevelText Maker::witnessText(const Design& design) const {
  return TextOf(witnessCodes(design), std::vector<std::string>(std::size_t(recipe_.tray), "WL_1"), level_);
}

std::vector<Place> Maker::emptyCells(const Design& design) const {
  const Codes codes = witnessCodes(design);
  std::vector<Place> empty;
  for (int row = 1; row <= 16; ++row)
    for (int column = first_; column <= last_; ++column)
      if (!codes.contains({row, column})) empty.push_back({row, column});
  return empty;
}

std::string Maker::randomPiece(const std::string& head) {
  if (head == "FT") return "FT_" + std::to_string(2 + pick(6));
  if (head == "PO") return "PO_" + std::to_string(1 + pick(4)) + ":" + std::to_string(2 + pick(6));
  return head + "_" + std::to_string(1 + pick(OrientationCount(head)));
}

bool Maker::placeLasers(Design& design) {
  // A quiet corner for level 8's mine: a walled room no beam can enter. Its floor is held
  // with blank codes until the level is done, so nothing else is put there.
  if (level_ == 8)
    for (int row = 11; row <= 15; ++row)
      for (int column = 15; column <= 19; ++column)
        design.fixed[{row, column}] = row == 11 || row == 15 || column == 15 || column == 19 ? "WL_7" : "  ";
  if (level_ == 8) design.fixed[{13, 17}] = "MN_*";
  if (recipe_.merge && !placeMerge(design)) return false;
  const int firstLaser = recipe_.merge ? 2 : 0;
  for (int laser = firstLaser; laser < recipe_.lasers; ++laser) {
    for (int attempt = 0;; ++attempt) {
      if (attempt > 200) return false;
      const auto empty = emptyCells(design);
      const Place at = empty[std::size_t(pick(int(empty.size())))];
      const int direction = 1 + 2 * pick(4) + (level_ > 9 && pick(3) == 0 ? 1 : 0);
      const int colour = recipe_.white && laser == firstLaser ? 1 : 2 + pick(6);
      const std::string head = level_ >= 5 && pick(2) == 0 ? "LR" : "LS";
      design.pieces[at].code = head + "_" + std::to_string(direction) + ":" + std::to_string(colour);
      // The beam should run some way before it meets the frame.
      const BeamMap beams = Trace(GridOf(witnessText(design)));
      int lit = 0;
      for (const Place& cell : emptyCells(design)) lit += Lit(beams[std::size_t(cell.first)][std::size_t(cell.second)]);
      if (lit >= 5 * (laser + 1)) break;
      design.pieces.erase(at);
    }
  }
  return true;
}

// Two lasers of different primaries shine into the back sides of an angled splitter, which
// sends them on as one beam of the mixed colour. Its orientation 1 sends a beam entering
// through side 4 or 6 out through side 1; each further orientation turns that by one side.
bool Maker::placeMerge(Design& design) {
  static constexpr std::array<std::array<int, 3>, 3> kMixes = {{{2, 3, 5}, {3, 4, 6}, {2, 4, 7}}};
  auto turned = [](int side, int orientation) { return (side + orientation - 2) % kDirections + 1; };
  for (int attempt = 0; attempt < 300; ++attempt) {
    const auto empty = emptyCells(design);
    const Place at = empty[std::size_t(pick(int(empty.size())))];
    const int orientation = 1 + pick(8);
    const auto& mix = kMixes[std::size_t(pick(3))];
    Design trial = design;
    trial.pieces[at].code = "AS_" + std::to_string(orientation);
    bool fits = true;
    for (int i = 0; i < 2 && fits; ++i) {
      const int side = turned(i == 0 ? 4 : 6, orientation);
      const auto [dc, dr] = DirectionStep(side);
      const int distance = 2 + pick(4);
      for (int step = 1; step <= distance && fits; ++step) {
        const Place cell{at.first + dr * step, at.second + dc * step};
        fits = cell.first >= 1 && cell.first <= 16 && cell.second >= first_ && cell.second <= last_ &&
               !witnessCodes(trial).contains(cell);
      }
      if (!fits) break;
      const std::string head = pick(2) == 0 ? "LR" : "LS";
      trial.pieces[{at.first + dr * distance, at.second + dc * distance}].code =
          head + "_" + std::to_string(OppositeSide(side)) + ":" + std::to_string(mix[std::size_t(i)]);
    }
    merger_ = at, mixed_ = mix[2];
    if (fits && mergeHolds(trial)) {
      design = trial;
      return true;
    }
  }
  return false;
}

// Whether the merger's beam still leaves it in the mixed colour and runs on a few cells.
bool Maker::mergeHolds(const Design& design) const {
  const BeamMap beams = Trace(GridOf(witnessText(design)));
  const int out = ParseCode(design.pieces.at(merger_).code).number;
  const auto [dc, dr] = DirectionStep(out);
  for (int step = 0; step <= 2; ++step) {
    const int row = merger_.first + dr * step, column = merger_.second + dc * step;
    if (row < 1 || row > 16 || column < 1 || column > 23 ||
        beams[std::size_t(row)][std::size_t(column)].colour[std::size_t(out)] != PaletteColour(mixed_))
      return false;
  }
  return true;
}

bool Maker::placePieces(Design& design) {
  int placed = 0;
  for (int attempt = 0; placed < recipe_.pieces; ++attempt) {
    if (attempt > 3000) return false;
    const BeamMap beams = Trace(GridOf(witnessText(design)));
    std::vector<Place> lit;
    for (const Place& cell : emptyCells(design))
      if (Lit(beams[std::size_t(cell.first)][std::size_t(cell.second)])) lit.push_back(cell);
    if (lit.empty()) return false;
    const Place at = lit[std::size_t(pick(int(lit.size())))];
    const std::string& head = placed == 0 ? recipe_.kinds.front() : recipe_.kinds[std::size_t(pick(int(recipe_.kinds.size())))];
    design.pieces[at].code = randomPiece(head);
    const TraceResult after = TraceAllBeams(GridOf(witnessText(design)), VarniskAtlas(), VarniskRules());
    const BeamCell& here = after.beams[std::size_t(at.first)][std::size_t(at.second)];
    int passing = 0;
    for (int side = 1; side <= kDirections; ++side) passing += here.colour[std::size_t(side)] > 0;
    if (after.cutBeams > 0 || passing < 2) {
      design.pieces.erase(at);
      continue;
    }
    ++placed;
  }
  return true;
}

void Maker::scatter(Design& design) {
  std::vector<Place> optical;
  for (const auto& [place, piece] : design.pieces)
    if (!piece.code.starts_with("L")) optical.push_back(place);
  std::shuffle(optical.begin(), optical.end(), rng_);
  // The merger is the tray's first piece: the level is about finding where it goes.
  if (recipe_.merge) std::iter_swap(optical.begin(), std::find(optical.begin(), optical.end(), merger_));
  for (int i = 0; i < int(optical.size()); ++i) {
    Piece& piece = design.pieces[optical[std::size_t(i)]];
    const PieceCode code = ParseCode(piece.code);
    const int turns = OrientationCount(code.head);
    piece.inTray = i < recipe_.tray;
    // A board field holds six characters, too few for a turning polarizer ("PO_1:5=r").
    piece.turned = turns > 0 && (piece.inTray || (i < recipe_.tray + recipe_.turned && code.head != "PO"));
    piece.shown = piece.code;
    if (!piece.turned) continue;
    const int away = 1 + (code.number - 1 + 1 + pick(turns - 1)) % turns;
    piece.shown = Oriented(code, away) + "=r";
  }
  // Rotatable lasers are turned away too.
  for (auto& [place, piece] : design.pieces) {
    if (!piece.code.starts_with("LR")) continue;
    const PieceCode code = ParseCode(piece.code);
    piece.turned = true;
    piece.shown = "LR_" + std::to_string(1 + (code.number + pick(7)) % 8) + ":" + std::to_string(code.colourIndex);
  }
  for (auto& [place, piece] : design.pieces)
    if (piece.code.starts_with("LS")) piece.shown = piece.code;
  design.trayOrder.clear();
  for (const Place& place : optical)
    if (design.pieces[place].inTray) design.trayOrder.push_back(place);
}

LevelText Maker::startText(const Design& design) const {
  Codes codes = design.fixed;
  std::vector<std::string> tray;
  for (const auto& [place, piece] : design.pieces)
    if (!piece.inTray) codes[place] = piece.shown;
  for (const Place& place : design.trayOrder) tray.push_back(design.pieces.at(place).shown);
  return TextOf(codes, tray, level_);
}

bool Maker::placeCoins(Design& design, const BeamMap& start) {
  const BeamMap beams = Trace(GridOf(witnessText(design)));
  std::vector<std::pair<Place, int>> coins;
  std::vector<Place> dark;
  for (const Place& cell : emptyCells(design)) {
    const BeamCell& here = beams[std::size_t(cell.first)][std::size_t(cell.second)];
    const BeamCell& before = start[std::size_t(cell.first)][std::size_t(cell.second)];
    if (const int colour = SingleBeam(here); colour > 0 && CoinScore(before, colour) != 2)
      coins.push_back({cell, colour});
    if (!Lit(here) && !Lit(before)) dark.push_back(cell);
  }
  if (int(coins.size()) < recipe_.coins) return false;
  std::shuffle(coins.begin(), coins.end(), rng_);
  // Coins of the mixed colour first, so the merged beam has one to light.
  std::stable_partition(coins.begin(), coins.end(),
                        [&](const auto& coin) { return mixed_ > 0 && coin.second == mixed_; });
  // Coins spread out: no two side by side.
  std::vector<std::pair<Place, int>> chosen;
  for (const auto& coin : coins) {
    if (int(chosen.size()) == recipe_.coins) break;
    const bool near = std::any_of(chosen.begin(), chosen.end(), [&](const auto& other) {
      return std::abs(other.first.first - coin.first.first) <= 1 && std::abs(other.first.second - coin.first.second) <= 1;
    });
    if (!near) chosen.push_back(coin);
  }
  if (int(chosen.size()) < recipe_.coins) return false;
  for (const auto& [place, colour] : chosen) design.fixed[place] = "CO_" + std::to_string(colour);
  // Black coins and barrels beside the light, walls anywhere dark.
  std::vector<Place> beside;
  for (const Place& cell : dark) {
    bool next = false;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        const int r = cell.first + dr, c = cell.second + dc;
        if (r >= 1 && r <= 16 && c >= 1 && c <= 23) next = next || Lit(beams[std::size_t(r)][std::size_t(c)]);
      }
    if (next && !design.fixed.contains(cell)) beside.push_back(cell);
  }
  std::shuffle(beside.begin(), beside.end(), rng_);
  std::shuffle(dark.begin(), dark.end(), rng_);
  const int wanted = recipe_.blackCoins + recipe_.barrels;
  if (int(beside.size()) < wanted) return false;
  for (int i = 0; i < wanted; ++i) design.fixed[beside[std::size_t(i)]] = i < recipe_.blackCoins ? "CB_*" : "BA_*";
  int walls = 0;
  for (const Place& cell : dark) {
    if (walls == recipe_.walls) break;
    if (design.fixed.contains(cell)) continue;
    design.fixed[cell] = "WL_" + std::to_string(1 + pick(24));
    ++walls;
  }
  return true;
}

bool Maker::make(Design& design) {
  design = {};
  if (!placeLasers(design) || !placePieces(design)) return false;
  if (recipe_.merge && !mergeHolds(design)) return false;
  scatter(design);
  const BeamMap start = Trace(GridOf(startText(design)));
  if (!placeCoins(design, start)) return false;
  for (auto it = design.fixed.begin(); it != design.fixed.end();)
    it = it->second == "  " ? design.fixed.erase(it) : std::next(it);
  const Grid startGrid = GridOf(startText(design));
  const Grid witnessGrid = GridOf(witnessText(design));
  return Solved(witnessGrid) && !Solved(startGrid) && !AnyBarrelLit(startGrid);
}

VarniskCell& At(Grid& grid, const Place& p) { return grid[std::size_t(p.first)][std::size_t(p.second)]; }
const VarniskCell& At(const Grid& grid, const Place& p) { return grid[std::size_t(p.first)][std::size_t(p.second)]; }

// Whether a beam stops just before the cell: a neighbour's side facing it is lit.
bool Reached(const BeamMap& beams, const Place& cell) {
  for (int d = 1; d <= kDirections; ++d) {
    const auto [dc, dr] = DirectionStep(d);
    const int row = cell.first - dr, column = cell.second - dc;
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns &&
        beams[std::size_t(row)][std::size_t(column)].colour[std::size_t(d)] > 0)
      return true;
  }
  return false;
}

// Whether light already ruins the board for good. Beams only grow as more pieces are set, so a
// lit black coin or barrel stays lit; and a coin with a side of a foreign colour, or lit on
// more than two sides, is taken as lost (a coin lit on three right sides and one wrong would
// still spin, but no board here needs that).
bool Spoilt(const Grid& grid, const BeamMap& beams) {
  for (int row = 1; row <= 16; ++row)
    for (int column = 1; column <= 23; ++column) {
      const PieceCode code = ParseCode(grid[std::size_t(row)][std::size_t(column)].code);
      const BeamCell& beam = beams[std::size_t(row)][std::size_t(column)];
      if ((code.head == "CB" || code.head == "BA") && Lit(beam)) return true;
      if (code.head != "CO") continue;
      int sides = 0;
      for (int side = 1; side <= kDirections; ++side)
        if (const Colour c = beam.colour[std::size_t(side)]; c > 0) {
          ++sides;
          if ((c & ~PaletteColour(code.number)) != 0) return true;
        }
      if (sides > 2) return true;
    }
  return false;
}

// Level 3: orientations of its rotatable pieces, by a depth-first search that follows the
// light. A piece not yet set stands in as a wall, so beams stop before it; the lasers are set
// first, then whichever unset piece a beam reaches first is tried in each orientation. Pieces
// no beam reaches keep their orientation.
std::map<Place, std::string> SolveLevel3() {
  const Grid given = GridOf(kLevel3);
  std::vector<Place> turning;  // lasers first
  for (int pass = 0; pass < 2; ++pass)
    for (int row = 1; row <= 16; ++row)
      for (int column = 1; column <= 23; ++column) {
        const VarniskCell& cell = given[std::size_t(row)][std::size_t(column)];
        if (cell.rotatable && cell.code.starts_with("L") == (pass == 0)) turning.push_back({row, column});
      }
  Grid grid = given;
  std::set<Place> unset(turning.begin(), turning.end());
  for (const Place& p : turning) At(grid, p).code = "WL_1";
  std::map<Place, std::string> found;
  std::function<bool()> search = [&]() {
    const BeamMap beams = Trace(grid);
    if (Spoilt(grid, beams)) return false;
    const auto next = std::find_if(turning.begin(), turning.end(), [&](const Place& p) {
      return unset.contains(p) && (At(given, p).code.starts_with("L") || Reached(beams, p));
    });
    if (next == turning.end()) {
      Grid whole = grid;
      for (const Place& p : unset) At(whole, p) = At(given, p);
      if (!Solved(whole)) return false;
      for (const Place& p : turning) found[p] = At(whole, p).code;
      return true;
    }
    const Place at = *next;
    const PieceCode code = ParseCode(At(given, at).code);
    unset.erase(at);
    for (int k = 1; k <= OrientationCount(code.head); ++k) {
      At(grid, at).code = Oriented(code, k);
      if (search()) return true;
    }
    At(grid, at).code = "WL_1";
    unset.insert(at);
    return false;
  };
  search();
  return found;
}

std::string Picture(const LevelText& text, int level) {
  const Grid grid = GridOf(text);
  std::string out;
  for (int row = 1; row <= 16; ++row) {
    out += "//   ";
    for (int column = 1; column <= 23; ++column) {
      const std::string& code = grid[std::size_t(row)][std::size_t(column)].code;
      const std::string head = code.substr(0, 2);
      static const std::map<std::string, char> kSigns = {
          {"LS", 'L'}, {"LR", 'l'}, {"MR", '/'}, {"MD", 'X'}, {"MS", 'x'}, {"RF", 'r'}, {"PR", 'P'},
          {"SP", 'S'}, {"AS", 'A'}, {"FT", 'F'}, {"PO", 'p'}, {"OW", '>'}, {"CC", 'C'}, {"CO", 'o'},
          {"CB", '@'}, {"BA", 'B'}, {"MN", '*'}, {"WL", '#'}, {"BD", '|'}};
      const auto sign = kSigns.find(head);
      out += code.empty() ? '.' : sign == kSigns.end() ? '?' : sign->second;
    }
    out += "\n";
  }
  (void)level;
  return out;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: varnisk_levels <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::ofstream levels(folder + "/levels.inc"), solutions(folder + "/solutions.inc");
  levels << "// Varnisk's levels 1 to 23, made by tools/varnisk_levels (level 3 as given). Picture key:\n"
            "// L laser, l turning laser, / mirror, X double mirror, x slit double mirror, r refractor,\n"
            "// P prism, S splitter, A angled splitter, F filter, p polarizer, > one way, C converter,\n"
            "// o coin, @ black coin, B barrel, * mine, # wall, | frame and separator.\n";
  solutions << "// A witness for each Varnisk level, made by tools/varnisk_levels: the board cell (row,\n"
               "// column) each tray piece goes to, in tray order, then the final code of every piece that\n"
               "// is turned, by cell.\n";
  for (int level = 1; level <= kLevelCount; ++level) {
    LevelText text;
    std::vector<Place> targets;
    std::map<Place, std::string> turns;
    if (level == 3) {
      text = kLevel3;
      turns = SolveLevel3();
      if (turns.empty()) std::fprintf(stderr, "level 3: no orientations found\n");
    } else {
      Design design;
      bool made = false;
      for (std::uint32_t seed = std::uint32_t(level) * 1000; !made && seed < std::uint32_t(level) * 1000 + 400; ++seed)
        made = Maker(level, seed).make(design);
      if (!made) {
        std::fprintf(stderr, "level %d: no design found\n", level);
        return 1;
      }
      Codes codes = design.fixed;
      std::vector<std::string> tray;
      for (const auto& [place, piece] : design.pieces) {
        if (!piece.inTray) codes[place] = piece.shown;
        if (piece.turned) turns[place] = piece.code;
      }
      for (const Place& place : design.trayOrder) tray.push_back(design.pieces.at(place).shown), targets.push_back(place);
      text = TextOf(codes, tray, level);
    }
    levels << "// Level " << level << ":\n" << Picture(text, level) << "LevelText{\n";
    for (const std::string& row : text) levels << "    " << Quoted(row) << ",\n";
    levels << "},\n";
    solutions << "// Level " << level << ".\nLevelWitness{{";
    for (const auto& [row, column] : targets) solutions << "{" << row << ", " << column << "}, ";
    solutions << "}, {";
    for (const auto& [place, code] : turns) solutions << "{" << place.first << ", " << place.second << ", " << Quoted(code) << "}, ";
    solutions << "}},\n";
  }
  return 0;
}
