// The statistics panel of the Yamb window: one variant's rows in a list sorted by its header,
// the totals of the computer and of people below it, and a right click that deletes a
// player's entry. The list shows what the records hold; a delete saves the records, in the
// order the list shows them, never the texts shown.
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>

#include "games/yamb/yamb/yamb_report_view.h"
#include "games/yamb/yamb/yamb_statistics_table.h"
#include "games/yamb/yamb/yamb_window.h"
#include "shell/art/gradients.h"
#include "shell/art/picture_surface.h"
#include "shell/core/twips.h"
#include "shell/media/pack_sounds.h"
#include "shell/media/skinable_button.h"
#include "shell/media/xpbox.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace yamb {

namespace {

using shell::TwipsToPx;

struct ColumnCaption {
  const char* english;
  const char* croatian;
};
constexpr std::array<ColumnCaption, kStatisticsColumns> kStatisticsCaptions{{
    {"Player", "Igrač"}, {"Type", "Tip"}, {"Average", "Prosjek"}, {"Max", "Max"}, {"Tries", "Partije"},
    {"Won", "Pobjede"}, {"Min", "Min"}, {"1100-", "1100-"}, {"975-1099", "975-1099"}, {"900-974", "900-974"},
    {"-899", "-899"}, {"1100-(%)", "1100-(%)"}, {"975-1099(%)", "975-1099(%)"}, {"900-974(%)", "900-974(%)"},
    {"-899(%)", "-899(%)"},
}};
constexpr int kTypeColumn = 1;
constexpr int kSortedByContent = 3;

QRect PlaceInTwips(int left, int top, int width, int height) {
  return {TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height)};
}

ReportViewControl* StatisticsList(QWidget* panel, const char* name, QRect place) {
  auto* list = new ReportViewControl(panel);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(place);
  list->SetFullRowSelect(true);
  list->SetGridLines(true);
  list->SetHeaderCustom(true);
  list->SetHeaderForeColor(Qt::black);
  return list;
}

}  // namespace

void frmYamb::BuildStatisticsPanel() {
  picStat_ = shell::PictureBox(this, QStringLiteral("picStat"), PlaceInTwips(-30, -30, 5910, 4510));
  Gradient4Sides(*picStat_, 0, 0, picStat_->width(), picStat_->height(), QColor(255, 255, 0), Qt::white, Qt::white,
                 Qt::white);
  picStat_->keepAsPicture();
  // The heading runs to the panel's right edge.
  const QRect heading = PlaceInTwips(700, 250, 6100, 270);
  statHeading_ = shell::TextLabel(picStat_, QStringLiteral("Label1"), {}, heading.intersected(picStat_->rect()), 9);
  statHeading_->setTextFormat(Qt::PlainText);

  ReportView1_ = StatisticsList(picStat_, "ReportView1", PlaceInTwips(50, 550, 5700, 2350));
  ReportView1_->SetHeaderColor(QColor(200, 200, 200));
  ReportView1_->SetColumnSorting(true);
  connect(ReportView1_, &ReportViewControl::eHItemClick, this, &frmYamb::ReportView1ItemClick);

  ReportView2_ = StatisticsList(picStat_, "ReportView2", PlaceInTwips(50, 3100, 3890, 1200));
  ReportView2_->SetHeaderColor(QColor(255, 192, 128));
  ReportView2_->SetHeaderFlat(true);
  ReportView2_->SetBackColor(QColor(192, 255, 255));
  ReportView2_->SetForeColor(QColor(0, 0, 255));

  const QRect ok = PlaceInTwips(4803, 4018, 900, 330);
  cmdStat_ = shell::SkinButton(picStat_, QStringLiteral("cmdStat"), QStringLiteral("OK"), ok);
  connect(cmdStat_, &shell::ctrl_SkinableButton::Click, this, [this] { cmdStat(); });

  mnpop_ = new QMenu(this);
  mnpop_->setObjectName(QStringLiteral("mnpop"));
  brisati_ = mnpop_->addAction(QString());
  brisati_->setObjectName(QStringLiteral("brisati"));
  connect(brisati_, &QAction::triggered, this, [this] { brisati(); });
  picStat_->hide();
}

void frmYamb::BuildStatisticsMenu(QMenu* in) {
  shell::GameMenu& menu = gameMenu();
  QMenu* statistics = menu.submenu(QStringLiteral("statistika"), QStringLiteral("Statistics"), in);
  menu.enableWhen(statistics, [this] { return NoGameRunning() && !rolling_ && !turns_.game.gYambTesting; });
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int v = 0; v < kVariants; ++v)
    items.push_back({v, QString::fromUtf8(VariantCaption(v, false)), QStringLiteral("stay%1").arg(v)});
  stay_ = &menu.choice(statistics, items, [this](int v) { stay(v); });
}

int frmYamb::CheckedStatisticsVariant() const { return stay_ ? stay_->value() : 0; }

void frmYamb::stay(int variant) {
  if (variant < 0 || variant >= kVariants) return;
  languageHeld_ = true;
  stay_->setValue(variant);
  ShowStatisticsLists(false);
  // No players of a game just ended are counted again: the panel only merges and shows.
  YambGame& g = turns_.game;
  const bool over = g.gameOver;
  g.gameOver = false;
  LoadStatistics(variant);
  UpdateStatistics(variant);
  g.gameOver = over;
  ShowStatisticsRows();
  ShowStatisticsTotals();
  ShowStatisticsLists(true);
  picStat_->show();
  picStat_->raise();
  cmdStat_->Refresh();
  gameMenu().refresh();
}

