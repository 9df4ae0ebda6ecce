#pragma once
#include <QString>

namespace shell {

// Letters and digits stand; a space becomes "+" (spaceAsPlus) or "%20"; every other
// character becomes "%" and its Western (Latin-1) code in two upper-case hex digits, a
// character outside Latin-1 being encoded as the "?" that stands for it.
QString UrlEncode(const QString& text, bool spaceAsPlus);

// The character at a 1-based position, or empty text outside the text.
QString CharAt(const QString& text, int position);

}  // namespace shell
