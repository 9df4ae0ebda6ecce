/*
 * Shows the game in a window and passes the player's choices to it. The constructor makes the
 * labels and ties the menu and the continue button to the game, and loading prepares the still
 * scene. Each redraw then copies that scene, paints the moving things over it from the game's
 * state and copies the result to the display in one go, so that no half-painted frame appears.
 */
#include "games/arcade/bekkaro/bekkaro_window.h"

#include <QLabel>
#include <QPainter>

#include "games/arcade/bekkaro/bekkaro_art.h"
#include "shell/art/art.h"
#include "shell/art/art_arcade_sprites.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace bekkaro {
namespace {

constexpr int kPanelRows = 24;  // the top rows of the field lie under the panel
constexpr QSize kSkyTile(162, 100);
constexpr int kGroundY = 464;

constexpr const char* kHelpText =
    "Use the keys K for left and L for right, <ESC> for pause. Collect the exact sequence of letters, avoid the food. "
    "If you collect the digits you get points. If you collect a wrong letter you lose points and you'll have to "
    "collect the same sequence again. When a sequence is collected you get bonus.";

// The sky tiled from the top left, the ground along the bottom 16 rows.
QImage Scene() {
  QImage scene(kField, kField, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&scene);
  const QImage& sky = shell::ArtPicture("main/picSky");
  // Five by seven tiles span 810 x 700 pixels; the painter cuts off what passes the field's 480.
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 7; ++row)
      p.drawImage(QPoint(column * kSkyTile.width(), row * kSkyTile.height()), sky, QRect(QPoint(0, 0), kSkyTile));
  const QImage& ground = shell::ArtPicture("main/picGround");
  // Three copies, at 0, 162 and 324, reach 486 and so cover the width. Just the tile's top 16 rows
  // fit below row 464.
  for (int x = 0; x < kField; x += kSkyTile.width())
    p.drawImage(QPoint(x, kGroundY), ground, QRect(QPoint(0, 0), kSkyTile));
  return scene;
}

QLabel* PanelLabel(QWidget* panel, const char* name, const QString& text, QRect place) {
  QLabel* label = shell::TextLabel(panel, QString::fromLatin1(name), text, place, 9, true);
  label->setStyleSheet(QStringLiteral("color: rgb(16, 38, 92); background: transparent;"));
  return label;
}

// Maps a symbol to its picture: the digit 3 gives 7, the letter C (kind 3) gives 2.
int SymbolIndex(const Symbol& symbol) { return symbol.kind == 0 ? symbol.value + 4 : symbol.kind - 1; }

}  // namespace

frmBekkaro::frmBekkaro(QWidget* parent) : KeyboardWindow(parent) {
  auto* panel = shell::PictureBox(this, QStringLiteral("picZero"), QRect(-1, -1, 484, 25));
  PanelLabel(panel, "lblZero1", QStringLiteral("Sequence:"), QRect(7, 4, 64, 17));
  lblSequence_ = PanelLabel(panel, "lblSequence", {}, QRect(70, 4, 121, 17));
  // The bold captions run up to the values' left edges.
  lblSequence_->setIndent(6);
  PanelLabel(panel, "lblZero2", QStringLiteral("Score:"), QRect(280, 4, 40, 17));
  lblScore_ = PanelLabel(panel, "lblScore", {}, QRect(319, 4, 121, 17));
  lblScore_->setIndent(6);
  addKeyboardMenu([this] { return game_.reset(); }, [this](int skill) { game_.chooseSkill(skill); },
                  [this] { return game_.skill(); });
  setContinueButton(cmdCont(), [this] { return game_.start(); });
}

void frmBekkaro::formLoad() {
  // When loading is skipped the scene stays null, and redraw() returns without painting.
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // Found by the name given in the constructor; the two must stay the same, as the result is used
  // without a null test.
  auto* panel = findChild<shell::PictureSurface*>(QStringLiteral("picZero"));
  const QImage& gradient = shell::ArtPicture("main/picBlueGradient");
  // Stretched to twice the panel's height, so that the panel shows the upper half of the gradient.
  panel->stretch(QRect(0, 0, panel->pixelWidth(), panel->pixelHeight() * 2), gradient);
  panel->keepAsPicture();
  panel->refresh();
  scene_ = Scene();
  display()->setPicture(scene_);
  cmdCont()->Refresh();
  run([this] { return game_.reset(); });
}

void frmBekkaro::redraw() {
  if (scene_.isNull()) return;
  // The copy gets pixels of its own once the painter opens on it, so the scene stays clean for the
  // next frame.
  back_ = scene_;
  QPainter p(&back_);
  // An object still above the field is skipped and appears whole at row 0. That jump is not seen,
  // because its 16 rows lie within the 24 that are not copied to the display.
  for (const Objects& o : game_.objects())
    if (o.symbol.y >= 0) p.drawImage(o.symbol.x, o.symbol.y, SymbolPicture(SymbolIndex(o.symbol)));
  // A second pass, so that food lies over every symbol; the player comes last, over both.
  for (const Objects& o : game_.objects())
    for (const FoodFaller* food : {&o.a, &o.b})
      if (food->y >= 0) p.drawImage(food->x, food->y, shell::ArtPicture(shell::ArcadeSpriteName(food->sprite)));
  p.drawImage(game_.playerX(), kPlayerY, shell::ArtPicture(shell::ArcadeSpriteName(game_.playerSprite())));
  p.end();
  display()->blit({0, kPanelRows}, back_, QRect(0, kPanelRows, kField, kField - kPanelRows));
  display()->refresh();
  lblSequence_->setText(game_.over() ? QStringLiteral("Game Over") : QString::fromStdString(game_.sequence()));
  lblScore_->setText(QString::number(game_.score()));
}

}  // namespace bekkaro
