#include "games/arcade/grevin/grevin_art.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

#include "games/arcade/grevin/grevin_rules.h"
#include "shell/art/art.h"
#include "shell/art/art_drop_painters.h"
#include "shell/art/art_lettering.h"
#include "shell/art/art_lighting.h"

namespace grevin {
namespace {

struct ToyColour {
  QColor body;
  QColor letter;
};
// A to F: red, blue, green, purple, orange, white.
constexpr QColor kWhite(255, 255, 255);
constexpr std::array<ToyColour, 6> kToys{{{QColor(220, 44, 44), kWhite},
                                          {QColor(38, 100, 222), kWhite},
                                          {QColor(40, 164, 64), kWhite},
                                          {QColor(146, 64, 196), kWhite},
                                          {QColor(246, 142, 24), kWhite},
                                          {QColor(238, 238, 242), QColor(44, 62, 120)}}};

// A wooden toy block seen from the front: a rounded cube lit from the upper left with a raised
// face and its letter.
QImage ToyBlock(int index) {
  const ToyColour& toy = kToys[static_cast<std::size_t>(index)];
  QImage image(kCell, kCell, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF outer(0.5, 0.5, 31, 31);
  QLinearGradient body(outer.topLeft(), outer.bottomRight());
  body.setColorAt(0, toy.body.lighter(135));
  body.setColorAt(0.5, toy.body);
  body.setColorAt(1, toy.body.darker(160));
  p.setPen(QPen(toy.body.darker(240), 1));
  p.setBrush(body);
  p.drawRoundedRect(outer, 5, 5);

  const QRectF face(4.5, 4.5, 23, 23);
  QLinearGradient raised(face.topLeft(), face.bottomLeft());
  raised.setColorAt(0, toy.body.lighter(118));
  raised.setColorAt(1, toy.body.darker(108));
  p.setPen(Qt::NoPen);
  p.setBrush(raised);
  p.drawRoundedRect(face, 3, 3);
  // The face's bevel: bright along its upper and left edges, dark along the others.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 110), 1));
  p.drawLine(face.topLeft() + QPointF(2, 0), face.topRight() - QPointF(2, 0));
  p.drawLine(face.topLeft() + QPointF(0, 2), face.bottomLeft() - QPointF(0, 2));
  p.setPen(QPen(QColor(0, 0, 0, 70), 1));
  p.drawLine(face.bottomLeft() + QPointF(2, 0), face.bottomRight() - QPointF(2, 0));
  p.drawLine(face.topRight() + QPointF(0, 2), face.bottomRight() - QPointF(0, 2));

  const QString letter(QChar('A' + index));
  const QFont font = shell::art::LetteringFont(19);
  shell::art::DrawLettering(p, face.translated(1, 1.2), letter, font, QColor(0, 0, 0, 90));
  shell::art::DrawLettering(p, face, letter, font, toy.letter);

  // A gloss on the upper left corner.
  QRadialGradient gloss(QPointF(8, 7), 9);
  gloss.setColorAt(0, QColor(255, 255, 255, 120));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gloss);
  p.drawRoundedRect(outer, 5, 5);
  return image;
}

// A ribbed pumpkin with its stem and a leaf, on a lavender tile like the helpers' tiles.
QImage Pumpkin() {
  return shell::art::TintedTile(kCell, QColor(196, 178, 232), [](QPainter& p) {
    const QColor orange(240, 128, 24);
    shell::art::SoftShadow(p, QRectF(5, 24, 22, 6), 0.8);
    p.setPen(shell::art::Outline(1.0));
    for (const QRectF& rib : {QRectF(4, 10, 13, 18), QRectF(15, 10, 13, 18), QRectF(9, 9, 14, 20)}) {
      p.setBrush(shell::art::LitRound(rib, orange, {150, 0.45, 170}, 0.75));
      p.drawEllipse(rib);
    }
    p.setBrush(QColor(70, 130, 40));
    QPainterPath stem;
    stem.moveTo(15, 10);
    stem.cubicTo(14.5, 7, 15.5, 5, 18, 3.5);
    stem.lineTo(19.5, 5);
    stem.cubicTo(17.5, 6.5, 17.2, 8, 17.5, 10);
    stem.closeSubpath();
    p.drawPath(stem);
    QPainterPath leaf;
    leaf.moveTo(17.5, 8);
    leaf.cubicTo(21, 4, 25, 5, 26, 7.5);
    leaf.cubicTo(23, 9.5, 20, 9.5, 17.5, 8);
    p.setBrush(QColor(96, 176, 60));
    p.drawPath(leaf);
  });
}

// The helpers, the joker, the flames and the money bag are the pack's own drop pictures.
const char* const kSharedIcons[] = {"tandry/joker",     nullptr,          "tandry/picVLadder", "tandry/picHLadder",
                                    "tandry/picHeart",  "tandry/picBomb", "tandry/Uzorak/7",   "tandry/Uzorak/8"};

}  // namespace

const QImage& BlockIcon(int code) {
  static const std::array<QImage, kCodeCount + 1> icons = [] {
    std::array<QImage, kCodeCount + 1> made;
    for (int code = kLetterA; code <= kLetterF; ++code) made[static_cast<std::size_t>(code)] = ToyBlock(code - 1);
    for (int code = kJoker; code <= kMoneyBag; ++code) {
      const char* shared = kSharedIcons[code - kJoker];
      made[static_cast<std::size_t>(code)] = shared ? shell::ArtPicture(QString::fromLatin1(shared)) : Pumpkin();
    }
    return made;
  }();
  static const QImage none;
  return code >= 1 && code <= kCodeCount ? icons[static_cast<std::size_t>(code)] : none;
}

}  // namespace grevin
