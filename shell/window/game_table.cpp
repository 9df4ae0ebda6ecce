/*
 * Fills the titles and menu texts from the rows, orders them for the menu, and picks the window of
 * the game to open. One walk, with AddGame called for each row, serves both filling and picking,
 * and gCurPos decides which. Menu positions and table indexes are different numbers, and
 * gPosToIndex leads from the first to the second. LoadGameTable comes first, because sorting,
 * captions and the start by title read the texts it fills.
 */
#include "shell/window/game_table.h"

#include "shell/core/random.h"
#include "shell/window/game_registry.h"
#include "shell/window/globals.h"
#include "shell/media/shell_message.h"

#include <QStringList>

#include <utility>

namespace shell {

std::array<QString, gGameCount> gTitles;
std::array<QString, gGameCount> gMenuTexts;
std::array<int, gGameCount> gPosToIndex = [] {
  std::array<int, gGameCount> identity{};
  for (int i = 0; i < gGameCount; ++i) identity[i] = i;
  return identity;
}();
int gTableCounter = -1;
int gLastPos = kNoGame;
QString gCurForm;

namespace {

bool InListMode() { return gCurPos == kNoGame; }
bool ValidPosition(int position) { return position >= 0 && position < gGameCount; }
bool ValidIndex(int index) { return index >= 0 && index < gGameCount; }

void ListRow(const QString& text) {
  const int separator = text.indexOf(QLatin1String("::"));
  if (separator < 0 || !ValidIndex(gTableCounter)) return;
  const QString title = text.left(separator).trimmed();
  gTitles[gTableCounter] = title;
  // The rest still starts with the two colons, so "Omble Chess :: Chess game" becomes "Omble Chess
  // ::: Chess game".
  gMenuTexts[gTableCounter] = title + QLatin1String(" :") + text.mid(separator).trimmed();
}

}  // namespace

void AddGame(const char* window, const QString& text) {
  // Counted before any test, so rows past the end or without a separator still show up in the
  // final count.
  ++gTableCounter;
  if (InListMode()) {
    ListRow(text);
    return;
  }
  if (!ValidIndex(gTableCounter)) return;
  // Start by title: gCurPos is moved to the position that shows the named game, so its earlier
  // value matters only for having chosen select mode. If two rows shared the title, the later one
  // would win, as the walk goes on.
  if (gStartChoice == 1 && gStartGame != QLatin1String("none")) {
    if (gTitles[gTableCounter] != gStartGame) return;
    gStartPos = gTableCounter;
    gLastPos = gTableCounter;
    gCurPos = PositionOfGame(gTableCounter);
    gCurForm = QString::fromLatin1(window);
    return;
  }
  if (!ValidPosition(gCurPos) || gPosToIndex[gCurPos] != gTableCounter) return;
  if (gStartPos == kNoGame) gStartPos = gTableCounter;
  gLastPos = gTableCounter;
  gCurForm = QString::fromLatin1(window);
}

bool IsGameBuilt(int tableIndex) {
  const std::span<const GameTableRow> rows = GameTableRows();
  if (tableIndex < 0 || tableIndex >= static_cast<int>(rows.size())) return false;
  return IsGameWindowRegistered(QString::fromLatin1(rows[static_cast<std::size_t>(tableIndex)].window));
}

// Never returns an empty list, which RandomGamePosition relies on when it indexes the result.
std::vector<int> OfferedPositions() {
  std::vector<int> built;
  for (int position = 0; position < gGameCount; ++position)
    if (IsGameBuilt(gPosToIndex[position])) built.push_back(position);
  if (!built.empty()) return built;
  std::vector<int> all(gGameCount);
  for (int position = 0; position < gGameCount; ++position) all[position] = position;
  return all;
}

// Gives the same answer as a search in OfferedPositions without building the list: an unbuilt game
// is offered only when no game is built.
bool IsPositionOffered(int position) {
  if (!ValidPosition(position)) return false;
  if (IsGameBuilt(gPosToIndex[position])) return true;
  for (int other = 0; other < gGameCount; ++other)
    if (IsGameBuilt(gPosToIndex[other])) return false;
  return true;
}

int RandomGamePosition() {
  const std::vector<int> offered = OfferedPositions();
  return offered[static_cast<std::size_t>(RandomBelow(static_cast<double>(offered.size())))];
}

// Cuts and trims the title as ListRow does, so titles from gTitles match; the first matching row
// decides.
unsigned GameTraitsOf(const QString& title) {
  if (title.isEmpty()) return 0;
  for (const GameTableRow& row : GameTableRows()) {
    const QString text = QString::fromUtf8(row.text);
    const int separator = text.indexOf(QLatin1String("::"));
    if (separator >= 0 && text.left(separator).trimmed() == title) return row.traits;
  }
  return 0;
}

bool CurrentGameHas(GameTrait trait) { return (GameTraitsOf(CurrentGameTitle()) & trait) != 0; }

TableWalk BuildGameTable(std::span<const GameTableRow> rows) {
  const bool listMode = InListMode();
  // A select walk that matches no row must not leave the previous game's window chosen.
  if (!listMode) gCurForm.clear();
  gTableCounter = -1;
  gBuildingTable = true;
  for (const GameTableRow& row : rows) AddGame(row.window, QString::fromUtf8(row.text));
  gBuildingTable = false;
  // Turns the last index into a count: 151 rows leave 150 here, which becomes 151.
  ++gTableCounter;
  if (listMode) return gTableCounter == gGameCount ? TableWalk::kFilled : TableWalk::kCountMismatch;
  return gCurForm.isEmpty() ? TableWalk::kNotSelected : TableWalk::kSelected;
}

void SortGames() {
  for (int i = 0; i < gGameCount; ++i) gPosToIndex[i] = i;
  if (!gSortGames) return;
  std::array<QString, gGameCount> keys;
  // The keys stay in table order and only gPosToIndex is rearranged, so each comparison goes
  // through it.
  for (int i = 0; i < gGameCount; ++i) keys[i] = gMenuTexts[i].toUpper();
  for (int c = 0; c < gGameCount - 1; ++c)
    for (int d = c + 1; d < gGameCount; ++d)
      if (keys[gPosToIndex[d]] < keys[gPosToIndex[c]]) std::swap(gPosToIndex[c], gPosToIndex[d]);
}

QString GameMenuText(int position) {
  if (!ValidPosition(position)) return QString();
  const int index = gPosToIndex[position];
  if (!gShortDesc) return gTitles[index];
  const QString& text = gMenuTexts[index];
  if (!gHideYear) return text;
  // Cuts the year at the last comma and closes the bracket again: "(1P, 2009)" becomes "(1P)".
  const int lastComma = text.lastIndexOf(QLatin1Char(','));
  return lastComma < 0 ? text : text.left(lastComma) + QLatin1Char(')');
}

int PositionOfGame(int tableIndex) {
  for (int position = 0; position < gGameCount; ++position)
    if (gPosToIndex[position] == tableIndex) return position;
  return 0;
}

QString SubmenuDescriptionsText() {
  const QString lineBreak = QStringLiteral("\r\n");
  QString text = QStringLiteral("Quendara v24.21 - year 2021 - %1 games:").arg(gGameCount) + lineBreak +
                 lineBreak + lineBreak;
  QStringList items;
  for (int position = 0; position < gGameCount; ++position) items << GameMenuText(position);
  if (gShortDesc)
    text += items.join(lineBreak) + lineBreak;
  else
    text += items.join(QStringLiteral(", ")) + QLatin1Char('.') + lineBreak;
  return text;
}

bool LoadGameTable(std::span<const GameTableRow> rows) {
  // Forces list mode even with a game open; the position is put back before the message or the
  // sort.
  const int openPos = std::exchange(gCurPos, kNoGame);
  const TableWalk walk = BuildGameTable(rows);
  gCurPos = openPos;
  if (walk != TableWalk::kFilled) {
    ShowShellMessage(QString::fromLatin1(kTableCountMessage));
    return false;
  }
  SortGames();
  return true;
}

}  // namespace shell
