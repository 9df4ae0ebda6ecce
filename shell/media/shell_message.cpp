/*
 * Hands a message to the installed hook, or to the warning log while none is set, after replacing
 * an empty title with kAppTitle.
 */
#include "shell/media/shell_message.h"

#include "shell/window/globals.h"

#include <QDebug>

namespace shell {

ShellMessageFn gShowShellMessage;

void ShowShellMessage(const QString& text, const QString& title) {
  const QString boxTitle = title.isEmpty() ? QString::fromLatin1(kAppTitle) : title;
  if (gShowShellMessage)
    gShowShellMessage(text, boxTitle);
  else
    qWarning().noquote() << boxTitle << ":" << text;
}

}  // namespace shell
