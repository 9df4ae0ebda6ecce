/*
 * Creates the panel's widgets and paints its background in two separate steps: BuildScorePanel
 * makes the children and returns pointers to them, and PaintScorePanel draws on the panel it is
 * given. Both place things from the same two disc corners, so moving a corner moves the disc
 * together with its caption and count.
 */
#include "games/lineup/common/score_panel_view.h"

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/media/skinable_button.h"
#include "shell/window/window_parts.h"

#include <QLabel>
#include <QPainter>

#include <utility>

namespace lineup {
namespace {

constexpr int kSmallDisc = 18;
constexpr QRect kStatusLine{6, 3, kScorePanelSize.width() - 12, 20};
constexpr QPoint kWhiteDiscAt{14, 26};
constexpr QPoint kBlackDiscAt{140, 26};
const char* const kInk = "color: rgb(16, 38, 92);";

}  // namespace

ScorePanel BuildScorePanel(QWidget* parent, const QString& name, QPoint at, const QString& score) {
  ScorePanel parts;
  parts.panel = shell::PictureBox(parent, name, QRect(at, kScorePanelSize));
  parts.lblStatus = shell::TextLabel(parts.panel, QStringLiteral("lblStatus"), QString(), kStatusLine, 11);
  parts.lblStatus->setAlignment(Qt::AlignCenter);
  parts.lblStatus->setStyleSheet(QString::fromLatin1(kInk));
  // Lays out one colour from its disc's corner, with the caption 24 and the count 74 to the right.
  // For Black at x = 140 that gives 164 and 214. Only the count's label is returned.
  const auto count = [&](const char* label, const char* caption, QPoint disc, const char* scoreName) {
    shell::TextLabel(parts.panel, QString::fromLatin1(label), QString::fromLatin1(caption),
                     QRect(disc.x() + 24, disc.y(), 50, 18), 10)
        ->setStyleSheet(QString::fromLatin1(kInk));
    QLabel* value = shell::TextLabel(parts.panel, QString::fromLatin1(scoreName), score,
                                     QRect(disc.x() + 74, disc.y(), 30, 18), 10);
    value->setStyleSheet(QString::fromLatin1(kInk));
    return value;
  };
  parts.lblWScore = count("lblWhite", "White:", kWhiteDiscAt, "lblWScore");
  parts.lblBScore = count("lblBlack", "Black:", kBlackDiscAt, "lblBScore");
  // Centred by whole-number division, (263 - 88) / 2 = 87; the button ends above the disc row,
  // which starts at y = 26.
  parts.cmdCont = shell::SkinButton(parts.panel, QStringLiteral("cmdCont"), QStringLiteral("Continue"),
                                    QRect((kScorePanelSize.width() - 88) / 2, 1, 88, 24));
  return parts;
}

void PaintScorePanel(shell::PictureSurface& panel) {
  const QRect all(0, 0, panel.pixelWidth(), panel.pixelHeight());
  panel.stretch(all, shell::ArtPicture(QStringLiteral("main/picBlueGradient")));
  panel.drawRectOutline(all, QColor(20, 60, 110));
  panel.paintWith([&](QPainter& p) {
    for (const auto& [at, disc] : {std::pair{kWhiteDiscAt, 0}, std::pair{kBlackDiscAt, 1}})
      shell::DrawCutOutDisc(p, QRectF(at, QSizeF(kSmallDisc, kSmallDisc)),
                            shell::ArtPicture(QStringLiteral("main/disko/%1").arg(disc)), shell::kStockDiscStone);
  });
  panel.keepAsPicture();
  panel.refresh();
}

}  // namespace lineup
