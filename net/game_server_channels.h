#pragma once
// The channels of a joined game-server game: channel 0 posts this program's messages in
// order, each under its sequence number until the server confirms it; every other channel
// polls one other player for the next message in its sequence. A short timer per channel
// re-arms it after each reply; a slow timer restarts channels that fell silent and backs
// polling off.
#include "net/game_server_link.h"
#include "net/game_server_session.h"

#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

class QTimer;

namespace net {

// What the channels need of their window, besides the session's own needs. The window calls
// GameServerChannels::CompleteJoin from JoinedGameServer and Stop from ResetForNewGame.
class ServerChannelWindow : public GameServerWindow {
 public:
  // A relayed message, ending with "|", from the player at `source` (the host is 0): the
  // window hands it to its peer dispatcher.
  virtual void DeliverServerMessage(int source, const QString& message) = 0;
  virtual void PlayGreeting() {}                  // pack sound 14
  virtual void SetServerPlayer(bool /*host*/) {}  // "This computer is the server"
  virtual bool IsServerPlayer() const { return false; }
  virtual void ShowChatBeside() {}                // card game: the chat window beside the game
  virtual void EnableViewScores(bool /*enabled*/) {}
  virtual void SetOthersPresent(bool /*present*/) {}
  // Yamb's host at the first "* Play": the lobby texts and panel.
  virtual void ShowLobby() {}
  // The status once joined (card game: also enables Start).
  virtual void MarkOnGameServer() { SetStatus({ConnectionStatus::Kind::GameServer}); }
};

// Unacknowledged messages at which the program gives the server up.
inline constexpr int kMaxWaitingPosts = 1000;

class GameServerChannels : public QObject {
 public:
  GameServerChannels(GameServerSession& session, ServerChannelWindow& window, QObject* parent = nullptr);
  ~GameServerChannels() override;

  // The only way a message is posted; dropped while not joined.
  void QueueServerMessage(const QString& text);
  // The join reply gave a player number and a game code: greet, post the name and "* Play."
  // and start every channel.
  void CompleteJoin();
  // Leaving or a new game: every timer stops, the queue and counters empty.
  void Stop();

  bool running() const { return running_; }
  int queued() const { return queued_; }
  int acknowledged() const { return acknowledged_; }
  int received(int channel) const { return channels_[channel].received; }
  int regpon() const { return regpon_; }
  int maxpon() const { return maxpon_; }
  int pollIntervalMs() const;
  int playSignals() const { return playSignals_; }
  // The server's notices that the game is over (":sys15Por") since the join.
  int notices() const { return notices_; }

  // A reply on a channel, as the link hands it over (also driven by tests).
  void ReadReply(int channel, const ServerReply& reply);

 private:
  struct Channel {
    std::unique_ptr<ServerLink> link;
    QTimer* rearm = nullptr;  // the channel's short timer
    bool free = true;
    int ticks = 0;
    int received = 0;
    bool used = false;        // polls a player of this game (or is channel 0)
  };
  void Tick(int channel);
  void OpenChannel(int channel);
  void RearmServerChannel(int channel);
  void SlowTick();
  void ReadEntry(int channel, const QString& entry);
  void EndedByServer(const QString& text);
  void Deliver(int channel, QString message);
  int PolledNumber(int channel) const;
  int players() const;
  QString GameCodeField() const;
  QString Say(const char* english, const char* croatian) const;

  GameServerSession& session_;
  ServerChannelWindow& window_;
  std::vector<Channel> channels_;
  QTimer* slow_ = nullptr;  // Timer4
  std::deque<QString> waiting_;  // encoded texts of messages acknowledged + 1, + 2, ...
  int queued_ = 0;
  int acknowledged_ = 0;
  int regpon_ = 3;
  int maxpon_ = 3;
  int notices_ = 0;
  int playSignals_ = 0;
  bool running_ = false;
  unsigned epoch_ = 0;  // raised by Stop, so a reply read across a stop goes no further
};

}  // namespace net
