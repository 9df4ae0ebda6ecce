// The test mode: the computer plays a chosen number of one-player games of the current variant
// and the window shows the lowest, highest and average total and how the totals fall into
// four bands. The games run in batches, one batch per turn of the event loop, so the window
// keeps painting and answering, and New Game or closing ends the test after the current game.
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include "games/yamb/yamb/yamb_window.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/fitting_font.h"
#include "shell/window/globals.h"

namespace yamb {

namespace {

constexpr std::array<int, 10> kRounds{25, 50, 100, 250, 500, 1000, 5000, 10000, 25000, 50000};
// The bands, highest first, as the ranking lines name them.
constexpr std::array<const char*, 4> kBandTexts{"1100-           ", "975-1099      ", "900-974        ", "-899             "};
constexpr std::array<int, 3> kBandFloors{1100, 975, 900};

}  // namespace

bool TestCounters::Count(int total) {
  const bool best = total >= highest;  // an equal total counts as a new best too
  lowest = std::min(lowest, total);
  average = total / double(games + 1) + average * games / double(games + 1);
  ++games;
  highest = std::max(highest, total);
  int band = 0;
  while (band < int(kBandFloors.size()) && total < kBandFloors[std::size_t(band)]) ++band;
  ++bands[std::size_t(band)];
  return best;
}

int frmYamb::RoundsOf(int item) { return kRounds[std::size_t(std::clamp(item, 0, int(kRounds.size()) - 1))]; }

void frmYamb::BuildTestMenu(QMenu* in) {
  shell::GameMenu& menu = gameMenu();
  QMenu* test = menu.submenu(QStringLiteral("zizi"), QStringLiteral("Test mode"), in);
  // A test changes the players and the types, and in network play those are the host's.
  menu.enableWhen(test, [this] {
    return !turns_.started && !rolling_ && !turns_.networkPlay && !(port_ && port_->connection().netMode == 2);
  });
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int i = 0; i < int(kRounds.size()); ++i)
    items.push_back({i, QStringLiteral("%1 rounds").arg(kRounds[std::size_t(i)]), QStringLiteral("krugs%1").arg(i)});
  krugs_ = &menu.choice(test, items, [this](int item) { krugs(item); });
}

void frmYamb::krugs(int item) {
  krugs_->setValue(std::clamp(item, 0, int(kRounds.size()) - 1));
  testRounds = RoundsOf(item);
  cmdRollDices();
}

void frmYamb::RunRounds() {
  if (testRounds <= 1 || testRunning()) return;
  test_ = {};
  testRound_ = 0;
  testRedraws_ = 0;
  gYambTestDone = true;
  LoadStatistics(turns_.game.VariantIndex());
  // The games run on a copy, so the players and their types of the window stay as defined.
  testTurns_ = turns_;
  testTurns_.networkPlay = false;
  testTurns_.autoThrow = true;
  testTurns_.autoNext = true;
  testTurns_.game.playerType[0] = 'C';
  testBest_ = turns_.game;
  rolling_ = true;  // the set-up menus stay off until the test ends
  Frame1_->hide();
  Picture3_->show();
  picStat_->hide();
  testSerial_ = serial_;
  redraw();
  QTimer::singleShot(0, this, [this, serial = serial_] { RunTestStep(serial); });
}

void frmYamb::RunTestStep(int serial) {
  if (serial != serial_ || closing_ || testSerial_ != serial) return;
  shell::RandomSource& random = random_ ? *random_ : shell::SharedRandom();
  for (int n = 0; n < kTestGamesPerStep && testRound_ < testRounds; ++n) {
    ++testRound_;
    testTurns_.brig(0);
    testTurns_.NewGame();
    testTurns_.game.gYambTesting = true;
    YambTurns::Step step = testTurns_.PressRoll(random, micros_);
    while (step.again) step = testTurns_.NextThrow(random, micros_);
    const int total = testTurns_.game.TotalOf(1);
    if (test_.Count(total)) {
      testBest_ = testTurns_.game;
      testBest_.gYambTesting = false;
      testBest_.lastWrittenCell = kNoCell;  // no cell of a test game shows as just written
      ++testRedraws_;
      DrawTable();
    }
  }
  const QString round = Text("  Round:", "  Krug:") + Str(testRound_) + QStringLiteral(" /") + Str(testRounds);
  QFont font = Round_->font();
  font.setPointSizeF(kRoundPoints);
  Round_->setFont(shell::FontFitting(font, round, Round_->size()));
  Round_->setText(round);
  DrawRanking();
  if (testRound_ >= testRounds) return FinishTest();
  QTimer::singleShot(0, this, [this, serial] { RunTestStep(serial); });
}

void frmYamb::FinishTest() {
  testSerial_ = 0;
  rolling_ = false;
  redraw();
  if (shell::gSoundOn) shell::PlayPackSound(shell::SND_OVER, true);
}

void frmYamb::DrawTestRanking(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(12);
  font.setBold(true);
  p.setPen(QColor(40, 40, 60));
  const bool over = !testRunning();
  const QString heading = over ? Text("TESTING OVER", "TESTIRANJE GOTOVO") : Text("TESTING", "TESTIRANJE");
  const QRect headingRow(0, 4, Picture3_->width(), 18);
  p.setFont(shell::FontFitting(font, heading, headingRow.size()));
  p.drawText(headingRow, Qt::AlignCenter, heading);
  if (test_.games == 0) return;
  font.setBold(false);
  QStringList lines{QStringLiteral("minMaxAvg %1/%2/%3").arg(test_.lowest).arg(test_.highest).arg(int(test_.average))};
  QStringList shares{QString()};
  if (over)
    for (int band = 0; band < 4; ++band) {
      lines << QString::fromLatin1(kBandTexts[std::size_t(band)]) + QString::number(test_.bands[std::size_t(band)]);
      shares << QString::number(test_.Share(band)) + QStringLiteral("%");
    }
  for (int line = 0; line < lines.size(); ++line) {
    const QRect row(6, 30 + 24 * line, Picture3_->width() - 12, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(line == 0 ? QColor(255, 230, 120, 200) : QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(row), 4, 4);
    font.setPixelSize(10);
    const QRect text = row.adjusted(4, 0, -4, 0);
    p.setFont(shell::FontFitting(font, lines[line] + shares[line], text.size()));  // the first line's three totals
    p.setPen(QColor(30, 30, 30));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, lines[line]);
    p.drawText(row.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, shares[line]);
  }
}

}  // namespace yamb
