// A tour of the pack: opens every title of the game table through the shell's host, as the
// program does (offscreen, with its settings in a scratch folder and its sounds silent), and
// writes into the output folder
//   NNN_<title>.png      each game window as it opens (NNN its row in the table),
//   tour_sheet.png       all of them at once, scaled, each with its title underneath,
//   placeholders.txt     the titles that still open the placeholder window, one a line.
// The placeholders are printed too. tour [folder]  (default: tour)
#include "games/all_game_windows.h"
#include "shell/art/pack_fonts.h"
#include "shell/media/audio_sink.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/game_host.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/window/placeholder_window.h"
#include "support/shell_state.h"
#include "tools/sheet_backdrop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

// Plays nothing and finishes at once, so that games waiting on a sound carry straight on.
class SilentSink final : public shell::AudioSink {
 public:
  bool Play(const QByteArray&) override { return true; }
  bool IsPlaying() const override { return false; }
  void Beep() override {}
};

struct Shot {
  QString title;
  QImage picture;  // null when no window opened
  bool placeholder = false;
};

QString FileNameOf(int row, const QString& title) {
  QString name;
  for (QChar c : title) name += c.isLetterOrNumber() || c == '-' ? c : QChar('_');
  return QStringLiteral("%1_%2.png").arg(row, 3, 10, QChar('0')).arg(name);
}

// Opens the game of that table row, lets its start-up run, and takes its picture.
Shot Visit(shell::GameHost& host, int row) {
  Shot shot;
  shot.title = shell::gTitles[std::size_t(row)];
  host.OpenGame(shell::PositionOfGame(row));
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  if (shell::GameWindow* window = host.current()) {
    shot.picture = window->grab().toImage();
    shot.placeholder = dynamic_cast<shell::PlaceholderGameWindow*>(window) != nullptr;
  }
  host.CloseGame();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return shot;
}

// The thumbnails in a grid, each scaled into its cell with the title below it; a placeholder's
// title is dimmed and marked, so that the built games stand out.
QImage ContactSheet(const std::vector<Shot>& shots, int placeholders) {
  constexpr int kColumns = 8, kThumbW = 220, kThumbH = 165, kLabelH = 34, kGap = 14, kHeader = 56;
  const int rows = (int(shots.size()) + kColumns - 1) / kColumns;
  QImage sheet(kGap + kColumns * (kThumbW + kGap), kHeader + rows * (kThumbH + kLabelH + kGap),
               QImage::Format_RGB32);
  QPainter p(&sheet);
  PaintSheetBackdrop(p, sheet.rect());
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setPen(Qt::white);
  p.setFont(shell::PackFont(15, true));
  p.drawText(QPoint(kGap, 36), QStringLiteral("Quendara — %1 titles, %2 built, %3 still placeholders")
                                   .arg(shots.size())
                                   .arg(int(shots.size()) - placeholders)
                                   .arg(placeholders));
  const QFont titleFont = shell::PackFont(9, true);
  const QFont markFont = shell::PackFont(8.25, false);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const Shot& shot = shots[i];
    const QRect cell(kGap + int(i % kColumns) * (kThumbW + kGap), kHeader + int(i / kColumns) * (kThumbH + kLabelH + kGap),
                     kThumbW, kThumbH);
    p.fillRect(cell, QColor(22, 26, 32));
    if (!shot.picture.isNull()) {
      const QImage thumb = shot.picture.scaled(cell.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
      p.drawImage(cell.left() + (kThumbW - thumb.width()) / 2, cell.top() + (kThumbH - thumb.height()) / 2, thumb);
    }
    const QRect label(cell.left(), cell.bottom() + 3, kThumbW, 16);
    p.setFont(titleFont);
    p.setPen(shot.placeholder ? QColor(150, 160, 176) : QColor(240, 243, 248));
    p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(titleFont).elidedText(shot.title, Qt::ElideRight, kThumbW));
    if (shot.placeholder || shot.picture.isNull()) {
      p.setFont(markFont);
      p.setPen(shot.picture.isNull() ? QColor(255, 110, 100) : QColor(230, 170, 80));
      p.drawText(label.translated(0, 15), Qt::AlignLeft | Qt::AlignVCenter,
                 shot.picture.isNull() ? QStringLiteral("did not open") : QStringLiteral("placeholder"));
    }
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tour");
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "Could not make the folder %s\n", qPrintable(folder));
    return 1;
  }
  const QDir out(folder);

  shell_test::ShellSandbox sandbox;
  games::RegisterAllGameWindows();
  shell::LoadPackSounds();
  shell::SetPackAudioSink(std::make_unique<SilentSink>());
  shell::gSoundOn = true;
  // A game that asks something as it opens is answered "Cancel", so the tour goes on.
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
  });
  answerer.start(50);

  QWidget main;
  main.resize(800, 600);
  shell::GameHost host(&main);
  std::vector<Shot> shots;
  QStringList placeholders, failed;
  for (int row = 0; row < shell::gGameCount; ++row) {
    Shot shot = Visit(host, row);
    if (shot.picture.isNull()) {
      failed << shot.title;
    } else {
      if (shot.placeholder) placeholders << shot.title;
      if (!shot.picture.save(out.filePath(FileNameOf(row, shot.title)))) failed << shot.title;
    }
    shots.push_back(std::move(shot));
  }
  shell::SetPackAudioSink(nullptr);

  const QString sheetPath = out.filePath(QStringLiteral("tour_sheet.png"));
  bool written = ContactSheet(shots, int(placeholders.size())).save(sheetPath);
  QFile list(out.filePath(QStringLiteral("placeholders.txt")));
  if (list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
    QTextStream text(&list);
    for (const QString& title : placeholders) text << title << '\n';
  } else {
    written = false;
  }

  std::printf("%lld titles, %lld still open the placeholder window:\n", static_cast<long long>(shots.size()),
              static_cast<long long>(placeholders.size()));
  for (const QString& title : placeholders) std::printf("  %s\n", qPrintable(title));
  for (const QString& title : failed) std::fprintf(stderr, "%s: no picture\n", qPrintable(title));
  if (!written) std::fprintf(stderr, "Could not write into %s\n", qPrintable(folder));
  std::printf("Contact sheet: %s\n", qPrintable(sheetPath));
  return written && failed.isEmpty() ? 0 : 1;
}
