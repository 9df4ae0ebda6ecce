#include "shell/store/pack_store.h"

#include "shell/media/shell_message.h"
#include "shell/store/pack_paths.h"
#include "shell/store/pack_store_format.h"
#include "shell/store/store_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <cmath>
#include <optional>

namespace shell {
namespace {

using packformat::Record;

constexpr int kLockWaitMs = 3000;
// A write that could not be made is tried again after these pauses, then reported.
constexpr int kRetryPausesMs[] = {250, 1000, 4000};

QString StorePath() { return gDataPath + QLatin1String(kPackStoreFile); }
QString LockPath() { return gDataPath + QLatin1String(kPackStoreLockFile); }

// What the store file held when it was last read, and the writes that are not on disk yet.
// Reads are served from here and go back to the disk only when the file changed there
// (another instance wrote it); they answer what is on disk, never a pending write.
struct StoreCache {
  QString path;  // the store this cache is of; a changed gDataPath starts afresh
  FileStamp stamp;
  bool readable = true;
  std::vector<Record> records;
  std::vector<Record> pending;
  int retriesDone = 0;
  bool retryScheduled = false;
  bool failureReported = false;
};

StoreCache& Cache() {
  static StoreCache cache;
  return cache;
}

void Refresh(StoreCache& cache) {
  const QString path = StorePath();
  if (cache.path != path) {
    cache = StoreCache{};
    cache.path = path;
  }
  const FileStamp now = StampOf(path);
  if (now == cache.stamp && now.known) return;
  const StoreFileRead read = ReadStoreFile(path);
  cache.stamp = read.stamp;
  cache.readable = read.readable;
  cache.records = packformat::ParseStore(read.bytes).records;
}

void Apply(std::vector<Record>& records, const Record& change) {
  bool matched = false;
  for (Record& record : records) {
    if (record.owner == change.owner && record.key == change.key) {
      record.value = change.value;
      record.raw.clear();
      matched = true;
    }
  }
  if (!matched) records.push_back(change);
}

void ReportOnce(StoreCache& cache, const QString& why) {
  if (cache.failureReported) return;
  cache.failureReported = true;
  ShowShellMessage(QStringLiteral("Settings and best results cannot be saved: ") + why +
                   QStringLiteral(" They are kept until Quendara ends."));
}

// Writes the pending changes over what the file holds now, under the lock. Answers why it
// could not, or nothing on success.
std::optional<WriteFailure> Flush(StoreCache& cache) {
  EnsureDataFolder();
  StoreLock lock(LockPath());
  if (auto refused = lock.acquire(kLockWaitMs)) return refused;

  const QString path = StorePath();
  const StoreFileRead read = ReadStoreFile(path);
  if (!read.readable) return WriteFailure{read.why, true};
  packformat::ParsedStore parsed = packformat::ParseStore(read.bytes);
  // Before a rewrite drops what could not be read, the file as it was is kept beside it.
  if (parsed.unreadableLines > 0 && !KeepDamagedCopy(path, read.bytes))
    return WriteFailure{QStringLiteral("a damaged %1 could not be kept before its rewrite.").arg(path), true};
  for (const Record& change : cache.pending) Apply(parsed.records, change);

  QByteArray content;
  for (const Record& record : parsed.records)
    if (const auto line = packformat::RecordLine(record)) content += *line + "\r\n";
  if (const auto failed = ReplaceStoreFile(path, content)) return failed;

  cache.pending.clear();
  cache.records = std::move(parsed.records);
  cache.stamp = StampOf(path);
  cache.readable = true;
  cache.retriesDone = 0;
  return std::nullopt;
}

void AfterFailure(StoreCache& cache, const WriteFailure& failure);

// The pending writes belong to the store they were made for; a retry never writes them into
// another data folder.
void Retry() {
  StoreCache& cache = Cache();
  cache.retryScheduled = false;
  if (cache.pending.empty() || cache.path != StorePath()) return;
  if (const auto failed = Flush(cache)) AfterFailure(cache, *failed);
}

// A lasting failure is reported at once; another is tried again a few times first. Either
// way the writes stay pending, and the next write tries them too.
void AfterFailure(StoreCache& cache, const WriteFailure& failure) {
  if (cache.retryScheduled) return;
  const int done = cache.retriesDone;
  if (failure.lasting || done >= static_cast<int>(std::size(kRetryPausesMs)) || !QCoreApplication::instance()) {
    ReportOnce(cache, failure.why);
    return;
  }
  ++cache.retriesDone;
  cache.retryScheduled = true;
  QTimer::singleShot(kRetryPausesMs[done], QCoreApplication::instance(), Retry);
}

}  // namespace

QVariant ReadPackValue(const QString& owner, const QString& key, const QVariant& defaultValue) {
  StoreCache& cache = Cache();
  Refresh(cache);
  for (const Record& record : cache.records)
    if (record.owner == owner && record.key == key) return record.value;
  return defaultValue;
}

bool WritePackValue(const QString& owner, const QString& key, const QVariant& value) {
  const Record wanted{owner, key, value, {}};
  if (!packformat::FormatRecord(wanted)) return false;
  StoreCache& cache = Cache();
  Refresh(cache);
  std::erase_if(cache.pending, [&](const Record& r) { return r.owner == owner && r.key == key; });
  cache.pending.push_back(wanted);
  const auto failed = Flush(cache);
  if (!failed) return true;
  AfterFailure(cache, *failed);
  return false;
}

bool PackStoreHasUnsavedWrites() { return !Cache().pending.empty(); }

void ReportPackStoreUnwritable(const QString& why) { ReportOnce(Cache(), why); }

void ForgetPackStoreState() { Cache() = StoreCache{}; }

namespace detail {

bool ToBool(const QVariant& v, bool defaultValue) {
  switch (v.metaType().id()) {
    case QMetaType::Bool:
      return v.toBool();
    case QMetaType::QString: {
      const QString t = v.toString().trimmed();
      if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
      if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
      bool ok = false;
      const double d = t.toDouble(&ok);
      return ok ? d != 0 : defaultValue;
    }
    default: {
      bool ok = false;
      const double d = v.toDouble(&ok);
      return ok ? d != 0 : defaultValue;
    }
  }
}

double ToReal(const QVariant& v, double defaultValue) {
  if (v.metaType().id() == QMetaType::Bool) return v.toBool() ? -1 : 0;
  bool ok = false;
  const double d = v.metaType().id() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
  return ok && std::isfinite(d) ? d : defaultValue;
}

bool ToWhole(const QVariant& v, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  const double d = ToReal(v, std::nan(""));
  if (std::isnan(d)) return false;
  const double rounded = std::nearbyint(d);  // numbers round to the nearest whole one, halves to even
  if (rounded < static_cast<double>(lo) || rounded > static_cast<double>(hi)) return false;
  out = static_cast<std::int64_t>(rounded);
  return true;
}

QString ToText(const QVariant& v, const QString& defaultValue) {
  switch (v.metaType().id()) {
    case QMetaType::QString:
      return v.toString();
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: {
      const auto text = packformat::FormatValue(v);
      return text ? QString::fromUtf8(*text) : defaultValue;
    }
  }
}

}  // namespace detail
}  // namespace shell
