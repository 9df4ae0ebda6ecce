/*
 * Runs the message traffic of a joined game. CompleteJoin resets the state through Stop, picks the
 * channels in use, greets in the chat, queues the first messages and lets SlowTick start the
 * channels. From then on a channel circles from Tick through OpenChannel and its link to
 * ReadReply, which passes the entries to ReadEntry and re-arms the channel. The free flag keeps a
 * channel to one request at a time, while acknowledged_ and received decide which message is next,
 * so a lost reply just repeats the request.
 */
#include "net/game_server_channels.h"

#include "net/net_config.h"
#include "net/peer_texts.h"

#include <QTimer>

namespace net {
namespace {

// The value behind a token, up to `length` characters (all of the rest when negative).
QString After(const QString& entry, const char* token, int length = -1) {
  const qsizetype at = entry.indexOf(QLatin1String(token));
  if (at < 0) return {};
  const QString rest = entry.mid(at + qstrlen(token));
  return length < 0 ? rest : rest.left(length);
}

// The leading whole number of a token's value; 0 when there is none.
int Whole(const QString& text) {
  int value = 0;
  for (QChar c : text) {
    // Stopping once the value has passed 100000 keeps it from overflowing int; "12abc" gives 12.
    if (!c.isDigit() || value > 100000) break;
    value = value * 10 + c.digitValue();
  }
  return value;
}

// The poll interval units the server may set.
bool InPollRange(const QString& value) {
  bool ok = false;
  const double units = value.trimmed().toDouble(&ok);
  // The whole text must be a number, so "5x" fails; "4.5" passes here and Whole then stores 4.
  return ok && units >= 3 && units <= 9;
}

constexpr int kChannels = 6;
const char* const kPublicNames[] = {"Server", "Blue", "Green", "Grey", "Pink"};

}  // namespace

GameServerChannels::GameServerChannels(GameServerSession& session, ServerChannelWindow& window, QObject* parent)
    : QObject(parent), session_(session), window_(window), channels_(kChannels) {
  for (int i = 0; i < kChannels; ++i) {
    Channel& channel = channels_[i];
    channel.link = std::make_unique<ServerLink>(i);
    channel.rearm = new QTimer(this);
    channel.rearm->setSingleShot(true);
    connect(channel.rearm, &QTimer::timeout, this, [this, i] { Tick(i); });
  }
  slow_ = new QTimer(this);
  connect(slow_, &QTimer::timeout, this, &GameServerChannels::SlowTick);
}

GameServerChannels::~GameServerChannels() = default;

QString GameServerChannels::Say(const char* english, const char* croatian) const {
  return QString::fromUtf8(session_.croatian() ? croatian : english);
}

int GameServerChannels::players() const {
  switch (session_.game()) {
    case ServerGame::Card2P: return 2;
    case ServerGame::Card4P: return 4;
    case ServerGame::Yamb: return window_.PlayerCount();
  }
  return 2;
}

int GameServerChannels::PolledNumber(int channel) const {
  // In the two-player game the one polling channel asks for the opponent: player 1 polls 3 - 1 =
  // 2, and player 2 polls 1. In the other games the channel number is the player number.
  return session_.game() == ServerGame::Card2P ? 3 - session_.join().playerNumber : channel;
}

int GameServerChannels::pollIntervalMs() const { return CurrentNetConfig().ScaledMs(regpon_ * CurrentNetConfig().serverPollUnitMs); }

QString GameServerChannels::GameCodeField() const {
  return "&game_code=" + session_.join().gameId + "_" + session_.join().gameCode;
}

void GameServerChannels::Stop() {
  ++epoch_;
  running_ = false;
  slow_->stop();
  for (Channel& channel : channels_) {
    channel.rearm->stop();
    channel.link->Close();
    channel = Channel{std::move(channel.link), channel.rearm};
  }
  waiting_.clear();
  queued_ = acknowledged_ = 0;
  session_.setUnconfirmed({});
  regpon_ = maxpon_ = 3;
  notices_ = playSignals_ = 0;
}

void GameServerChannels::CompleteJoin() {
  // Stop comes first because it clears running_ and the counters; running_ must be true again
  // before the messages below, since QueueServerMessage drops them otherwise.
  Stop();
  running_ = true;
  const ServerGame game = session_.game();
  const int own = session_.join().playerNumber;
  const int count = game == ServerGame::Card2P ? 1 : players();
  // Player 2 of four uses channels 0, 1, 3 and 4, skipping its own number, while the two-player
  // game uses 0 and 1. The count may not pass 5, the last index of channels_.
  for (int i = 0; i <= count; ++i) channels_[i].used = i == 0 || game == ServerGame::Card2P || i != own;

  const auto checked = session_.menu().checkedAction();
  const bool isPublic = checked && session_.menu().actionAt(*checked)->action == ServerAction::Public;
  const char* suffix = game == ServerGame::Card2P ? " (2P)" : game == ServerGame::Card4P ? " (4P)" : "";
  if (game != ServerGame::Yamb) window_.ShowChatBeside();
  window_.AddChatLine((isPublic ? Say("* Public Game", "* Javna igra") : Say("* Private game", "* Privatna igra")) + suffix);
  window_.AddChatLine("* GameID:" + session_.join().gameId);
  // Player 3 becomes "Green". The name has to be set before the name record is queued further
  // down, which reads it back from the window.
  if (isPublic && game != ServerGame::Card2P && own >= 1 && own <= 5) {
    const QString name = QString::fromLatin1(kPublicNames[own - 1]);
    window_.SetPlayerName(name);
    window_.AddChatLine(Say("* Your nickname is ", "* Vaš nadimak je ") + name + ".");
  }
  window_.SetServerPlayer(own == 1);
  if (own == 1) {
    window_.AddChatLine(Say("* You are the server player. Server player controls the options.",
                            "* Vi ste igrač server. Igrač server upravlja opcijama."));
    window_.AddChatLine(game == ServerGame::Card2P
                            ? Say("* Wait for other player to join (signal Play).", "* Čekajte drugog igrača (signal Play).")
                            : Say("* Wait for other players to join (signal Play).", "* Čekajte druge igrače (signal Play)."));
  } else {
    window_.AddChatLine(Say("* You are the client player. Server player controls the options.",
                            "* Vi ste igrač klijent. Igrač server upravlja opcijama."));
  }
  if (game != ServerGame::Yamb) window_.EnableViewScores(own == 1);
  window_.MarkOnGameServer();
  if (game == ServerGame::Card4P) QueueServerMessage(":sys08790" + window_.PlayerName().trimmed() + "|");
  if (game == ServerGame::Yamb) QueueServerMessage(":sys13428H" + window_.PlayerName().trimmed() + "|");
  QueueServerMessage(QStringLiteral("* Play.|"));
  // Every channel starts at once, without slowing the polls.
  for (Channel& channel : channels_) channel.ticks = 255;
  // The 255 becomes 256 in this call: over the 2 that restarts a channel, yet not under the 100
  // that lets a restart raise regpon_.
  SlowTick();
  slow_->start(pollIntervalMs());
}

void GameServerChannels::QueueServerMessage(const QString& text) {
  if (!running_ || session_.mode() == 0) return;
  if (static_cast<int>(waiting_.size()) + 1 >= kMaxWaitingPosts) {
    // The server has stopped confirming: leave rather than drop messages.
    const QString notice = Say("* Game Server does not answer.", "* Game Server ne odgovara.");
    // With running_ cleared first, anything queued during the disconnect is dropped instead of
    // coming back into this branch.
    Stop();
    window_.AddChatLine(notice);
    session_.cgs2(session_.menu().disconnectIndex());
    return;
  }
  waiting_.push_back(ForServerQueue(text).encoded);
  ++queued_;
  session_.setUnconfirmed(waiting_.front());
  // Starting a running timer begins its delay anew, so messages queued back to back share one
  // timeout. If a post is still out, Tick finds the channel not free, and the re-arm after the
  // reply picks the message up.
  channels_[0].rearm->start(CurrentNetConfig().ScaledMs(CurrentNetConfig().serverRearmMs));
}

void GameServerChannels::Tick(int channel) {
  if (!running_) return;
  if (session_.mode() == 0 || !session_.join().joined()) return Stop();
  if (!channels_[channel].free) return;
  if (channel == 0 && waiting_.empty()) return;
  OpenChannel(channel);
}

void GameServerChannels::OpenChannel(int i) {
  Channel& channel = channels_[i];
  if (!channel.used) return;
  channel.free = false;
  channel.ticks = 0;
  const int own = session_.join().playerNumber;
  QString query;
  if (i > 0) {
    // In a four-player game, player 2 on channel 3 with 5 messages received sends
    // "?get_move=3_2_6" and the game code.
    query = "?get_move=" + QString::number(PolledNumber(i)) + "_" + QString::number(own) + "_" +
            QString::number(channel.received + 1) + GameCodeField();
  } else {
    if (waiting_.empty()) {
      channel.free = true;
      return;
    }
    // The front message keeps its number until ReadEntry pops it, so an unanswered post is
    // repeated, not skipped.
    query = "?put_move=" + QString::number(own) + "_" + QString::number(acknowledged_ + 1) + GameCodeField() +
            "&comnd=" + waiting_.front();
  }
  channel.link->Send(session_.endpoint(), query, [this, i](const ServerReply& reply) { ReadReply(i, reply); });
}

void GameServerChannels::RearmServerChannel(int i) {
  channels_[i].free = true;
  channels_[i].rearm->start(CurrentNetConfig().ScaledMs(CurrentNetConfig().serverRearmMs));
}

void GameServerChannels::SlowTick() {
  if (!running_) return;
  if (session_.mode() == 0 || !session_.join().joined()) return Stop();
  for (int i = 0; i < kChannels; ++i) {
    Channel& channel = channels_[i];
    if (!channel.used) continue;
    channel.ticks = std::min(channel.ticks + 1, 0xFFFF);
    // OpenChannel zeroes ticks, so a request survives one slow tick and is cut off at the second.
    if (channel.ticks < 2) continue;
    // Polling backs off only while maxpon_ is above regpon_: from 3 with a maximum of 5, restarts
    // raise it to 4, then 5, and it stays there. Channel 0 has no part in this.
    if (i > 0 && channel.ticks < 100 && regpon_ < maxpon_ && regpon_ <= 8) {
      ++regpon_;
      slow_->setInterval(pollIntervalMs());
    }
    channel.ticks = 0;
    channel.link->Close();
    RearmServerChannel(i);
  }
}

void GameServerChannels::ReadReply(int channel, const ServerReply& reply) {
  if (!running_) return;
  if (!reply.ok) return RearmServerChannel(channel);
  // Compared after each entry, because reading one can reach Stop. Testing running_ would not show
  // it if a new join had followed at once, and later entries would then count for the wrong game.
  const unsigned epoch = epoch_;
  const ReplyEntries read = SplitReply(reply.text, QString::fromLatin1(TraitsOf(session_.game()).tag));
  for (const QString& entry : read.entries) {
    ReadEntry(channel, entry);
    if (epoch != epoch_) return;  // the game ended while the entry was read
  }
  // ":sysFF73" leaves the channel idle until the slow timer restarts it.
  if (!read.complete || read.entries.isEmpty() || !read.entries.last().contains(u":sysFF73")) {
    RearmServerChannel(channel);
  }
}

void GameServerChannels::ReadEntry(int channel, const QString& entry) {
  // Tokens come only before ":sysNAR": what follows is another player's message, never an
  // instruction of the server.
  const qsizetype relayAt = entry.indexOf(u":sysNAR");
  const QString head = relayAt < 0 ? entry : entry.left(relayAt);
  if (const QString units = After(head, ":sysregpon", 7); !units.isEmpty() && InPollRange(units)) {
    regpon_ = Whole(units.trimmed());
    slow_->setInterval(pollIntervalMs());
  }
  if (const QString units = After(head, ":sysmaxpon", 7); !units.isEmpty() && InPollRange(units)) {
    maxpon_ = Whole(units.trimmed());
  }
  // A game-over entry is final: the return keeps a confirmation or relay in the same entry from
  // touching the state Stop has just cleared.
  if (head.contains(u":sys15Por")) return EndedByServer(After(head, ":sys15Por"));
  if (const QString text = After(head, ":sys14Por"); !text.isEmpty()) window_.AddChatLine(text);
  // Just the next number in line counts, so a repeated confirmation cannot pop a second message:
  // with acknowledged_ at 4, 5 is taken and another 4 is ignored.
  if (head.contains(u":sys78put") && Whole(After(head, ":sys78put")) == acknowledged_ + 1 && !waiting_.empty()) {
    waiting_.pop_front();
    session_.setAcknowledged(++acknowledged_);
    session_.setUnconfirmed(waiting_.empty() ? QString() : waiting_.front());
  }
  if (relayAt >= 0 && channel > 0 && head.contains(u":sys69get") &&
      Whole(After(head, ":sys69get")) == channels_[channel].received + 1) {
    // The counter rises before delivery, since the window may stop the game from there and Stop
    // resets the channel; a later increment would leave the fresh count at 1.
    ++channels_[channel].received;
    Deliver(channel, entry.mid(relayAt + 7));
  }
}

void GameServerChannels::EndedByServer(const QString& text) {
  ++notices_;
  const bool offline = text.startsWith(u"quit");
  const QString shown = !offline ? text
                        : session_.game() == ServerGame::Card2P
                            ? Say("* Other player is offline. Try again.", "* Drugi igrač je offline. Pokušajte ponovno.")
                            : Say("* One of other players is offline. Try again.",
                                  "* Jedan od drugih igrača je offline. Pokušajte ponovno.");
  // The chat reads the count while it stands (after a second notice it shows nothing); the stop clears it.
  window_.AddChatLine(shown);
  Stop();
  if (offline) window_.SetOthersPresent(false);
  // The other side is gone: no quit line follows an offline notice.
  session_.EndedByServer(!offline);
}

void GameServerChannels::Deliver(int channel, QString message) {
  message.remove(u'|');
  message += u'|';
  // Channel 1 polls player 1, the host, and becomes source 0; in the two-player game the source is
  // 0 on both sides.
  const int source = channel - 1;
  if (!message.startsWith(u"* Play")) return window_.DeliverServerMessage(source, message);
  ++playSignals_;
  window_.SetOthersPresent(true);
  switch (session_.game()) {
    case ServerGame::Card2P:
      window_.PlayGreeting();
      return window_.DeliverServerMessage(source, message);
    case ServerGame::Card4P:
      // The first two signals only count the players that came.
      if (playSignals_ < 3) return;
      window_.PlayGreeting();
      return window_.DeliverServerMessage(source, message);
    case ServerGame::Yamb:
      // Yamb's signals end here: none reaches DeliverServerMessage, and just the first one on the
      // host opens the lobby.
      if (playSignals_ == 1 && window_.IsServerPlayer()) window_.ShowLobby();
      return;
  }
}

}  // namespace net
