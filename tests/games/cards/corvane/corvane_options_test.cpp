// The card game's option decisions: stored choices outside their menus, the host's option
// commands for every way of being connected, and the "LEARN MODE" label's rule.
#include "games/cards/corvane/corvane_options.h"

#include <gtest/gtest.h>

namespace {

using corvane::CheckedStoredChoice;
using corvane::HostOptionCommands;
using corvane::HostOptions;
using corvane::LearnLabelState;
using corvane::LearnModeLabelShown;
using corvane::OptionRoute;

TEST(CorvaneOptions, StoredChoicesOutsideTheirMenusReadAsTheDefault) {
  struct Case {
    const char* key;
    int stored;
    int read;
  };
  const Case cases[] = {
      {"Briscola_type", 1, 1},  {"Briscola_type", -3, 0}, {"Briscola_type", 2, 0}, {"Tressette_type", 7, 0},
      {"ResolutionP4", 0, 0},   {"ResolutionP4", 4, 4},   {"ResolutionP4", 9, 2},  {"ResolutionP4", -1, 2},
      {"BackgroundP", 4, 4},    {"BackgroundP", 5, 0},    {"BackgroundP", 6, 6},   {"BackgroundP", 7, 0},
      {"Lang", -1, -1},         {"Lang", 1, 1},           {"Lang", 4, -1},         {"Lang", -2, -1},
      {"DeckP", 17, 17},  // the deck menu checks its own
  };
  for (const Case& c : cases) EXPECT_EQ(CheckedStoredChoice(c.key, c.stored), c.read) << c.key << " " << c.stored;
}

TEST(CorvaneOptions, TheHostSendsEachOptionAloneInDirectPlayAndCombinedOnTheGameServer) {
  HostOptions options;
  options.firstVariant = false;
  options.secondVariant = true;
  options.onVictoryBreak = false;
  options.viewScores = true;
  options.learnMode = true;
  struct Case {
    int serverMode;
    bool fourPlayers;
    bool connected;
    OptionRoute route;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {0, false, true, OptionRoute::Peer, {":sys36211|", ":sys36230|", ":sys36241|", ":sys36271|"}},
      {0, false, false, OptionRoute::None, {}},
      // Four players never get the Learn mode command.
      {0, true, false, OptionRoute::Broadcast, {":sys036211|", ":sys036230|", ":sys036241|"}},
      {1, false, false, OptionRoute::Peer, {":sys36211:sys36230:sys36241:sys36271|"}},
      {2, true, false, OptionRoute::Broadcast, {":sys036211:sys036230:sys036241|"}},
      {2, false, false, OptionRoute::None, {}},
  };
  for (const Case& c : cases) {
    const auto sent = HostOptionCommands(options, c.serverMode, c.fourPlayers, c.connected);
    EXPECT_EQ(sent.route, c.route) << c.serverMode << c.fourPlayers << c.connected;
    EXPECT_EQ(sent.texts, c.texts) << c.serverMode << c.fourPlayers << c.connected;
  }
  // Both variant items marked (as an old store can leave them) send both, in order.
  options.firstVariant = true;
  EXPECT_EQ(HostOptionCommands(options, 0, false, true).texts.front(), ":sys36210|");
  EXPECT_EQ(HostOptionCommands(options, 0, false, true).texts.at(1), ":sys36211|");
  EXPECT_EQ(HostOptionCommands(options, 1, false, false).texts.front().substr(0, 9), ":sys36210");
}

TEST(CorvaneOptions, TheLearnModeLabelShowsOnlyWhenItsRulesAllow) {
  LearnLabelState on;
  on.scoresShown = true;
  on.learnMode = true;
  EXPECT_EQ(LearnModeLabelShown(on), true);

  LearnLabelState s = on;
  s.scoresShown = false;
  EXPECT_EQ(LearnModeLabelShown(s), std::nullopt);
  s = on;
  s.deckWaitsForCut = true;
  EXPECT_EQ(LearnModeLabelShown(s), std::nullopt);
  s = on;
  s.fourPlayers = true;
  EXPECT_EQ(LearnModeLabelShown(s), false);
  s = on;
  s.stopRequested = true;
  EXPECT_EQ(LearnModeLabelShown(s), false);
  s = on;
  s.learnMode = false;
  EXPECT_EQ(LearnModeLabelShown(s), false);
  // The computer playing for the player hides it, unless two players are connected.
  s = on;
  s.computerInsteadOfYou = true;
  EXPECT_EQ(LearnModeLabelShown(s), false);
  s.connectedTwoPlayers = true;
  EXPECT_EQ(LearnModeLabelShown(s), true);
}

}  // namespace
