#include "shell/store/pack_store.h"

#include "shell/store/pack_paths.h"
#include "shell/store/pack_store_format.h"

#include <QFile>
#include <QLockFile>

#include <cmath>
#include <optional>
#include <cstdio>
#include <unistd.h>

namespace shell {
namespace {

QString StorePath() { return gDataPath + QLatin1String(kPackStoreFile); }
QString TempPath() { return gDataPath + QLatin1String(kPackStoreTempFile); }
QString LockPath() { return gDataPath + QLatin1String("Quendara.lock"); }

// Nothing when the store exists but cannot be read: a write must not replace it then.
std::optional<std::vector<packformat::Record>> ReadAllRecords() {
  QFile file(StorePath());
  if (!file.exists()) return std::vector<packformat::Record>{};
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return packformat::ParseRecords(file.readAll());
}

// Writes the temporary file completely and to disk, then puts it in the store's place in
// one step, so that the store on disk is always either the old or the new one.
bool ReplaceStore(const QByteArray& content) {
  QFile temp(TempPath());
  if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool written = temp.write(content) == content.size() && temp.flush() && ::fsync(temp.handle()) == 0;
  temp.close();
  if (!written) {
    QFile::remove(TempPath());
    return false;
  }
  return std::rename(QFile::encodeName(TempPath()).constData(), QFile::encodeName(StorePath()).constData()) == 0;
}

}  // namespace

QVariant ReadPackValue(const QString& owner, const QString& key, const QVariant& defaultValue) {
  const auto records = ReadAllRecords();
  if (!records) return defaultValue;
  for (const auto& record : *records)
    if (record.owner == owner && record.key == key) return record.value;
  return defaultValue;
}

bool WritePackValue(const QString& owner, const QString& key, const QVariant& value) {
  const packformat::Record wanted{owner, key, value};
  if (!packformat::FormatRecord(wanted)) return false;

  EnsureDataFolder();
  // Another instance may write at the same time; the lock keeps read-modify-write whole.
  QLockFile lock(LockPath());
  lock.setStaleLockTime(10000);
  if (!lock.tryLock(3000)) return false;

  auto read = ReadAllRecords();
  if (!read) return false;
  auto& records = *read;
  bool matched = false;
  for (auto& record : records) {
    if (record.owner == owner && record.key == key) {
      record.value = value;
      matched = true;
    }
  }
  if (!matched) records.push_back(wanted);

  QByteArray content;
  for (const auto& record : records) {
    const auto line = packformat::FormatRecord(record);
    if (line) content += *line + "\r\n";
  }
  return ReplaceStore(content);
}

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
