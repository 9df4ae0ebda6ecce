/*
 * Reads the store whole into memory, replaces it through a temporary file and a rename, and lets
 * running instances take turns through a lock file. A rewrite needs the lock first, then a fresh
 * read, a copy of damaged bytes if there are any, and the replacement, with the StoreLock alive
 * throughout. Stamps let a caller skip reading a file that has not changed. Failures come back as
 * values, and their lasting flag tells the caller whether a retry makes sense.
 */
#include "shell/store/store_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {
namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

std::int64_t Nanoseconds(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

// Inode and change time are part of the stamp so that a replacement with the same size and
// modification time can still be told apart.
FileStamp StampFromStat(const struct stat& st) {
  return {true, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::int64_t>(st.st_size), Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

// The file a write must replace: the store itself, or the end of its chain of links.
QString RealStorePath(const QString& path) {
  // A rename onto the link itself would put a plain file in the link's place and leave its target
  // as it was. canonicalFilePath is empty when the target does not exist, hence the fallback.
  const QFileInfo info(path);
  if (!info.isSymLink()) return path;
  const QString target = info.canonicalFilePath();
  return target.isEmpty() ? info.symLinkTarget() : target;
}

bool WriteAll(int fd, const QByteArray& content) {
  const char* data = content.constData();
  qsizetype left = content.size();
  while (left > 0) {
    // One call may take only part of the data: if 65536 of 100000 bytes are written, the next
    // round starts at the remaining 34464.
    const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= n;
  }
  return true;
}

}  // namespace

FileStamp StampOf(const QString& path) {
  struct stat st {};
  if (::stat(Native(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return StampFromStat(st);
}

StoreFileRead ReadStoreFile(const QString& path) {
  StoreFileRead read;
  const QByteArray native = Native(path);
  struct stat st {};
  if (::stat(native.constData(), &st) != 0) {
    // A missing store is an empty one; a dangling link or an unreachable folder is not.
    if (errno == ENOENT && !QFileInfo(path).isSymLink()) return read;
    return {false, QStringLiteral("the store %1 cannot be read.").arg(path), {}, {}};
  }
  if (!S_ISREG(st.st_mode)) return {false, QStringLiteral("%1 is not a plain file.").arg(path), {}, {}};
  if (st.st_size > kMaxStoreBytes) return {false, QStringLiteral("the store %1 is too large.").arg(path), {}, {}};
  // Not blocking: the file may have been swapped for a pipe since it was looked at.
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {false, QStringLiteral("the store %1 cannot be read.").arg(path), {}, {}};
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    return {false, QStringLiteral("%1 is not a plain file.").arg(path), {}, {}};
  }
  // Taken from the open descriptor and before the first read, so the stamp describes the file the
  // bytes come from, even if the path is replaced meanwhile.
  read.stamp = StampFromStat(opened);
  char buffer[65536];
  // The file can grow after its size was checked, so the loop has its own bound. It stops at most
  // one buffer past the limit, and the check after it refuses the result.
  while (read.bytes.size() <= kMaxStoreBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      read = {false, QStringLiteral("the store %1 cannot be read.").arg(path), {}, {}};
      break;
    }
    if (n == 0) break;
    read.bytes.append(buffer, n);
  }
  ::close(fd);
  if (read.readable && read.bytes.size() > kMaxStoreBytes)
    return {false, QStringLiteral("the store %1 is too large.").arg(path), {}, {}};
  return read;
}

std::optional<WriteFailure> ReplaceStoreFile(const QString& path, const QByteArray& content) {
  const QString real = RealStorePath(path);
  // The temporary file keeps the store's own name beside a plain store, and follows the
  // target's name beside a linked one, so that two linked stores never share it.
  const QFileInfo realInfo(real);
  const QString temp = real == path ? realInfo.absolutePath() + QStringLiteral("/Quendara.tmp") : real + QStringLiteral(".tmp");
  if (QFileInfo(temp).isDir()) return WriteFailure{QStringLiteral("a folder is in the way of %1.").arg(temp), true};
  const QByteArray nativeTemp = Native(temp);
  // O_TRUNC clears what an interrupted run may have left under this name. O_NOFOLLOW makes the
  // open fail on a link instead of writing to its target.
  const int fd = ::open(nativeTemp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return WriteFailure{QStringLiteral("%1 cannot be written.").arg(temp), errno == EACCES || errno == EROFS};
  // The content must be on disk before the rename, or a power loss could leave the store's name on
  // an incomplete file.
  const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written) {
    ::unlink(nativeTemp.constData());
    return WriteFailure{QStringLiteral("%1 cannot be written.").arg(temp), false};
  }
  if (std::rename(nativeTemp.constData(), Native(real).constData()) != 0) {
    // errno is read before unlink, which may overwrite it.
    const bool lasting = errno == EISDIR || errno == EACCES || errno == EROFS;
    ::unlink(nativeTemp.constData());
    return WriteFailure{QStringLiteral("%1 cannot be replaced.").arg(real), lasting};
  }
  return std::nullopt;
}

bool KeepDamagedCopy(const QString& path, const QByteArray& bytes) {
  const QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
  // The names tried are the plain one, then .2 up to .99. A copy with the same bytes counts as
  // kept, so repeated attempts at one rewrite do not pile up copies.
  for (int n = 1; n <= 99; ++n) {
    const QString name = folder + QLatin1String(kDamagedStoreFile) + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
    QFile copy(name);
    if (copy.exists()) {
      if (copy.open(QIODevice::ReadOnly) && copy.size() == bytes.size() && copy.readAll() == bytes) return true;
      continue;
    }
    // NewOnly makes the open fail if the name was taken since the check, so an earlier copy is not
    // overwritten.
    return copy.open(QIODevice::WriteOnly | QIODevice::NewOnly) && copy.write(bytes) == bytes.size() && copy.flush();
  }
  return false;
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

std::optional<WriteFailure> StoreLock::acquire(int waitMs) {
  if (QFileInfo(path_).isDir()) return WriteFailure{QStringLiteral("a folder is in the way of %1.").arg(path_), true};
  fd_ = ::open(Native(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) return WriteFailure{QStringLiteral("%1 cannot be made.").arg(path_), errno == EACCES || errno == EROFS};
  // Start and length stay zero, which locks the whole file. Such a lock belongs to the process: it
  // keeps instances apart, not two StoreLock objects within one.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  // Another instance holds it only for the moment of its own rewrite.
  while (::fcntl(fd_, F_SETLK, &lock) != 0) {
    if (errno != EACCES && errno != EAGAIN && errno != EINTR)
      return WriteFailure{QStringLiteral("%1 cannot be locked.").arg(path_), true};
    // Checked after a failed attempt, so even a wait of 0 ms tries once. The failure is not
    // lasting because the other instance will let go.
    if (std::chrono::steady_clock::now() >= deadline)
      return WriteFailure{QStringLiteral("another Quendara kept the store busy."), false};
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return std::nullopt;
}

}  // namespace shell
