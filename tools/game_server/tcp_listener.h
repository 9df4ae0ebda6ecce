#pragma once
// A listening TCP socket that takes at most a batch of new connections each time the event
// loop comes round, so that a flood of connections never starves the ones already open, and
// hands each on with the address it came from.
#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <memory>

namespace game_server {

class TcpListener : public QObject {
 public:
  using Accepted = std::function<void(int descriptor, const QHostAddress& from)>;
  explicit TcpListener(Accepted accepted);
  ~TcpListener() override;

  bool Listen(const QHostAddress& address, quint16 port, int backlog);
  QHostAddress address() const { return address_; }
  quint16 port() const { return port_; }

 private:
  void AcceptBatch();

  Accepted accepted_;
  int descriptor_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer resume_;  // while the process is out of file descriptors
  QHostAddress address_;
  quint16 port_ = 0;
};

}  // namespace game_server
