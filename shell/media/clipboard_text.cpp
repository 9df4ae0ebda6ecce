/*
 * Sets the clipboard's text and reads it back, because setText itself reports no failure.
 */
#include "shell/media/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace shell {

bool CopyTextToClipboard(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(text);
  return clipboard->text() == text;
}

}  // namespace shell
