// Writes Varnisk's sprite atlas "COORD", the table the program embeds: varnisk_atlas <out>.
// The build runs it. The layout is read back by games/levels/varnisk/varnisk_atlas.cpp: a
// 32-bit count of records minus one, then one 18-byte record a key, numbers little-endian.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Record {
  // At most six characters reach the file. Shorter keys are padded with spaces there and longer
  // ones would be cut, so two keys must differ within their first six.
  std::string key;
  // The first four go out as one byte apiece, frameTime as four bytes.
  int column, row, frames, beamClass, frameTime;
  // The default lets the six-value initialisers below leave the colour out; only the CO_ records
  // get another value afterwards.
  std::uint32_t colour = 0;
};

// Position in the sheet, counted in whole cells from 0, column before row.
struct Cell {
  int column, row;
};

// Values of beamClass. They are written into the file as they stand, so renumbering them changes
// the format for its reader.
constexpr int kPiece = 0, kWall = 1, kOpen = 2;

// Keys prefix + "1".."n" (+ suffix) at the given sheet cells, all alike otherwise.
void AddNumbered(std::vector<Record>& table, const std::string& prefix, const std::string& suffix,
                 const std::vector<Cell>& cells, int frames, int beamClass, int frameTime) {
  // The position in cells decides the number in the key, so reordering a list gives existing keys
  // other pictures.
  for (std::size_t i = 0; i < cells.size(); ++i)
    table.push_back({prefix + std::to_string(i + 1) + suffix, cells[i].column, cells[i].row,
                     frames, beamClass, frameTime});
}

// n cells in one sheet row from column first on.
std::vector<Cell> RowRun(int first, int row, int n) {
  // RowRun(9, 14, 8) gives columns 9 to 16 of row 14.
  std::vector<Cell> cells;
  for (int i = 0; i < n; ++i) cells.push_back({first + i, row});
  return cells;
}

// One frame, no animation, no colour.
void AddStill(std::vector<Record>& table, const std::vector<std::string>& keys,
              const std::vector<Cell>& cells, int beamClass) {
  // Keys and cells pair up by position, so cells must be at least as long as keys.
  for (std::size_t i = 0; i < keys.size(); ++i)
    table.push_back({keys[i], cells[i].column, cells[i].row, 1, beamClass, 0});
}

