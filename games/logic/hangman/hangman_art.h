#pragma once
// Hangman's pictures, drawn by code: the gallows in its eleven parts, and the keys.
#include <QPainter>

namespace hangman {

// The first `parts` parts of the gallows (ground, pole, beam, strut, rope, head, body, legs and
// arms), in the background's pixels; the head's eyes are crosses once the game is lost.
void DrawGallows(QPainter& p, int parts, bool lost);

// A key cap filling `box`, captioned with the letter.
void DrawKey(QPainter& p, QRectF box, char letter);

}  // namespace hangman
