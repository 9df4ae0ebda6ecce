/*
 * Passes left presses, turns and new games to game_ through playMove, which redraws and then steps
 * the rules until they are idle. Option choices go through run directly, because the rules deal
 * the new board at once and leave no steps to play. The best score shown belongs to the option
 * pair, so it is read again after a new game and after an option choice. Drawing reads only the
 * state that game_ holds at that moment.
 */
#include "games/tiles/clarvenn/clarvenn_window.h"

#include <QMenu>
#include <QPainter>

#include "games/tiles/common/line_images_art.h"
#include "shell/art/art.h"

namespace clarvenn {
namespace {

constexpr const char* kHelpText =
    "The boomerang moves of this game are similar to the moves in game Bejeweled. Remove at least a 'few' (number "
    "of images is defined in options) same images connected, in any shape. First you need to select an image by "
    "clicking. Then click on adjacent image swapping them. If the first image touches at least a same image it "
    "will keep a new position, otherwise it will return to the previous state (reswap). If the images are already "
    "connected you can move any image to any position to reswap them. The swapped images and the reswapped images "
    "are checked for the removal. You can freely rotate in any time.";

constexpr const char* kSkillCaptions[kSkills] = {"Easy", "Medium", "Hard"};

}  // namespace

// Picture values count from 1 but the image row counts from 0, so value 1 shows image 0 and value
// 50 shows image 49. The empty cell, like any value outside the known ones, gives an empty name.
QString CellPictureName(int value) {
  if (value == kRemoved) return QStringLiteral("tandry/Uzorak/8");
  if (value >= 1 && value <= kPictureKinds) return tiles::LineImageName(value - 1);
  return {};
}

frmClarvenn::frmClarvenn(QWidget* parent) : TurningBoardWindow(parent, kOwner) {
  buildMenu();
  onCellPress([this](int cell, Qt::MouseButton button) {
    if (button == Qt::LeftButton) playMove(game_, [this, cell] { return game_.press(cell); });
  });
  onTurn([this](Turn t) { playMove(game_, [this, t] { return game_.turn(t); }); });
}

frmClarvenn::~frmClarvenn() = default;

void frmClarvenn::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();

  QMenu* collect = menu.submenu(QStringLiteral("mnuImages"), QStringLiteral("Images to collect"), options);
  std::vector<shell::GameMenu::ChoiceItem> counts;
  // The item names count from 0 while the values start at 2, so the choices 2 to 5 are named imc0
  // to imc3.
  for (int c = kFewestToCollect; c <= kMostToCollect; ++c)
    counts.push_back({c, QString::number(c), QStringLiteral("imc%1").arg(c - kFewestToCollect)});
  menu.choice(collect, counts, [this](int c) { chooseOption([this, c] { game_.setCollect(c); }); }, {},
              kStartCollect)
      .follow([this] { return game_.collect(); });

  QMenu* skills = menu.submenu(QStringLiteral("mnuSkill"), QStringLiteral("Skill"), options);
  std::vector<shell::GameMenu::ChoiceItem> levels;
  for (int s = 0; s < kSkills; ++s)
    levels.push_back({s, QString::fromLatin1(kSkillCaptions[s]), QStringLiteral("skill%1").arg(s)});
  menu.choice(skills, levels, [this](int s) { chooseOption([this, s] { game_.setSkill(s); }); }, {}, kStartSkill)
      .follow([this] { return game_.skill(); });

  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmClarvenn::formLoad() {
  if (SkipGameLoad()) return;
  loadFrame(kHelpText);
  newGame();
}

void frmClarvenn::newGame() {
  playNewGame(game_, [this] { return pairBestKey(); });
}

// The lambda holds set by reference, so it has to be called before this method returns.
void frmClarvenn::chooseOption(const std::function<void()>& set) {
  // Refused while a move or a turn runs, so that no new board is dealt under it.
  run(
      [this, &set] {
        set();
        // The key is built from the options, so it must be asked for after set() has changed them.
        // Going from Medium to Hard with 3 to collect moves the key from "Hisc5" to "Hisc9".
        showBest(pairBestKey());
        return Effects{};
      },
      {.beepWhenRefused = true});
}

QString frmClarvenn::pairBestKey() const {
  return QString::fromStdString(BestScoreKey(game_.collect(), game_.skill()));
}

void frmClarvenn::redraw() {
  drawBoard(
      [this](int cell) {
        QImage picture = shell::ArtPicture(CellPictureName(game_.cells()[cell]));
        // An empty cell yields no image to paint on, hence the null test.
        if (cell == game_.selected() && !picture.isNull()) {
          // Painting detaches this QImage from the data it shares, so the ring does not spread to
          // other cells with the same picture. The inner block ends the painter before the picture
          // is returned.
          QPainter p(&picture);
          p.drawImage(0, 0, shell::ArtPicture("main/iconSelect"));
        }
        return picture;
      },
      game_.score());
}

}  // namespace clarvenn
