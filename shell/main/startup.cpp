#include "shell/main/startup.h"

#include "shell/main/common_options.h"
#include "shell/main/display_modes.h"
#include "shell/window/game_host.h"
#include "shell/window/game_table.h"
#include "shell/main/help_about.h"
#include "shell/window/freed_memory.h"
#include "shell/window/globals.h"
#include "shell/main/main_menu.h"
#include "shell/store/pack_paths.h"
#include "shell/store/pack_store.h"
#include "shell/core/random.h"
#include "shell/main/screen_modes.h"
#include "shell/art/shared_drawing.h"
#include "shell/media/shell_message.h"
#include "shell/window/timers.h"
#include "shell/main/web_sites.h"
#include "shell/media/xpbox.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>

namespace shell {
namespace {

template <class T>
T ShellSetting(const char* key, T defaultValue) {
  return GetPackSetting(QString::fromLatin1(kAppTitle), QStringLiteral("Settings"), QString::fromLatin1(key),
                        defaultValue);
}

// The lock says "running" for as long as its process lives; a lock left by a crashed run is
// taken over, however old or young it is. Only a lock another process holds means another
// instance: a lock that cannot be made (a read-only folder, a folder in its place) lets the
// program run, and says once that its settings cannot be saved.
struct InstanceLock {
  std::unique_ptr<QLockFile> lock;
  bool otherInstance = false;
};
InstanceLock TakeInstanceLock() {
  EnsureDataFolder();
  const QString path = gDataPath + QString::fromLatin1(kInstanceLockFile);
  const QFileInfo info(path);
  if (!info.exists() || info.isFile()) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return {std::move(lock), false};
    if (lock->error() == QLockFile::LockFailedError) return {nullptr, true};
  }
  ReportPackStoreUnwritable(QStringLiteral("the folder %1 cannot be written.").arg(gDataPath));
  return {nullptr, false};
}

void ReadShellSettings() {
  gCurPos = kNoGame;
  gStartPos = kNoGame;
  gReloadParam = kNoReloadParam;
  gScreenMode = ShellSetting<std::int16_t>("FullScreenP5", 0);
  gSoundOn = ShellSetting("SoundOn", true);
  gRounded = ShellSetting("SrOn", true);
  gShortDesc = ShellSetting("ShoDe", true);
  gSortGames = ShellSetting("SortGames", true);
  gHideYear = ShellSetting("NoYear2", true);
  gGreyBack = ShellSetting("MDIback", true);
}

// The starting-game choice only shows its mark and the selected title while starting.
void ShowStartingChoice(MainMenu& menu) {
  if (QAction* selected = menu.item(QStringLiteral("stgame1")))
    selected->setText(QStringLiteral("Selected game (") + gStartGame + QLatin1Char(')'));
  if (QAction* chosen = menu.item(QStringLiteral("stgame%1").arg(gStartChoice == 1 ? 1 : 0)))
    chosen->setChecked(true);
}

template <class Hook, class Standard>
void FillHook(Hook& hook, Standard standard) {
  if (!hook) hook = std::move(standard);
}

// The screen modes, the Help and About window, the options and the web sites serve every
// hook the caller left empty.
void FillStandardHooks(MainWindowHooks& window, MainMenuHooks& menu) {
  FillHook(window.resizeMainToGame, [](int force) { ResizeMainToGame(force); });
  FillHook(window.screenSize, [](int mode) { screenSize(mode); });
  FillHook(window.initMenusAndModes, [](MainMenu& m) { InitMenusAndModes(m); });
  FillHook(window.saveDisplayMode, [] { SaveDisplayMode(); });
  FillHook(window.applyScreenMode, [] { ApplyScreenMode(); });
  FillHook(window.placeFullScreen, [] { PlaceFullScreen(); });
  FillHook(window.leaveFullScreen, [] { MainWindowClosing(); });
  FillHook(window.closeHelpWindow, [] { CloseHelpWindow(); });
  FillHook(menu.screenSize, [](int index) { mnuScreenSize(index); });
  FillHook(menu.startingGame, [](int index) {
    if (MDIfrmMain* main = MainForm()) stgame(main->mainMenu(), index);
  });
  FillHook(menu.help, [] { mnuHelp(MainForm()); });
  FillHook(menu.about, [] { mnuAbout(MainForm()); });
  FillHook(menu.copyHelpText, [] { mnuCopyCB(); });
  FillHook(menu.webSite1, [] { OpenWebSite1(); });
  FillHook(menu.webSite2, [] { OpenWebSite2(); });
}

ScreenModeHost MainScreenModeHost(MDIfrmMain& main) {
  ScreenModeHost host = WidgetScreenModeHost(&main);
  host.refreshFrame = [](bool keepBackground) { RefreshFrame(keepBackground); };
  host.paintMainBack = [&main] { PaintMainBack(main, gGreyBack); };
  return host;
}

}  // namespace

