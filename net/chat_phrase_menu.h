#pragma once
// The canned phrases as a menu of a networked window: one item per phrase (sms0, sms1 ...
// or sms2_0, sms2_1 ...), whose click sends the phrase as the player's chat line.
#include "net/chat_texts.h"

#include <QString>

#include <functional>

class QMenu;

namespace net {

void FillPhraseMenu(QMenu* menu, PhraseMenu phrases, const std::function<void(const QString&)>& send);

}  // namespace net
