/*
 * Turns option values into decisions without touching menus, storage or sockets. Stored choices
 * are checked against a table of ranges. Host options become command texts plus a route, and the
 * caller does the sending. The label rule answers yes, no or undecided.
 */
#include "games/cards/corvane/corvane_options.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

// Lies below every range in the table, so as a refused value it never matches a stored choice that
// passed the range test.
constexpr int kNone = -100;

struct ChoiceRule {
  std::string_view key;
  int fallback;
  int lowest;
  int highest;
  int refused;  // a value inside the range that the menu has no item for (kNone: none)
};

constexpr std::array<ChoiceRule, 5> kChoiceRules{{
    {"Briscola_type", 0, 0, 1, kNone},
    {"Tressette_type", 0, 0, 1, kNone},
    {"ResolutionP4", 2, 0, 4, kNone},
    // The backgrounds are 0 to 4 and 6; 5 was a background that no longer exists.
    {"BackgroundP", 0, 0, 6, 5},
    {"Lang", -1, -1, 1, kNone},
}};

std::string Digit(bool on) { return on ? "1" : "0"; }

}  // namespace

int CheckedStoredChoice(std::string_view key, int stored) {
  const auto rule = std::find_if(kChoiceRules.begin(), kChoiceRules.end(), [&](const ChoiceRule& r) { return r.key == key; });
  if (rule == kChoiceRules.end()) return stored;
  // For BackgroundP, 6 is kept, while 5 (refused) and 7 (above the range) both read as 0.
  if (stored < rule->lowest || stored > rule->highest || stored == rule->refused) return rule->fallback;
  return stored;
}

OptionCommands HostOptionCommands(const HostOptions& options, int serverMode, bool fourPlayers, bool peerSocketConnected) {
  const std::string o = Digit(options.onVictoryBreak);
  const std::string s = Digit(options.viewScores);
  const std::string l = Digit(options.learnMode);
  // Inverted on purpose of the format: the digit is 0 when the first variant is marked and 1
  // otherwise, whatever secondVariant says.
  const std::string v = Digit(!options.firstVariant);
  OptionCommands out;
  if (serverMode == 0) {
    // Direct play: one command for each option, the variant as each marked item.
    const std::string prefix = fourPlayers ? ":sys036" : ":sys36";
    // Two players without a peer socket get route None and no texts; four players are not tested
    // for a connection here.
    if (!fourPlayers && !peerSocketConnected) return out;
    out.route = fourPlayers ? OptionRoute::Broadcast : OptionRoute::Peer;
    if (options.firstVariant) out.texts.push_back(prefix + "210|");
    if (options.secondVariant) out.texts.push_back(prefix + "211|");
    // With the default options, two players get :sys36210|, :sys36231|, :sys36240| and :sys36270|,
    // in that order.
    out.texts.push_back(prefix + "23" + o + "|");
    out.texts.push_back(prefix + "24" + s + "|");
    if (!fourPlayers) out.texts.push_back(prefix + "27" + l + "|");
    return out;
  }
  // The game server carries one combined message.
  if (fourPlayers && serverMode == 2) {
    out.route = OptionRoute::Broadcast;
    // One closing bar ends the whole chain, so the defaults give :sys036210:sys036231:sys036240|
    // as a single text. Learn mode is left out for four players, as in direct play.
    out.texts.push_back(":sys03621" + v + ":sys03623" + o + ":sys03624" + s + "|");
  } else if (serverMode == 1 || peerSocketConnected) {
    out.route = OptionRoute::Peer;
    out.texts.push_back(":sys3621" + v + ":sys3623" + o + ":sys3624" + s + ":sys3627" + l + "|");
  }
  return out;
}

std::optional<bool> LearnModeLabelShown(const LearnLabelState& state) {
  // An empty result means undecided, which differs from false: callers must test for a value
  // before reading it.
  if (!state.scoresShown || state.deckWaitsForCut) return std::nullopt;
  if (state.fourPlayers) return false;
  // A computer playing this side hides the label unless two players are connected.
  const bool computerHidesIt = state.computerInsteadOfYou && !state.connectedTwoPlayers;
  return state.learnMode && !state.stopRequested && !computerHidesIt;
}

}  // namespace corvane
