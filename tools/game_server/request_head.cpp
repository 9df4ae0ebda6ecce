/*
 * Parses an HTTP request head from the bytes received so far, keeping nothing between calls, so
 * the caller passes the whole buffer each time. The request line is checked first, then each
 * header line up to the blank one, and Content-Length is the only header whose value is used. A
 * refusal ends the parse at once, while a head that has not ended is Incomplete until it outgrows
 * the bound.
 */
#include "tools/game_server/request_head.h"

#include <QList>

namespace game_server {
namespace {

using State = RequestHead::State;

RequestHead Refused(State state) {
  RequestHead head;
  head.state = state;
  return head;
}

// The line from `from` up to the next line feed, without it and a CR before it; false while
// that line has not ended yet.
bool NextLine(const QByteArray& text, qsizetype& from, QByteArray& line) {
  // `from` moves only when a line was found, so at the blank line it is the size of the head.
  const qsizetype end = text.indexOf('\n', from);
  if (end < 0) return false;
  line = text.mid(from, end - from);
  if (line.endsWith('\r')) line.chop(1);
  from = end + 1;
  return true;
}

bool ReadRequestLine(const QByteArray& line, RequestHead& head) {
  const QList<QByteArray> parts = line.split(' ');
  // The split is at every single blank, so a doubled one gives an extra empty part and the line is
  // refused.
  if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty() || !parts[2].startsWith("HTTP/")) {
    head.state = State::Bad;
    return false;
  }
  head.method = parts[0];
  head.target = parts[1];
  if (head.method != "GET" && head.method != "POST" && head.method != "HEAD") {
    head.state = State::BadMethod;
    return false;
  }
  return true;
}

// Digits only, and read no further than the bound: a length past it is too large however long.
State ReadLength(const QByteArray& text, qsizetype maxBytes, qsizetype& length) {
  if (text.isEmpty()) return State::Bad;
  qsizetype value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return State::Bad;
    value = value * 10 + (digit - '0');
    // Checked after each digit, so the value is within the bound before it is multiplied again and
    // cannot overflow. With a bound of 8192, "90000" stops at 9000.
    if (value > maxBytes) return State::TooLarge;
  }
  length = value;
  return State::Complete;
}

}  // namespace

RequestHead ReadRequestHead(const QByteArray& received, qsizetype maxBytes) {
  RequestHead head;
  qsizetype at = 0;
  QByteArray line;
  if (!NextLine(received, at, line)) return received.size() > maxBytes ? Refused(State::TooLarge) : head;
  if (!ReadRequestLine(line, head)) return Refused(head.state);
  bool lengthSeen = false;
  while (NextLine(received, at, line)) {
    if (line.isEmpty()) {
      head.headBytes = at;
      // With a bound of 8192, a head of 200 bytes that states a body of 8000 is refused here,
      // before the body has come.
      head.state = at + head.contentLength > maxBytes ? State::TooLarge : State::Complete;
      return head;
    }
    const qsizetype colon = line.indexOf(':');
    // A header line without a colon, or with nothing before it, makes the request bad.
    if (colon <= 0) return Refused(State::Bad);
    if (line.left(colon).compare("content-length", Qt::CaseInsensitive) != 0) continue;
    qsizetype length = 0;
    const State read = ReadLength(line.mid(colon + 1).trimmed(), maxBytes, length);
    if (read != State::Complete) return Refused(read);
    // A repeated length is accepted if it agrees; two different ones would leave the end of the
    // body in doubt.
    if (lengthSeen && length != head.contentLength) return Refused(State::Bad);
    lengthSeen = true;
    head.contentLength = length;
  }
  if (received.size() > maxBytes) return Refused(State::TooLarge);
  head.state = State::Incomplete;
  return head;
}

}  // namespace game_server
