#pragma once
// The pack store: every setting and best result of the shell and the games, kept as
// records (owner, key, value) in "Quendara.nrz" in the data folder.
//
// A value comes back in the type it was written with (text, Boolean or number) and is
// converted to the type of the caller's default; a value that does not fit that type
// reads as the default.
#include <QString>
#include <QVariant>

#include <cstdint>
#include <limits>
#include <type_traits>

namespace shell {

inline constexpr const char* kPackStoreFile = "Quendara.nrz";
inline constexpr const char* kPackStoreTempFile = "Quendara.tmp";

// The first record of owner and key, else the default. Never fails.
QVariant ReadPackValue(const QString& owner, const QString& key, const QVariant& defaultValue);

// Replaces every record of owner and key, or appends one; false on any failure, and then
// the file on disk is the one that was there before. Text values holding a double quote or
// a line break are refused, since the file format has no escape for them. A write that
// fails stays pending: it is tried again a little later and with the next write, and a
// write that cannot be made is reported once per run.
bool WritePackValue(const QString& owner, const QString& key, const QVariant& value);

// Whether writes that failed are still waiting to be retried.
bool PackStoreHasUnsavedWrites();
// Says once per run that settings cannot be saved, and why.
void ReportPackStoreUnwritable(const QString& why);
// Forgets what the store read and every pending write (tests start afresh).
void ForgetPackStoreState();

namespace detail {
bool ToBool(const QVariant& v, bool defaultValue);
double ToReal(const QVariant& v, double defaultValue);
QString ToText(const QVariant& v, const QString& defaultValue);
// The whole number held by v when it is one within [lo, hi].
bool ToWhole(const QVariant& v, std::int64_t lo, std::int64_t hi, std::int64_t& out);
}  // namespace detail

// Converts a stored value to the type of the default.
template <class T>
T PackValueAs(const QVariant& v, T defaultValue) {
  if constexpr (std::is_same_v<T, bool>) {
    return detail::ToBool(v, defaultValue);
  } else if constexpr (std::is_integral_v<T>) {
    std::int64_t n = 0;
    if (!detail::ToWhole(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), n))
      return defaultValue;
    return static_cast<T>(n);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(detail::ToReal(v, defaultValue));
  } else {
    static_assert(std::is_same_v<T, QString>, "pack values are Booleans, numbers or texts");
    return detail::ToText(v, defaultValue);
  }
}

// The section is accepted for the callers' sake and not stored.
template <class T>
T GetPackSetting(const QString& owner, const QString& /*section*/, const QString& key, T defaultValue) {
  return PackValueAs<T>(ReadPackValue(owner, key, QVariant::fromValue(defaultValue)), defaultValue);
}
inline QString GetPackSetting(const QString& owner, const QString& section, const QString& key,
                              const char* defaultValue) {
  return GetPackSetting<QString>(owner, section, key, QString::fromUtf8(defaultValue));
}

template <class T>
void SavePackSetting(const QString& owner, const QString& /*section*/, const QString& key, const T& value) {
  if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_array_v<T>)
    WritePackValue(owner, key, QString::fromUtf8(value));
  else
    WritePackValue(owner, key, QVariant::fromValue(value));
}

}  // namespace shell