// Builds the records in the order they are written.
std::vector<Record> AtlasTable() {
  std::vector<Record> table;
  table.push_back({"EMPTY", 0, 0, 1, kPiece, 0});
  table.push_back({"CB_*", 0, 14, 9, kOpen, 20});
  AddNumbered(table, "CO_", "", {{9, 2}, {0, 3}, {9, 3}, {8, 4}, {0, 2}, {8, 5}, {7, 6}}, 9, kOpen, 20);
  const std::uint32_t coinColours[] = {16777215, 255, 65280, 16711680, 65535, 16776960, 16711935};
  // Goes by position: EMPTY and CB_* take rows 0 and 1, so CO_1 to CO_7 are rows 2 to 8. A record
  // added before them must move the 2 as well.
  for (int i = 0; i < 7; ++i) table[std::size_t(2 + i)].colour = coinColours[i];
  table.push_back({"EX_*", 0, 7, 16, kOpen, 75});
  table.push_back({"BA_*", 19, 10, 1, kOpen, 0});
  table.push_back({"MN_*", 10, 10, 4, kPiece, 50});
  AddNumbered(table, "LS_", "", {{0, 1}, {12, 1}, {12, 0}, {16, 0}, {4, 1}, {16, 6}, {8, 1}, {16, 1}}, 4, kPiece, 50);
  AddNumbered(table, "LR_", "", {{4, 12}, {8, 11}, {16, 11}, {12, 11}, {8, 12}, {0, 11}, {0, 12}, {4, 11}}, 4, kPiece, 50);
  std::vector<Cell> walls = {{2, 0},  {3, 0},   {4, 0},   {10, 0},  {11, 0},  {19, 7},
                             {0, 10}, {1, 10},  {2, 10},  {3, 10},  {18, 12}, {19, 12},
                             {16, 13}, {17, 13}, {18, 13}, {19, 13}};
  // These follow the 16 cells above and so become WL_17 to WL_24.
  for (const Cell& c : RowRun(9, 14, 8)) walls.push_back(c);
  AddNumbered(table, "WL_", "", walls, 1, kWall, 0);
  AddStill(table, {"BD_TT", "BD_TB"}, {{5, 0}, {6, 0}}, kPiece);
  AddStill(table, {"BD_TL", "BD_TM", "BD_TR"}, {{7, 0}, {8, 0}, {9, 0}}, kWall);
  AddStill(table, {"BD_RT", "BD_LT", "BD_RB", "BD_LB", "BD_HR1", "BD_HR2", "BD_VR1", "BD_VR2"},
           {{18, 2}, {17, 5}, {18, 3}, {19, 2}, {19, 3}, {18, 5}, {17, 4}, {18, 4}}, kPiece);
  AddStill(table, {"GR_L", "GR_D"}, {{17, 12}, {16, 12}}, kPiece);
  AddNumbered(table, "MR_", "", RowRun(0, 5, 8), 1, kPiece, 0);
  AddNumbered(table, "MD_", "", {{14, 8}, {15, 8}, {19, 4}, {19, 5}}, 1, kPiece, 0);
  AddNumbered(table, "MS_", "", {{14, 12}, {15, 12}, {12, 12}, {13, 12}}, 1, kPiece, 0);
  AddNumbered(table, "RF_", "", RowRun(16, 8, 4), 1, kPiece, 0);
  AddNumbered(table, "FT_", "", RowRun(0, 6, 7), 1, kPiece, 0);
  // Polarizers colour by colour, each in its four orientations.
  const std::vector<std::vector<Cell>> polarizers = {
      {{0, 8}, {7, 8}, {15, 9}, {8, 9}},   {{1, 8}, {8, 8}, {16, 9}, {9, 9}},
      {{2, 8}, {9, 8}, {17, 9}, {10, 9}},  {{3, 8}, {10, 8}, {18, 9}, {11, 9}},
      {{6, 8}, {13, 8}, {18, 7}, {14, 9}}, {{4, 8}, {11, 8}, {19, 9}, {12, 9}},
      {{5, 8}, {12, 8}, {17, 7}, {13, 9}}};
  // The suffix is the colour's place in the list from 1, giving PO_1:1 to PO_4:7. These keys fill
  // all six characters, so neither number can grow to two digits.
  for (std::size_t c = 0; c < polarizers.size(); ++c)
    AddNumbered(table, "PO_", ":" + std::to_string(c + 1), polarizers[c], 1, kPiece, 0);
  AddNumbered(table, "PR_", "", RowRun(0, 4, 8), 1, kPiece, 0);
  AddNumbered(table, "OW_", "", RowRun(11, 10, 8), 1, kPiece, 0);
  AddNumbered(table, "SP_", "", RowRun(0, 9, 8), 1, kPiece, 0);
  AddNumbered(table, "AS_", "", RowRun(8, 13, 8), 1, kPiece, 0);
  AddNumbered(table, "CC_", "", RowRun(0, 13, 8), 1, kPiece, 0);
  return table;
}

// Appends the lowest byte first, whatever the byte order of the machine: 161 becomes A1 00 00 00.
void Put32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(char((value >> shift) & 0xFF));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: varnisk_atlas <out>\n");
    return 2;
  }
  const std::vector<Record> table = AtlasTable();
  std::string bytes;
  // 161 for the 162 records.
  Put32(bytes, std::uint32_t(table.size() - 1));
  for (const Record& r : table) {
    std::string key = r.key;
    // "CO_1" gains two spaces; this fixed width keeps every record at 6 + 4 + 4 + 4 = 18 bytes.
    key.resize(6, ' ');
    bytes += key;
    for (int b : {r.column, r.row, r.frames, r.beamClass}) bytes.push_back(char(b));
    Put32(bytes, std::uint32_t(r.frameTime));
    Put32(bytes, r.colour);
  }
  // 4 + 162 * 18 = 2920. Adding or dropping a record means changing both numbers here. The test
  // comes before the output is opened, so a mismatch leaves an existing file untouched.
  if (table.size() != 162 || bytes.size() != 2920) {
    std::fprintf(stderr, "varnisk_atlas: %zu records, %zu bytes\n", table.size(), bytes.size());
    return 1;
  }
  // Binary mode matters because bytes of value 10 occur, such as row 10 of BA_*, and text mode
  // would expand them on Windows.
  std::ofstream out(argv[1], std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return out.good() ? 0 : 1;
}
