#pragma once
// The card game's options as values: what a stored choice reads as once checked, the host's
// option commands for each way the players are connected, and when the "LEARN MODE" label
// shows. The window keeps the menus and the store; these rules keep the decisions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// A stored choice outside the values its menu offers reads as the menu's default; keys with
// no such rule come back as stored.
int CheckedStoredChoice(std::string_view key, int stored);

// The host's options as the commands carry them.
struct HostOptions {
  bool firstVariant = true;    // VariantFlags[0] marked
  bool secondVariant = false;  // VariantFlags[1] marked
  bool onVictoryBreak = true;
  bool viewScores = false;
  bool learnMode = false;
};

// Where the commands go: to every other seat, or to the two-player peer.
enum class OptionRoute { None, Broadcast, Peer };
struct OptionCommands {
  OptionRoute route = OptionRoute::None;
  std::vector<std::string> texts;  // each sent on its own, each with its "|"
};

// serverMode: 0 direct play, 1 the game server with two, 2 with four.
OptionCommands HostOptionCommands(const HostOptions& options, int serverMode, bool fourPlayers, bool peerSocketConnected);

// The label's state once a rule decides it; nothing while no game is on the table or the
// shuffled deck waits for the cut.
struct LearnLabelState {
  bool scoresShown = false;      // partija(0) visible
  bool deckWaitsForCut = false;  // DeckPictureShown
  bool fourPlayers = false;
  bool learnMode = false;
  bool computerInsteadOfYou = false;
  bool stopRequested = false;
  bool connectedTwoPlayers = false;  // the direct socket, or the two-player game server
};
std::optional<bool> LearnModeLabelShown(const LearnLabelState& state);

// A received option flag: only the digits 0 and 1 are options.
inline bool IsOptionFlag(int flag) { return flag == 0 || flag == 1; }

}  // namespace corvane
