#pragma once
// Draws the caption status line onto the main window's title bar: the text with its white
// shadow from x = 53, and the happy or sad face right after the printed text.
#include "shell/window/caption_status.h"

#include <QRect>

namespace shell {

class PictureSurface;

// Clears the bar back to its painted background (unless the line overprints), prints the line
// and its smiley so that they end left of x = right (the bar's width when right is negative),
// and refreshes the bar. Answers where the smiley went (empty without one).
QRect DrawCaptionLine(PictureSurface& bar, const CaptionLine& line, int right = -1);

}  // namespace shell
