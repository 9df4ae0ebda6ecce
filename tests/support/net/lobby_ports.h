#pragma once
// A direct-play port whose lobby notes the boxes it would show over the window (the
// approval's refusal) instead of showing them.
#include <QString>
#include <QStringList>

namespace net_test {

template <class Port>
class LobbyPort final : public Port {
 public:
  using Port::Port;
  QStringList shown;

 protected:
  void ShowGameMsg(const QString& text) override { shown.append(text); }
};

}  // namespace net_test
