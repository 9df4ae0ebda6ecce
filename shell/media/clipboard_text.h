#pragma once
#include <QString>

namespace shell {

// Puts the text on the system clipboard in place of what it held; true only when the
// clipboard then holds exactly that text.
bool CopyTextToClipboard(const QString& text);

}  // namespace shell
