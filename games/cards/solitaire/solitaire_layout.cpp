/*
 * Keeps the pip positions for each card rank in one constant table and hands out a rank's list by
 * reference, without copying it.
 */
#include "games/cards/solitaire/solitaire_layout.h"

namespace solitaire {
namespace {

// Values for a pip's turned field; in the table the T pips lie lower on the face than the U ones.
constexpr bool U = false;
constexpr bool T = true;

// The courts share one row: a pip in the top-left and a turned one in the bottom-right.
const std::array<std::vector<Pip>, 14> kPipTable = {{
    {},
    {{24, 44, U}},
    {{24, 24, U}, {24, 64, T}},
    {{24, 18, U}, {24, 44, U}, {24, 70, T}},
    {{14, 20, U}, {35, 20, U}, {14, 69, T}, {35, 69, T}},
    {{14, 20, U}, {35, 20, U}, {14, 69, T}, {35, 69, T}, {24, 44, U}},
    {{14, 18, U}, {35, 18, U}, {14, 44, U}, {35, 44, U}, {14, 70, T}, {35, 70, T}},
    {{14, 18, U}, {35, 18, U}, {14, 48, U}, {35, 48, U}, {14, 70, T}, {35, 70, T}, {24, 34, U}},
    {{14, 14, U}, {35, 14, U}, {14, 34, U}, {35, 34, U}, {14, 54, T}, {35, 54, T}, {14, 74, T}, {35, 74, T}},
    {{10, 14, U}, {39, 14, U}, {10, 34, U}, {39, 34, U}, {10, 54, T}, {39, 54, T}, {10, 74, T}, {39, 74, T},
     {24, 44, U}},
    {{10, 14, U}, {39, 14, U}, {10, 34, U}, {39, 34, U}, {10, 54, T}, {39, 54, T}, {10, 74, T}, {39, 74, T},
     {24, 24, U}, {24, 64, T}},
    {{14, 19, U}, {35, 70, T}},
    {{14, 19, U}, {35, 70, T}},
    {{14, 19, U}, {35, 70, T}},
}};

}  // namespace

// A rank outside 1 to 13 falls back to index 0, whose list is empty, so the index stays inside the
// table.
const std::vector<Pip>& PipsOf(int rank) { return kPipTable[rank >= 1 && rank <= 13 ? rank : 0]; }

}  // namespace solitaire
