/*
 * Turns a connection status into the line shown for it, in Croatian or English; the count matters
 * for Connected alone, and some kinds read the same in both languages.
 */
#include "net/connection_status.h"

namespace net {

QString ConnectionStatusText(const ConnectionStatus& status, bool croatian) {
  using Kind = ConnectionStatus::Kind;
  switch (status.kind) {
    case Kind::Empty:
      return {};
    case Kind::Connected:
      // A count of 3 gives "3 connected", or "3 spojena" in Croatian.
      return QString::number(status.count) + (croatian ? " spojena" : " connected");
    case Kind::AllConnected:
      return croatian ? "Svi spojeni" : "All connected";
    case Kind::ConnectionClosed:
      return croatian ? "Veza prekinuta" : "Connection closed";
    case Kind::Unknown:
      return "?";
    case Kind::NetworkError:
      return croatian ? "Mrežna greška" : "Network error";
    case Kind::Listening:
      return croatian ? "Slušanje porta" : "Listening at port";
    case Kind::PeerConnected:
      return croatian ? "Spojen" : "Connected";
    case Kind::Disconnected:
      return croatian ? "Odspojen" : "Disconnected";
    case Kind::Connecting:
      return croatian ? "Spajanje" : "Connecting";
    case Kind::GameServer:
      return "Game Server";
  }
  // Each kind returns above, so only a value outside the enumeration gets here, and it shows
  // nothing.
  return {};
}

}  // namespace net
