#pragma once
// What a program asks the game server: the action of the Game Server menu's checked item, and
// the bytes of one request in the endpoint's socket modes. Every value that goes into a request
// line is URL-encoded, or checked to hold only letters, digits, "-" and "_".
#include "net/game_server_list.h"

#include <QByteArray>
#include <QString>

namespace net {

enum class ServerAction { Public, Create, Join };

// The query of an action ("?action=..."): the GameID is the last one known (public) or the
// one typed (join); Yamb names its player count for a public or created game.
QString ActionQuery(ServerGame game, ServerAction action, const QString& gameId, int players);

// A GET with the query on its request line (any mode letter but "P"), or a POST whose body is
// the query without its "?" ("P"). Each ends where it ends: a GET after its blank line, a POST
// after Content-Length bytes. The Host header never carries the port.
QByteArray ServerRequestBytes(const ServerEndpoint& endpoint, const QString& query);

// The address a mode "H" request fetches.
QString ServerRequestUrl(const ServerEndpoint& endpoint, const QString& query);

// Whether a GameID (7 characters) or a game code (33) given by the server may be kept.
bool AcceptableServerGameId(const QString& text);
bool AcceptableServerGameCode(const QString& text);

}  // namespace net
