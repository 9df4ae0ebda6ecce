/*
 * Draws a second, smaller Yamb table beside the main one, showing either a chosen player or the
 * one before the current player. crtaj_tablicu picks the player and the title from the main
 * window's game, and DrawSatelliteTable paints them with that window's own PaintTable, so both
 * tables share one layout.
 */
#include "games/yamb/yamb/yamb_satellite_window.h"

#include <QPainter>

#include "games/yamb/yamb/yamb_window.h"
#include "shell/art/gradients.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

namespace yamb {

frmSatellite::frmSatellite(frmYamb& yamb) : yamb_(yamb) {
  setObjectName(QStringLiteral("frmSatellite"));
  resize(kSize);
  // A thin border and no title bar: the window reads as a wing of the Yamb table.
  picMainTableS_ = shell::PictureBox(this, QStringLiteral("picMainTableS"), QRect(QPoint(1, 1), kSize - QSize(2, 2)));
  setAutoFillBackground(true);
  QPalette border = palette();
  border.setColor(QPalette::Window, QColor(70, 90, 70));
  setPalette(border);
  Gradient4Sides(*picMainTableS_, 0, 0, picMainTableS_->width(), picMainTableS_->height(), {128, 255, 128}, Qt::white,
                 Qt::white, Qt::white);
  picMainTableS_->keepAsPicture();
  hide();
}

int frmSatellite::PlayerShownFor(int pl, int players, int choice) {
  // A choice counts from 0, so 1 means player 2. Any choice out of range shows the previous
  // player: 2 for player 3, and with 4 players, 4 for player 1.
  if (choice >= 0 && choice < players) return choice + 1;
  return pl <= 1 ? players : pl - 1;
}

void frmSatellite::crtaj_tablicu(int player) {
  // Remembered even when the drawing is skipped below.
  lastPlayer_ = player;
  const YambGame& g = yamb_.turns().game;
  if (yamb_.gYambTestDone) return;
  const int shown = PlayerShownFor(player, g.gYambPlayers, yamb_.satelliteChoice());
  if (!g.gYambTesting) {
    totalShown_ = g.gYambCellsWritten != 0 || g.gYambThrow != 0;
    title_ = totalShown_ ? QString::fromStdString(yamb_.turns().names[std::size_t(shown - 1)])
                         : QString::fromUtf8(yamb_.turns().croatian ? "Satelit pogled." : "Satellite view.");
  }
  DrawSatelliteTable(shown);
}

void frmSatellite::DrawSatelliteTable(int player) {
  shown_ = player;
  ++redraws_;
  picMainTableS_->clear();
  picMainTableS_->paintWith([&](QPainter& p) {
    // The satellite holds the main table's layout, drawn to its narrower width.
    const QSize table = frmYamb::kTableSize;
    // The smaller ratio keeps the proportions: ratios of 0.5 and 0.6 give 0.5.
    const double scale = std::min(double(picMainTableS_->width()) / table.width(), double(picMainTableS_->height()) / table.height());
    p.scale(scale, scale);
    yamb_.PaintTable(p, yamb_.turns().game, player, title_, totalShown_, false);
  });
  picMainTableS_->markAllDirty();
  picMainTableS_->refresh();
}

}  // namespace yamb
