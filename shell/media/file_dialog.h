#pragma once
// The open and save file dialog of the games that keep files of their own.
#include <QString>

#include <cstdint>
#include <functional>

class QFileDialog;

namespace shell {

inline constexpr std::int16_t kOpenFileDialog = 0;
inline constexpr std::int16_t kSaveFileDialog = 1;

// Shows a prepared dialog and answers its result (QDialog::Accepted or Rejected). Tests
// answer in the user's place; empty: the dialog runs modally.
using FileDialogRunner = std::function<int(QFileDialog&)>;
void SetFileDialogRunner(FileDialogRunner runner);

// Mode 0 opens, mode 1 saves; any other mode shows nothing. The dialog belongs to the open
// game's window and lists all files. Saving over an existing file asks first; an opened name
// need not exist, its caller checks. Answers the chosen file's full path, trimmed, or empty
// text when the user cancels.
QString FileDialog(std::int16_t mode, const QString& title);

}  // namespace shell
