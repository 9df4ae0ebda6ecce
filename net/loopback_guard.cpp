/*
 * Decides whether a network target may be used and keeps a record of those refused. The handler
 * doubles as the switch: while it is empty, everything passes and nothing is recorded. Both checks
 * share one process-wide guard and end in the same refusal step.
 */
#include "net/loopback_guard.h"

namespace net {

namespace {

struct Guard {
  LoopbackViolationHandler onViolation;
  std::vector<LoopbackViolation> violations;
};

Guard& TheGuard() {
  static Guard guard;
  return guard;
}

bool Refuse(const QString& target, const QString& operation) {
  Guard& guard = TheGuard();
  LoopbackViolation violation{operation, target};
  // The violation is stored before the handler runs, so it is listed even if the handler does not
  // return.
  guard.violations.push_back(violation);
  // The handler may end the test; the copy keeps it alive while it runs.
  const LoopbackViolationHandler handler = guard.onViolation;
  handler(violation);
  return false;
}

bool IsLoopbackTarget(const QHostAddress& address) {
  return address == QHostAddress(QHostAddress::LocalHost) || address == QHostAddress(QHostAddress::LocalHostIPv6);
}

}  // namespace

void SetLoopbackGuard(LoopbackViolationHandler onViolation) {
  TheGuard().onViolation = std::move(onViolation);
  // Switching off clears the record too, so violations have to be read before that.
  TheGuard().violations.clear();
}

bool LoopbackGuardOn() { return static_cast<bool>(TheGuard().onViolation); }

bool PassesLoopbackGuard(const QHostAddress& target, const QString& operation) {
  if (!LoopbackGuardOn() || IsLoopbackTarget(target)) return true;
  return Refuse(target.isNull() ? QStringLiteral("(no address)") : target.toString(), operation);
}

bool PassesLoopbackGuard(const QString& host, const QString& operation) {
  if (!LoopbackGuardOn()) return true;
  const QHostAddress literal(host);
  // A literal address goes through the address check; text that is no address is treated as a
  // name.
  if (!literal.isNull()) return PassesLoopbackGuard(literal, operation);
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  return Refuse(host, operation);
}

const std::vector<LoopbackViolation>& LoopbackViolations() { return TheGuard().violations; }

}  // namespace net
