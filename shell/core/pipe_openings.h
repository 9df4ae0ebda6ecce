#pragma once
// The sides a pipe piece of the drop games opens to, shared by the rules that join pipes
// and the pictures that draw them.

namespace shell {

inline constexpr int kPipeUp = 1, kPipeRight = 2, kPipeDown = 4, kPipeLeft = 8;
inline constexpr int kCrossPipeKind = 70;

// The openings of pipe kinds 0..5 and the cross (70), as side bits; 0 for anything else.
constexpr int PipeOpenings(int kind) {
  switch (kind) {
    case 0: return kPipeLeft | kPipeRight;
    case 1: return kPipeUp | kPipeDown;
    case 2: return kPipeUp | kPipeRight;
    case 3: return kPipeRight | kPipeDown;
    case 4: return kPipeDown | kPipeLeft;
    case 5: return kPipeUp | kPipeLeft;
    case kCrossPipeKind: return kPipeUp | kPipeRight | kPipeDown | kPipeLeft;
    default: return 0;
  }
}

}  // namespace shell
