#pragma once
// Fetches the whole body of an HTTP or HTTPS address, always from its origin, for the game
// server's list file and its replies. The answer comes through a callback from the event loop;
// nothing waits for it.
#include <QString>

#include <cstdint>
#include <functional>

class QObject;
class QUrl;

namespace net {

// Slot 0 serves the list file and channel 0 (never fetched at once); slots 1 to 5 one poll
// channel each.
inline constexpr int kWebFetchSlots = 6;
// The longest a fetch may take, before the configuration's timing scale.
inline constexpr int kWebFetchDeadlineMs = 10000;
inline constexpr int kWebFetchMaxRedirects = 3;

using WebAnswer = std::function<void(const QString& body)>;

// Answers the body of a 200 reply, as text of the wire's code page. Answers empty when the
// slot is busy with another fetch or out of range, or the address is not http(s) or refused by
// the loopback guard (these at once, before the call returns), and when the fetch fails: no
// connection, a status other than 200, a body past the reply cap, the deadline passed, a TLS
// error, or a redirect that is one too many, leaves https for http or goes where the guard
// refuses. The slot is free again before `answer` runs. When `receiver` is destroyed first,
// the fetch is dropped and `answer` never runs.
void GetFromWeb(std::int16_t slot, const QString& address, const QObject* receiver, WebAnswer answer);

// A redirect is followed only to http(s) targets the loopback guard passes, and never from
// https to plain http.
bool WebRedirectAllowed(const QUrl& from, const QUrl& to);

// Whether a fetch on the slot is under way.
bool WebSlotBusy(std::int16_t slot);

// The agent name every fetch sends: "Quendara" and the pack's version.
QString WebAgentName();

}  // namespace net
