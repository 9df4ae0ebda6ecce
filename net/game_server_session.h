#pragma once
// A window's game-server session: the Game Server menu's clicks, finding the server through
// the list file, the checked action's request and its join reply, and leaving. The window
// answers through GameServerWindow; the channels that post and poll once a game is joined
// build on the state kept here.
#include "net/connection_status.h"
#include "net/game_server_link.h"
#include "net/game_server_list.h"
#include "net/game_server_menu.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

namespace net {

// What the session needs of its window.
class GameServerWindow {
 public:
  virtual ~GameServerWindow() = default;
  virtual void ShowGameMsg(const QString& text) = 0;
  virtual void Beep() = 0;
  // An input box at the window's top-left corner (InputBoxXP); empty after Cancel.
  virtual QString AskText(const QString& prompt, const QString& title) = 0;
  // The status line of the window's connection.
  virtual void SetStatus(const ConnectionStatus& status) = 0;
  // The window sets up a new game for the chosen mode (0 when leaving the server).
  virtual void ResetForNewGame(int connectionMode) = 0;
  virtual QString PlayerName() const = 0;
  virtual void SetPlayerName(const QString& name) = 0;
  // Yamb: the test mode runs, no score-table column is on, the "Number of players".
  virtual bool TestModeRunning() const { return false; }
  virtual bool AnyScoreColumn() const { return true; }
  virtual int PlayerCount() const { return 2; }
  virtual void AddChatLine(const QString& text) = 0;
  // The server has given this program its player number and game code; the channels take
  // over from here.
  virtual void JoinedGameServer() {}
};

struct ServerJoin {
  QString gameId;     // 7 characters
  int playerNumber = 0;
  QString gameCode;   // 33 characters
  bool joined() const { return playerNumber > 0 && !gameCode.isEmpty(); }
};

class GameServerSession : public QObject {
 public:
  GameServerSession(ServerMenuKind kind, GameServerWindow& window, QObject* parent = nullptr);
  ~GameServerSession() override;

  // The Click of the Game Server menu.
  void cgs2(int index);
  // Leaves at once when the window closes: the quit post finishes on its own, bounded.
  void WindowClosing();

  const GameServerMenu& menu() const { return menu_; }
  int mode() const { return mode_; }
  ServerGame game() const { return game_; }
  // The endpoint of the game being played; each game keeps its own.
  const ServerEndpoint& endpoint() const { return endpoints_[static_cast<int>(game_)]; }
  const ServerJoin& join() const { return join_; }
  int listTries() const { return tries_; }
  bool actionSent() const { return actionSent_; }
  void setCroatian(bool croatian) { croatian_ = croatian; }
  bool croatian() const { return croatian_; }
  // The server ended the game: the disconnect item runs, posting the quit line only when asked.
  void EndedByServer(bool postQuit);
  // Sequence number of the last post the server confirmed, and the post that waits for its
  // confirmation (URL-encoded, empty when none waits). The server may hold that one already
  // without having said so; the quit line goes behind it, so that it is never a repeat.
  void setAcknowledged(int acknowledged) { acknowledged_ = acknowledged; }
  void setUnconfirmed(const QString& encoded) { unconfirmed_ = encoded; }

 private:
  void ServerSendTick();
  void FetchList();
  void StartServerAction();
  void ConnectToServer(const QString& query);
  void ReadJoinReply(const ServerReply& reply);
  void LeaveGameServer(bool closing);
  void ResetAfterServerDisconnect();
  void GiveUp(const QString& message);
  int SeatCount() const;
  QString AskGameID();
  QString AskPlayerName();
  QString Say(const char* english, const char* croatian) const;

  GameServerMenu menu_;
  GameServerWindow& window_;
  ServerLink* link_;
  int mode_ = 0;
  ServerGame game_ = ServerGame::Card2P;
  ServerEndpoint& currentEndpoint() { return endpoints_[static_cast<int>(game_)]; }
  std::array<ServerEndpoint, 3> endpoints_;
  ServerJoin join_;
  QString lastGameId_;
  int tries_ = 0;
  int acknowledged_ = 0;
  QString unconfirmed_;
  bool actionSent_ = true;
  bool croatian_ = false;
};

// The quit posts still under way. The program's exit waits for them at most the leave
// deadline and then drops what is left.
void FinishPendingLeaves();
bool LeavesPending();
inline constexpr int kLeaveDeadlineMs = 2000;

}  // namespace net
