/*
 * Keeps two maps by panel number, the widget and its shown flag, so that a flag set before the
 * first placement, or left from a deleted widget, is applied at the next one.
 */
#include "net/net_panels.h"

namespace net {

void NetPanels::place(int panel, const QString& name, QWidget* parent, const QRect& rect,
                      const std::function<QWidget*(QWidget*)>& make) {
  // The QPointer empties itself when a parent deletes the widget, so the next placement makes a
  // new one.
  QPointer<QWidget>& widget = widgets_[panel];
  if (!widget) {
    widget = make ? make(parent) : new QWidget(parent);
    widget->setObjectName(name);
  } else if (widget->parentWidget() != parent) {
    widget->setParent(parent);
  }
  widget->setGeometry(rect);
  widget->setVisible(shown(panel));
}

void NetPanels::show(int panel, bool shown) {
  shown_[panel] = shown;
  if (const auto found = widgets_.find(panel); found != widgets_.end() && found->second) {
    found->second->setVisible(shown);
  }
}

QWidget* NetPanels::widget(int panel) const {
  const auto found = widgets_.find(panel);
  return found != widgets_.end() ? found->second.data() : nullptr;
}

bool NetPanels::shown(int panel) const {
  const auto found = shown_.find(panel);
  return found != shown_.end() && found->second;
}

}  // namespace net