Startup::Startup() = default;
Startup::Startup(Startup&&) noexcept = default;
Startup& Startup::operator=(Startup&&) noexcept = default;
Startup::~Startup() = default;

Startup StartQuendara(StartupEnv env) {
  Startup result;
  const MessageBoxFn systemWarning = env.systemWarning ? env.systemWarning : [](const QString& text, const QString& title) {
    QMessageBox::warning(nullptr, title, text);
  };
  const MessageBoxFn packMessage = env.packMessage ? env.packMessage : [](const QString& text, const QString& title) {
    XPBox(text, title, 0);
  };
  gShowShellMessage = packMessage;
  const QString title = QString::fromLatin1(kAppTitle);

  gDataPath = env.dataFolder ? *env.dataFolder : DefaultDataPath();
  gMultiInstance = ShellSetting("Ami", false);
  InstanceLock instance = TakeInstanceLock();
  result.instanceLock = std::move(instance.lock);
  if (instance.otherInstance && !gMultiInstance) {
    systemWarning(QString::fromLatin1(kAlreadyRunningMessage), title);
    result.outcome = StartupOutcome::kAlreadyRunning;
    return result;
  }
  const QString library = env.programFolder.isEmpty()
                              ? AppFilePath(QString::fromLatin1(kCompanionLibrary))
                              : JoinFolderAndName(env.programFolder, QString::fromLatin1(kCompanionLibrary));
  if (env.checkLibrary && !QFileInfo(library).isFile()) {
    packMessage(QString::fromLatin1(kLibraryMissingMessage), title);
    result.outcome = StartupOutcome::kLibraryMissing;
    return result;
  }

  ReadShellSettings();
  MeasureScreen();
  CreateShellTimers();
  // The sounds are read from the resources when first played (PackSoundImage).
  if (env.windowHooks.saveDisplayMode) env.windowHooks.saveDisplayMode();
  RandomizeFromClock();
  gStartChoice = ShellSetting<std::int16_t>("Siga", 0);
  gStartGame = ShellSetting("SGame", QStringLiteral("none"));

  if (!LoadGameTable()) {
    result.outcome = StartupOutcome::kTableMismatch;
    return result;
  }
  if (env.standardHooks) FillStandardHooks(env.windowHooks, env.menuHooks);
  const auto screenSize = env.windowHooks.screenSize;
  const auto initModes = env.windowHooks.initMenusAndModes;
  result.window = std::make_unique<MDIfrmMain>(std::move(env.windowHooks), std::move(env.menuHooks));
  MDIfrmMain& main = *result.window;
  if (env.standardHooks) SetScreenModeHost(MainScreenModeHost(main));
  if (initModes) initModes(main.mainMenu());
  ShowStartingChoice(main.mainMenu());

  // What the starting game starts as it opens waits until its window is shown.
  main.host().holdStartsUntilShown(true);
  playRandom();
  // The saved screen mode sizes and places the window around the game it opened.
  gSizeLock = false;
  if (screenSize)
    screenSize(gScreenMode);
  else
    main.fitAroundGame(1, true);
  gSizeLock = true;
  if (env.showWindow) main.show();
  main.host().holdStartsUntilShown(false);
  // What the start-up drew and dropped on the way.
  ReturnFreedMemorySoon();
  gStartupDone = true;
  return result;
}

}  // namespace shell
