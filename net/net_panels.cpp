#include "net/net_panels.h"

namespace net {

void NetPanels::place(int panel, const QString& name, QWidget* parent, const QRect& rect) {
  QPointer<QWidget>& widget = widgets_[panel];
  if (!widget) {
    widget = new QWidget(parent);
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

bool NetPanels::shown(int panel) const {
  const auto found = shown_.find(panel);
  return found != shown_.end() && found->second;
}

}  // namespace net
