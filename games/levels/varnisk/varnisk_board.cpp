/*
 * Builds a level's board from its text and answers simple questions about it. BuildLevel runs its
 * steps in an order they depend on: the cells are read, the tray is placed and narrows boardRight,
 * the border takes its separator column from that, the mines are lifted out of the cells into
 * their own list, cell counters and flags are set, and the beams are traced last over the finished
 * codes.
 */
#include "games/levels/varnisk/varnisk_board.h"

#include <algorithm>

namespace varnisk {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsRotateMark(std::string_view text, std::size_t at) {
  return at + 1 < text.size() && text[at] == '=' && (text[at + 1] == 'r' || text[at + 1] == 'R');
}

// The leading number of a text, or 0 when it does not start with one.
int CountOf(std::string_view text) {
  text = Trimmed(text);
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Capped at each digit so that a long run of them cannot overflow: the largest value formed is
    // (1 << 20) * 10 + 9.
    value = std::min(value * 10 + (c - '0'), 1 << 20);
  }
  return value;
}

void PlaceTray(VarniskBoard& board) {
  if (board.tray.empty()) return;
  int row = board.boardTop, column = kTrayColumn;
  const std::size_t placed = std::min<std::size_t>(board.tray.size(), kTrayPlaces);
  for (std::size_t i = 0; i < placed; ++i) {
    VarniskCell& cell = board.cells[std::size_t(row)][std::size_t(column)];
    cell.code = board.tray[i].code;
    cell.rotatable = board.tray[i].rotatable;
    cell.movable = true;
    // Steps left only when another piece follows: 16 pieces stay in column 23, and a 17th opens
    // column 22.
    if (++row > board.boardBottom && i + 1 < placed) row = board.boardTop, --column;
  }
  // Leaves one column for the separator: 16 pieces give boardRight 21 and separator 22, 17 pieces
  // give 20 and 21.
  board.boardRight = column - 2;
}

void WriteBorder(VarniskBoard& board) {
  auto set = [&](int row, int column, const char* code) {
    board.cells[std::size_t(row)][std::size_t(column)].code = code;
  };
  const int last = kRows - 1;
  for (int column = 1; column <= kTrayColumn; ++column) {
    set(0, column, "BD_HR2");
    set(last, column, "BD_HR1");
  }
  const int separator = board.boardRight + 1;
  for (int row = 0; row <= last; ++row) {
    set(row, 0, "BD_VR1");
    set(row, kColumns - 1, "BD_VR2");
    // With an empty tray boardRight is still 23 and the separator would fall on column 24, the
    // right side of the frame, so it is left out.
    if (board.boardRight != kTrayColumn)
      set(row, separator, row == 0 ? "BD_TT" : row == last ? "BD_TB" : "BD_VR1");
  }
  set(0, 0, "BD_LT");
  set(last, 0, "BD_LB");
  set(0, kColumns - 1, "BD_RT");
  set(last, kColumns - 1, "BD_RB");
}

void LiftMines(VarniskBoard& board, shell::RandomSource& random) {
  board.mines.clear();
  for (int row = board.boardTop; row <= board.boardBottom; ++row)
    for (int column = board.boardLeft; column <= board.boardRight; ++column) {
      VarniskCell& cell = board.cells[std::size_t(row)][std::size_t(column)];
      if (cell.code != "MN_*") continue;
      Mine mine{column * kCellPixels, row * kCellPixels};
      // Two draws a mine, dx before dy, taken row by row; another order would give other speeds
      // from the same random sequence.
      mine.dx = random.rnd() > 0.5f ? 3 : -3;
      mine.dy = random.rnd() > 0.5f ? 3 : -3;
      board.mines.push_back(mine);
      // Emptied so that the mine is no piece to the beams traced later.
      cell.code.clear();
    }
}

void InitCells(VarniskBoard& board) {
  for (int row = board.boardTop; row <= board.boardBottom; ++row)
    for (int column = board.boardLeft; column <= kTrayColumn; ++column) {
      VarniskCell& cell = board.cells[std::size_t(row)][std::size_t(column)];
      cell.frame = 0;
      cell.fuse = 0;
      cell.frameTime = 0;
      const std::string head = cell.code.substr(0, 2);
      // For lasers the head overrules the "=r" mark, in the tray as well as on the board.
      if (head == "LS") cell.rotatable = false;
      if (head == "LR") cell.rotatable = true;
      if (head == "CO") cell.frame = 1;  // a coin's resting frame
    }
}

}  // namespace

void VarniskBoard::clear(bool clearCells, bool clearBeams) {
  if (clearCells) cells = Grid{};
  if (clearBeams) beams = BeamMap{};
}

bool VarniskBoard::isInside(int column, int row, bool withTray) const {
  return column >= boardLeft && column <= (withTray ? kTrayColumn : boardRight) &&
         row >= boardTop && row <= boardBottom;
}

int VarniskBoard::countCoins() const {
  int coins = 0;
  for (const auto& row : cells)
    for (const VarniskCell& cell : row) coins += cell.code.starts_with("CO") ? 1 : 0;
  return coins > 0 ? coins : -1;
}

void VarniskBoard::traceBeams(const SpriteAtlas& atlas, const RuleBook& rules) {
  beams = TraceAllBeams(cells, atlas, rules).beams;
}

TrayEntry ReadCode(std::string_view field) {
  field = Trimmed(field);
  TrayEntry read;
  // The size test comes first, since size() - 2 would wrap round on a shorter field.
  read.rotatable = field.size() >= 2 && IsRotateMark(field, field.size() - 2);
  for (std::size_t i = 0; i < field.size(); ++i) {
    // "MR_1=r" gives "MR_1" and rotatable; "A=rB" gives "AB" and not rotatable, as the mark is not
    // at the end.
    if (IsRotateMark(field, i)) {
      ++i;
      continue;
    }
    read.code.push_back(field[i]);
  }
  return read;
}

void BuildLevel(VarniskBoard& board, const LevelText& level, shell::RandomSource& random,
                const SpriteAtlas& atlas, const RuleBook& rules) {
  board.clear(true, true);
  // The tray of a level built before may have narrowed the board.
  board.boardRight = kTrayColumn;
  auto row = [&](int r) -> std::string_view {
    return std::size_t(r - 1) < level.size() ? std::string_view(level[std::size_t(r - 1)])
                                             : std::string_view();
  };
  for (int r = board.boardTop; r <= board.boardBottom; ++r) {
    const std::string_view text = row(r);
    int column = board.boardLeft;
    // Fields beyond the last column are dropped; those under tray pieces or the border are
    // overwritten by the steps below.
    for (std::size_t start = 0; column < kColumns; ++column) {
      const std::size_t end = text.find('.', start);
      const TrayEntry field = ReadCode(text.substr(start, end == std::string_view::npos ? end : end - start));
      VarniskCell& cell = board.cells[std::size_t(r)][std::size_t(column)];
      cell.code = field.code;
      cell.rotatable = field.rotatable;
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }
  board.tray.clear();
  const int trayCount = CountOf(row(kTrayCountRow));
  for (int k = 1; k <= trayCount && std::size_t(kTrayCountRow + k) <= level.size(); ++k)
    board.tray.push_back(ReadCode(row(kTrayCountRow + k)));
  PlaceTray(board);
  WriteBorder(board);
  LiftMines(board, random);
  InitCells(board);
  board.traceBeams(atlas, rules);
}

}  // namespace varnisk
