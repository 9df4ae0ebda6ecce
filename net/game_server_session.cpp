/*
 * Runs a window's stay on the game server as a small state machine in which mode_ is 0 while off
 * it. cgs2 resets the state and, for an action item, sets mode_ and starts ServerSendTick. That
 * reads the list file until the game's endpoint has a host, then StartServerAction sends the
 * checked item's request and ReadJoinReply fills join_. Replies and timers arrive later, so they
 * look at mode_ before acting. Quit posts use links of their own, kept in PendingLeaves, and so do
 * not depend on the session staying alive.
 */
#include "net/game_server_session.h"

#include "net/game_server_request.h"
#include "net/net_config.h"
#include "net/peer_texts.h"
#include "net/web_fetch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <set>

namespace net {
namespace {

// Wait before the list file is read again after a "try again" verdict, scaled by the
// configuration.
constexpr int kRearmMs = 300;

// The quit posts still under way, each bounded by its own deadline.
std::set<ServerLink*>& PendingLeaves() {
  // The set does not own its links; their parent is LeaveOwner's object.
  static std::set<ServerLink*> links;
  return links;
}

QObject& LeaveOwner() {
  // Made at the first leave, so the exit hook is connected once, and the links it parents can
  // outlive the window's session.
  static QObject* owner = [] {
    auto* made = new QObject(QCoreApplication::instance());
    // The program's exit waits for the quit posts of the windows that closed.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, made, &FinishPendingLeaves);
    return made;
  }();
  return *owner;
}

// The posts go one after the other, each once the previous one has its reply, since the
// server takes a post only under the number after the last it holds.
void PostInTurn(ServerLink* link, const ServerEndpoint& endpoint, QStringList queries, const std::function<void()>& done) {
  if (queries.isEmpty()) return done();
  const QString query = queries.takeFirst();
  link->Send(endpoint, query, [link, endpoint, queries, done](const ServerReply&) {
    // Going through the event loop lets the link finish its reply callback before the next Send.
    // With link as context, deleting it cancels the remaining posts.
    QTimer::singleShot(0, link, [link, endpoint, queries, done] { PostInTurn(link, endpoint, queries, done); });
  });
}

void PostLeave(const ServerEndpoint& endpoint, const QStringList& queries, bool closing) {
  auto* link = new ServerLink(0, &LeaveOwner());
  PendingLeaves().insert(link);
  auto done = [link] {
    // The last reply and the deadline may both get here; erase returns 0 the second time, so the
    // link is released once.
    if (PendingLeaves().erase(link)) link->deleteLater();
  };
  // Also covers a link deleted before its posts are through, so no dangling pointer stays in the
  // set.
  QObject::connect(link, &QObject::destroyed, [link] { PendingLeaves().erase(link); });
  PostInTurn(link, endpoint, queries, done);
  if (closing) QTimer::singleShot(CurrentNetConfig().ScaledMs(kLeaveDeadlineMs), link, done);
}

// Returns what follows the token, cut to length characters, or the whole rest for a negative
// length; empty when the token is absent. ":sysplayer_number2" with length 1 gives "2".
QString After(const QString& entry, const char* token, int length) {
  const qsizetype at = entry.indexOf(QLatin1String(token));
  if (at < 0) return {};
  const QString rest = entry.mid(at + qstrlen(token));
  return length < 0 ? rest : rest.left(length);
}

}  // namespace

void FinishPendingLeaves() {
  QElapsedTimer waited;
  waited.start();
  const int deadline = CurrentNetConfig().ScaledMs(kLeaveDeadlineMs);
  // Replies need a running event loop to arrive, so it runs in slices of 20 ms, with the set and
  // the deadline checked between them.
  while (!PendingLeaves().empty() && waited.elapsed() < deadline) {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // Works on a copy, because each delete fires the destroyed handler, which erases from the real
  // set.
  for (ServerLink* link : std::set<ServerLink*>(PendingLeaves())) delete link;
}

bool LeavesPending() { return !PendingLeaves().empty(); }

GameServerSession::GameServerSession(ServerMenuKind kind, GameServerWindow& window, QObject* parent)
    : QObject(parent), menu_(kind), window_(window), link_(new ServerLink(0, this)) {}

GameServerSession::~GameServerSession() = default;

QString GameServerSession::Say(const char* english, const char* croatian) const {
  return QString::fromUtf8(croatian_ ? croatian : english);
}

void GameServerSession::cgs2(int index) {
  const bool yamb = menu_.disconnectIndex() == 4;
  // Both Yamb checks come before any change, so a refused click leaves check marks and connection
  // as they were.
  if (yamb && (window_.TestModeRunning() || !window_.AnyScoreColumn())) return window_.Beep();
  if (yamb && window_.PlayerCount() == 1) {
    return window_.ShowGameMsg(Say("Number of players should be greater than 1!", "Broj igrača treba biti veći od 1!"));
  }
  if (!menu_.item(index) || menu_.isSeparator(index)) return;
  menu_.Check(index);
  // Must come before the reset, which clears the join data and post numbers the quit line is built
  // from.
  if (mode_ != 0 && index == menu_.disconnectIndex()) LeaveGameServer(false);
  mode_ = 0;
  ResetAfterServerDisconnect();
  // The reset has just enabled the action items and set actionSent_; an action item turns both
  // round again before the first tick.
  if (const auto action = menu_.actionAt(index)) {
    game_ = action->game;
    mode_ = TraitsOf(game_).connectionMode;
    window_.ResetForNewGame(mode_);
    menu_.SetOnServer(true);
    actionSent_ = false;
    window_.SetStatus({ConnectionStatus::Kind::Connecting});
    ServerSendTick();
  } else {
    window_.ResetForNewGame(0);
    ResetAfterServerDisconnect();
  }
}

// The endpoints and lastGameId_ are kept, so a later connection can skip the list file and a
// public request can name the last game.
void GameServerSession::ResetAfterServerDisconnect() {
  mode_ = 0;
  link_->Close();
  tries_ = 0;
  // With this set a late tick sends nothing; cgs2 clears it when a new action starts.
  actionSent_ = true;
  join_ = {};
  acknowledged_ = 0;
  unconfirmed_.clear();
  menu_.SetOnServer(false);
  window_.SetStatus({ConnectionStatus::Kind::Disconnected});
}

void GameServerSession::ServerSendTick() {
  if (mode_ == 0) return;
  // FetchList comes back here once it has found a host, and the action is then sent.
  if (currentEndpoint().host.isEmpty() && tries_ < kListTriesLimit) return FetchList();
  if (!actionSent_) StartServerAction();
}

void GameServerSession::FetchList() {
  const QString url = ServerListUrl(CurrentNetConfig().gameServerListUrl ? CurrentNetConfig().gameServerListUrl() : "");
  const int mode = mode_;
  auto read = [this, url, mode](const QString& body) {
    // The body may arrive after a disconnect or a change of mode, or when a host is already known;
    // it is then dropped.
    if (mode_ != mode || !currentEndpoint().host.isEmpty()) return;
    const auto& clock = CurrentNetConfig().clock;
    ListContext ctx{game_, tries_, (clock ? clock() : QDateTime::currentDateTime()).date().year(),
                    IsLanHost(QUrl(url).host()), croatian_};
    const ListReading reading = ReadServerList(body, ctx);
    // ReadServerList counts in the context, so the count is carried back for the next attempt.
    tries_ = ctx.tries;
    switch (reading.verdict) {
      case ListVerdict::Found:
        currentEndpoint() = reading.endpoint;
        return ServerSendTick();
      case ListVerdict::GiveUp:
        return GiveUp(reading.message);
      case ListVerdict::TryAgain:
        QTimer::singleShot(CurrentNetConfig().ScaledMs(kRearmMs), this, [this] { ServerSendTick(); });
        return;
    }
  };
  // Without a URL an empty body takes the same path, from the event loop as a real reply would.
  if (url.isEmpty()) {
    QTimer::singleShot(0, this, [read] { read({}); });
    return;
  }
  GetFromWeb(0, url, this, read);
}

void GameServerSession::GiveUp(const QString& message) {
  // With mode_ at 0, cgs2 resets everything without posting a quit line. The message comes last,
  // when the state is already settled.
  mode_ = 0;
  cgs2(menu_.disconnectIndex());
  window_.ShowGameMsg(message);
}

QString GameServerSession::AskGameID() {
  const QString typed = window_.AskText(Say("Enter GameID of private game created by your friend.",
                                            "Unesite GameID privatne igre kreirane od vašeg prijatelja."),
                                        TraitsOf(game_).boxTitle);
  return izb(typed, 33);
}

QString GameServerSession::AskPlayerName() {
  const QString name = izb(window_.AskText(Say("Enter your name.", "Unesite vaše ime."), TraitsOf(game_).boxTitle), 32);
  window_.SetPlayerName(name);
  return name;
}

void GameServerSession::StartServerAction() {
  // Set before any box opens, so that a tick during the modal box starts nothing more.
  actionSent_ = true;
  const auto checked = menu_.checkedAction();
  if (!checked) return;
  const ServerMenuAction action = *menu_.actionAt(*checked);
  const int mode = mode_;
  const bool asksName = game_ != ServerGame::Card2P;
  // A public request uses the last known GameID; a join replaces it with the typed one.
  QString gameId = lastGameId_;
  if (action.action != ServerAction::Public && asksName) AskPlayerName();
  if (action.action == ServerAction::Join) gameId = AskGameID();
  if (mode_ != mode) return;  // disconnected while a box was open
  const int players = game_ == ServerGame::Yamb ? window_.PlayerCount() : TraitsOf(game_).players;
  ConnectToServer(ActionQuery(game_, action.action, gameId, players));
}

void GameServerSession::ConnectToServer(const QString& query) {
  link_->Send(endpoint(), query, [this](const ServerReply& reply) { ReadJoinReply(reply); });
}

void GameServerSession::ReadJoinReply(const ServerReply& reply) {
  if (mode_ == 0) return;
  // The address that answered replaces the host name once, so that later requests go to the same
  // machine.
  if (currentEndpoint().rememberAddress && !reply.peerAddress.isEmpty()) {
    currentEndpoint().host = reply.peerAddress;
    currentEndpoint().rememberAddress = false;
  }
  if (!reply.ok) return;
  const ReplyEntries entries = SplitReply(reply.text, QString::fromLatin1(TraitsOf(game_).tag));
  for (const QString& entry : entries.entries) {
    // Each value is checked before it is stored, so a malformed one leaves the previous value in
    // place.
    if (const QString id = After(entry, ":sysgameID", 7); AcceptableServerGameId(id)) {
      join_.gameId = id;
      lastGameId_ = id;
    }
    // Only a seat of this game: the number picks this program's channels and name.
    if (const QString number = After(entry, ":sysplayer_number", 1);
        !number.isEmpty() && number.at(0).isDigit() && number.toInt() >= 1 && number.toInt() <= SeatCount()) {
      join_.playerNumber = number.toInt();
    }
    if (const QString code = After(entry, ":sysgamecode", 33); AcceptableServerGameCode(code)) join_.gameCode = code;
    if (entry.contains(u":sys15Por")) {
      const QString text = After(entry, ":sys15Por", -1);
      const bool offline = text.startsWith(u"quit");
      window_.AddChatLine(!offline ? text
                          : game_ == ServerGame::Card2P
                              ? Say("* Other player is offline. Try again.", "* Drugi igrač je offline. Pokušajte ponovno.")
                              : Say("* One of other players is offline. Try again.",
                                    "* Jedan od drugih igrača je offline. Pokušajte ponovno."));
      // Returns at once, since the disconnect has cleared join_ and the check below must not run
      // for this game.
      return EndedByServer(false);
    }
  }
  if (join_.joined()) {
    window_.SetStatus({ConnectionStatus::Kind::GameServer});
    window_.JoinedGameServer();
  }
}

// Yamb's seats follow the window's setting; the card games have a fixed number.
int GameServerSession::SeatCount() const {
  return game_ == ServerGame::Yamb ? window_.PlayerCount() : TraitsOf(game_).players;
}

void GameServerSession::EndedByServer(bool postQuit) {
  // cgs2 posts a quit line only while mode_ is not 0, so clearing it here suppresses the post.
  if (!postQuit) mode_ = 0;
  cgs2(menu_.disconnectIndex());
}

void GameServerSession::LeaveGameServer(bool closing) {
  if (!join_.joined() || currentEndpoint().host.isEmpty()) return;  // nothing is posted before the join
  const QString quit = game_ == ServerGame::Card2P ? QStringLiteral("quit|") : window_.PlayerName() + ":quit|";
  const auto post = [this](int sequence, const QString& encoded) {
    return "?put_move=" + QString::number(join_.playerNumber) + "_" + QString::number(sequence) + "&game_code=" +
           join_.gameId + "_" + join_.gameCode + "&comnd=" + encoded;
  };
  // A post the server may hold unconfirmed goes again first (a repeat it only confirms), so
  // that the quit line's number is the next the server takes.
  QStringList queries;
  if (!unconfirmed_.isEmpty()) queries << post(acknowledged_ + 1, unconfirmed_);
  // The size is read before the quit line is added. With 4 acknowledged and one post waiting, that
  // post goes as 5 and the quit as 6; with none waiting, the quit is 5.
  queries << post(acknowledged_ + 1 + queries.size(), ForServerQueue(quit).encoded);
  PostLeave(endpoint(), queries, closing);
}

// Does not go through cgs2, so the closing window gets no new game or status. Closing link_ leaves
// the quit post alone, as it runs on another link.
void GameServerSession::WindowClosing() {
  if (mode_ != 0) LeaveGameServer(true);
  mode_ = 0;
  link_->Close();
}

}  // namespace net
