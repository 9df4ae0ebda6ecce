/*
 * Draws a Pormak game and turns mouse presses into its moves. The constructor builds the board
 * with its marker bars and portholes, then the right column, then the menu; formLoad() starts the
 * first game. Presses on the board, on the "Next" picture and on the lifebelt, like the menu's new
 * game, are passed to playMove() as commands on game_. redraw() works the other way, setting
 * pictures, markers, portholes and labels from the game's state alone, so the window keeps no copy
 * of it.
 */
#include "games/tiles/pormak/pormak_window.h"

#include <QLabel>
#include <QPainter>

#include "games/tiles/common/money_text.h"
#include "games/tiles/common/paid_helpers_view.h"
#include "shell/art/art.h"
#include "shell/art/art_drop.h"
#include "shell/art/art_porthole_games.h"
#include "shell/art/game_banner.h"
#include "shell/art/gradients.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

namespace pormak {
namespace {

constexpr QPoint kBoardAt(-1, 18);
constexpr QSize kBoardSize(342, 344);
constexpr QPoint kFirstPicture(1, 1);  // on the board
constexpr int kColumnX = 368;
// Starts where the score panel ends, 55 + 73 = 128, and reaches down to 360.
constexpr QRect kPicZero(kColumnX, 128, 162, 232);
constexpr int kMarkerThickness = 5;
constexpr QColor kMarkerColour(120, 40, 24);

constexpr const char* kHelpText =
    "Click any image to start the game, the image will turn upside down. Click the same image anywhere else in a "
    "row or column with an open porthole icon in the margin and you'll open up new portholes. If there are no "
    "portholes you can choose an image anywhere. Remove subsequent images by turning them upside down. Keep your "
    "useful jokers. If you click on the picture showing the next, you can remove the portholes and you will lose "
    "some cash. A lifebelt destroys all images. A lifebelt cost depends on the count of remaining images and a "
    "skill. The key is to clean the images as much as possible and then to use a lifebelt.";

// Background, hit test and drawing all use this one grid, so a press lands on the cell the player
// sees.
const tiles::GreyCells kGrid{kFirstPicture};

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A marker bar: dark red-brown, a little lighter along its middle.
QWidget* MarkerBar(QWidget* parent, const char* name, bool horizontal) {
  // The upright bars take the board's width, 342, as their length too. Placed one pixel below the
  // board's top they cover y 19 to 360, inside the board's 18 to 361.
  const QSize size = horizontal ? QSize(kBoardSize.width(), kMarkerThickness) : QSize(kMarkerThickness, kBoardSize.width());
  auto* bar = shell::PictureBox(parent, QString::fromLatin1(name), QRect(QPoint(), size));
  QImage picture(size, shell::kSurfaceFormat);
  QPainter p(&picture);
  // The gradient runs across the bar's thickness, so the light streak follows its length.
  QLinearGradient g(0, 0, horizontal ? 0 : kMarkerThickness, horizontal ? kMarkerThickness : 0);
  g.setColorAt(0, kMarkerColour.darker(150));
  g.setColorAt(0.45, kMarkerColour.lighter(150));
  g.setColorAt(1, kMarkerColour.darker(170));
  p.fillRect(picture.rect(), g);
  // The painter has to finish with the image before the image is handed on.
  p.end();
  bar->setPicture(picture);
  bar->clear();
  // Stays hidden until placeMarkers() has a last row and column to mark.
  bar->hide();
  return bar;
}

}  // namespace

// Maps a cell value, or the current kind, to the name of its art. Empty cells and the missing kind
// share the value 6, which has no picture here, so callers test for it first: drawCells() against
// kEmpty, redraw() through chain().
QString CellPictureName(int value) {
  // Tested first because the joker's 5 would otherwise be taken as an index into the first set.
  if (value == kJoker) return QStringLiteral("tandry/joker");
  // The second set runs backwards: 15 is its last picture, 19 its first.
  if (value >= 15 && value <= 19) return shell::DropSetPictureName(3, 19 - value);
  return shell::DropSetPictureName(0, value);
}

frmPormak::frmPormak(QWidget* parent) : PortholeGameWindow(parent, kSize, kOwner) {
  buildBoard();
  buildRightColumn();
  buildMenu();
}

frmPormak::~frmPormak() = default;

QRect frmPormak::CellPicture(int cell) { return kGrid.pictureRect(cell); }

void frmPormak::buildMenu() {
  // The game itself ignores a skill choice after the first click, and the last callback reports
  // that same state to the menu.
  buildGameMenu([this] { playMove(game_, [this] { return game_.newGame(); }, true); },
                [this](Skill s) { game_.setSkill(s); }, [this] { return game_.skill(); },
                [this] { return game_.skillMenuEnabled(); });
}

void frmPormak::buildBoard() {
  picBoard_ = shell::PictureBox(podloga(), QStringLiteral("picBoard"), QRect(kBoardAt, kBoardSize));
  picBoard_->setPicture(kGrid.background(kBoardSize));
  picBoard_->clear();
  connect(picBoard_, &shell::PictureSurface::mouseDown, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
    const int cell = kGrid.cellAt(QPoint(int(x), int(y)));
    // A negative result stands for no cell, and such a press is dropped without a move.
    if (cell >= 0) playMove(game_, [this, cell] { return game_.click(cell); });
  });
  // placeMarkers() relies on this order: above the row, below it, left of the column, right of it.
  // The bars are children of podloga() made after the board, so they lie over it and are placed in
  // podloga()'s pixels, not the board's.
  markers_ = {MarkerBar(podloga(), "h1", true), MarkerBar(podloga(), "h2", true), MarkerBar(podloga(), "v1", false),
              MarkerBar(podloga(), "v2", false)};
  portholes_ = std::make_unique<tiles::Portholes>(podloga(), QPoint(2, 0), QPoint(340, 19), "Vertical open portal",
                                                  "Horizontal open portal");
  // Fills x 360 to 367, right up to the column at 368.
  tiles::GreyStick(podloga(), "lblZeroStick", QRect(360, 0, 8, kSize.height()));
}

