#pragma once
// The game_server program's command line: where it listens and each of its limits.
#include "tools/game_server/game_server_core.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace game_server {

struct ServerSettings {
  QHostAddress address{QHostAddress::LocalHost};
  quint16 port = 0;
  ServerLimits limits;
};

// False with the reason when an argument is unknown, lacks its value or gives a bad one.
bool ParseServerFlags(const QStringList& args, ServerSettings& settings, QString& error);
// One line a limit: its flag, its value and what it is for.
QString DescribeLimits(const ServerLimits& limits);

}  // namespace game_server
