#pragma once
// The connection status line of a networked window (the card game's chat window, the Yamb
// window's network panel). The windows keep it as a kind and a count, never as the text
// it shows, so that nothing decides on a label read back.
#include <QString>

namespace net {

struct ConnectionStatus {
  enum class Kind {
    Empty,             // nothing shown
    Connected,         // "<count> connected"
    AllConnected,      // "All connected": the four-player seats are taken and approved
    ConnectionClosed,  // "Connection closed"
    Unknown,           // "?": a connection once shown has gone
    NetworkError,      // "Network error": the socket failed, or its peer sent too much
    Listening,         // "Listening at port": a two-player host waits for its peer
    PeerConnected,     // "Connected": the two-player connection is made
    Disconnected,      // "Disconnected": a client lost its host, or the game server was left
    Connecting,        // "Connecting": a game-server action was chosen
    GameServer,        // "Game Server": joined a game on the game server
  };
  Kind kind = Kind::Empty;
  int count = 0;  // players, this one included, for Connected

  friend bool operator==(const ConnectionStatus&, const ConnectionStatus&) = default;
};

// What the status line shows in the chosen language.
QString ConnectionStatusText(const ConnectionStatus& status, bool croatian);

}  // namespace net
