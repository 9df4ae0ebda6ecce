// What a Yamb program does with a command from another: each field read and checked through
// the catalogue, then the Yamb side's steps in their order. The lobby's count of entries and
// the game-server client's greeting are the port's own.
#include "net/yamb_commands.h"
#include "net/yamb_net_port.h"
#include "net/yamb_net_side.h"
#include "shell/media/pack_sounds.h"

#include <QTimer>

namespace net {
namespace {

constexpr int kLobbyEntries = 5;
constexpr int kGreetingSound = 14;

bool Is(const FoundCommand& command, const char* tag) { return qstrcmp(command.tag, tag) == 0; }

}  // namespace

// From the event loop: playing a sound yields to input, and a dispatch never yields, so no
// later message can be acted on before the rest of this batch.
void YambNetPort::PlayGreeting() {
  QTimer::singleShot(0, [] { shell::PlayPackSound(kGreetingSound, false); });
}

void YambNetPort::RunYambCommand(int source, const FoundCommand& command) {
  if (Is(command, kYambNewGameTag)) {
    side_.ResetForNewGame();
  } else if (Is(command, kYambThrowTag)) {
    // A roll or write that comes while the lobby is shown belongs to no game here.
    if (panelShown(YambPanel::Network)) return;
    const std::optional<YambThrowRead> read = ReadYambThrow(command.fields, side_.PlayerCount());
    if (!read) return;
    if (read->write) {
      side_.writeFromPeer(read->message);
    } else {
      side_.rollFromPeer(read->message);
    }
  } else if (Is(command, kYambLobbyTag)) {
    const std::optional<YambLobbyRead> read = ReadYambLobbyEntry(command.fields);
    if (!read) return;
    if (read->index != kNoLobbyEntry) {
      // On the game server the host sends every program the same five entries; each takes
      // its seat from the entry of its own player.
      const bool own = connection_.netMode != 2 || connection_.ServerPlayer == read->index + 1;
      side_.lobbyEntryFromPeer(own ? read->seat : kNoSeat, read->index, read->count, read->entry);
    }
    if (++lobbyEntries_ < kLobbyEntries) return;
    lobbyEntries_ = 0;
    side_.brig_Click(read->count - 1);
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
  } else if (Is(command, kYambOptionsTag)) {
    const std::optional<YambOptionsMessage> read = ReadYambOptions(command.fields);
    if (!read) return;
    side_.optionsFromPeer(*read);
    showPanel(YambPanel::Network, false);
  } else if (Is(command, kYambCountTag)) {
    const std::optional<int> count = ReadYambCount(command.fields);
    if (count && connection_.netMode == 0 && LinkedToPeers()) {
      connection_.status = {ConnectionStatus::Kind::Connected, *count};
    }
  } else if (Is(command, kYambIntroduceTag)) {
    const QString typedName = ReadYambIntroduction(command.fields);
    AddLobbyPlayer(source, typedName);
    if (!connection_.IsHost) return;
    const bool croatian = CroatianTexts() && connection_.netMode != 2;
    const QString line = typedName.mid(1) + (croatian ? QStringLiteral(":* spojen") : QStringLiteral(":* connected"));
    AddChatLine(ChatPrefix(source) + line);
    BroadcastMessage(line);
  }
}

}  // namespace net
