// Build step: writes a copy of a picture of the card window's built-in deck with its head
// scrambled, as the program stores it.
//   corvane_deck_scramble <input> <output>
#include "games/cards/corvane/corvane_deck_list.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: corvane_deck_scramble <input> <output>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "corvane_deck_scramble: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  corvane::FlipDeckHead(bytes);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "corvane_deck_scramble: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
