// Turns data/zuma/tracks.txt into the table Zuma Twisted compiles in; games/ runs it at every
// build. A file that is not exactly four tracks of the known names, point counts, first three
// points and hole, in items like "768 070" or "615 -048", fails the build with the line named.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The strings are compared with the file's lines character by character, so they must keep the
// three-digit form: "70 70" would never match "070 070".
struct Expected {
  const char* name;
  int points;
  const char* first[3];
  const char* hole;
};

// The order here is the order the file must follow, and the order of the generated tables. No
// count may pass 100, the room each track has in kTrackPoints.
constexpr Expected kTracks[] = {
    {"Squares", 97, {"768 070", "720 070", "672 070"}, "111 382"},
    {"Spiral", 85, {"615 -048", "615 000", "615 047"}, "210 355"},
    {"TilSquare", 75, {"-048 163", "000 163", "043 135"}, "128 378"},
    {"Triangle", 88, {"074 -048", "074 000", "070 048"}, "193 472"},
};

// Three digits, a minus sign before a negative one.
bool Number(const std::string& text, int& value) {
  const std::size_t digits = text.size() - (text.rfind('-', 0) == 0 ? 1 : 0);
  // The count is tested first, so size() - 3 cannot wrap below zero. "-048" has size 4 and 3
  // digits and passes; "-48" leaves 2 and is refused.
  if (digits != 3 || text.find_first_not_of("0123456789", text.size() - 3) != std::string::npos) return false;
  if (text.size() == 4 && text[0] != '-') return false;
  // Base 10 is stoi's default, so "070" gives 70 and not an octal 56.
  value = std::stoi(text);
  return true;
}

// Exactly one blank must part the two numbers. On failure x may already be set, so callers use the
// values only after true.
bool Item(const std::string& line, int& x, int& y) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos || line.find(' ', blank + 1) != std::string::npos) return false;
  return Number(line.substr(0, blank), x) && Number(line.substr(blank + 1), y);
}

// Returns 1 so that main can report and leave with the failing exit code in one statement.
int Fail(const std::string& in, int line, const std::string& what) {
  std::fprintf(stderr, "%s:%d: %s\n", in.c_str(), line, what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zuma_track_table tracks.txt out.inc\n");
    return 2;
  }
  const std::string in = argv[1];
  std::ifstream file(in);
  if (!file) return Fail(in, 0, "cannot be read");
  // items keeps the text for the checks against kTracks, points the same entries as numbers; both
  // grow together, one list per track.
  std::vector<std::vector<std::string>> items;
  std::vector<std::vector<std::pair<int, int>>> points;
  std::string line;
  int number = 0;
  std::vector<int> starts;
  while (std::getline(file, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    int x = 0, y = 0;
    if (Item(line, x, y)) {
      if (items.empty()) return Fail(in, number, "item \"" + line + "\" before any track name");
      items.back().push_back(line);
      points.back().push_back({x, y});
      continue;
    }
    const std::size_t t = items.size();
    // No track name has a blank or starts with a digit or minus, so such a line is reported as a
    // bad item, not as a wrong name.
    if (line.find(' ') != std::string::npos || line.find_first_of("0123456789-") == 0)
      return Fail(in, number, "malformed item \"" + line + "\"");
    // t is the index of the track about to open; testing it first keeps kTracks[t] in range when a
    // fifth name turns up.
    if (t >= std::size(kTracks) || line != kTracks[t].name)
      return Fail(in, number, "track \"" + line + "\" where " +
                                  (t < std::size(kTracks) ? std::string("\"") + kTracks[t].name + "\"" : "the end") +
                                  " belongs");
    items.emplace_back();
    points.emplace_back();
    starts.push_back(number);
  }
  if (items.size() != std::size(kTracks)) return Fail(in, number, "the file ends before the four tracks");
  // The table is gathered in memory, so a failed check below returns before the output file is
  // opened.
  std::ostringstream out;
  out << "// Made by the build from data/zuma/tracks.txt.\n";
  out << "constexpr const char* kTrackNames[] = {";
  for (const Expected& e : kTracks) out << "\"" << e.name << "\", ";
  out << "};\nconstexpr int kTrackSizes[] = {";
  for (const Expected& e : kTracks) out << e.points << ", ";
  out << "};\nconstexpr int kTrackPoints[][100][2] = {\n";
  for (std::size_t t = 0; t < std::size(kTracks); ++t) {
    const Expected& e = kTracks[t];
    const auto& list = items[t];
    // Must precede the checks below, which read list[0] to list[2] and list.back().
    if (static_cast<int>(list.size()) != e.points)
      return Fail(in, starts[t], std::string("track \"") + e.name + "\" has " + std::to_string(list.size()) +
                                     " points, not " + std::to_string(e.points));
    for (int i = 0; i < 3; ++i)
      if (list[i] != e.first[i])
        return Fail(in, starts[t] + 1 + i, std::string("track \"") + e.name + "\" point " + std::to_string(i) +
                                               " is \"" + list[i] + "\", not \"" + e.first[i] + "\"");
    if (list.back() != e.hole)
      return Fail(in, starts[t] + e.points, std::string("track \"") + e.name + "\" ends at \"" + list.back() +
                                                "\", not at its hole \"" + e.hole + "\"");
    out << "  {";
    // Written from the integers, because C++ would read a copied "070" as octal.
    for (const auto& [x, y] : points[t]) out << "{" << x << ", " << y << "}, ";
    out << "},\n";
  }
  out << "};\n";
  std::ofstream written(argv[2]);
  written << out.str();
  if (!written) return Fail(argv[2], 0, "cannot be written");
  return 0;
}
