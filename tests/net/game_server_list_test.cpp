// Reading the game server's list file: notices, closing years, server entries in every mode,
// the tries that end the search, and which hosts a list may name.
#include "net/game_server_list.h"

#include <gtest/gtest.h>

namespace net {
namespace {

// One row of the table below. The message is compared in every row, so a row that expects Found or
// TryAgain also demands an empty message. The endpoint fields are compared for Found only, and the
// other rows fill them with blanks.
struct ListCase {
  const char* what;
  ServerGame game;
  QString body;
  bool fromLan;
  ListVerdict verdict;
  QString message;       // GiveUp
  QString host;          // Found: the endpoint
  // The expected port after defaults: an entry without one gives 80 for http and 443 for https.
  int port;
  QString scheme;
  // The letter after reading, which can differ from the one in the body: a lowercase h becomes 'H'
  // for four players and Yamb but stays 'h' for two players.
  QChar mode;
  // True only for the row with "=" between the port and the "$".
  bool remember;
};

constexpr auto k2P = ServerGame::Card2P;
constexpr auto k4P = ServerGame::Card4P;
constexpr auto kYamb = ServerGame::Yamb;
constexpr auto kFound = ListVerdict::Found;
constexpr auto kGiveUp = ListVerdict::GiveUp;
constexpr auto kAgain = ListVerdict::TryAgain;

// Builds a closed two-player record of count entries, none starting with the "#" of a notice or
// the "S" of a server. Each entry uses up one try, so 10 of them end the search and 9 do not.
QString Useless(int count) {
  QString out = "CorvaneGS2P";
  for (int i = 0; i < count; ++i) out += "nothing to see@\n";
  return out + "|";
}

TEST(ServerListTest, ReadsEachKindOfEntry) {
  // A server entry reads as game tag, "S", URL, "$" path, "!" mode letter and version, an optional
  // closing year in braces, then "@\n"; a bar closes the record. With the year 2026 given below,
  // {2025} and {2026} are closed and {2027} is still open.
  const ListCase cases[] = {
      {"notice", k2P, "CorvaneGS2P#Moving house, back soon.@\nShttp://gs.example.net$/gs!G1.1@\n|", false, kGiveUp,
       "Moving house, back soon.", {}, 0, {}, {}, false},
      {"closed this year", k2P, "CorvaneGS2PShttp://gs.example.net$/gs!G1.1{2026}@\n|", false, kGiveUp,
       "Game Server is closed!", {}, 0, {}, {}, false},
      {"closed last year", k2P, "CorvaneGS2PShttp://gs.example.net$/gs!G1.1{2025}@\n|", false, kGiveUp,
       "Game Server is closed!", {}, 0, {}, {}, false},
      {"closing next year", k2P, "CorvaneGS2PShttp://gs.example.net$/gs!G1.1{2027}@\n|", false, kFound, {},
       "gs.example.net", 80, "", 'G', false},
      {"ten useless entries", k2P, Useless(10), false, kGiveUp, "Game Server not found!", {}, 0, {}, {}, false},
      {"nine useless entries", k2P, Useless(9), false, kAgain, {}, {}, 0, {}, {}, false},
      {"https in mode H", k4P, "CorvaneGS4PShttps://gs.example.net$/gs!H1.1@\n|", false, kFound, {},
       "gs.example.net", 443, "https://", 'H', false},
      {"https in mode H with a port", kYamb, "ZIVOV5UShttps://gs.example.net:8443$/gs!H1.1@\n|", false, kFound, {},
       "gs.example.net", 8443, "https://", 'H', false},
      {"http in mode H", kYamb, "ZIVOV5UShttp://gs.example.net$/gs!H1.0@\n|", false, kFound, {}, "gs.example.net",
       80, "http://", 'H', false},
      {"port to be replaced by the address", k2P, "CorvaneGS2PShttp://gs.example.net:8080=$/gs!P1.0@\n|", false,
       kFound, {}, "gs.example.net", 8080, "", 'P', true},
      {"lowercase h, four players", k4P, "CorvaneGS4PShttp://gs.example.net$/gs!h1.1@\n|", false, kFound, {},
       "gs.example.net", 80, "http://", 'H', false},
      {"lowercase h, Yamb", kYamb, "ZIVOV5UShttp://gs.example.net$/gs!h1.1@\n|", false, kFound, {},
       "gs.example.net", 80, "http://", 'H', false},
      {"lowercase h, two players: a GET", k2P, "CorvaneGS2PShttp://gs.example.net$/gs!h1.1@\n|", false, kFound, {},
       "gs.example.net", 80, "", 'h', false},
      {"the game's record behind another's", k4P,
       "CorvaneGS2PShttp://a.example.net$/two!P1.0@\nCorvaneGS4PShttp://b.example.net$/four!P1.0@\n|", false, kFound,
       {}, "b.example.net", 80, "", 'P', false},
      // Which servers a list may name.
      {"public list, public address", k2P, "CorvaneGS2PShttp://93.184.216.34$/gs!G1.1@\n|", false, kFound, {},
       "93.184.216.34", 80, "", 'G', false},
      {"public list, LAN address", k2P, "CorvaneGS2PShttp://192.168.1.5$/gs!G1.1@\n|", false, kAgain, {}, {}, 0, {},
       {}, false},
      {"public list, loopback", k2P, "CorvaneGS2PShttp://127.0.0.1:8080$/gs!G1.1@\n|", false, kAgain, {}, {}, 0, {},
       {}, false},
      {"public list, localhost", k2P, "CorvaneGS2PShttp://localhost$/gs!G1.1@\n|", false, kAgain, {}, {}, 0, {}, {},
       false},
      {"LAN list, LAN address", k2P, "CorvaneGS2PShttp://192.168.1.5:8080$/gs!P1.0@\n|", true, kFound, {},
       "192.168.1.5", 8080, "", 'P', false},
      {"a host that would change the request", k2P, "CorvaneGS2PShttp://gs.example.net\r\nX: y$/gs!G1.1@\n|", false,
       kAgain, {}, {}, 0, {}, {}, false},
      {"https in a socket mode", k2P, "CorvaneGS2PShttps://gs.example.net$/gs!P1.0@\n|", false, kAgain, {}, {}, 0,
       {}, {}, false},
      {"a port that is no port", k2P, "CorvaneGS2PShttp://gs.example.net:99999$/gs!G1.1@\n|", false, kAgain, {}, {},
       0, {}, {}, false},
      {"no record of the game", k2P, "ZIVOV5UShttp://gs.example.net$/gs!H1.1@\n|", false, kAgain, {}, {}, 0, {}, {},
       false},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new context for each row, because the reader counts its tries in it and one row's useless
    // entries would otherwise shorten the next row's search.
    ListContext ctx{c.game, 0, 2026, c.fromLan, false};
    const ListReading reading = ReadServerList(c.body, ctx);
    EXPECT_EQ(reading.verdict, c.verdict);
    EXPECT_EQ(reading.message, c.message);
    if (c.verdict != kFound) continue;
    EXPECT_EQ(reading.endpoint.host, c.host);
    EXPECT_EQ(reading.endpoint.port, c.port);
    EXPECT_EQ(reading.endpoint.scheme, c.scheme);
    EXPECT_EQ(reading.endpoint.modeLetter, c.mode);
    EXPECT_EQ(reading.endpoint.rememberAddress, c.remember);
    // Only the row with two records contains "four". Its path shows that the entry came from the
    // game's own record and not from the "/two" record in front of it.
    EXPECT_EQ(reading.endpoint.path, c.body.contains("four") ? "/four" : "/gs");
  }
}

TEST(ServerListTest, TheTenthFailedFetchGivesUpAndTheTriesShareOneCounter) {
  ListContext ctx{k2P, 0, 2026, false, false};
  // Stops one short of the limit, so the read after the loop is the one that reaches it. Odd
  // fetches are empty and even ones an HTML page; both must count alike in the shared context.
  for (int fetch = 1; fetch < kListTriesLimit; ++fetch) {
    EXPECT_EQ(ReadServerList(fetch % 2 ? "" : "<html>moved</html>", ctx).verdict, kAgain);
  }
  const ListReading last = ReadServerList("", ctx);
  EXPECT_EQ(last.verdict, kGiveUp);
  EXPECT_EQ(last.message,
            "Error! I don't know where Game Server is! Try to install the newest version of Quendara.");

  // 8 + 2 reaches the limit of ten. The wording follows the kind of the last failure, so a useless
  // entry gives this message and not the one for failed fetches.
  ListContext mixed{k2P, 8, 2026, false, false};  // eight failed fetches, then one useless entry and one more
  EXPECT_EQ(ReadServerList(Useless(2), mixed).message, "Game Server not found!");
}

// Scheme, host and port are kept from the setting while its path is replaced: "/other.txt" turns
// into the fixed list path. An empty result means that the setting is refused.
TEST(ServerListTest, TheSettingNamesTheListHostOnly) {
  const struct {
    const char* setting;
    const char* url;
  } cases[] = {
      {"https://www.quendara.net/GS/QD_GameServer_105.txt", "https://www.quendara.net/GS/QD_GameServer_105.txt"},
      {"https://lists.example.org:8443/other.txt", "https://lists.example.org:8443/GS/QD_GameServer_105.txt"},
      {"http://192.168.1.10:8080/GS/QD_GameServer_105.txt", "http://192.168.1.10:8080/GS/QD_GameServer_105.txt"},
      {"http://127.0.0.1:4000", "http://127.0.0.1:4000/GS/QD_GameServer_105.txt"},
      {"http://www.quendara.net/GS/QD_GameServer_105.txt", ""},  // plain http only on a LAN
      {"ftp://192.168.1.10/list", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ServerListUrl(c.setting), c.url) << c.setting;
}

TEST(ServerListTest, RepliesAreReadUpToTheFirstRecordOfAnotherGame) {
  const ReplyEntries read = SplitReply("HTTP/1.0 200 OK\r\n\r\nzivov5u:sysgameIDa@\nZIVOV5U:sysFF73@\n|", "ZIVOV5U");
  EXPECT_FALSE(read.complete);  // the first record holds the tag in another case only
  // The empty entry and "tail", which has no "@\n", are dropped, and the second record of the same
  // game adds "c". The CorvaneGS2P record then stops the reading, which leaves complete false even
  // though three entries were gathered.
  const ReplyEntries two = SplitReply("ZIVOV5Ua@\n@\nb@\ntail|ZIVOV5Uc@\n|CorvaneGS2Pd@\n|", "ZIVOV5U");
  EXPECT_EQ(two.entries, (QStringList{"a", "b", "c"}));
  EXPECT_FALSE(two.complete);
  // An entry that is whole does not make the reply complete while the closing bar is absent.
  EXPECT_FALSE(SplitReply("ZIVOV5Ua@\n", "ZIVOV5U").complete);
}

}  // namespace
}  // namespace net
