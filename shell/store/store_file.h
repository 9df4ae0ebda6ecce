#pragma once
// The pack store's file on disk: read only when it is a regular file of bounded size, replaced
// in one step through a temporary file (through a link, its target), a damaged original kept
// beside it, and the lock that keeps two instances' rewrites apart.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace shell {

inline constexpr const char* kPackStoreLockFile = "Quendara.lock";
// Where a store that held unreadable lines is kept before a rewrite drops them.
inline constexpr const char* kDamagedStoreFile = "Quendara.damaged";
inline constexpr std::int64_t kMaxStoreBytes = 64ll * 1024 * 1024;

// Tells whether a file changed since it was last read.
struct FileStamp {
  bool known = false;  // false: missing, or not a regular file
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0, modifiedNs = 0, changedNs = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp StampOf(const QString& path);

struct StoreFileRead {
  bool readable = true;  // a missing file is readable, and empty
  QString why;           // when not readable: what is wrong, in the player's words
  QByteArray bytes;
  FileStamp stamp;
};
StoreFileRead ReadStoreFile(const QString& path);

struct WriteFailure {
  QString why;
  bool lasting = false;  // trying again will not help (a folder in the way, a special file)
};

// Writes content to a temporary file beside the store's real file (a link's target), to disk,
// then renames it over that file.
std::optional<WriteFailure> ReplaceStoreFile(const QString& path, const QByteArray& content);

// Copies bytes to kDamagedStoreFile (or the first free numbered name after it) beside path.
bool KeepDamagedCopy(const QString& path, const QByteArray& bytes);

// An advisory lock on a file beside the store, released when it goes out of scope or its
// process ends (a crashed instance leaves no lock behind).
class StoreLock {
 public:
  explicit StoreLock(QString path) : path_(std::move(path)) {}
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  std::optional<WriteFailure> acquire(int waitMs);

 private:
  QString path_;
  int fd_ = -1;
};

}  // namespace shell
