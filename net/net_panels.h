#pragma once
// The panels of the network play that a networked window places on itself (the card game's
// connection and seating panels, the Yamb window's network panel and chat box). The window
// says where each goes and whether it shows; the port owns the widget. Until the network
// layer builds a panel, it is an empty stand-in.
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>

namespace net {

class NetPanels {
 public:
  // Puts the panel, made on its first placement (by make, or as an empty stand-in), on the
  // parent at rect (pixels).
  void place(int panel, const QString& name, QWidget* parent, const QRect& rect,
             const std::function<QWidget*(QWidget*)>& make = {});
  QWidget* widget(int panel) const;
  void show(int panel, bool shown);
  bool shown(int panel) const;

 private:
  std::map<int, QPointer<QWidget>> widgets_;
  std::map<int, bool> shown_;
};

}  // namespace net
