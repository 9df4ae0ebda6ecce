#pragma once
// Middle-game positions for the Ruvik Chess tests and the engine's bench, written as the
// engine's position text: rows 8 down to 1, columns 1 to 8, "pnbrqk" the computer's pieces,
// "PNBRQK" the user's, "0" empty.
#include <vector>

namespace ruvik {

struct TestPosition {
  const char* name;
  bool userWhite;
  bool userToMove;
  const char* text;
};

// Positions of the middle game, each with both sides still holding most of their pieces.
inline const std::vector<TestPosition>& MiddleGamePositions() {
  static const std::vector<TestPosition> positions = {
      {"italian", true, false,
       "r0bq0rk0"
       "pp000ppp"
       "00np0n00"
       "00b0p000"
       "00B0P000"
       "00NP0N00"
       "PPP00PPP"
       "R0BQ0RK0"},
      {"queens-gambit", true, false,
       "r000r0k0"
       "pp0q0ppp"
       "00p00n00"
       "000p0b00"
       "000P0B00"
       "00N0PN00"
       "PPQ00PPP"
       "R0000RK0"},
      {"open-centre", true, false,
       "r0b0k00r"
       "pp0n0ppp"
       "00p0pn00"
       "q0000000"
       "0b0PP000"
       "00N00N00"
       "PP0B0PPP"
       "R00QKB0R"},
      // The user plays Black: the computer's king and queen start on columns 4 and 5.
      {"user-black", false, false,
       "0rkr0b00"
       "ppp00ppp"
       "00n0bn00"
       "000pp000"
       "000PP000"
       "00NB0N00"
       "PPP00PPP"
       "R0KRQB00"},
      {"user-to-move", true, true,
       "r00q0rk0"
       "pp00bppp"
       "00n0pn00"
       "00pp0b00"
       "000P0B00"
       "00P0PN00"
       "PP0N0PPP"
       "R00QKB0R"},
  };
  return positions;
}

}  // namespace ruvik
