/*
 * Binds each chat line to the name stored in the source's slot; an empty slot marks a source that
 * has not joined, so join refuses an empty name.
 */
#include "net/source_names.h"

#include "net/peer_framing.h"

namespace net {
namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

bool SourceNames::join(int source, const QString& name) {
  if (source < 0 || source >= int(names_.size()) || joined(source) || name.isEmpty()) return false;
  names_[std::size_t(source)] = name;
  return true;
}

// With "Ann" in slot 2 and "ANN" in slot 4, source 2 gets number 3. An unjoined source's empty
// name would match other empty slots, so putUnderName checks joined first.
QString SourceNames::shownName(int source, const QString& ownName) const {
  const QString name = nameOf(source);
  bool shared = SameName(name, ownName);
  for (int other = 0; other < int(names_.size()) && !shared; ++other) {
    shared = other != source && SameName(name, names_[std::size_t(other)]);
  }
  return shared ? NumberedPeerName(name, source + 1) : name;
}

bool SourceNames::putUnderName(QString& line, int source, const QString& ownName) const {
  if (!joined(source)) return false;
  line = UnderSenderName(line, shownName(source, ownName));
  return true;
}

}  // namespace net
