// The Yamb window's own files in the data folder: the best totals and best games, the
// statistics of each variant and the configuration. Each file is replaced in one step, so a
// crash leaves the old one or the new one; each is read only as a regular file of bounded size.
#include <QAction>
#include <QFile>

#include "games/yamb/yamb/yamb_window.h"
#include "shell/media/xpbox.h"
#include "shell/store/pack_paths.h"
#include "shell/store/store_file.h"

namespace yamb {

namespace {

// Both lists are in variant order and share one index, so an entry moved in one must move in the
// other.
constexpr std::array<const char*, kVariants> kVariantCaptions{"5 dices, 3 rolls", "5 dices, 4 rolls", "6 dices, 2 rolls",
                                                               "6 dices, 3 rolls"};
constexpr std::array<const char*, kVariants> kVariantCaptionsHr{"5 kockica, 3 bacanja", "5 kockica, 4 bacanja",
                                                                 "6 kockica, 2 bacanja", "6 kockica, 3 bacanja"};

QString PathOf(const std::string& name) { return shell::gDataPath + QString::fromStdString(name); }

// What a file of the data folder holds, as UTF-8; nothing when it is missing, and damaged when
// it cannot be read, is no regular file or is larger than that kind of file may be.
struct OwnFile {
  // Stays true for a damaged file, so a reader has to test both flags before it uses the text.
  bool exists = false;
  bool damaged = false;
  std::string text;
};
// Gives one of three results: damaged when the read fails or exceeds the limit, an empty OwnFile
// when there is no file, otherwise the text converted to UTF-8. A file of exactly the limit is
// still accepted.
OwnFile ReadOwnFile(const std::string& name, std::int64_t most) {
  const shell::StoreFileRead read = shell::ReadStoreFile(PathOf(name));
  if (!read.readable) return {true, true, {}};
  if (!read.stamp.known) return {};
  if (read.bytes.size() > most) return {true, true, {}};
  return {true, false, StoredTextToUtf8(std::string_view(read.bytes.constData(), std::size_t(read.bytes.size())))};
}

}  // namespace

const char* frmYamb::VariantCaption(int variant, bool croatian) {
  // The mask keeps the index within 0 to 3 whatever the caller passes; 5 gives entry 1, for
  // example.
  return (croatian ? kVariantCaptionsHr : kVariantCaptions)[std::size_t(variant & 3)];
}

bool frmYamb::WriteOwnFile(const std::string& name, const std::string& text) {
  shell::EnsureDataFolder();
  // ReplaceStoreFile returns a value only on failure, hence the negation.
  return !shell::ReplaceStoreFile(PathOf(name), QByteArray::fromStdString(text)).has_value();
}

// --- best results

void frmYamb::LoadBestResults() {
  const OwnFile file = ReadOwnFile(kBestResultsFile, kMaxBestBytes);
  yambBest_ = file.exists && !file.damaged ? ParseBestResults(file.text) : NoBestResults();
}

// The slot counts from 0 while TotalOf counts players from 1. The whole table of all variants is
// written each time, so LoadBestResults has to have run before, or the totals of the other
// variants are lost from the file.
void frmYamb::RecordBestResult(int slot) {
  if (testRounds > 1 || slot < 0 || slot >= kMaxPlayers) return;
  const YambGame& g = turns_.game;
  const int variant = g.VariantIndex();
  // Every type other than 'C' counts as a person. A computer's total in variant 1 therefore goes
  // to yambBest_[1][1], and its cells to the file for kind 2, variant 1.
  const int kind = g.playerType[std::size_t(slot)] == 'C' ? 2 : 1;
  const int total = g.TotalOf(slot + 1);
  std::int16_t& best = yambBest_[std::size_t(variant)][std::size_t(kind - 1)];
  if (total < best) return;  // an equal total replaces the stored game: the later one wins the tie
  best = std::int16_t(total);
  WriteOwnFile(kBestResultsFile, FormatBestResults(yambBest_));
  BestGame game{turns_.names[std::size_t(slot)], g.gYambValue[std::size_t(slot)]};
  WriteOwnFile(BestGameFileName(kind, variant), FormatBestGame(game));
}

// Puts the stored cells into the first player's table, over whatever that table held. A missing
// total, a missing or damaged file and text that does not parse all end in the same message, after
// a reset to a new game.
void frmYamb::ShowBestGame(int kind) {
  YambGame& g = turns_.game;
  const int variant = g.VariantIndex();
  const bool stored = yambBest_[std::size_t(variant)][std::size_t(kind == 2 ? 1 : 0)] != kNoBest;
  const OwnFile file = stored ? ReadOwnFile(BestGameFileName(kind, variant), kMaxBestBytes) : OwnFile{};
  const std::optional<BestGame> game = file.exists && !file.damaged ? ParseBestGame(file.text) : std::nullopt;
  if (!game) {
    ResetForNewGame();
    shell::ShowGameMsg(Text("For now, there is no best result for ", "Za sada nema najboljeg rezultata za ") +
                       QString::fromLatin1(kind == 2 ? "(C), " : "(H), ") +
                       QString::fromUtf8(VariantCaption(variant, turns_.croatian)) + QStringLiteral("!"));
    return;
  }
  turns_.tableDefinable = false;
  turns_.showingStoredGame = true;
  g.gYambValue[0] = game->cells;
  // Only the cells come from the file, so the flags are filled here and the sums are worked out by
  // RefreshSums, which has to follow the copying of the cells.
  g.gYambWritten[0].fill(true);
  g.gYambWritable[0].fill(true);
  g.gYambCurPlayer = 1;
  g.shownPlayer = 1;
  g.RefreshSums(1);
  bestShownName_ = QString::fromStdString(game->name);
  redraw();
}

// --- statistics

void frmYamb::RecordFinishedGame() {
  YambGame& g = turns_.game;
  // A game that fails this test leaves neither statistics nor best results.
  if (!g.AllCellsInPlay()) return;
  const int variant = g.VariantIndex();
  // statistics_ may hold another variant's rows, for instance from the panel, so this variant's
  // are loaded before the game is added and the list saved.
  LoadStatistics(variant);
  UpdateStatistics(variant);
  // Stops only the best results; the statistics have been updated by now.
  if (gYambTestDone) return;
  for (int slot = 0; slot < g.gYambPlayers; ++slot) RecordBestResult(slot);
}

void frmYamb::LoadStatistics(int variant) {
  // While testing, UpdateStatistics does not save, so a reload here would throw away the rows
  // gathered in memory.
  if (turns_.game.gYambTesting) return;
  statistics_.clear();
  const OwnFile file = ReadOwnFile(StatisticsFileName(variant), kMaxStatisticsBytes);
  // With a missing or damaged file the list stays empty, as it was just cleared.
  if (file.exists && !file.damaged) statistics_ = ParseStatistics(file.text, variant);
}

void frmYamb::UpdateStatistics(int variant) {
  const bool gameServer = port_ && port_->connection().netMode == 2;
  // A run of several test rounds is not counted unless netMode is 2; the checked statistics-off
  // entry and the server's automatic mode stop the counting in any case.
  if ((testRounds > 1 && !gameServer) || dsta_->isChecked() || automaticServer) return;
  const YambGame& g = turns_.game;
  if (g.gameOver) {
    // The highest total has to be known before any row is made, hence two passes. Players who tie
    // are all marked: with 900, 1010 and 1010, the second and third rows both get true.
    int best = g.TotalOf(1);
    for (int slot = 1; slot < g.gYambPlayers; ++slot) best = std::max(best, g.TotalOf(slot + 1));
    for (int slot = 0; slot < g.gYambPlayers; ++slot) {
      const int total = g.TotalOf(slot + 1);
      const QString name = QString::fromStdString(turns_.names[std::size_t(slot)]).trimmed();
      statistics_.push_back(GameRow(name.toStdString(), g.playerType[std::size_t(slot)], total, total == best));
    }
  }
  // Runs even when the game is not over; the loaded rows are then merged and saved without a new
  // one.
  MergeRows(statistics_);
  if (!g.gYambTesting) SaveStatistics(variant, false);
}

void frmYamb::SaveStatistics(int variant, bool skip) {
  if (testRounds > 1) return;
  // The deletion works on a copy, so statistics_ keeps the deleted row until the statistics are
  // loaded again.
  std::vector<StatRow> rows = statistics_;
  if (skip)
    std::erase_if(rows, [this](const StatRow& row) { return row.name == statDeleteName && row.type == statDeleteType; });
  // A deletion on the panel that leaves no row deletes the file, as an empty list does.
  if (rows.empty()) {
    QFile::remove(PathOf(StatisticsFileName(variant)));
    return;
  }
  WriteOwnFile(StatisticsFileName(variant), FormatStatistics(rows, variant));
}

// --- the configuration

YambConfig frmYamb::CurrentConfig() const {
  const YambGame& g = turns_.game;
  YambConfig c;
  c.skin = skin_;
  c.columns = g.columnChoice;
  c.autoRoll = turns_.autoThrow;
  c.autoNext = turns_.autoNext;
  c.upnp = tpnp_->isChecked();
  // diceItem holds two choices: 2 and above means six dice, an odd number an extra throw. Item 3
  // is stored as six dice with the extra throw, and ApplyConfig adds 2 and 1 to get 3 back.
  c.fiveDice = turns_.diceItem < 2;
  c.sixDice = !c.fiveDice;
  c.extraThrow = turns_.diceItem % 2 == 1;
  c.noExtraThrow = !c.extraThrow;
  // The file stores the opposite of rowInPlay: 1 marks a row left out. ApplyConfig turns it round
  // again.
  for (int r = 0; r < kRows; ++r) c.rowLeftOut[std::size_t(r)] = g.rowInPlay[std::size_t(r)] ? 0 : 1;
  c.players = g.gYambPlayers;
  for (int slot = 0; slot < kMaxPlayers; ++slot) {
    c.names[std::size_t(slot)] = turns_.names[std::size_t(slot)];
    c.types[std::size_t(slot)] = std::string(1, g.playerType[std::size_t(slot)]);
  }
  c.statisticsOff = dsta_->isChecked();
  c.english = !turns_.croatian;
  c.croatian = turns_.croatian;
  c.bold = bold_;
  c.addresses = ipad_->isChecked();
  return c;
}

// Copies the stored settings into the menus, the turns and the game first, and only then lets the
// dice and table options take effect and redraws. A setting added here belongs before
// ApplyDiceOptions if those steps depend on it.
void frmYamb::ApplyConfig(const YambConfig& c) {
  skiny(c.skin);
  YambGame& g = turns_.game;
  g.columnChoice = c.columns;
  autoThrow_->setChecked(c.autoRoll);
  autoNext_->setChecked(c.autoNext);
  turns_.gata((c.sixDice ? 2 : 0) + (c.extraThrow ? 1 : 0));
  // The round count is not part of the configuration, so loading one always goes back to single
  // games, whose results are recorded.
  testRounds = 1;
  for (int r = 0; r < kRows; ++r) g.rowInPlay[std::size_t(r)] = c.rowLeftOut[std::size_t(r)] == 0;
  // brig_Click takes an index from 0, so four players are passed as 3.
  brig_Click(c.players - 1);
  // Has to be set before the names are read below, because the default name given to
  // CleanPlayerName depends on the language.
  turns_.croatian = c.croatian;
  bfint_->setChecked(c.bold);
  ipad_->setChecked(c.addresses);
  tpnp_->setChecked(c.upnp);
  if (port_) port_->tpnp_Click(c.upnp);  // the mapping is tried, and the port box set, as stored
  for (int slot = 0; slot < kMaxPlayers; ++slot) {
    turns_.names[std::size_t(slot)] = CleanPlayerName(c.names[std::size_t(slot)], DefaultPlayerName(slot, turns_.croatian));
    g.playerType[std::size_t(slot)] = c.types[std::size_t(slot)][0];
  }
  dsta_->setChecked(c.statisticsOff);
  turns_.ApplyDiceOptions();
  g.ApplyTableOptions();
  // The effects are taken and dropped, so those waiting in the game at this point are not played.
  g.TakeEffects();
  ShowNames();
  SetLanguageTexts();
  redraw();
}

void frmYamb::SaveConfig() {
  const bool saved = WriteOwnFile(kConfigFile, FormatConfig(CurrentConfig()));
  SetLanguageTexts();
  // While the window is hidden the file is still written, but no message appears.
  if (!isVisible()) return;
  shell::ShowGameMsg(saved ? Text("Configuration file saved!", "Konfiguracijska datoteka snimljena!")
                           : Text("Configuration file could not be saved!", "Konfiguracijska datoteka nije mogla biti snimljena!"));
}

void frmYamb::LoadConfig() {
  const OwnFile file = ReadOwnFile(kConfigFile, kMaxConfigBytes);
  // A missing file changes no setting and is not created here; only a file that exists but cannot
  // be loaded is replaced.
  if (!file.exists) {
    if (isVisible())
      shell::ShowGameMsg(Text("Configuration file does not exist, not saved!", "Konfiguracijska datoteka ne postoji, nije snimljena!"));
    return;
  }
  const ConfigResult read = file.damaged ? ConfigResult{} : ParseConfig(file.text);
  if (read.outcome != ConfigRead::Loaded) {
    // A damaged file gives way to the settings in use, which the player is told are saved.
    SaveConfig();
    // SaveConfig has already shown its own message, and the settings in use need no applying.
    return;
  }
  ApplyConfig(read.config);
  if (isVisible()) shell::ShowGameMsg(Text("Configuration file loaded!", "Konfiguracijska datoteka učitana!"));
}

void frmYamb::rcfg() {
  // ApplyConfig changes the number of players, their names and types, the dice and the rows, so it
  // is refused while the network or the Game Server is in use.
  if (turns_.networkPlay || (port_ && port_->connection().netMode == 2)) {
    shell::ShowGameMsg(Text("Not possible in network mode or with Game Server!",
                            "Ne možete koristiti u mrežnom modu ili kod Game Servera!"));
    return;
  }
  LoadConfig();
  // Follows the load so that the new game starts with the loaded settings; it also runs when no
  // file was found.
  ResetForNewGame();
}

}  // namespace yamb
