#pragma once
// The single-byte code page every text of network play crosses the wire in, both ways: ASCII
// (the printable characters with TAB, CR and LF) and the ten Croatian letters. Both programs
// of a game read the same bytes the same way, whatever their own locales.
#include <QByteArray>
#include <QString>

namespace net {

// Any character outside the code page goes out as "?".
QByteArray ToWireBytes(const QString& text);
// Any byte outside the code page reads as "?".
QString FromWireBytes(const QByteArray& bytes);

}  // namespace net
