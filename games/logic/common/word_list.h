#pragma once
// The word games' built-in English word list, stored in the program as the text
//   WordList=" able about ... zoom ";<CR LF><CR LF>
// Each game reads it once and keeps the words whose lengths it plays with.
#include <string>
#include <string_view>
#include <vector>

namespace logic {

// The stored bytes of the built-in list, one character a byte.
std::string_view BuiltInWordListResource();

// The words between the resource's first two double quotes, split at blanks, empty pieces
// dropped, in list order. A resource without both quotes holds no words.
std::vector<std::string> ReadWordList(std::string_view resource);

// The words of the built-in list that have shortest to longest letters, in list order.
std::vector<std::string> BuiltInWords(int shortest, int longest);

// The word with its letters 'a' to 'z' in upper case, as the word games show and compare it.
std::string UpperCaseWord(std::string word);

}  // namespace logic
