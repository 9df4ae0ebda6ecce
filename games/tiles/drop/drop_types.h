#pragma once
// What the four drop games (Tandry, Pasqua, Gallendo, Vossel) share: the board's cell values,
// the titles, skills, helpers and turns, and the events a move leaves for the window.
#include <array>
#include <cstdint>
#include <string_view>

#include "shell/core/pipe_openings.h"

namespace drop {

using Cells = std::array<std::int16_t, 100>;  // index = row x 10 + column, row 0 at the top
using Marks = std::array<std::int16_t, 100>;  // -1 marked, 0 not

constexpr int kSide = 10;
constexpr std::int16_t kEmpty = 6;
constexpr std::int16_t kJoker = 5;       // Tandry
constexpr std::int16_t kCrossPipe = shell::kCrossPipeKind;  // Gallendo

// Picture holders the window shows over a cell between its removal and the fall.
constexpr std::int16_t kNoOverlay = -1;
constexpr std::int16_t kFlamesPicture = 7;
constexpr std::int16_t kMoneyBagPicture = 8;

enum class Title { Tandry = 0, Pasqua = 1, Gallendo = 2, Vossel = 3 };

// The title of the game table, in any case; an unknown title plays as Tandry.
Title TitleFromName(std::string_view name);

// The number is the index of the skill's menu item and the extra cost of a turn or a random image.
enum class Skill { Easy = 0, Medium = 2, Hard = 4 };

// The number is also the effect kind of the helper's blast.
enum class Helper { None = 0, Bomb = 1, HorizontalLadder = 2, VerticalLadder = 3, Heart = 4 };

enum class Turn { Right = 1, Left = 2, Half = 3 };

enum class PasquaWay { Horizontal = 0, Vertical = 1, Cross = 2 };

// Pack sound numbers the drop games play.
namespace sound {
constexpr int kBottle = 1;
constexpr int kBomb = 2;
constexpr int kWater = 3;
constexpr int kYahoo = 5;
constexpr int kRotate = 6;
constexpr int kWoosh = 7;
constexpr int kOvation = 8;
constexpr int kClick = 9;
constexpr int kOhNo = 10;
}  // namespace sound

struct DropEvent {
  enum class Kind {
    Sound,          // value: the pack sound to play, waiting until it has played
    Beep,           // the shell's beep for a refused command
    TurnAnimation,  // value: the Turn; animate the board as it stands, then go on stepping
  };
  Kind kind;
  int value = 0;
  bool operator==(const DropEvent&) const = default;
};

}  // namespace drop
