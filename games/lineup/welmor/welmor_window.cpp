/*
 * Ties the rules to the window's widgets: board clicks, Continue and New Game become commands
 * handed to the base class through play. A command changes game_ and returns effects, and redraw
 * copies the state of game_ to the widgets. Continue and board clicks also pass through
 * thenComputer, which makes Black's reply within the same command when the computer plays Black.
 * The constructor builds the widgets and the menu; formLoad paints the panel and deals.
 */
#include "games/lineup/welmor/welmor_window.h"

#include "games/lineup/welmor/welmor_view.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QLabel>
#include <QMenu>

namespace welmor {
namespace {

const char* const kHelp =
    "Color the squares by white color, more than your opponent by black color. Click on a color nearby white squares "
    "to become yours.";

constexpr QRect kPanel{0, kBoardPixels, kBoardPixels, 34};
// Centred on the 364-pixel board: 138 + 88 / 2 and 170 + 24 / 2 both give 182.
constexpr QRect kContinue{138, 170, 88, 24};
constexpr double kPanelPoints = 11;

}  // namespace

frmWelmor::frmWelmor(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(0, 0, kBoardPixels, kBoardPixels));
  buildPanel();
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), kContinue);
  buildMenu();
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] {
    play([this] { return thenComputer(game_.Continue(shell::SharedRandom())); });
  });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button != Qt::LeftButton) return;
            const int square = SquareAtPoint(QPoint(int(x), int(y)));
            // A point off the board arrives as -1, which ClickSquare answers with the beep while
            // Continue shows and ignores otherwise.
            play([this, square] { return thenComputer(game_.ClickSquare(square)); });
          });
}

void frmWelmor::buildPanel() {
  picZeroTxt_ = shell::PictureBox(this, QStringLiteral("picZeroTxt"), kPanel);
  const auto label = [this](const char* name, const QString& text, QRect place) {
    QLabel* l = shell::TextLabel(picZeroTxt_, QString::fromLatin1(name), text, place, kPanelPoints);
    l->setStyleSheet(QStringLiteral("color: rgb(16, 38, 92);"));
    return l;
  };
  lblStatus_ = label("lblStatus", QStringLiteral("Welcome"), QRect(10, 0, 130, kPanel.height()));
  // The two captions never change, so their pointers are dropped; the labels that redraw fills are
  // kept in members.
  label("lblZeroWScore", QStringLiteral("White:"), QRect(160, 0, 56, kPanel.height()));
  lblWScore_ = label("lblWScore", QString(), QRect(214, 0, 40, kPanel.height()));
  label("lblZeroBScore", QStringLiteral("Black:"), QRect(262, 0, 56, kPanel.height()));
  lblBScore_ = label("lblBScore", QString(), QRect(314, 0, 40, kPanel.height()));
}

void frmWelmor::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.NewGame(shell::SharedRandom()); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
  // The handler ignores the state passed in and turns the game's own flag over, so one call must
  // mean one change.
  menu.toggle(QStringLiteral("bea"), QStringLiteral("Double positions"), [this](bool) {
    play([this] {
      game_.ToggleDoublePositions();
      return Effects{};
    });
  }, {}, options);
  QMenu* opponent =
      menu.submenu(QStringLiteral("jdekldjekljdkledj"), QStringLiteral("Your opponent, black player"), options);
  // Both choices write straight to the game without play, since nothing redraw shows depends on
  // them: opponent is read by computerToMove and ComputerMove, first by Continue. The enum values
  // travel as ints and are cast back.
  menu.choice(opponent,
              {{static_cast<int>(Opponent::Human), QStringLiteral("Human"), QStringLiteral("ho0")},
               {static_cast<int>(Opponent::ComputerLevel1), QStringLiteral("Computer - Level 1"), QStringLiteral("ho1")},
               {static_cast<int>(Opponent::ComputerLevel2), QStringLiteral("Computer - Level 2"), QStringLiteral("ho2")}},
              [this](int value) { game_.opponent = static_cast<Opponent>(value); }, {},
              static_cast<int>(game_.opponent));
  QMenu* first = menu.submenu(QStringLiteral("wgf"), QStringLiteral("Who goes first"), options);
  menu.choice(first,
              {{static_cast<int>(FirstPlayer::White), QStringLiteral("White player"), QStringLiteral("wg0")},
               {static_cast<int>(FirstPlayer::Black), QStringLiteral("Black player"), QStringLiteral("wg1")},
               {static_cast<int>(FirstPlayer::Random), QStringLiteral("Random"), QStringLiteral("wg2")}},
              [this](int value) { game_.first = static_cast<FirstPlayer>(value); }, {},
              static_cast<int>(game_.first));
}

void frmWelmor::formLoad() {
  if (SkipGameLoad()) return;
  picZeroTxt_->stretch(QRect(QPoint(0, 0), kPanel.size()), shell::ArtPicture(QStringLiteral("main/picBlueGradient")));
  picZeroTxt_->drawRectOutline(QRect(QPoint(0, 0), kPanel.size()), QColor(20, 60, 110));
  picZeroTxt_->keepAsPicture();
  shell::gHelpText = QString::fromLatin1(kHelp);
  // The constructor of game_ has dealt once already; this deals again, from the shared random
  // source.
  play([this] { return game_.NewGame(shell::SharedRandom()); });
}

void frmWelmor::ResetBoard() {
  play([this] {
    game_.ResetBoard(shell::SharedRandom());
    return Effects{};
  });
}

// thenComputer reads the flag after playing effects, so that no computer move follows once it is
// set.
void frmWelmor::exitGame() { closed_ = true; }

void frmWelmor::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

Effects frmWelmor::thenComputer(const Effects& effects) {
  if (!game_.computerToMove()) return effects;
  redraw();
  // The first move is shown and heard before the computer chooses. Its effects are used up here,
  // so only the computer's are returned; returning both would play the first ones twice.
  playEffects(effects);
  // Checked after the effects, since the window may have been closed while they played.
  if (isRetired() || closed_) return {};
  return game_.ComputerMove(player_, shell::SharedRandom());
}

void frmWelmor::redraw() {
  cmdCont_->setVisible(game_.continueShown());
  DrawWelmorBoard(*picBoard_, game_.tags());
  lblStatus_->setText(QString::fromStdString(game_.status()));
  // Counted from the tags at each redraw, so the figures can't drift from the squares drawn above.
  lblWScore_->setText(QString::number(game_.score(kWhite)));
  lblBScore_->setText(QString::number(game_.score(kBlack)));
}

}  // namespace welmor
