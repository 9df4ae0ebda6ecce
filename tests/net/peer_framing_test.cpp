// The framing of peer messages, the repeat filters, the cleaning of names and which commands
// a part carries for whom.
#include "net/peer_commands.h"
#include "net/peer_framing.h"
#include "support/shell_state.h"  // prints texts in failures

#include <gtest/gtest.h>

namespace net {
namespace {

TEST(PeerFramingTest, SplitsWholeMessagesAndLeavesTheRestForTheNextRead) {
  struct Case {
    QString received;
    int whole;            // what the receive rule takes now
    QStringList parts;    // the parts of what it takes
  };
  const Case cases[] = {
      {"", 0, {}},
      {":sys44120", 0, {}},
      {"|", 1, {}},
      {"|||", 3, {}},
      {"a|b|", 4, {"a", "b"}},
      {"a||b|", 5, {"a", "b"}},
      {"|a|", 3, {"a"}},
      {"a|b", 2, {"a"}},  // the read ended inside the second message
      {QStringLiteral("Šime:čćžšđ|Ana:Živjeli|"), 23, {QStringLiteral("Šime:čćžšđ"), QStringLiteral("Ana:Živjeli")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received.toStdString());
    EXPECT_EQ(WholeMessagesLength(c.received), c.whole);
    EXPECT_EQ(SplitPeerParts(c.received.left(c.whole)), c.parts);
    EXPECT_EQ(SplitPeerParts(c.received), c.parts);  // an unterminated tail is never a part
  }
}

TEST(PeerFramingTest, AMessageWhoseEndComesLaterIsTakenWholeOnceWithNothingSplitOrRepeated) {
  QString buffer;
  QStringList dispatched;
  for (const QString& read : {QString("one|tw"), QString("o|thr"), QString("|"), QString("ee|")}) {
    buffer += read;
    const int whole = WholeMessagesLength(buffer);
    dispatched += SplitPeerParts(buffer.left(whole));
    buffer.remove(0, whole);
  }
  EXPECT_EQ(dispatched, (QStringList{"one", "two", "thr", "ee"}));
  EXPECT_TRUE(buffer.isEmpty());
}

TEST(PeerFramingTest, TwoPlayersActOnceOnARepeatButTwiceOnTwoNewGames) {
  RepeatFilter2P filter;
  EXPECT_TRUE(filter.Accept(":sysKGMZ89"));
  EXPECT_FALSE(filter.Accept(":sysKGMZ89"));
  EXPECT_TRUE(filter.Accept("Ana:hi"));  // chat is never filtered
  EXPECT_TRUE(filter.Accept("Ana:hi"));
  EXPECT_FALSE(filter.Accept(":sysKGMZ89"));
  EXPECT_TRUE(filter.Accept(":sys44120"));
  EXPECT_TRUE(filter.Accept(":sys44120"));
  EXPECT_TRUE(filter.Accept(":sysKGMZ89"));
  EXPECT_FALSE(filter.Accept(":sysKGMZ89"));
  filter.Forget();
  EXPECT_TRUE(filter.Accept(":sysKGMZ89"));
}

TEST(PeerFramingTest, FourPlayersLetFourIdenticalCommandsFromOneSourceThrough) {
  RepeatFilter4P filter;
  auto acted = [&](int source, const QString& part, int times) {
    int count = 0;
    for (int i = 0; i < times; ++i) count += filter.Accept(source, part) ? 1 : 0;
    return count;
  };
  EXPECT_EQ(acted(1, ":sys078012", 5), 4);
  EXPECT_EQ(acted(2, ":sys078012", 1), 1);  // another source counts on its own
  EXPECT_EQ(acted(1, ":sys078012", 1), 0);
  EXPECT_EQ(acted(1, ":sys0KGMZ89", 1), 1);  // a different command resets the count
  EXPECT_EQ(acted(1, ":sys078012", 5), 4);
  EXPECT_EQ(acted(1, ":sys0999105", 9), 9);  // cards and new games are never filtered
  EXPECT_EQ(acted(1, ":sys044120", 9), 9);
  EXPECT_EQ(acted(3, "Ana:hi", 9), 9);
  EXPECT_EQ(acted(1, ":sys078012", 300000), 4);  // the count never wraps round
  filter.Forget();
  EXPECT_EQ(acted(1, ":sys078012", 1), 1);
}

TEST(PeerFramingTest, NamesCanNeitherFrameNorCommandAndAreNeverEmpty) {
  const std::pair<QString, QString> cases[] = {
      {"Ana", "Ana"},
      {"  Ana Marija ", "Ana Marija"},
      {"a|b:sys44120", "absys44120"},
      {":sys044120|", "sys044120"},
      {"<b>Bold</b>", "<b>Bold</b>"},  // kept, and shown as plain text
      {"|||::", "Player"},
      {"", "Player"},
      {"line\nbreak\ttab", "linebreaktab"},
      {QString(30, u'x'), QString(20, u'x')},
      {QStringLiteral("Đurđa Šimić"), QStringLiteral("Đurđa Šimić")},
  };
  for (const auto& [typed, cleaned] : cases) EXPECT_EQ(CleanPeerName(typed), cleaned) << typed.toStdString();
}

TEST(PeerFramingTest, QuitLines) {
  EXPECT_TRUE(IsQuitLine2P("quit"));
  EXPECT_FALSE(IsQuitLine2P("quitter:hello"));
  EXPECT_FALSE(IsQuitLine2P("quit:now"));
  EXPECT_TRUE(IsQuitLine("Ana:quit"));
  EXPECT_TRUE(IsQuitLine("Ana:quit  "));
  EXPECT_FALSE(IsQuitLine("Ana:quitting"));
}

std::vector<FoundCommand> Found(std::span<const PeerCommandTag> catalogue, const QString& part, bool host,
                                bool fromHost) {
  return FindPeerCommands(catalogue, part, {host, fromHost});
}

TEST(PeerCommandsTest, TagsAreSoughtOnlyInCommandsAndNotInTheirTexts) {
  const auto card4 = CardCommands4P();
  // A chat line that holds a tag is only a chat line.
  EXPECT_TRUE(Found(card4, "Ana:look :sys044120", false, true).empty());
  EXPECT_TRUE(Found(CardCommands2P(), "x:sys44120", false, true).empty());
  // A name is not searched for further commands.
  EXPECT_EQ(Found(card4, ":sys08790Ana:sys044120", true, false),
            (std::vector<FoundCommand>{{":sys08790", "Ana:sys044120"}}));
  EXPECT_EQ(Found(card4, ":sys08038012H:sys0800:sys044120", false, true),
            (std::vector<FoundCommand>{{":sys08038", "012H:sys0800:sys044120"}}));
  EXPECT_EQ(Found(YambCommands(), ":sys13428HAna:sys114120", true, false),
            (std::vector<FoundCommand>{{":sys13428", "HAna:sys114120"}}));
  EXPECT_EQ(Found(YambCommands(), ":sys16358012Ana:sys1SP70", false, true),
            (std::vector<FoundCommand>{{":sys16358", "012Ana:sys1SP70"}}));
  // The host's combined options: every command it carries, in catalogue order.
  EXPECT_EQ(Found(card4, ":sys036211:sys036230:sys036241", false, true),
            (std::vector<FoundCommand>{{":sys03621", "1:sys036230:sys036241"},
                                       {":sys03623", "0:sys036241"},
                                       {":sys03624", "1"}}));
}

TEST(PeerCommandsTest, WhatOnlyTheHostMaySayIsTakenOnlyFromIt) {
  struct Case {
    std::span<const PeerCommandTag> catalogue;
    QString part;
    bool receiverIsHost;
    bool fromHost;
    bool forged;
    int commands;
  };
  const QString deck = ":sysKR67" + QString(80, u'0');
  const Case cases[] = {
      {CardCommands4P(), deck, true, false, true, 0},    // a client's deck on the host
      {CardCommands4P(), deck, false, false, true, 0},   // relayed by nobody but the host
      {CardCommands4P(), deck, false, true, false, 1},
      {CardCommands2P(), deck, false, true, false, 1},
      {CardCommands2P(), deck, true, false, true, 0},
      {CardCommands4P(), ":sys0GOR2D29!4", true, false, false, 1},  // a client's own game digit
      {CardCommands4P(), ":sys0GOR2D20!4", true, false, true, 0},
      {CardCommands4P(), ":sys0GOR2D2", true, false, true, 0},
      {CardCommands4P(), ":sys0GOR2D20!4", false, true, false, 1},
      {CardCommands4P(), ":sys078981", false, false, true, 0},
      {CardCommands4P(), ":sys078012", true, false, false, 1},
      {CardCommands2P(), ":sys44021", false, true, false, 1},
      {CardCommands2P(), ":sys44021", true, false, true, 0},
      {CardCommands2P(), ":sys36211", false, true, false, 1},
      {YambCommands(), ":sys114120", true, false, true, 0},
      {YambCommands(), ":sys114120", false, true, false, 1},
      {YambCommands(), ":sys143983", true, false, true, 0},
      {YambCommands(), ":sys1KC4920", true, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part.left(20).toStdString());
    const PartOrigin origin{c.receiverIsHost, c.fromHost};
    EXPECT_EQ(ForgedHostCommand(c.catalogue, c.part, origin), c.forged);
    EXPECT_EQ(FindPeerCommands(c.catalogue, c.part, origin).size(), static_cast<std::size_t>(c.commands));
  }
}

}  // namespace
}  // namespace net
