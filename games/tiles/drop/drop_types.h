#pragma once
// What the four drop games (Tandry, Pasqua, Gallendo, Vossel) share: the board's cell values,
// the titles, skills, helpers and turns, and the events a move leaves for the window.
#include <array>
#include <cstdint>
#include <string_view>

#include "shell/core/board10.h"
#include "shell/core/effects.h"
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
// The games that charge by skill rather than by level (Pormak, Kolvash) step by 1, 2 or 3.
constexpr int SkillStep(Skill s) { return static_cast<int>(s) / 2 + 1; }

// The number is also the effect kind of the helper's blast.
enum class Helper { None = 0, Bomb = 1, HorizontalLadder = 2, VerticalLadder = 3, Heart = 4 };

enum class Turn { Right = 1, Left = 2, Half = 3 };

// Turns the board as the turn pictures do: a quarter clockwise, a quarter back, a half turn.
inline void TurnBoard(Cells& cells, Turn t) {
  switch (t) {
    case Turn::Right: shell::RotateBoardRight(cells); break;
    case Turn::Left: shell::RotateBoardLeft(cells); break;
    case Turn::Half: shell::RotateBoard180(cells); break;
  }
}

enum class PasquaWay { Horizontal = 0, Vertical = 1, Cross = 2 };

// What a move leaves for the window, in order. Every sound waits until it has played: the
// animation is paced by them. The game's own effect is the board turn: value is the Turn, and
// the window animates the board as it stands, then goes on stepping.
using DropEvent = shell::Effect;

}  // namespace drop
