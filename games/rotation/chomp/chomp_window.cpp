#include "games/rotation/chomp/chomp_window.h"

#include "games/rotation/common/stone_grid_view.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

#include <QMenu>

namespace chomp {
namespace {

const char* const kHelp =
    "Win removing the last piece before opponent. Clicked piece and pieces that are to the right and above are "
    "removed, like eating the chocolate.";

constexpr QRect kContinue{77, 59, 88, 24};
constexpr int kShowMs = 500;

}  // namespace

frmChomp::frmChomp(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), kSize));
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), kContinue);
  buildMenu();
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] {
    play([this] { return ChompNextTurn(game_.Continue(shell::SharedRandom())); });
  });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const QPoint place = rotation::StonePlaceAt(QPoint(int(x), int(y)));
            if (button == Qt::LeftButton && place.x() >= 0) HumanBite(kRows - place.y(), place.x() + 1);
          });
}

void frmChomp::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.NewGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return game_.continueShown(); });
  QMenu* opponent = menu.submenu(QStringLiteral("hjk89"), QStringLiteral("Your opponent, Oppo player"), options);
  menu.choice(opponent,
              {{kOppoHuman, QStringLiteral("Human"), QStringLiteral("oppo0")},
               {kOppoRandom, QStringLiteral("Computer - with randomness"), QStringLiteral("oppo1")},
               {kOppoExact, QStringLiteral("Computer - without randomness"), QStringLiteral("oppo2")}},
              [this](int value) { game_.opponentChoice = value; }, {}, game_.opponentChoice);
  QMenu* first = menu.submenu(QStringLiteral("ed242414"), QStringLiteral("Who goes first"), options);
  menu.choice(first,
              {{0, QStringLiteral("You"), QStringLiteral("wgf0")},
               {1, QStringLiteral("Opponent"), QStringLiteral("wgf1")},
               {2, QStringLiteral("Random"), QStringLiteral("wgf2")}},
              [this](int value) { game_.firstChoice = value; }, {}, game_.firstChoice);
}

void frmChomp::formLoad() {
  if (SkipGameLoad()) return;
  rotation::LayStoneGridFelt(*picBoard_);
  shell::gHelpText = QString::fromLatin1(kHelp);
  play([this] { return game_.NewGame(); });
}

void frmChomp::exitGame() { closed_ = true; }

void frmChomp::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmChomp::HumanBite(int row, int column) {
  if (game_.continueShown()) return;
  play([this, row, column] {
    if (!game_.canHumanBite(row, column) || !Bite(row, column)) return Effects{};
    return ChompNextTurn(game_.afterHumanBite());
  });
}

bool frmChomp::Bite(int row, int column) {
  const Effects ringed = game_.beginBite(row, column);
  redraw();
  playEffects(ringed);
  if (gone()) return false;
  shell::WaitMs(kShowMs);
  if (gone()) return false;
  game_.finishBite();
  return true;
}

Effects frmChomp::ChompNextTurn(const Effects& before) {
  if (!game_.computerToMove()) return before;
  redraw();
  playEffects(before);
  if (gone()) return {};
  const ChompBite bite = game_.computerBite(player_, shell::SharedRandom());
  if (!Bite(bite.row, bite.cut + 1)) return {};
  return game_.afterComputerBite();
}

void frmChomp::redraw() {
  cmdCont_->setVisible(game_.continueShown());
  rotation::StoneGrid places{};
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column) {
      const int at = game_.place(row, column);
      places[std::size_t(kRows - row)][std::size_t(column - 1)] =
          at == kPiece ? rotation::kStone : at == kBeingBitten ? rotation::kRingedStone : rotation::kFelt;
    }
  rotation::DrawStoneGrid(*picBoard_, places);
}

}  // namespace chomp
