/*
 * Turns an action into a query string, and a query into the raw bytes or the URL that carries it
 * to an endpoint. PlainToken decides which server-given values may later be put into such a query.
 */
#include "net/game_server_request.h"

#include "net/web_fetch.h"

namespace net {
namespace {

// Compares with ASCII ranges because QChar's own letter test also accepts other alphabets; a text
// that passes holds no space, line break or "&" that would split a request.
bool PlainToken(const QString& text, qsizetype length) {
  if (text.size() != length) return false;
  for (const QChar c : text) {
    const bool plain = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    if (!plain && c != u'-' && c != u'_') return false;
  }
  return true;
}

}  // namespace

QString ActionQuery(ServerGame game, ServerAction action, const QString& gameId, int players) {
  const bool yamb = game == ServerGame::Yamb;
  // Empty for the card games. Yamb creating for 3 players gives
  // "?action=create_for_friend&nump=3".
  const QString nump = yamb ? "&nump=" + QString::number(players) : QString();
  switch (action) {
    case ServerAction::Public: return "?action=join_with_stranger" + nump + "&game_id=" + gameId;
    case ServerAction::Create: return "?action=create_for_friend" + nump;
    case ServerAction::Join: return "?action=join_with_friend&game_id=" + gameId;
  }
  return {};
}

QByteArray ServerRequestBytes(const ServerEndpoint& endpoint, const QString& query) {
  const QByteArray agent = "User-Agent: " + WebAgentName().toLatin1() + "\r\n";
  const QByteArray host = "Host: " + endpoint.host.toLatin1() + "\r\n";
  const QByteArray version = " HTTP/" + endpoint.httpVersion.toLatin1() + "\r\n";
  if (endpoint.modeLetter == u'P') {
    // Converted before the headers are built, since Content-Length must count the bytes sent,
    // without the "?".
    const QByteArray body = query.mid(1).toLatin1();
    return "POST " + endpoint.path.toLatin1() + version + agent + host +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n" +
           "Content-Type: application/x-www-form-urlencoded\r\n" + "Connection: close\r\n\r\n" + body;
  }
  return "GET " + endpoint.path.toLatin1() + query.toLatin1() + version + agent + host + "Connection: close\r\n\r\n";
}

QString ServerRequestUrl(const ServerEndpoint& endpoint, const QString& query) {
  return endpoint.scheme + endpoint.host + ":" + QString::number(endpoint.port) + endpoint.path + query;
}

bool AcceptableServerGameId(const QString& text) { return PlainToken(text, 7); }
bool AcceptableServerGameCode(const QString& text) { return PlainToken(text, 33); }

}  // namespace net
