#pragma once
// The card window's title in the game table, which its window tests open it by.
#include <QString>

namespace corvane_test {
inline const QString kTitle = QStringLiteral("Corvane Pro (Net+)");
}  // namespace corvane_test
