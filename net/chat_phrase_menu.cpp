/*
 * Fills a menu with one list of canned phrases and passes a clicked one to the caller's function.
 */
#include "net/chat_phrase_menu.h"

#include <QAction>
#include <QMenu>

namespace net {

void FillPhraseMenu(QMenu* menu, PhraseMenu phrases, const std::function<void(const QString&)>& send) {
  const bool second = phrases == PhraseMenu::CardCroatian || phrases == PhraseMenu::YambCroatian;
  const QStringList& captions = CannedPhrases(phrases);
  for (int index = 0; index < captions.size(); ++index) {
    QAction* item = menu->addAction(captions.at(index));
    item->setObjectName((second ? QStringLiteral("sms2_") : QStringLiteral("sms")) + QString::number(index));
    const QString caption = captions.at(index);
    // The lambda holds its own copies of send and caption, since it runs after this call has
    // returned.
    QObject::connect(item, &QAction::triggered, menu, [send, caption] { send(caption); });
  }
}

}  // namespace net
