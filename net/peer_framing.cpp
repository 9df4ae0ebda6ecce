/*
 * Cuts received text into parts, makes names fit the framing and drops repeated commands. The
 * cutting and naming functions keep no state. The two filters remember accepted commands until
 * Forget is called, and chat lines pass them without changing that memory.
 */
#include "net/peer_framing.h"

#include "net/peer_texts.h"

namespace net {
namespace {

constexpr int kPeerNameMax = 20;

}  // namespace

// Without a "|" lastIndexOf gives -1, so the sum is 0.
int WholeMessagesLength(const QString& received) { return static_cast<int>(received.lastIndexOf(u'|')) + 1; }

QStringList SplitPeerParts(const QString& batch) {
  QStringList parts;
  qsizetype from = 0;
  for (qsizetype end = batch.indexOf(u'|'); end >= 0; end = batch.indexOf(u'|', from)) {
    if (end > from) parts.append(batch.mid(from, end - from));
    from = end + 1;
  }
  return parts;
}

QString CleanPeerName(const QString& name) {
  QString cleaned = izb(name, 32);
  cleaned.remove(u':');
  // Trimmed again, since the cut at 20 may leave a blank at the end.
  cleaned = cleaned.left(kPeerNameMax).trimmed();
  return cleaned.isEmpty() ? QStringLiteral("Player") : cleaned;
}

QString NumberedPeerName(const QString& name, int number) {
  const QString suffix = " (" + QString::number(number) + u')';
  return name.left(kPeerNameMax - suffix.size()).trimmed() + suffix;
}

// Under "Ana", both "Bob:hi" and "hi" become "Ana:hi".
QString UnderSenderName(const QString& line, const QString& name) {
  if (line.startsWith(name + u':')) return line;
  const qsizetype colon = line.indexOf(u':');
  return name + u':' + (colon < 0 ? line : line.mid(colon + 1));
}

bool RepeatFilter2P::Accept(const QString& part) {
  if (!IsCommandPart(part)) return true;
  if (part == last_ && !part.contains(":sys44120")) return false;
  last_ = part;
  return true;
}

bool RepeatFilter4P::Accept(int source, const QString& part) {
  if (!IsCommandPart(part) || source < 0 || source >= kSources) return true;
  if (part != last_[source] || part.contains(":sys09991") || part.contains(":sys044120")) {
    last_[source] = part;
    repeats_[source] = 0;
    return true;
  }
  // The first copy sets the count to 0, the next three raise it to 3 and pass, and the fifth copy
  // reaches 4 and is dropped. Stopping at 4 keeps a long run from overflowing the counter.
  if (repeats_[source] < 4) ++repeats_[source];
  return repeats_[source] < 4;
}

void RepeatFilter4P::Forget() {
  last_.fill({});
  repeats_.fill(0);
}

}  // namespace net
