/*
 * Builds the paths the store works with from the user's documents folder and the program's folder.
 * DefaultDataPath only returns a path, so gDataPath has to be set before EnsureDataFolder creates
 * anything.
 */
#include "shell/store/pack_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace shell {

QString gDataPath;

QString GetSpecialFolder(SpecialFolder folder) {
  switch (folder) {
    case SpecialFolder::Personal:
      return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  }
  return {};
}

QString DefaultDataPath() {
  const QString documents = GetSpecialFolder(SpecialFolder::Personal);
  // Joined to an empty folder, the name would become "/Morvathel/", a path at the root.
  if (documents.isEmpty()) return {};
  return JoinFolderAndName(documents, QStringLiteral("Morvathel/"));
}

void EnsureDataFolder() {
  if (!gDataPath.isEmpty()) QDir().mkpath(gDataPath);
}

QString JoinFolderAndName(const QString& folder, const QString& name) {
  if (folder.endsWith(QLatin1Char('/'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

QString AppFilePath(const QString& name) {
  return JoinFolderAndName(QCoreApplication::applicationDirPath(), name);
}

}  // namespace shell
