#pragma once
// The skeleton the three dispatchers share. Each part of a batch is taken to its end before
// the next: the host's reading of a client's part, the repeat filter, the chat line (made one
// line), the quit line, on the host the relay to the other clients, and the commands. Nothing
// here yields to input.
#include "net/peer_commands.h"

#include <QString>

#include <functional>
#include <span>

namespace net {

class Socket;

struct PeerDispatchSteps {
  std::span<const PeerCommandTag> catalogue;
  PartOrigin origin;
  // Whether the part is taken at all, read before anything else, and perhaps made right (a
  // chat line under its sender's own name); a part it refuses changes nothing and goes no
  // further. None takes every part as it came.
  std::function<bool(QString& part)> admit;
  std::function<bool(const QString& part)> accept;  // the repeat filter; none lets every part through
  std::function<void(const QString& part)> showChat;
  std::function<bool(const QString& part)> isQuit;
  std::function<void()> quit;
  std::function<void(const FoundCommand& command)> run;
  std::function<void(const QString& part)> relay;  // none where nobody relays
};

void DispatchPeerBatch(const QString& batch, const PeerDispatchSteps& steps);

// The receive rule of a direct socket: the whole messages that have arrived are taken out,
// and whatever follows the last "|" stays for the next read. Empty while there are none.
QString TakeWholeMessages(Socket& socket);

}  // namespace net
