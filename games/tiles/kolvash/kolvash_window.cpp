/*
 * Draws a Kolvash game and passes presses on it to game_. Portholes, turn buttons, helper pictures
 * and the new game entry each wrap one call to game_ in a lambda for the inherited playMove, while
 * redraw goes the other way and repaints from the game's getters. CellPictureName turns a value
 * into a picture for the board and the next image alike. The constructor creates the widgets that
 * redraw uses without testing them, so the build methods must come before any redraw.
 */
#include "games/tiles/kolvash/kolvash_window.h"

#include <QLabel>
#include <QPainter>

#include "games/tiles/common/money_text.h"
#include "games/tiles/common/paid_helpers_view.h"
#include "shell/art/art.h"
#include "shell/art/art_drop.h"
#include "shell/art/art_porthole_games.h"
#include "shell/art/game_banner.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

namespace kolvash {
namespace {

constexpr QRect kBoardPlace(0, 20, 342, 342);
constexpr int kColumnX = 371;
constexpr int kUpperRowY = 197, kHelpersY = 232;

constexpr const char* kHelpText =
    "Throw an image or a helper through an open porthole. Throw the images and connect them, horizontally or "
    "vertically, in any shape. When 2+ are grouped they disappear.\n"
    "Your use of upper helpers such as the rotations and the flippings will decrease by constant value your cash "
    "according to the chosen skill. Your use of cumulative helpers such as the bomb and ladders will increase the "
    "future money cost for these helpers by adding the constant value depending on the chosen skill. The heart "
    "helper will double the future cost of heart.";

// The background, the drawn pieces and CellPicture take their positions from this one grid, so a
// changed offset moves them together.
const tiles::GreyCells kGrid{QPoint(2, 2)};

// One button of the row above the helpers, tied to the flip it pays for. buildRightColumn reads
// exactly four entries.
struct UpperButton {
  const char* name;
  const char* art;
  const char* tip;
  Flip flip;
};
// Left to right.
constexpr UpperButton kUpperButtons[] = {{"picRotLeft", "tandry/picRotLeft", "Rotate left", Flip::RotateLeft},
                                         {"picRotRight", "tandry/picRotRight", "Rotate right", Flip::RotateRight},
                                         {"picVFlip", shell::kFlipVerticalArt, "Flip vertical", Flip::Vertical},
                                         {"picHFlip", shell::kFlipHorizontalArt, "Flip horizontal", Flip::Horizontal}};

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Sorts a value by range: 17 is picture 2 of set 3, 8 is an effect picture, and 13 is entry 2 of
// kHelperArt, the vertical ladder. What is left goes to set 0, which suits 0..4; drawCells filters
// out kEmpty before calling.
QString CellPictureName(int value) {
  if (value == kJoker) return QStringLiteral("tandry/joker");
  if (value >= 15 && value <= 19) return shell::DropSetPictureName(3, value - 15);
  if (value >= 7 && value <= 10) return QStringLiteral("tandry/Uzorak/%1").arg(value);
  static const char* const kHelperArt[] = {"tandry/picBomb", "tandry/picHLadder", "tandry/picVLadder",
                                           "tandry/picHeart"};
  if (value > kHelperPiece && value <= kHelperPiece + 4) return QString::fromLatin1(kHelperArt[value - kHelperPiece - 1]);
  return shell::DropSetPictureName(0, value);
}

frmKolvash::frmKolvash(QWidget* parent) : PortholeGameWindow(parent, kSize, kOwner) {
  buildBoard();
  buildRightColumn();
  buildMenu();
}

frmKolvash::~frmKolvash() = default;

QRect frmKolvash::CellPicture(int cell) { return kGrid.pictureRect(cell); }

void frmKolvash::buildMenu() {
  // setSkill returns no effects, so it is called directly and not through playMove. Skill and menu
  // state are passed as functions, which read game_ anew at each call.
  buildGameMenu([this] { playMove(game_, [this] { return game_.newGame(); }, true); },
                [this](Skill s) { game_.setSkill(s); }, [this] { return game_.skill(); },
                [this] { return game_.skillMenuEnabled(); });
}

void frmKolvash::buildBoard() {
  picBoard_ = shell::PictureBox(podloga(), QStringLiteral("picBoard"), kBoardPlace);
  picBoard_->setPicture(kGrid.background(kBoardPlace.size()));
  picBoard_->clear();
  // tiles::Portholes is the view that shows the openings; plain Portholes in this namespace is the
  // array of flags.
  portholes_ = std::make_unique<tiles::Portholes>(podloga(), QPoint(3, 0), QPoint(342, 22), "", "");
  portholes_->onPress([this](tiles::Portholes::Side side, int line) {
    // The view has its own Side enum, translated here to the one the rules use.
    const Side throwSide = side == tiles::Portholes::Side::Top ? Side::Top : Side::Right;
    playMove(game_, [this, throwSide, line] { return game_.throwPiece(throwSide, line); });
  });
  tiles::GreyStick(podloga(), "picZeroStick", QRect(363, 0, 8, kSize.height()));
}

void frmKolvash::buildRightColumn() {
  auto* banner = shell::PictureBox(podloga(), QStringLiteral("picZeroTitle"), QRect(kColumnX, 0, 161, 56));
  shell::DrawGameBanner(*banner, 6, 2355, 795);
  buildScorePanel(QRect(kColumnX, 56, 161, 73), QRect(kColumnX + 48, 140, 106, 24));

  picNext_ = shell::PictureBox(podloga(), QStringLiteral("picNext"), QRect(kColumnX + 8, 136, 32, 32));
  picNext_->setToolTip(QStringLiteral("Next"));

  // The left edges are 371, 411, 451 and 491, so the last button ends at 531, the window's width.
  for (int k = 0; k < 4; ++k) {
    const UpperButton& b = kUpperButtons[k];
    auto* box = tiles::ArtButton(podloga(), b.name, QString::fromLatin1(b.art), b.tip,
                                 QRect(kColumnX + 40 * k, kUpperRowY, 40, 32));
    const Flip flip = b.flip;
    connect(box, &shell::PictureSurface::mouseDown, this, [this, flip] { playMove(game_, [this, flip] { return game_.flipBoard(flip); }); });
  }
  const tiles::HelperColumn helpers =
      tiles::BuildHelperColumn(podloga(), QPoint(kColumnX, kHelpersY), QRect(kColumnX + 32, kHelpersY, 128, 128));
  for (int k = 0; k < 4; ++k) {
    // Helpers count from 1 and the arrays from 0, so k = 0 is the bomb, thrown as piece 10 + 1 =
    // 11.
    const auto helper = static_cast<Helper>(k + 1);
    helpers_[k] = helpers.pictures[k];
    pomoc_[k] = helpers.prices[k];
    connect(helpers_[k], &shell::PictureSurface::mouseDown, this,
            [this, helper] { playMove(game_, [this, helper] { return game_.buyHelper(helper); }); });
  }
}

void frmKolvash::formLoad() {
  if (SkipGameLoad()) return;
  loadFrame(kHelpText, game_.skill());
  playMove(game_, [this] { return game_.newGame(); });
}

void frmKolvash::redraw() {
  drawCells();
  portholes_->show(game_.topPortholes(), game_.rightPortholes());
  picNext_->setPicture(shell::ArtPicture(CellPictureName(game_.nextImage())));
  picNext_->clear();
  showCashAndScore(game_.cash(), game_.score());
  for (int k = 0; k < 4; ++k) {
    const auto helper = static_cast<Helper>(k + 1);
    pomoc_[k]->setText(Text(tiles::MoneyText(game_.price(helper))));
    // The armed helper is framed: the next throw is that helper, not the next image.
    shell::PictureSurface* box = helpers_[k];
    // Clearing first removes the frame of a helper that is no longer armed.
    box->clear();
    if (game_.armedHelper() == helper) {
      box->paintWith([](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 220, 40), 2.5));
        p.setBrush(Qt::NoBrush);
        // Half of the 2.5 pen lies outside the rectangle, so the stroke reaches from 1.25 - 1.25 =
        // 0 to 30.75 + 1.25 = 32.
        p.drawRoundedRect(QRectF(1.25, 1.25, 29.5, 29.5), 4, 4);
      });
    }
    box->refresh();
  }
}

void frmKolvash::drawCells() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) {
    for (int cell = 0; cell < kCells; ++cell) {
      const std::int16_t overlay = game_.overlay(cell);
      // An overlay hides the cell below it: a grouped image 3 is still 3 in cells() but shows
      // picture 8, the money bag, until the removing step.
      const std::int16_t value = overlay != kNoOverlay ? overlay : game_.cells()[cell];
      if (value != kEmpty) kGrid.draw(p, cell, shell::ArtPicture(CellPictureName(value)));
    }
  });
  picBoard_->refresh();
}

}  // namespace kolvash