void frmYamb::cmdStat() { picStat_->hide(); }

void frmYamb::ShowStatisticsLists(bool shown) {
  ReportView1_->setVisible(shown);
  ReportView2_->setVisible(shown);
}

void frmYamb::SetStatisticsColumns() {
  ReportView1_->ClearColumns();
  ReportView1_->ClearList();
  for (int c = 0; c < kStatisticsColumns; ++c) {
    const int width = c == 0 ? 100 : c == kTypeColumn ? 40 : 70;
    const ColumnCaption& caption = kStatisticsCaptions[std::size_t(c)];
    ReportView1_->ColumnAdd(c, Text(caption.english, caption.croatian), width, 0, kSortedByContent);
  }
}

// The list shows the records of the variant last loaded, in their order, averages whole.
void frmYamb::ShowStatisticsRows() {
  statHeading_->setText(Text("Statistics for ", "Statistika za ") +
                        QString::fromUtf8(VariantCaption(CheckedStatisticsVariant(), turns_.croatian)));
  SetStatisticsColumns();
  for (std::size_t i = 0; i < statistics_.size(); ++i) {
    const std::vector<std::string> texts = ShownStatisticsRow(statistics_[i]);
    ReportView1_->ItemAdd(int(i), {}, QString::fromStdString(texts[0]));
    for (int c = 1; c < kStatisticsColumns; ++c) ReportView1_->SubItemsAdd(int(i), c, QString::fromStdString(texts[std::size_t(c)]));
  }
}

void frmYamb::ShowStatisticsTotals() {
  if (turns_.game.gYambTesting) return;
  ReportView2_->ClearColumns();
  ReportView2_->ClearList();
  for (int c = 0; c < kTotalsColumns; ++c) {
    // The totals have no type column: column c shows what column c + 1 of the list does.
    const ColumnCaption& caption = kStatisticsCaptions[std::size_t(c == 0 ? 0 : c + 1)];
    ReportView2_->ColumnAdd(c, Text(caption.english, caption.croatian), c == 0 ? 80 : 70, 0, kSortedByContent);
  }
  const std::array<StatRow, 2> totals = FoldTotals(statistics_);
  const std::array<QString, 2> captions{Text("Computer", "Računalo"), Text("People", "Ljudi")};
  for (int r = 0; r < 2; ++r) {
    const std::vector<std::string> texts = ShownTotalsRow(captions[std::size_t(r)].toStdString(), totals[std::size_t(r)]);
    ReportView2_->ItemAdd(r, {}, QString::fromStdString(texts[0]));
    for (int c = 1; c < kTotalsColumns; ++c) ReportView2_->SubItemsAdd(r, c, QString::fromStdString(texts[std::size_t(c)]));
  }
}

void frmYamb::ReportView1ItemClick(int position, int button) {
  const std::optional<int> row = ReportView1_->ShownRow(position);
  if (button != 2 || !row || *row >= int(statistics_.size())) return;
  if (shell::gSoundOn) shell::PlayPackSound(shell::SND_WOOSH, false);
  const QString name = ReportView1_->ItemText(position);
  const QString type = ReportView1_->SubItemText(position, kTypeColumn);
  const QString entry = name + QStringLiteral(" (") + type + QStringLiteral(")");
  // A name is plain text: an ampersand in it is no menu key.
  QString caption = Text("Delete entry for ", "Obriši redak za ") + entry + Text(" and save the table", " i snimi tablicu");
  brisati_->setText(caption.replace(u'&', QStringLiteral("&&")));
  statDeleteName = name.toStdString();
  statDeleteType = type.isEmpty() ? 'H' : char(type.at(0).toLatin1());
  mnpop_->popup(QCursor::pos());
}

void frmYamb::brisati() {
  // The Yes/No captions follow the window's language for this box only.
  const std::int16_t language = shell::jeza;
  shell::jeza = turns_.croatian ? 1 : 0;
  const std::int32_t answer =
      shell::XPBox(Text("Confirm deletion.", "Potvrda brisanja."), QStringLiteral("Druvo Yamb (Net+)"), 1, 0);
  shell::jeza = language;
  if (answer == shell::kBoxOk) brisiredak();
}

void frmYamb::brisiredak() {
  ShowStatisticsLists(false);
  testRounds = 1;  // a test run before must not stop the save
  const int variant = CheckedStatisticsVariant();
  // The records go to the file in the order the list shows them; any it does not show keep
  // their order after them.
  std::vector<StatRow> shown;
  std::vector<bool> taken(statistics_.size(), false);
  for (int p = 0; p < ReportView1_->Count(); ++p) {
    const std::optional<int> row = ReportView1_->ShownRow(p);
    if (!row || *row >= int(statistics_.size()) || taken[std::size_t(*row)]) continue;
    taken[std::size_t(*row)] = true;
    shown.push_back(statistics_[std::size_t(*row)]);
  }
  for (std::size_t r = 0; r < statistics_.size(); ++r)
    if (!taken[r]) shown.push_back(statistics_[r]);
  statistics_ = std::move(shown);
  if (statistics_.size() < 2) {
    statistics_.clear();
    SaveStatistics(variant, false);
  } else {
    SaveStatistics(variant, true);
  }
  // Whatever the save did, the lists show what the file holds now.
  LoadStatistics(variant);
  ShowStatisticsRows();
  ShowStatisticsTotals();
  ShowStatisticsLists(true);
}

}  // namespace yamb
