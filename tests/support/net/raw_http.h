#pragma once
// Raw HTTP exchanges with a server on 127.0.0.1: each request on its own connection, all at
// once, answered in full (or cut); the event loop runs meanwhile, so that a server in this
// process answers too. Each connection may come from its own loopback address (127.x.y.z).
#include <QByteArray>
#include <QHostAddress>
#include <QList>

#include <functional>

namespace net_test {

using SourceOf = std::function<QHostAddress(qsizetype request)>;

QList<QByteArray> ExchangeAll(quint16 port, const QList<QByteArray>& requests, const SourceOf& source = {});
QByteArray Exchange(quint16 port, const QByteArray& request, const QHostAddress& from = QHostAddress::LocalHost);

// 127.0.0.1 + n: a distinct loopback address for each n below 2^24 - 1.
QHostAddress LoopbackAddress(quint32 n);

}  // namespace net_test