void frmPormak::buildRightColumn() {
  auto* banner = shell::PictureBox(podloga(), QStringLiteral("picZeroTitle"), QRect(kColumnX, 0, 161, 55));
  shell::DrawGameBanner(*banner, 5, 2355, 765);
  // "Save score" sits at the top of the panel below.
  buildScorePanel(QRect(kColumnX, 55, 161, 73), QRect(kColumnX + 24, kPicZero.top() + 16, 114, 24));

  auto* zero = shell::PictureBox(podloga(), QStringLiteral("picZero"), kPicZero);
  QImage back = shell::Gradient4SidesPicture(kPicZero.size(), QColor(206, 232, 246), QColor(150, 196, 226),
                                             QColor(96, 150, 196), QColor(48, 96, 150));
  {
    // The inner block ends the painter before the picture is passed to setPicture().
    QPainter p(&back);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(255, 255, 255, 140));
    p.setBrush(QColor(255, 255, 255, 50));
    // Half-pixel coordinates put the one pixel outline on pixel centres, which keeps its straight
    // edges sharp under antialiasing.
    p.drawRoundedRect(QRectF(8.5, 70.5, 145, 64), 8, 8);   // around "Next:"
    p.drawRoundedRect(QRectF(8.5, 150.5, 145, 60), 8, 8);  // around the lifebelt
    p.setPen(QColor(20, 50, 90));
    // drawRect() outlines one pixel beyond the given width and height, so the rectangle is shrunk
    // to keep the right and bottom edges in the picture.
    p.drawRect(back.rect().adjusted(0, 0, -1, -1));
  }
  zero->setPicture(back);
  zero->clear();
  auto* next = shell::TextLabel(zero, QStringLiteral("lblZeroNext"), QStringLiteral("Next:"), QRect(18, 93, 60, 20), 10);
  next->setStyleSheet(QStringLiteral("color: rgb(10, 30, 80);"));
  picNext_ = shell::PictureBox(zero, QStringLiteral("picNext"), QRect(80, 87, 32, 32));
  picNext_->setToolTip(QStringLiteral("Removes the portholes"));
  // No check is needed here: next() itself beeps when there is no chain or too little cash.
  connect(picNext_, &shell::PictureSurface::mouseDown, this, [this] { playMove(game_, [this] { return game_.next(); }); });
  lblNextCost_ = shell::TextLabel(zero, QStringLiteral("lblNextCost"), QString(), QRect(118, 93, 36, 20), 10);
  lblNextCost_->setStyleSheet(QStringLiteral("color: rgb(150, 20, 20);"));

  auto* lifebelt = tiles::ArtButton(zero, "picLifeBelt", QString::fromLatin1(shell::kLifebeltArt),
                                    "Lifebelt destroys all images", QRect(32, 164, 32, 32));
  connect(lifebelt, &shell::PictureSurface::mouseDown, this, [this] { playMove(game_, [this] { return game_.lifebelt(); }); });
  // The price takes two lines: this one shows the sum, such as " 57 x 7$=", and the one below its
  // result, here 399.
  lblLB1_ = shell::TextLabel(zero, QStringLiteral("lblLB1"), QString(), QRect(70, 161, 84, 18), 9);
  lblLB2_ = shell::TextLabel(zero, QStringLiteral("lblLB2"), QString(), QRect(70, 180, 84, 18), 9);
  lblLB1_->setStyleSheet(QStringLiteral("color: rgb(10, 30, 80);"));
  lblLB2_->setStyleSheet(QStringLiteral("color: rgb(150, 20, 20);"));
}

