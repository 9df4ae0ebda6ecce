/*
 * Cuts the embedded list text into words and hands each game the ones of the lengths it asks for,
 * splitting the whole list afresh on every BuiltInWords call.
 */
#include "games/logic/common/word_list.h"

#include <algorithm>

namespace logic {
namespace {

constexpr unsigned char kStoredList[] = {
#include "games/logic/common/word_list_bytes.inc"
};

}  // namespace

std::string_view BuiltInWordListResource() {
  return {reinterpret_cast<const char*>(kStoredList), sizeof kStoredList};
}

std::vector<std::string> ReadWordList(std::string_view resource) {
  const std::size_t open = resource.find('"');
  if (open == std::string_view::npos) return {};
  const std::size_t close = resource.find('"', open + 1);
  if (close == std::string_view::npos) return {};
  const std::string_view text = resource.substr(open + 1, close - open - 1);
  std::vector<std::string> words;
  std::size_t start = 0;
  // The bound is inclusive so that a last word with no blank after it still counts: blank then
  // falls back to text.size() and the next start lies past the end. For " able zoom" the pieces
  // are empty, "able" and "zoom".
  while (start <= text.size()) {
    const std::size_t blank = std::min(text.find(' ', start), text.size());
    if (blank > start) words.emplace_back(text.substr(start, blank - start));
    start = blank + 1;
  }
  return words;
}

std::vector<std::string> BuiltInWords(int shortest, int longest) {
  std::vector<std::string> kept;
  for (std::string& word : ReadWordList(BuiltInWordListResource())) {
    const auto length = static_cast<int>(word.size());
    if (length >= shortest && length <= longest) kept.push_back(std::move(word));
  }
  return kept;
}

std::string UpperCaseWord(std::string word) {
  for (char& ch : word)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return word;
}

}  // namespace logic
