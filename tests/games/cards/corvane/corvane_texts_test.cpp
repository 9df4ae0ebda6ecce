// The card window's texts as data: the words of the composed texts in both languages, the
// game names, the network captions of the player-mode list and the help text.
#include "games/cards/corvane/corvane_texts.h"

#include "corvane_table_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace corvane_test {
namespace {

using corvane::kCorvaneTexts;
using corvane::TextRow;
using corvane::TextTarget;

// Holds the window's texts against literal strings in English and Croatian, both the rows of
// kCorvaneTexts and the longer texts returned or composed by functions. ApplyWords hands a table
// only the rows whose target is Word, in the chosen language. A test that reads a composed text
// has to call it before the table builds that text, and sets the Croatian flag to the same
// language. Titles, captions and help need no table and are asked for directly.
void ApplyWords(CardTable& table, bool croatian) {
  for (const TextRow& row : kCorvaneTexts)
    if (row.target == TextTarget::Word) table.SetLanguageWord(row.control, row.index, corvane::TextOf(row, croatian));
}

// A row is identified by target, control and index together, so one control may appear again under
// another target or index. emplace reports false for a repeated key, which is how a duplicate row
// shows up.
TEST(CorvaneTexts, EveryRowNamesOneItemAndHasBothLanguages) {
  std::set<std::tuple<int, std::string, int>> items;
  for (const TextRow& row : kCorvaneTexts) {
    EXPECT_TRUE(items.emplace(static_cast<int>(row.target), row.control, row.index).second) << row.control << row.index;
    EXPECT_STRNE(row.english, "") << row.control;
    EXPECT_STRNE(row.croatian, "") << row.control;
  }
  // Texts stand as given, trailing blank included.
  const auto brf = std::find_if(kCorvaneTexts.begin(), kCorvaneTexts.end(),
                                [](const TextRow& row) { return std::string(row.control) == "brf"; });
  // Stops the test here if the row is missing, because the next line dereferences the iterator.
  ASSERT_NE(brf, kCorvaneTexts.end());
  EXPECT_EQ(std::string(brf->croatian), "Svijetli fontovi za pozadinsku sliku po izboru ");
}

TEST(CorvaneTexts, TheWordsComposeTheDeclarationsAndTheTrumpLabel) {
  struct Case {
    bool croatian;
    const char* declaration;
    const char* trump;
  };
  for (const Case& c : {Case{false, "You:3 aces,w/o bastoni\r2nd:4 threes\r", "TRUMP:\rnone"},
                        Case{true, "Vi:3 asa,bez bastoni\rIni:4 trice\r", "ADUT:\rnema"}}) {
    TableFixture f;
    f.choose(CardGame::Tressette);
    f.table.Croatian = c.croatian;
    f.table.SetSuitNames();
    ApplyWords(f.table, c.croatian);
    // Clears every slot first, so that no card left elsewhere in the hands can count towards a
    // declaration.
    f.table.Hands.fill(corvane::kNoCard);
    // Three aces with B missing give "3 aces,w/o bastoni", and the Five adds nothing. The other
    // hand has all four threes, so its line names no missing suit.
    const Card own[] = {K(D, Ace), K(C, Ace), K(S, Ace), K(B, Five)};
    const Card other[] = {K(B, Three), K(D, Three), K(C, Three), K(S, Three)};
    for (int i = 0; i < 4; ++i) {
      f.table.Hands[i] = own[i];
      f.table.Hands[10 + i] = other[i];
    }
    // ToMove and HandBase change together: one says who declares, the other where that hand
    // starts, slot 0 here and slot 10 for the second.
    f.table.ToMove = 0;
    f.table.HandBase = 0;
    f.table.TressetteDeclarations();
    f.table.ToMove = 1;
    f.table.HandBase = 10;
    f.table.TressetteDeclarations();
    // Both lines stand in Label4, each ending in \r, so the second call must keep what the first
    // one wrote.
    EXPECT_EQ(f.table.Label4, c.declaration);
    f.choose(CardGame::Madrasso);
    f.table.TrumpSuit = corvane::kNoTrump;
    EXPECT_EQ(f.table.TrumpLabelText(), c.trump);
  }
}

TEST(CorvaneTexts, GameTitlesInBothLanguages) {
  const char* const english[] = {"Briscola", "Tressette", "Madrasso"};
  const char* const croatian[] = {"Briškula", "Trešeta", "Trijumf"};
  for (int game = 0; game < 3; ++game) {
    EXPECT_EQ(corvane::GameTitle(game, false), english[game]);
    EXPECT_EQ(corvane::GameTitle(game, true), croatian[game]);
  }
  // 3 and -1 lie just outside the valid range 0 to 2 and must give an empty title.
  EXPECT_EQ(corvane::GameTitle(3, true), "");
  EXPECT_EQ(corvane::GameTitle(-1, false), "");
}

TEST(CorvaneTexts, PlayerModeCaptionsFollowTheConnectionKind) {
  struct Case {
    int serverMode;
    bool croatian;
    const char* two;
    const char* four;
  };
  // Kind 0 has a caption for both modes, kind 1 only for two players and kind 2 only for four; the
  // empty string is the expected answer for the mode left out.
  const Case cases[] = {
      {0, false, "Network mode, 2 players", "Network mode, 4 players"},
      {0, true, "Mrežno igranje, 2 igrača", "Mrežno igranje, 4 igrača"},
      {1, false, "Game Server, 2 players", ""},
      {1, true, "Game Server, 2 igrača", ""},
      {2, false, "", "Game Server, 4 players"},
      {2, true, "", "Game Server, 4 igrača"},
  };
  for (const Case& c : cases) {
    const corvane::PlayerModeTexts texts = corvane::PlayerModeTextsFor(c.serverMode, c.croatian);
    EXPECT_EQ(texts.twoPlayers, c.two) << c.serverMode << c.croatian;
    EXPECT_EQ(texts.fourPlayers, c.four) << c.serverMode << c.croatian;
  }
}

// The five paragraphs, each ending in CR LF; the fourth names no other application.
TEST(CorvaneTexts, TheHelpTextHasItsFiveParagraphsInBothLanguages) {
  struct Case {
    bool croatian;
    std::vector<std::string> starts;
    const char* fourthEnd;
  };
  const Case cases[] = {
      {false,
       {"Corvane Pro (Net+) consists of 3 Italian card games: Briscola, Tressette and Madrasso (Triumph).",
        "Cards are one player vs computer,", "For example, you can play over network", "Corvane supports LAN and Internet play",
        "You connect on Game Server without entering IP address,"},
       "marked with * at the end are controlled by the server player in network mode. It is not recommended using other "
       "Internet applications or downloading something while playing Corvane online."},
      {true,
       {"Corvane Pro (Net+) sadrži 3 talijanske igre s kartama: Briškula, Trešeta, Trijumf (Briscola, Tressette, Madrasso).",
        "Kartajte se ili protiv računala,", "Na primjer, možete mrežno igrati", "Corvane podržava LAN i Internet igranje",
        "Na Game Server se spajate bez unošenja IP adresa,"},
       "Opcijama označenim sa * na kraju kod mrežnog igranja upravlja igrač server. Nije preporučljivo da koristite druge "
       "Internet aplikacije ili nešto downloadirate dok igrate Corvane online."},
  };
  for (const Case& c : cases) {
    const std::string help = corvane::CorvaneHelpText(c.croatian);
    std::vector<std::string> paragraphs;
    // Each paragraph runs up to the next CR LF, and the search resumes two characters later. Text
    // after the last CR LF would not be collected, so the ending is checked separately below.
    for (std::size_t at = 0, end; (end = help.find("\r\n", at)) != std::string::npos; at = end + 2)
      paragraphs.push_back(help.substr(at, end - at));
    ASSERT_EQ(paragraphs.size(), 5u) << c.croatian;
    EXPECT_EQ(help.substr(help.size() - 2), "\r\n");
    // rfind with position 0 can match only at the very start, so a result of 0 means the paragraph
    // begins with these words.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(paragraphs[i].rfind(c.starts[i], 0), 0u) << paragraphs[i];
    EXPECT_TRUE(paragraphs[3].ends_with(c.fourthEnd)) << paragraphs[3];
    EXPECT_EQ(help.find("Skype"), std::string::npos);
    // A bare line feed in the first paragraph would be found before the one that follows its CR,
    // and the two positions would differ.
    EXPECT_EQ(help.find('\n', 0), help.find("\r\n") + 1) << "no line breaks inside a paragraph";
  }
  // The CR LF is part of the searched text, so the sentence must also close its paragraph.
  EXPECT_TRUE(corvane::CorvaneHelpText(false).find("Then negotiate about type of game helping with prepared messages and "
                                                   "play.\r\n") != std::string::npos);
  EXPECT_TRUE(corvane::CorvaneHelpText(true).find("Zatim pregovarajte o vrsti igre pomažući se gotovim porukama i "
                                                  "igrajte.\r\n") != std::string::npos);
}

}  // namespace
}  // namespace corvane_test