void frmPormak::formLoad() {
  if (SkipGameLoad()) return;
  loadFrame(kHelpText, game_.skill());
  playMove(game_, [this] { return game_.newGame(); });
}

void frmPormak::redraw() {
  drawCells();
  placeMarkers();
  // Both start with all portholes closed, and at most one opens in each margin. Without a chain
  // both stay closed, showing that any image may be clicked.
  tiles::Portholes::Open top{}, right{};
  if (auto c = game_.openTopPorthole()) top[*c] = true;
  if (auto r = game_.openRightPorthole()) right[*r] = true;
  portholes_->show(top, right);
  // Shows the kind the chain is collecting, or the question mark while no chain is being built.
  picNext_->setPicture(shell::ArtPicture(game_.chain() ? CellPictureName(game_.currentKind())
                                                       : QString::fromLatin1(shell::kBlueQuestionArt)));
  picNext_->clear();
  lblNextCost_->setText(QStringLiteral("%1$").arg(game_.skillStep()));
  lblLB1_->setText(Text(LifebeltSumText(game_.imagesLeft(), game_.lifebeltUnit())));
  lblLB2_->setText(Text(tiles::MoneyText(game_.lifebeltPrice())));
  showCashAndScore(game_.cash(), game_.score());
}

void frmPormak::drawCells() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) {
    for (int cell = 0; cell < kCells; ++cell) {
      const std::int16_t value = game_.cells()[cell];
      const std::int16_t overlay = game_.overlay(cell);
      // The overlay is tested before the value because a vanishing cell keeps its old value until
      // step(); the other way round the old image would stay visible.
      if (overlay == kMoneyBag) kGrid.draw(p, cell, shell::ArtPicture("tandry/Uzorak/8"));
      else if (overlay == kRedFlower) kGrid.draw(p, cell, shell::ArtPicture(shell::kRedFlowerArt));
      else if (value != kEmpty) kGrid.draw(p, cell, shell::ArtPicture(CellPictureName(value)), game_.turned(cell));
    }
  });
  picBoard_->refresh();
}

void frmPormak::placeMarkers() {
  const int row = game_.lastRow(), column = game_.lastColumn();
  // After "Next" the last row and column are still known, but markersShown() is false, so the bars
  // disappear.
  const bool shown = game_.markersShown() && row >= 0 && column >= 0;
  for (QWidget* bar : markers_) bar->setVisible(shown);
  if (!shown) return;
  // Each bar lies over the groove beside the row or column, hiding a pixel of its pictures.
  const QRect picture = kGrid.pictureRect(row * 10 + column).translated(kBoardAt);
  // With the picture's top at 100, the 5 pixel bar covers 96 to 100.
  markers_[0]->move(-2, picture.top() - 4);
  // bottom() is the last pixel row inside the picture, so this bar covers that row and the four
  // below it. right() works the same way for the last bar.
  markers_[1]->move(-2, picture.bottom());
  markers_[2]->move(picture.left() - 4, kBoardAt.y() + 1);
  markers_[3]->move(picture.right(), kBoardAt.y() + 1);
}

}  // namespace pormak
