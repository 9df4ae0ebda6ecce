// The Hangman window played as a new player would, by clicking the keyboard's letters: a word
// won, a word lost with the whole gallows drawn, and the same word retried.
#include "games/logic/hangman/hangman_window.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace hangman {
namespace {

// Plays rounds by pressing the on-screen letter keys, reading the hidden word from the game to
// know which letters will hit or miss. Results are read from the labels, from the keys that have
// been hidden, and from background pixels that change once a part of the gallows is drawn over
// them. Sounds are counted from the fixture's recorder. The word is not chosen by the test, so the
// steps must work for short and long words and for words with repeated letters.
class HangmanWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }

  frmHangman* open() { return GameWindowTest::open<frmHangman>(QStringLiteral("Hangman")); }

  // The keys are 15 pixels square, so (7, 7) is the middle pixel.
  static void ClickKey(frmHangman* w, char letter) { shell_test::Click(w->key(letter), QPoint(7, 7)); }

  // The letters the word lacks, the first `count` of them.
  static std::string Misses(frmHangman* w, int count) {
    std::string out;
    // Stops at Z if the letters run out, so the result may be shorter than asked. A word of at
    // most nine letters leaves at least 17 others, enough for the twelve that the losing test
    // needs.
    for (char letter = 'A'; letter <= 'Z' && static_cast<int>(out.size()) < count; ++letter)
      if (w->game().hiddenWord().find(letter) == std::string::npos) out += letter;
    return out;
  }

  // Whether the background shows something drawn over it at that point.
  static bool DrawnAt(frmHangman* w, QPoint at) {
    // Compares the surface as it looks now with the plain background picture at the same pixel. A
    // part drawn in exactly the background's colour at that point would not be noticed, so the
    // sample points matter.
    return w->picPlay()->image().pixel(at) != w->picPlay()->picture().pixel(at);
  }

  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
};

TEST_F(HangmanWindowTest, OpensOnAHiddenWordAndAFullKeyboard) {
  frmHangman* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(419, 332));
  EXPECT_EQ(shell::gHelpText, "Guess the word by helping clues, by clicking. You can have 12 wrong moves maximum.");
  const std::string& word = w->game().hiddenWord();
  EXPECT_GE(word.size(), 2u);
  EXPECT_LE(word.size(), 9u);
  EXPECT_EQ(w->labWord()->text().toStdString(), std::string(word.size(), '?'));
  EXPECT_EQ(w->labTotal()->text(), "0");
  EXPECT_EQ(w->labWrong()->text(), "0");
  EXPECT_EQ(child<QWidget>("Q")->geometry(), QRect(56, 16, 15, 15));
  // The rows are staggered: A starts 8 pixels to the right of Q and 16 lower.
  EXPECT_EQ(child<QWidget>("A")->geometry().topLeft(), QPoint(64, 32));
  // M is the seventh key of the bottom row, and keys stand 16 pixels apart, so it starts at 72 +
  // 96 = 168.
  EXPECT_EQ(child<QWidget>("M")->geometry().topLeft(), QPoint(72 + 6 * 16, 48));
  for (char letter = 'A'; letter <= 'Z'; ++letter) EXPECT_FALSE(w->key(letter)->isHidden()) << letter;
  EXPECT_FALSE(DrawnAt(w, {80, 240})) << "no gallows yet";
  EXPECT_EQ(action("mnuRetry")->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
  shell_test::SaveShot(w, "hangman-start.png");
}

