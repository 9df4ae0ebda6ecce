#pragma once
// Where the pack keeps its files: the per-user data folder and the program's own folder.
#include <QString>

namespace shell {

// The per-user data folder, with a trailing "/"; empty when the documents folder is unknown,
// so that file names then stand alone, relative to the working folder.
extern QString gDataPath;

enum class SpecialFolder { Personal };

// The path of a special folder of the user, or empty text when it cannot be found.
QString GetSpecialFolder(SpecialFolder folder);

// The documents folder + "/Morvathel/", or empty text when the documents folder is unknown.
QString DefaultDataPath();

// Creates gDataPath, with every missing folder above it.
void EnsureDataFolder();

// The program's folder joined to the name with exactly one "/".
QString AppFilePath(const QString& name);
QString JoinFolderAndName(const QString& folder, const QString& name);

}  // namespace shell
