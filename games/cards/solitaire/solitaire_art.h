#pragma once
// Solitaire's picture sheets and the composition of a card face from them: the blank face,
// the court picture, the pips and the two corner indices, drawn fresh at every draw. Each
// masked sheet keeps a picture and its mask side by side; they are read together once into a
// picture with alpha that draws as the masked one does.
#include "games/cards/solitaire/solitaire_rules.h"

#include <QImage>
#include <QPoint>

class QPainter;

namespace solitaire {

// The two records that stand apart from the deck.
enum class SpecialCard { Back, EmptyStock };

class SolitaireSheets {
 public:
  SolitaireSheets();  // reads the six sheets from the program's resources

  bool loaded() const { return !face_.isNull(); }
  void drawCard(QPainter& p, QPoint at, const CardRecord& card) const;
  void drawSpecial(QPainter& p, QPoint at, SpecialCard which) const;
  // The 3-pixel strips that show a pile's depth: the back's right edge, the face's left edge.
  void drawStockStrip(QPainter& p, QPoint at) const;
  void drawWasteStrip(QPainter& p, QPoint at) const;
  void drawOutline(QPainter& p, QPoint at, int foundation) const;

  // Every face of the deck and the two special records, `zoom` times larger (for looking at).
  QImage contactSheet(int zoom) const;

 private:
  QImage face_;
  QImage backs_;
  QImage courts_;
  QImage pips_;      // 60 x 30: upright and turned rows
  QImage indices_;   // 130 x 20: red and black rows
  QImage outlines_;  // 256 x 104
};

// Reads a picture and its mask (white where the table shows through) as one picture with
// alpha. The picture lies on black, so it already holds its colours times their coverage.
QImage MaskedToAlpha(const QImage& picture, const QImage& mask);

}  // namespace solitaire