TEST_F(HangmanWindowTest, RightLettersWinTheWord) {
  frmHangman* w = open();
  ASSERT_NE(w, nullptr);
  const std::string word = w->game().hiddenWord();
  const std::string miss = Misses(w, 1);
  // One miss on purpose, so that the first part of the gallows and the count of wrong letters can
  // be checked in a game that is still won.
  ClickKey(w, miss[0]);
  EXPECT_TRUE(w->key(miss[0])->isHidden()) << "a clicked letter leaves the keyboard";
  EXPECT_EQ(w->labWrong()->text(), "1");
  EXPECT_TRUE(DrawnAt(w, {80, 240})) << "the ground";
  EXPECT_FALSE(DrawnAt(w, {56, 160})) << "not yet the pole";
  ClickKey(w, word[0]);
  EXPECT_EQ(w->labWord()->text()[0], QChar::fromLatin1(word[0]));
  shell_test::SaveShot(w, "hangman-in-play.png");
  // The first letter has been pressed already and others may occur twice, so keys that are hidden
  // are passed over. In PUZZLE, for example, the second Z is skipped.
  for (char letter : word)
    if (!w->key(letter)->isHidden()) ClickKey(w, letter);
  EXPECT_EQ(w->labWord()->text().toStdString(), word);
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  EXPECT_EQ(w->labWrong()->text(), "1");
  const QString total = w->labTotal()->text();
  // The first missing letter was used up above and its key is gone, so the second is taken: its
  // key is still there to show that a press after the end leaves it alone.
  const char spare = Misses(w, 2)[1];
  ClickKey(w, spare);
  EXPECT_FALSE(w->key(spare)->isHidden()) << "after the end the keyboard stays as it is";
  EXPECT_EQ(w->labTotal()->text(), total);
  shell_test::SaveShot(w, "hangman-won.png");
}

TEST_F(HangmanWindowTest, TheTwelfthMissLosesAndRetryStartsTheWordAgain) {
  frmHangman* w = open();
  ASSERT_NE(w, nullptr);
  // Copied before play, to compare with the label after the loss and with the game's word after
  // the retry.
  const std::string word = w->game().hiddenWord();
  const std::string misses = Misses(w, 12);
  // Eleven misses are one short of losing, yet the whole gallows must be on view by then, while
  // the caption is still empty.
  for (char letter : misses.substr(0, 11)) ClickKey(w, letter);
  for (const QPoint part : {QPoint(56, 160), QPoint(84, 80), QPoint(112, 88), QPoint(100, 112), QPoint(112, 160),
                            QPoint(124, 200), QPoint(100, 200), QPoint(128, 128), QPoint(96, 128)})
    EXPECT_TRUE(DrawnAt(w, part)) << part.x() << "," << part.y();
  EXPECT_EQ(status(), "");
  ClickKey(w, misses[11]);
  EXPECT_EQ(w->labWrong()->text(), "12");
  EXPECT_EQ(w->labWord()->text().toStdString(), word) << "the word is shown";
  EXPECT_EQ(status(), ":-(");
  EXPECT_EQ(played(shell::SND_OVER), 1);
  // The losing press clicks as well as playing its closing sound, so there is one click for each
  // of the twelve misses.
  EXPECT_EQ(played(shell::SND_CLICK), 12);
  // The list puts a space before each letter, so counting the spaces counts the letters pressed.
  EXPECT_EQ(w->labOutput()->text().count(' '), 12);
  shell_test::SaveShot(w, "hangman-lost.png");

  action("mnuRetry")->trigger();
  // Retry keeps the word and clears what was built up around it: both counts, the letters pressed,
  // the caption, the hidden keys and the drawing.
  EXPECT_EQ(w->game().hiddenWord(), word);
  EXPECT_EQ(w->labWord()->text().toStdString(), std::string(word.size(), '?'));
  EXPECT_EQ(w->labTotal()->text(), "0");
  EXPECT_EQ(w->labWrong()->text(), "0");
  EXPECT_EQ(w->labOutput()->text(), "");
  EXPECT_EQ(status(), "");
  for (char letter = 'A'; letter <= 'Z'; ++letter) EXPECT_FALSE(w->key(letter)->isHidden()) << letter;
  EXPECT_FALSE(DrawnAt(w, {80, 240})) << "the gallows is gone";
}

}  // namespace
}  // namespace hangman
