#pragma once
// The one check every target of network play passes before anything is sent: connect, listen
// and bind addresses, datagram targets and web fetches. The program runs with it off. Test
// programs switch it on, and then only 127.0.0.1 and ::1 pass (and the name "localhost",
// the only name a test may look up); whatever else a test aims at is refused before it is
// reached and reported as a violation, which fails that test.
#include <QHostAddress>
#include <QString>

#include <functional>
#include <vector>

namespace net {

struct LoopbackViolation {
  QString operation;  // "CSocketMaster.ConnectToIP", ...
  QString target;     // the address or name that was refused
};

using LoopbackViolationHandler = std::function<void(const LoopbackViolation&)>;

// Switches the guard on with a handler for each violation; an empty handler switches it off.
void SetLoopbackGuard(LoopbackViolationHandler onViolation);
bool LoopbackGuardOn();

// True when the target may be reached. Refused targets are recorded and handed to the handler.
bool PassesLoopbackGuard(const QHostAddress& target, const QString& operation);
// A host as text: a literal address, or a name to be looked up.
bool PassesLoopbackGuard(const QString& host, const QString& operation);

// The violations since the guard was switched on, oldest first.
const std::vector<LoopbackViolation>& LoopbackViolations();

}  // namespace net
