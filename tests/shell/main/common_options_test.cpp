/*
 * Triggers the items of the "Main" menu and checks what each leaves in the stored settings, the
 * global flags and the main window's surface. The fixture wires the menu's hooks to the real
 * option functions, so an item runs the same code as in the program. The flags belong to the whole
 * process, and the fixture puts the ones it names back after each test. Web addresses go to a
 * replaced opener that only records them, or reports a failure.
 */
#include "shell/main/common_options.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/main/main_menu.h"
#include "shell/store/pack_store.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/main/web_sites.h"
#include "shell/art/window_shape.h"
#include "support/shell_state.h"
#include "support/window_test.h"

#include <QAction>
#include <gtest/gtest.h>

#include <vector>

namespace shell {

namespace {

using shell_test::PositionOfTitle;

// Reads a setting back from the store. The fallback comes back for a key that was never written,
// so tests pass a value no option stores, such as -1 or "?", to tell the two apart.
template <class T>
auto Stored(const char* key, T fallback) {
  return GetPackSetting(QString(kAppTitle), "Settings", key, fallback);
}

// The "Main" menu wired to the common options the way the main window wires it.
class CommonOptionsTest : public ::testing::Test {
 protected:
  CommonOptionsTest() {
    main_.setSurfaceSize(300, 200);
    main_.resize(300, 200);
    // With this flag off, stgame only shows the choice; a choice is stored and announced only once
    // start-up is done.
    gStartupDone = true;
  }
  ~CommonOptionsTest() override {
    gStartupDone = false;
    gRounded = gGreyBack = true;
    gMultiInstance = false;
    // The opener set by a test holds this fixture's address, so it must not outlive the fixture.
    SetUrlOpener(nullptr);
  }
  QAction* item(const char* name) { return menu_.item(QString::fromLatin1(name)); }

