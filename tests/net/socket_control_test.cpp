// The socket control and its arrays, as the game windows use them.
#include "net/socket_control.h"
#include "shell/media/xpbox.h"
#include "socket_test_support.h"

#include <QApplication>
#include <QTimer>

namespace net {
namespace {

using net_test::SocketTest;
using net_test::WaitUntil;

// Closes every message box as soon as it shows, noting its title and prompt.
class BoxWatcher {
 public:
  // A timer does the looking because it fires in whichever event loop is running, so a modal box
  // can be found and closed while its opener still waits for it.
  BoxWatcher() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<shell::frmXPbox*>(QApplication::activeModalWidget())) {
        // simplified() turns each run of white space into one blank, so a prompt spread over
        // several lines compares as a single line behind the title.
        shown << (box->windowTitle() + ": " + box->PromptLines().join(' ')).simplified();
        box->done(0);
      }
    });
    poll_.start(10);
  }
  QStringList shown;

 private:
  QTimer poll_;
};

TEST_F(SocketTest, CroatianTextCrossesFromOneControlToAnElementOfAnArray) {
  SocketArray host;
  std::vector<std::pair<std::int32_t, QString>> arrived;
  QObject::connect(&host, &SocketArray::ConnectionRequest, [&](std::int32_t index, std::int32_t requestID) {
    EXPECT_EQ(index, 0);
    // Indexing loads an element on first use: IsLoaded(1) is false until a request makes this
    // handler touch it, while element 0 goes on listening.
    host[1].CloseSck();
    host[1].Accept(requestID);
  });
  QObject::connect(&host, &SocketArray::DataArrival, [&](std::int32_t index, std::int32_t) {
    QString text;
    host[index].GetData(text);
    arrived.emplace_back(index, text);
  });
  // A handler may unload the element whose event it handles.
  QObject::connect(&host, &SocketArray::CloseSckEvent, [&](std::int32_t index) { host.Unload(index); });
  ASSERT_TRUE(host[0].Listen().ok());
  EXPECT_FALSE(host.IsLoaded(1));

  Socket client;
  ASSERT_TRUE(client.Connect("127.0.0.1", host[0].LocalPort()).ok());
  ASSERT_TRUE(WaitUntil([&] { return host.IsLoaded(1) && host[1].state() == 7 && client.state() == 7; }));
  ASSERT_TRUE(client.SendData(QStringLiteral("Šalji|")).ok());
  ASSERT_TRUE(WaitUntil([&] { return !arrived.empty(); }));
  EXPECT_EQ(arrived, (std::vector<std::pair<std::int32_t, QString>>{{1, QStringLiteral("Šalji|")}}));

  client.CloseSck();
  ASSERT_TRUE(WaitUntil([&] { return !host.IsLoaded(1); }));
  // Asking for the state loads element 1 again, so this check has to come after the wait for
  // IsLoaded(1) to turn false.
  EXPECT_EQ(host[1].state(), 0);  // a fresh element
  EXPECT_EQ(host[0].state(), 2);
}

TEST_F(SocketTest, ErrorShowsItsBoxOnlyWhenTheHandlerAsksForIt) {
  BoxWatcher boxes;
  SocketArray sockets;
  QObject::connect(&sockets, &SocketArray::Error,
                   [&](std::int32_t index, std::int16_t, QString& description, std::int32_t, const QString&,
                       const QString&, std::int32_t, bool& cancelDisplay) {
                     // Element 0 leaves the arguments as they came and gets no box. For element 1
                     // the new text and the cleared flag take effect because both are passed by
                     // reference.
                     if (index != 1) return;
                     description = "The peer is gone.";
                     cancelDisplay = false;
                   });
  const quint16 closed = net_test::ClosedPort();
  // Element 0 fails first, so a box of its own would stand in the list ahead of the expected one.
  for (std::int32_t index : {0, 1}) {
    ASSERT_TRUE(sockets[index].Connect("127.0.0.1", closed).ok());
    ASSERT_TRUE(WaitUntil([&] { return sockets[index].state() == 9; }));
  }
  ASSERT_TRUE(WaitUntil([&] { return !boxes.shown.isEmpty(); }));
  EXPECT_EQ(boxes.shown, QStringList{"CSocketMaster.PostSocket: The peer is gone."});
}

}  // namespace
}  // namespace net
