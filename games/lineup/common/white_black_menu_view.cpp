/*
 * Builds the opponent and first-side submenus under the given options menu and passes each choice
 * to the caller's handler as an enum value.
 */
#include "games/lineup/common/white_black_menu_view.h"

#include "shell/window/game_menu.h"

#include <QMenu>

namespace lineup {

// The handlers are moved into the menu's callbacks and run later, on a choice, so whatever they
// refer to must still exist then.
void AddWhiteBlackOptions(shell::GameMenu& menu, QMenu* options, std::function<void(BlackPlayer)> opponent,
                          std::function<void(FirstPlayer)> first) {
  QMenu* who = menu.submenu(QStringLiteral("mnuOpponent"), QStringLiteral("Your opponent, black player"), options);
  // Entries carry the enum's number, which the callback casts back. Computer here and Random below
  // are fixed values, not read from a game, so the caller's own settings should start out the
  // same.
  menu.choice(who,
              {{static_cast<int>(BlackPlayer::Human), QStringLiteral("Human"), QStringLiteral("hum")},
               {static_cast<int>(BlackPlayer::Computer), QStringLiteral("Computer"), QStringLiteral("cvc")}},
              [opponent = std::move(opponent)](int value) { opponent(static_cast<BlackPlayer>(value)); }, {},
              static_cast<int>(BlackPlayer::Computer));
  QMenu* begins = menu.submenu(QStringLiteral("mnuWhoFirst"), QStringLiteral("Who goes first"), options);
  menu.choice(begins,
              {{static_cast<int>(FirstPlayer::White), QStringLiteral("White player"), QStringLiteral("wg0")},
               {static_cast<int>(FirstPlayer::Black), QStringLiteral("Black player"), QStringLiteral("wg1")},
               {static_cast<int>(FirstPlayer::Random), QStringLiteral("Random"), QStringLiteral("wg2")}},
              [first = std::move(first)](int value) { first(static_cast<FirstPlayer>(value)); }, {},
              static_cast<int>(FirstPlayer::Random));
}

}  // namespace lineup
