// Contact sheets of the card window's built-in deck, one per window size, as the card and stock
// controls show it on a green table: the 40 cards, the back, the blank, the stock lying sideways
// and the face-up card under it.
//   corvane_deck_sheet <folder>   writes <folder>/deck_size0.png .. deck_size4.png
#include "games/cards/corvane/corvane_card_view.h"
#include "games/cards/corvane/corvane_deck_art.h"
#include "shell/store/pack_paths.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: corvane_deck_sheet <folder>\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QTemporaryDir none;  // no installed decks, and the deck choice it saves goes there too
  shell::gDataPath = none.path() + QLatin1Char('/');
  for (int size = 0; size < 5; ++size) {
    corvane::CorvaneDeck deck({none.path(), [](const QString&) {}, [] { return false; }});
    deck.LoadDeck(0, size);
    const QSize card = deck.CardPictures[0].size();
    const int gap = 6;
    QWidget table;
    table.resize(12 * (card.width() + gap) + card.height() + 2 * gap, 4 * (card.height() + gap) + gap);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(22, 104, 60));
    table.setPalette(palette);
    table.setAutoFillBackground(true);
    std::vector<std::unique_ptr<QWidget>> controls;
    const auto place = [&](const QImage& picture, const QImage& mask, QPoint at) {
      auto karte = std::make_unique<corvane::ctrl_Karte>(&table);
      karte->setPicture(picture);
      karte->setMaskPicture(mask);
      karte->setGeometry(QRect(at, picture.size()));
      controls.push_back(std::move(karte));
    };
    for (int k = 0; k < 40; ++k)
      place(deck.CardPictures[k], deck.masker[0],
            {gap + (k % 10) * (card.width() + gap), gap + (k / 10) * (card.height() + gap)});
    const int right = gap + 10 * (card.width() + gap);
    place(deck.CardPictures[40], deck.masker[0], {right, gap});
    const QImage blank = corvane::CorvaneClass::GETPicture(corvane::kBlankResource, QStringLiteral("CUSTOM"),
                                                           corvane::kDeckKey)
                             .scaled(card, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    place(blank, deck.masker[0], {right, gap + card.height() + gap});
    // The stock: the face-up last card under the sideways back.
    const QPoint stockAt(right + card.width() + gap, gap + 2 * (card.height() + gap));
    auto zadnja = std::make_unique<corvane::ctrl_Spil>(&table);
    zadnja->setBorderStyle(0);
    zadnja->setGeometry(QRect(stockAt + QPoint(card.height() / 4, 0), card));
    zadnja->setPicture(deck.CardPictures[29]);
    zadnja->setMaskPicture(deck.masker[0]);
    auto mj = std::make_unique<corvane::ctrl_Spil>(&table);
    mj->setBorderStyle(0);
    mj->setGeometry(QRect(stockAt + QPoint(0, card.height() / 4), card.transposed()));
    mj->setPicture(deck.CardPictures[41]);
    mj->setMaskPicture(deck.masker[1]);
    controls.push_back(std::move(zadnja));
    controls.push_back(std::move(mj));
    table.show();
    const QString path = folder + QStringLiteral("/deck_size%1.png").arg(size);
    if (!table.grab().save(path)) {
      std::fprintf(stderr, "corvane_deck_sheet: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
