#pragma once
// A game's settings and best results in the pack store, under the game's owner (its title as
// the game table gives it, or the name the game has always kept them under).
#include "shell/store/pack_store.h"

#include <QString>

#include <utility>

namespace shell {

// One stored setting: where it lives and what it reads as while it was never saved.
template <class T>
struct StoredSetting {
  QString owner;
  QString key;
  T fallback{};

  bool stored() const { return !owner.isEmpty() && !key.isEmpty(); }
  T read() const { return stored() ? GetPackSetting<T>(owner, QStringLiteral("Settings"), key, fallback) : fallback; }
  void save(const T& value) const {
    if (stored()) SavePackSetting(owner, QStringLiteral("Settings"), key, value);
  }
};

// The settings of one owner.
class GameSettings {
 public:
  explicit GameSettings(QString owner) : owner_(std::move(owner)) {}
  const QString& owner() const { return owner_; }

  template <class T>
  StoredSetting<T> setting(const QString& key, T fallback) const {
    return {owner_, key, std::move(fallback)};
  }
  template <class T>
  T read(const QString& key, T fallback) const {
    return setting<T>(key, std::move(fallback)).read();
  }
  QString read(const QString& key, const char* fallback) const { return read<QString>(key, QString::fromUtf8(fallback)); }
  template <class T>
  void save(const QString& key, const T& value) const {
    SavePackSetting(owner_, QStringLiteral("Settings"), key, value);
  }

 private:
  QString owner_;
};

// A best result under its key ("Hisc1", say): read, compared, and saved only when beaten.
class BestResult {
 public:
  enum class Better { Higher, Lower };
  // worst: what reads while nothing was saved, and what every real result beats.
  BestResult(QString owner, QString key, int worst, Better better = Better::Higher)
      : setting_{std::move(owner), std::move(key), worst}, better_(better) {}

  int stored() const { return setting_.read(); }
  bool beatenBy(int result) const {
    const int best = stored();
    return better_ == Better::Higher ? result > best : result < best;
  }
  // True when result beat the stored best and was saved in its place.
  bool saveIfBeaten(int result) const {
    if (!beatenBy(result)) return false;
    setting_.save(result);
    return true;
  }

 private:
  StoredSetting<int> setting_;
  Better better_;
};

}  // namespace shell
