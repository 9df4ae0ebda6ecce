#pragma once
// What one click removes in Tandry, Pasqua and Gallendo: the removed cells in the order they
// turn into money bags, one dollar each; empty when the click removes nothing.
#include <vector>

#include "games/tiles/drop/drop_types.h"

namespace drop {

// The 4-connected group of the clicked image and jokers, when it holds at least two cells.
std::vector<int> TandryRemoval(const Cells& board, int cell);

// The clicked ball and its equals in its row, its column or both, when there are at least two
// equals besides it; they need not touch.
std::vector<int> PasquaRemoval(const Cells& board, int cell, PasquaWay way);

// The network of pipes joined to the clicked one, when it is joined to any neighbour.
std::vector<int> GallendoRemoval(const Cells& board, int cell);

// True when the pipes in two orthogonally neighbouring cells open towards each other.
bool PipesConnected(const Cells& board, int a, int b);

}  // namespace drop
