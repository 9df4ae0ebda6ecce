// What a Yamb program does with a command from another: each field read and checked through
// the catalogue, then the Yamb side's steps in their order. The lobby's count of entries and
// the game-server client's greeting are the port's own.
#include "net/lobby_rules.h"
#include "net/yamb_commands.h"
#include "net/yamb_net_port.h"
#include "net/yamb_net_side.h"
#include "shell/media/pack_sounds.h"

#include <QTimer>

#include <utility>

namespace net {
namespace {

constexpr int kLobbyEntries = 5;
constexpr int kGreetingSound = 14;

}  // namespace

// From the event loop: playing a sound yields to input, and a dispatch never yields, so no
// later message can be acted on before the rest of this batch.
void YambNetPort::PlayGreeting() {
  QTimer::singleShot(0, [] { shell::PlayPackSound(kGreetingSound, false); });
}

void YambNetPort::RunYambCommand(int source, const FoundCommand& command) {
  using Step = void (YambNetPort::*)(int, const QString&);
  static constexpr std::pair<const char*, Step> kSteps[] = {
      {kYambNewGameTag, &YambNetPort::TakeNewGame},     {kYambThrowTag, &YambNetPort::TakeThrow},
      {kYambLobbyTag, &YambNetPort::TakeLobbyEntry},    {kYambOptionsTag, &YambNetPort::TakeOptions},
      {kYambCountTag, &YambNetPort::TakeCount},         {kYambIntroduceTag, &YambNetPort::TakeIntroduction},
  };
  for (const auto& [tag, step] : kSteps) {
    if (qstrcmp(command.tag, tag) == 0) return (this->*step)(source, command.fields);
  }
}

void YambNetPort::TakeNewGame(int, const QString&) { NewGameArrived(); }

void YambNetPort::TakeThrow(int, const QString& fields) {
  if (const std::optional<YambThrowRead> read = ReadYambThrow(fields, side_.PlayerCount())) ThrowArrived(*read);
}

void YambNetPort::TakeLobbyEntry(int, const QString& fields) {
  if (const std::optional<YambLobbyRead> read = ReadYambLobbyEntry(fields)) LobbyEntryArrived(*read);
}

void YambNetPort::TakeOptions(int, const QString& fields) {
  if (const std::optional<YambOptionsMessage> read = ReadYambOptions(fields)) OptionsArrived(*read);
}

void YambNetPort::NewGameArrived() { side_.ResetForNewGame(); }

void YambNetPort::ThrowArrived(const YambThrowRead& read) {
  if (!ThrowsTaken()) return;
  if (read.write) {
    side_.writeFromPeer(read.message);
  } else {
    side_.rollFromPeer(read.message);
  }
}

void YambNetPort::LobbyEntryArrived(const YambLobbyRead& read) {
  if (read.index != kNoLobbyEntry) {
    // On the game server the host sends every program the same five entries; each takes
    // its seat from the entry of its own player.
    const bool own = connection_.netMode != 2 || connection_.ServerPlayer == read.index + 1;
    side_.lobbyEntryFromPeer(own ? read.seat : kNoSeat, read.index, read.count, read.entry);
    // On the game server seat `seat` is player `index` + 1's: only that channel plays it.
    if (connection_.netMode == 2) sourceSeats_.set(read.index, read.seat);
    // A direct client's own entry names it as the host lists it and the others read it
    // ("name (2)" where another has its name): its own lines read so too.
    const QString listed = LobbyEntryName(read.entry).mid(1);
    if (connection_.netMode == 0 && !connection_.IsHost && read.index == read.seat && !listed.isEmpty()) {
      setPlayerName(listed);
    }
  }
  if (++lobbyEntries_ < kLobbyEntries) return;
  lobbyEntries_ = 0;
  // A count that a transport could not read stays that mark.
  side_.brig_Click(read.count == kUnreadable ? kUnreadable : read.count - 1);
  side_.ApplyLobbyPlayers();
  side_.UpdatePlayerMenus();
  if (!side_.TestModeWhileGameRuns()) side_.UpdateRankingList();
  showPanel(YambPanel::Network, false);
  if (connection_.netMode != 2 || connection_.IsHost) return;
  if (!greeted_) {
    greeted_ = true;
    PlayGreeting();
    AddChatLine(ChatPrefix(1) + QStringLiteral("* Play."));
  }
  ShowLobbyTexts();
  side_.DirectRoleChosen(false);
}

void YambNetPort::OptionsArrived(const YambOptionsMessage& options) {
  side_.optionsFromPeer(options);
  showPanel(YambPanel::Network, false);
}

void YambNetPort::TakeCount(int, const QString& fields) {
  const std::optional<int> count = ReadYambCount(fields);
  if (count && connection_.netMode == 0 && LinkedToPeers()) {
    setStatus({ConnectionStatus::Kind::Connected, *count});
  }
}

void YambNetPort::TakeIntroduction(int source, const QString& fields) {
  QString typedName = ReadYambIntroduction(fields);
  if (connection_.netMode == 2) {
    joinedNames_.join(source, typedName.mid(1));
    typedName = typedName.left(1) + joinedNames_.shownName(source, playerName_);
  } else if (connection_.IsHost) {
    typedName = typedName.left(1) + NewcomerName(source, typedName.mid(1));
  }
  AddLobbyPlayer(source, typedName);
  const bool server = connection_.netMode == 2;
  if (!server && !connection_.IsHost) return;
  const bool croatian = CroatianTexts() && !server;
  const QString line = typedName.mid(1) + (croatian ? QStringLiteral(":* spojen") : QStringLiteral(":* connected"));
  AddChatLine(ChatPrefix(source) + line);
  // On the game server every program hears the introduction and greets the player itself:
  // a greeting passed on would read under the name of the player who passed it.
  if (!server) BroadcastMessage(line);
}

}  // namespace net