  shell_test::ShellSandbox sandbox_;
  PictureSurface main_;
  std::vector<QUrl> opened_;
  // Runs while menu_ is still to be constructed. The lambdas hold only this and reach menu_ when
  // an item is triggered, by which time it exists.
  MainMenuHooks hooks() {
    MainMenuHooks wired;
    wired.startingGame = [this](int index) { stgame(menu_, index); };
    wired.roundedChanged = [this] { SetMainShape(main_); };
    wired.gradientChanged = [this] { PaintMainBack(main_, gGreyBack); };
    wired.webSite1 = OpenWebSite1;
    wired.webSite2 = OpenWebSite2;
    return wired;
  }
  // Stays the last member: its initialiser takes the address of main_, and its hooks use the
  // members above.
  MainMenu menu_{&main_, hooks()};
};

TEST_F(CommonOptionsTest, ChoosingTheSelectedGameStoresTheOpenGameAndTheNextStartOpensIt) {
  // "Selected game" means the game open at the moment of the choice, so the position is set before
  // the item is triggered.
  gCurPos = PositionOfTitle("Mahjong");
  item("stgame1")->trigger();
  EXPECT_TRUE(item("stgame1")->isChecked());
  EXPECT_FALSE(item("stgame0")->isChecked());
  EXPECT_EQ(Stored("Siga", -1), 1);
  EXPECT_EQ(Stored("SGame", "?"), "Mahjong");
  EXPECT_EQ(item("stgame1")->text(), "Selected game (Mahjong)");
  EXPECT_EQ(sandbox_.messages,
            QStringList("You have chosen the game Mahjong as the starting game the next time you start Quendara."));

  // The next start reads both keys; its table walk picks the stored title over the random one.
  gCurPos = PositionOfTitle("Tetris");
  // Both globals are filled from the store as a start would do it. gCurPos holds Tetris as the
  // random pick, and the walk has to move it to Mahjong.
  gStartChoice = Stored("Siga", 0);
  gStartGame = Stored("SGame", "none");
  ASSERT_EQ(BuildGameTable(), TableWalk::kSelected);
  EXPECT_EQ(CurrentGameTitle(), "Mahjong");
  EXPECT_EQ(gCurForm, "frmMahjong");

  // "Random" keeps the stored title and the caption, and the next start keeps its random game.
  gStartChoice = 0;
  item("stgame0")->trigger();
  EXPECT_TRUE(item("stgame0")->isChecked());
  EXPECT_EQ(Stored("Siga", -1), 0);
  EXPECT_EQ(Stored("SGame", "?"), "Mahjong");
  EXPECT_EQ(item("stgame1")->text(), "Selected game (Mahjong)");
  // Still the one message from before: choosing "Random" announces nothing.
  EXPECT_EQ(sandbox_.messages.size(), 1);
  gCurPos = PositionOfTitle("Tetris");
  // The stored choice is 0 now, so the walk leaves Tetris in place although the stored title is
  // still Mahjong.
  gStartChoice = Stored("Siga", 0);
  ASSERT_EQ(BuildGameTable(), TableWalk::kSelected);
  EXPECT_EQ(CurrentGameTitle(), "Tetris");
}

TEST_F(CommonOptionsTest, AtStartUpTheChoiceIsOnlyShownWithTheStoredTitle) {
  gStartupDone = false;
  gStartGame = "Tetris";
  stgame(menu_, 1);
  EXPECT_TRUE(item("stgame1")->isChecked());
  EXPECT_FALSE(item("stgame0")->isChecked());
  EXPECT_EQ(item("stgame1")->text(), "Selected game (Tetris)");
  // Both fallbacks come back, so showing the choice wrote neither key.
  EXPECT_EQ(Stored("Siga", -1), -1);
  EXPECT_EQ(Stored("SGame", "?"), "?");
  EXPECT_TRUE(sandbox_.messages.isEmpty());
  stgame(menu_, 2);  // not an item
  EXPECT_TRUE(item("stgame1")->isChecked());
}

TEST_F(CommonOptionsTest, CheckItemsSaveTheirKeysAtOnce) {
  struct Case {
    const char* item;
    const char* key;
    bool* global;
  };
  for (const Case& c : {Case{"mnuRounded", "SrOn", &gRounded}, Case{"mnuGradient", "MDIback", &gGreyBack},
                        Case{"mnuAmi", "Ami", &gMultiInstance}}) {
    // Two rounds take each option through both of its values and back to where it began.
    for (int round = 0; round < 2; ++round) {
      item(c.item)->trigger();
      EXPECT_EQ(*c.global, item(c.item)->isChecked()) << c.item;
      // The fallback is the opposite of the expected value, so a key that was not written fails
      // the check as well.
      EXPECT_EQ(Stored(c.key, !*c.global), *c.global) << c.key;
    }
  }
}

TEST_F(CommonOptionsTest, RoundedCornersFollowTheScreenModeAndTheGradientItsColour) {
  const QPoint corner(0, 0), inside(150, 100);
  struct Case {
    int mode;
    bool rounded;
    bool cornerShown;
  };
  // A rounded window loses its corner pixel in modes 0 and 2, but keeps it in modes 3 and 7, where
  // the shape stays square. The last case shows that mode 0 keeps the corner when rounding is off.
  for (const Case& c : {Case{0, true, false}, Case{2, true, false}, Case{3, true, true}, Case{7, true, true},
                        Case{0, false, true}}) {
    gScreenMode = static_cast<std::int16_t>(c.mode);
    // The item is first set to the opposite state, so that the trigger flips it to the wanted one
    // and runs the hook under the mode just set.
    item("mnuRounded")->setChecked(!c.rounded);
    item("mnuRounded")->trigger();
    ASSERT_EQ(gRounded, c.rounded);
    EXPECT_EQ(main_.mask().contains(corner), c.cornerShown) << c.mode << c.rounded;
    EXPECT_TRUE(main_.mask().contains(inside));
  }

  gScreenMode = 3;  // a fixed-size mode always repaints
  // Reads the last row of the 200-pixel surface anew at each call, since the gradient is repainted
  // between the checks.
  const auto bottom = [this] { return QColor(main_.pixelAt(10, 199)); };
  item("mnuGradient")->trigger();
  EXPECT_FALSE(gGreyBack);
  EXPECT_GT(bottom().blue(), bottom().red() + 60);
  item("mnuGradient")->trigger();
  EXPECT_TRUE(gGreyBack);
  // Equal red and blue mean a grey without any tint; the blue gradient before had blue more than
  // 60 above red.
  EXPECT_EQ(bottom().red(), bottom().blue());
  EXPECT_EQ(QColor(main_.pixelAt(10, 0)), QColor(Qt::white));
}

TEST_F(CommonOptionsTest, WebSitesOpenTheirStoredHttpOrHttpsAddressInTheBrowser) {
  SetUrlOpener([this](const QUrl& url) {
    opened_.push_back(url);
    return true;
  });
  EXPECT_TRUE(QString(kWebSite1Default).startsWith("http://"));
  EXPECT_TRUE(QString(kWebSite2Default).startsWith("https://"));
  item("mnuhome")->trigger();
  item("mnuHome2")->trigger();
  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(opened_[0], QUrl(kWebSite1Default));
  EXPECT_EQ(opened_[1], QUrl(kWebSite2Default));

  // The scheme is in capitals to show that its case does not matter.
  SavePackSetting(kAppTitle, "Settings", kWebSite2Key, QString("HTTPS://games.example.org/pack?v=2"));
  item("mnuHome2")->trigger();
  ASSERT_EQ(opened_.size(), 3u);
  EXPECT_EQ(opened_[2].host(), "games.example.org");

  opened_.clear();
  // Each address is tried twice, directly and as the stored address of the first site, and neither
  // way may reach the opener. Some have another scheme, some no scheme or host, and the last one
  // has a space in its host.
  for (const char* refused : {"", "   ", "ftp://files.example.org/", "file:///etc/passwd", "javascript:alert(1)",
                              "mailto:someone@example.org", "http://", "www.example.org", "http://exa mple.org/"}) {
    EXPECT_FALSE(OpenWebAddress(refused)) << refused;
    SavePackSetting(kAppTitle, "Settings", kWebSite1Key, QString(refused));
    OpenWebSite1();
  }
  EXPECT_TRUE(opened_.empty());
  // There are two sites, so 3 gives an empty address.
  EXPECT_EQ(WebSiteAddress(3), "");

  SetUrlOpener([](const QUrl&) { return false; });  // the browser would not start
  // The address itself is acceptable, so the false comes from the opener and is passed on to the
  // caller.
  EXPECT_FALSE(OpenWebAddress(kWebSite2Default));
}

}  // namespace

}  // namespace shell
