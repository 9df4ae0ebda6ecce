/*
 * Prepares a file dialog over the current game's window, runs it through the set runner or exec(),
 * and reduces the choice to one path.
 */
#include "shell/media/file_dialog.h"

#include "shell/window/game_host.h"

#include <QFileDialog>

namespace shell {
namespace {

FileDialogRunner& Runner() {
  static FileDialogRunner runner;
  return runner;
}

}  // namespace

void SetFileDialogRunner(FileDialogRunner runner) { Runner() = std::move(runner); }

QString FileDialog(std::int16_t mode, const QString& title) {
  if (mode != kOpenFileDialog && mode != kSaveFileDialog) return {};
  QFileDialog dialog(CurrentGameWindow(), title);
  dialog.setAcceptMode(mode == kSaveFileDialog ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile accepts a name that does not exist yet, which saving a new file needs.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  // "*" and not "*.*": here a name need not hold a dot to be a file.
  dialog.setNameFilter(QStringLiteral("All Files (*)"));
  const int result = Runner() ? Runner()(dialog) : dialog.exec();
  if (result != QDialog::Accepted) return {};
  // value(0) gives empty text for an empty list, where plain indexing would be out of bounds.
  QString name = dialog.selectedFiles().value(0);
  const qsizetype nul = name.indexOf(QChar(u'\0'));
  if (nul >= 0) name.truncate(nul);
  return name.trimmed();
}

}  // namespace shell
