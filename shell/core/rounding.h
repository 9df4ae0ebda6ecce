#pragma once
// The pack's rounding: to the nearest whole number, halves to the even neighbour, so that
// 0.5 and 1.5 round apart (0 and 2) and a run of halves does not drift one way.
namespace shell {

int Round(double x);

}  // namespace shell
