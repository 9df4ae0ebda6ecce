#pragma once
// The game's default note output: it plays the notes itself, each as a tone of our own held
// from its note on to its note off, through the machine's audio output. With no audio device
// it stays silent and the game plays the same. A device's own synthesiser could take its place
// behind the same interface.
#include "games/logic/simon/simon_rules.h"

#include <memory>

namespace simon {

std::unique_ptr<NoteOutput> MakeToneNoteOutput();

}  // namespace simon
