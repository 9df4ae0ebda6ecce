// The lobby's rules without sockets: naming, the popup menu for a selection, moving a player
// to a seat with its connection, and the approvals of both games with their refusals and
// messages, in direct play and on the game server.
#include "net/lobby_rules.h"

#include <gtest/gtest.h>

namespace net {
namespace {

// A direct host's list: its own entry on the listener (handle 10), clients on 11, 12, ...
LobbyHosts DirectLobby(const QStringList& clients, int named) {
  LobbyHosts lobby;
  lobby.add("server:5000 Host", 10);
  for (int i = 0; i < clients.size(); ++i) {
    lobby.add("127.0.0." + QString::number(i + 2), 11 + i);
    if (i < named) NameLobbyEntry(lobby, 11 + i, clients[i]);
  }
  return lobby;
}

LobbyHosts ServerLobby(const QStringList& others, const QString& own = "Host") {
  LobbyHosts lobby;
  for (int i = 0; i < others.size(); ++i) AddServerLobbyPlayer(lobby, i + 1, others[i], own);
  return lobby;
}

QStringList Texts(const std::vector<LobbyMessage>& messages, std::int32_t handle) {
  QStringList texts;
  for (const LobbyMessage& message : messages) {
    if (message.handle == handle) texts.append(message.text);
  }
  return texts;
}

TEST(LobbyRulesTest, EntriesAreNamedOnceTheirPlayerIntroducesItself) {
  LobbyHosts lobby = DirectLobby({"Ana", "Bo"}, 1);
  EXPECT_TRUE(LobbyEntryWithoutName(lobby));
  NameLobbyEntry(lobby, 12, "Bo");
  EXPECT_FALSE(LobbyEntryWithoutName(lobby));
  // A second introduction replaces the name; an unknown connection changes nothing.
  NameLobbyEntry(lobby, 12, "Bob");
  NameLobbyEntry(lobby, 99, "Cy");
  EXPECT_EQ(lobby.entries()[2].text, "127.0.0.3 Bob");
  EXPECT_EQ(lobby.size(), 3);

  LobbyHosts server = ServerLobby({"Ana", "Bo"});
  AddServerLobbyPlayer(server, 1, "Ana", "Host");  // introduced twice
  ASSERT_EQ(server.size(), 3);
  EXPECT_EQ(server.entries()[0].text, "1 Host");
  EXPECT_EQ(server.entries()[2].text, "3 Bo");
  EXPECT_EQ(LobbyEntryName(server.entries()[2].text), "Bo");
}

// A newcomer never speaks under a name that the host or another entry already has: its name
// gets the first number that none has, and stays a peer's name in length.
TEST(LobbyRulesTest, ANewcomersNameIsToldApartFromTheNamesInTheLobby) {
  const struct {
    const char* name;
    QStringList clients;  // named but the last, the newcomer (11 + its index)
    const char* typed;
    const char* listed;
  } cases[] = {
      {"a name of its own", {"Ana", ""}, "Bo", "Bo"},
      {"the host's name", {"Ana", ""}, "Host", "Host (2)"},
      {"the host's name, otherwise written", {""}, "HOST", "HOST (2)"},
      {"another player's name", {"Ana", ""}, "ana", "ana (2)"},
      {"a name whose first number is taken", {"Host (2)", ""}, "Host", "Host (3)"},
      {"a name as long as a name may be", {"ABCDEFGHIJKLMNOPQRST", ""}, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP (2)"},
      {"the address of a player not yet named", {"127.0.0.2", ""}, "127.0.0.2", "127.0.0.2 (2)"},
  };
  for (const auto& c : cases) {
    LobbyHosts lobby = DirectLobby(c.clients, int(c.clients.size()) - 1);
    const std::int32_t newcomer = 11 + std::int32_t(c.clients.size()) - 1;
    EXPECT_EQ(DistinctLobbyName(lobby, newcomer, c.typed, "Host", LobbyGame::Card), c.listed) << c.name;
  }
  // Yamb's entries hold the type letter before the name; the newcomer's own entry is no other.
  LobbyHosts yamb;
  yamb.add("server:5000 HHost", 10);
  yamb.add("127.0.0.2 CBot", 11);
  yamb.add("127.0.0.3 HBot", 12);
  EXPECT_EQ(DistinctLobbyName(yamb, 12, "Bot", "Host", LobbyGame::Yamb), "Bot (2)");
  EXPECT_EQ(DistinctLobbyName(yamb, 11, "Bot", "Host", LobbyGame::Yamb), "Bot (2)");
  EXPECT_EQ(DistinctLobbyName(yamb, 12, "Ivo", "Host", LobbyGame::Yamb), "Ivo");
}

// A client reads the name it is listed under from the host's greeting of a newcomer of its
// typed name, in either language, numbered or not; any other line greets somebody else.
TEST(LobbyRulesTest, AClientFindsTheNameItIsListedUnderInTheHostsGreeting) {
  const struct {
    const char* line;
    const char* typed;
    const char* greeted;
  } cases[] = {
      {"Bo:* connected", "Bo", "Bo"},
      {"Host (2):* connected", "Host", "Host (2)"},
      {"Host (5):* spojen", "Host", "Host (5)"},
      {"ABCDEFGHIJKLMNOP (2):* connected", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP (2)"},
      {"Eve:* connected", "eve", ""},
      {"Host (2):* connected", "Hos", ""},
      {"Bo (x):* connected", "Bo", ""},
      {"Bo:* connected now", "Bo", ""},
      {"Bo:hello", "Bo", ""},
      {"* connected", "Bo", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GreetedName(c.line, c.typed), c.greeted) << c.line << " / " << c.typed;
}

TEST(LobbyRulesTest, SetAsExchangesTheSelectedEntryWithItsConnection) {
  LobbyHosts lobby = DirectLobby({"Ana", "Bo", "Cy"}, 3);
  EXPECT_FALSE(SetLobbySeat(lobby, 0)) << "nothing selected";
  lobby.select(2, true);
  ASSERT_TRUE(SetLobbySeat(lobby, 0));
  EXPECT_EQ(lobby.entries()[0].text, "127.0.0.3 Bo");
  EXPECT_EQ(lobby.entries()[0].handle, 12);
  EXPECT_EQ(lobby.entries()[2].text, "server:5000 Host");
  EXPECT_EQ(lobby.entries()[2].handle, 10);
  // The selection stays with the position; a seat past the list moves nothing.
  EXPECT_TRUE(lobby.entries()[2].selected);
  EXPECT_FALSE(SetLobbySeat(lobby, 4));
}

TEST(LobbyRulesTest, TheMenuOffersTheSeatsTakenAndNeverDisconnectsTheHost) {
  struct Case {
    const char* name;
    int selected;
    bool direct;
    int clients;
    std::vector<bool> setAs;
    bool disconnect;
  };
  const Case cases[] = {
      {"nothing selected", -1, true, 3, {false, false, false, false}, false},
      {"the host's own entry", 0, true, 2, {true, true, true, false}, false},
      {"a client", 1, true, 3, {true, true, true, true}, true},
      {"the game server", 1, false, 3, {true, true, true, true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LobbyHosts lobby = DirectLobby({"Ana", "Bo", "Cy"}, 3);
    lobby.select(c.selected, true);
    const LobbyMenuState menu =
        LobbyMenuFor(lobby, LobbyGame::Card, c.clients, c.direct ? std::optional<std::int32_t>(10) : std::nullopt);
    EXPECT_EQ(menu.setAs, c.setAs);
    EXPECT_EQ(menu.disconnect, c.disconnect);
  }
  EXPECT_EQ(LobbyMenuFor({}, LobbyGame::Yamb, 4, 10).setAs.size(), 5u);
}

TEST(LobbyRulesTest, TheCardApprovalWaitsForFourNamedPlayersWithTheirNumbers) {
  struct Case {
    const char* name;
    LobbyHosts lobby;
    bool direct;
    int connected;
  };
  LobbyHosts handMade = ServerLobby({"Ana", "Bo", "Cy"});
  handMade.setText(2, "Bo Bo");  // a hand-made entry whose first character is no number
  LobbyHosts outOfRange = ServerLobby({"Ana", "Bo", "Cy"});
  outOfRange.setText(3, "7 Cy");
  const Case refused[] = {
      {"three connected", DirectLobby({"Ana", "Bo"}, 2), true, 3},
      {"the fourth without its name", DirectLobby({"Ana", "Bo", "Cy"}, 2), true, 4},
      {"three on the game server", ServerLobby({"Ana", "Bo"}), false, 4},
      {"an entry without a number", handMade, false, 4},
      {"a number past the seats", outOfRange, false, 4},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ApproveCardSeating(c.lobby, 0, c.direct, c.connected, 10));
  }
}

TEST(LobbyRulesTest, TheCardApprovalTellsEachClientItsSeatAndEveryEntry) {
  LobbyHosts lobby = DirectLobby({"Ana", "Bo", "Cy"}, 3);
  lobby.select(2, true);
  SetLobbySeat(lobby, 0);  // Bo first, the host third
  const std::optional<LobbySeating> seating = ApproveCardSeating(lobby, 2, true, 4, 10);
  ASSERT_TRUE(seating);
  EXPECT_EQ(seating->ownSeat, 2);
  EXPECT_EQ(seating->entries, (std::vector<QString>{"127.0.0.3 Bo", "127.0.0.2 Ana", "server:5000 Host", "127.0.0.4 Cy"}));
  EXPECT_EQ(Texts(seating->messages, 12), (QStringList{":sys08038200127.0.0.3 Bo|", ":sys08038201127.0.0.2 Ana|",
                                                        ":sys08038202server:5000 Host|", ":sys08038203127.0.0.4 Cy|"}));
  EXPECT_EQ(Texts(seating->messages, 13).first(), ":sys08038230127.0.0.3 Bo|");
  EXPECT_TRUE(Texts(seating->messages, 10).isEmpty());
  EXPECT_EQ(PlayingTogetherLine("Host", seating->entries, false), "Host:* Bo and Host are playing together vs Ana and Cy");
  EXPECT_EQ(PlayingTogetherLine("Host", seating->entries, true), "Host:* Bo i Host igraju zajedno protiv Ana i Cy");

  // On the game server seat k names the player at k; every receiver stores entry p under p.
  LobbyHosts server = ServerLobby({"Ana", "Bo", "Cy"});
  server.select(3, true);
  SetLobbySeat(server, 1);
  const std::optional<LobbySeating> posted = ApproveCardSeating(server, 0, false, 4, -1);
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->ownSeat, 0);
  EXPECT_EQ(Texts(posted->messages, -1), (QStringList{":sys080380001 Host|", ":sys080380132 Ana|",
                                                        ":sys080380223 Bo|", ":sys080380314 Cy|"}));
}

TEST(LobbyRulesTest, TheYambStartSendsFiveEntriesToEachClientOrPostsThemOnce) {
  // Four players on the game server with the count 5 are refused, like an unnumbered entry.
  EXPECT_FALSE(ApproveYambSeating(ServerLobby({"HAna", "HBo", "CCy"}, "HHost"), false, 5, -1));
  LobbyHosts handMade = ServerLobby({"HAna"}, "HHost");
  handMade.setText(1, "x HAna");
  EXPECT_FALSE(ApproveYambSeating(handMade, false, 2, -1));
  EXPECT_FALSE(ApproveYambSeating(DirectLobby({"HAna", "HBo"}, 1), true, 3, 10));

  LobbyHosts lobby = DirectLobby({"HAna", "CBo"}, 2);
  lobby.select(1, true);
  SetLobbySeat(lobby, 0);  // Ana first, the host second
  const std::optional<LobbySeating> direct = ApproveYambSeating(lobby, true, 3, 10);
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->ownSeat, 1);
  EXPECT_EQ(Texts(direct->messages, 11), (QStringList{":sys16358003127.0.0.2 HAna|", ":sys16358013server:5000 Host|",
                                                        ":sys16358023127.0.0.3 CBo|", ":sys16358033|", ":sys16358043|"}));
  EXPECT_EQ(Texts(direct->messages, 12).first(), ":sys16358203127.0.0.2 HAna|");

  // On the game server a missing position goes out with the index 9 and no text.
  LobbyHosts server = ServerLobby({"HAna", "CBo"}, "HHost");
  server.select(2, true);
  SetLobbySeat(server, 0);
  const std::optional<LobbySeating> posted = ApproveYambSeating(server, false, 3, -1);
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->ownSeat, 2);
  EXPECT_EQ(posted->entries[3], "");
  EXPECT_EQ(Texts(posted->messages, -1), (QStringList{":sys163580231 HHost|", ":sys163581132 HAna|",
                                                        ":sys163582033 CBo|", ":sys16358393|", ":sys16358493|"}));
}

TEST(LobbyRulesTest, LinesAndCaptionsInBothLanguages) {
  EXPECT_EQ(YouAreDisconnectedLine("Host", false), "Host:* You are disconnected|");
  EXPECT_EQ(YouAreDisconnectedLine("Host", true), "Host:* Odspojeni ste|");
  EXPECT_EQ(DisconnectedLine("Host", "127.0.0.2 Ana", false), "Host:* 127.0.0.2 Ana disconnected");
  EXPECT_EQ(DisconnectedLine("Host", "127.0.0.2 Ana", true), "Host:* 127.0.0.2 Ana odspojen");
  EXPECT_EQ(WaitForAllPlayersText(true), "Pričekajte sve ostale igrače.");
  EXPECT_EQ(SetAsCaption(LobbyGame::Card, 3, false), "Set as fourth player");
  EXPECT_EQ(SetAsCaption(LobbyGame::Yamb, 4, false), "Set as fifth");
  EXPECT_EQ(SetAsCaption(LobbyGame::Card, 4, false), "");
}

}  // namespace
}  // namespace net
