// Turns the Mahjong level pictures (data/mahjong/levels.txt) into the level texts the program
// embeds: mahjong_level_texts <levels.txt> <output.inc>. The build runs it; a picture that is
// not laid out as the file's pictures are (19 rows of 33 cells "o" or "." a layer, layers 1..5,
// levels numbered in order) stops the build with the line at fault, and nothing is written.
#include "games/tiles/mahjong/mahjong_levels.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kLayers = 5, kPictureRows = 19, kPictureColumns = 33;
// The texts keep one spare row and column beyond the pictures.
constexpr int kTextRows = 20, kTextColumns = 34;

using Layer = std::vector<std::string>;  // the picture's rows
using Level = std::array<Layer, kLayers>;

// State of a line-by-line parse. Each method returns false once fail() has set error, and read()
// stops at the first one, so error describes the earliest fault found.
struct Reader {
  std::string path;
  int lineNumber = 0;
  std::vector<Level> levels;
  // Points into levels.back(), and is null until the current level's first layer header. Growing
  // levels can move its elements, so startLevel() clears this right after adding one.
  Layer* layer = nullptr;
  std::string error;

  // Returns false so callers can write "return fail(...)". The line named is the last one read, so
  // a short layer is reported at the header after it.
  bool fail(const std::string& what) {
    error = path + ":" + std::to_string(lineNumber) + ": " + what;
    return false;
  }
  // A null layer passes. A layer whose header never appears stays empty, and LayerText() writes it
  // as all "0".
  bool layerComplete() {
    if (layer && int(layer->size()) != kPictureRows)
      return fail("the layer above has " + std::to_string(layer->size()) + " rows, not " +
                  std::to_string(kPictureRows));
    return true;
  }
  bool startLevel(const std::string& line) {
    if (!layerComplete()) return false;
    const std::string expected = "level " + std::to_string(levels.size() + 1) + ":";
    // Only the start is compared: with two levels stored the line must begin "level 3:", and
    // anything may follow the colon.
    if (line.compare(0, expected.size(), expected) != 0) return fail("expected \"" + expected + " ...\"");
    levels.emplace_back();
    layer = nullptr;
    return true;
  }
  bool startLayer(const std::string& line) {
    if (!layerComplete()) return false;
    if (levels.empty()) return fail("a layer before the first level");
    int number = 0;
    if (std::sscanf(line.c_str(), "layer %d", &number) != 1 || number < 1 || number > kLayers)
      return fail("layers are numbered 1 to " + std::to_string(kLayers));
    layer = &levels.back()[std::size_t(number - 1)];
    // The layer before is known to be full here, so rows already present mean this number was used
    // earlier in the level.
    if (!layer->empty()) return fail("layer " + std::to_string(number) + " again");
    return true;
  }
  bool addRow(const std::string& line) {
    if (!layer) return fail("a picture row outside a layer");
    if (int(layer->size()) == kPictureRows) return fail("more than " + std::to_string(kPictureRows) + " rows");
    if (int(line.size()) != kPictureColumns || line.find_first_not_of("o.") != std::string::npos)
      return fail("a row is " + std::to_string(kPictureColumns) + " cells, each \"o\" or \".\"");
    layer->push_back(line);
    return true;
  }
  bool read(std::istream& in) {
    for (std::string line; std::getline(in, line);) {
      ++lineNumber;
      // getline keeps the "\r" of a CRLF file, which would make a row 34 characters long.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      // Whatever is not a header counts as a row, so a misspelt header fails in addRow().
      const bool ok = line.rfind("level ", 0) == 0   ? startLevel(line)
                      : line.rfind("layer ", 0) == 0 ? startLayer(line)
                                                     : addRow(line);
      if (!ok) return false;
    }
    // No header follows the last layer, so its row count is checked here.
    if (!layerComplete()) return false;
    if (int(levels.size()) != mahjong::kLevelCount)
      return fail(std::to_string(levels.size()) + " levels, not " + std::to_string(mahjong::kLevelCount));
    return true;
  }
};

// One text a level: layers 1..5, rows 1..20, columns 1..34, "1" a tile origin.
std::string LayerText(const Layer& layer) {
  std::string text;
  // Row by row, so cell (r, c), counted from 0, lands at r * 34 + c of the layer's 680 characters.
  // The bounds tests come before the indexing and turn the spare row and column into "0".
  for (int r = 0; r < kTextRows; ++r)
    for (int c = 0; c < kTextColumns; ++c)
      text += r < int(layer.size()) && c < kPictureColumns && layer[std::size_t(r)][std::size_t(c)] == 'o' ? '1' : '0';
  return text;
}

std::string Embedded(const std::vector<Level>& levels) {
  std::ostringstream out;
  out << "// Made by the build (tools/mahjong_level_texts.cpp) from data/mahjong/levels.txt.\n"
         "// One text a level: layers 1..5, rows 1..20, columns 1..34, \"1\" a tile origin.\n"
         "constexpr const char* kLevelTexts[] = {\n";
  for (std::size_t n = 0; n < levels.size(); ++n) {
    out << "    // level " << n + 1 << '\n';
    // The comma follows only the fifth literal, so the compiler joins the five into one array
    // element of 3400 characters.
    for (int l = 0; l < kLayers; ++l)
      out << "    \"" << LayerText(levels[n][std::size_t(l)]) << '"' << (l == kLayers - 1 ? "," : "") << '\n';
  }
  out << "};\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mahjong_level_texts <levels.txt> <output.inc>\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
    return 1;
  }
  Reader reader;
  reader.path = argv[1];
  if (!reader.read(in)) {
    std::fprintf(stderr, "%s\n", reader.error.c_str());
    return 1;
  }
  const std::string text = Embedded(reader.levels);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes what is still buffered, so the test below also catches a write that fails only
  // now.
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    // A partial file left behind could pass for a finished one in a later build.
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
