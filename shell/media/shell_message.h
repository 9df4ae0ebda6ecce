#pragma once
// The shell's own OK messages ("Starting game ... not found." and the like). The main window
// points gShowShellMessage at the pack's message box; until it does, messages go to the log.
#include <QString>

#include <functional>

namespace shell {

using ShellMessageFn = std::function<void(const QString& text, const QString& title)>;
extern ShellMessageFn gShowShellMessage;

// Shows text in an OK box titled "Quendara" unless another title is given.
void ShowShellMessage(const QString& text, const QString& title = QString());

}  // namespace shell
