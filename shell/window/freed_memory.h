#pragma once
// Gives the memory a closed game window freed back to the system. The C library keeps freed
// blocks inside its heap for later use and returns only the heap's top; a game's pictures, freed
// in the middle of it, would otherwise stay resident after the game closed.
namespace shell {

// Returns the freed memory once the event loop is next idle, after pending deletions have run;
// several requests before then return it once.
void ReturnFreedMemorySoon();

}  // namespace shell
