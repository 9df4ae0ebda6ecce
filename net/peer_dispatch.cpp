#include "net/peer_dispatch.h"

#include "net/chat_texts.h"
#include "net/peer_framing.h"
#include "net/socket_control.h"

namespace net {

void DispatchPeerBatch(const QString& batch, const PeerDispatchSteps& steps) {
  for (QString part : SplitPeerParts(batch)) {
    // A client's copy of what only the host may say goes no further, not even to the others.
    if (ForgedHostCommand(steps.catalogue, part, steps.origin)) continue;
    if (steps.admit && !steps.admit(part)) continue;
    if (steps.accept && !steps.accept(part)) continue;
    if (!IsCommandPart(part)) {
      part = SingleLineChat(part);
      steps.showChat(part);
      if (steps.isQuit(part)) steps.quit();
    }
    // The others hear a command before whatever the host answers it with, so that nobody
    // meets an answer (a deck in the version just agreed) before its cause.
    if (steps.relay) steps.relay(part);
    for (const FoundCommand& command : FindPeerCommands(steps.catalogue, part, steps.origin)) steps.run(command);
  }
}

QString TakeWholeMessages(Socket& socket) {
  QString received;
  socket.PeekData(received);
  QString batch;
  const int whole = WholeMessagesLength(received);
  if (whole > 0) socket.GetData(batch, whole);
  return batch;
}

}  // namespace net
