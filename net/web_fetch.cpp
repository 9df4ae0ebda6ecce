#include "net/web_fetch.h"

#include "net/loopback_guard.h"
#include "net/net_config.h"
#include "net/wire_text.h"
#include "shell/main/help_about.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <array>

namespace net {

namespace {

constexpr const char* kOperation = "GetFromWeb";

std::array<bool, kWebFetchSlots>& BusySlots() {
  static std::array<bool, kWebFetchSlots> busy{};
  return busy;
}

bool InRange(std::int16_t slot) { return slot >= 0 && slot < kWebFetchSlots; }

// The desktop's own proxy settings, asked afresh for each address.
class SystemProxies final : public QNetworkProxyFactory {
 public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return systemProxyForQuery(query); }
};

QPointer<QNetworkAccessManager>& SharedManager() {
  static QPointer<QNetworkAccessManager> manager;
  return manager;
}

// The manager's network thread must end while the application still stands: left to the
// application's children it outlives the application and can deliver an event into nothing.
void DeleteManagerBeforeTheApplication() { delete SharedManager().data(); }

QNetworkAccessManager& Manager() {
  QPointer<QNetworkAccessManager>& manager = SharedManager();
  static bool direct = false;
  if (!manager) {
    manager = new QNetworkAccessManager(QCoreApplication::instance());
    qAddPostRoutine(DeleteManagerBeforeTheApplication);
    manager->setProxyFactory(new SystemProxies);
    direct = false;  // a new manager starts on the desktop's proxies
  }
  // Under the loopback guard no proxy may stand between a test and its loopback server.
  if (LoopbackGuardOn() != direct) {
    direct = LoopbackGuardOn();
    if (direct) {
      manager->setProxy(QNetworkProxy::NoProxy);
    } else {
      manager->setProxyFactory(new SystemProxies);
    }
  }
  return *manager;
}

bool AllowedTarget(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) return false;
  return PassesLoopbackGuard(url.host(), kOperation);
}

// One fetch under way: collects the body, follows the redirects it may follow itself, and
// answers once, when the page ends, fails, grows past the cap or runs out of time.
class Fetch final : public QObject {
 public:
  Fetch(std::int16_t slot, const QUrl& url, const QObject* receiver, WebAnswer answer)
      : slot_(slot), answer_(std::move(answer)), cap_(CurrentNetConfig().replyBufferCap) {
    if (receiver) connect(receiver, &QObject::destroyed, this, &Fetch::Drop);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { Answer(false); });
    deadline_.start(CurrentNetConfig().ScaledMs(kWebFetchDeadlineMs));
    Request(url);
  }

 private:
  void Request(const QUrl& url) {
    url_ = url;
    body_.clear();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, WebAgentName());
    // Always from the origin: no cache of ours, and none on the way either.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    reply_ = Manager().get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &Fetch::TakeBytes);
    connect(reply_, &QNetworkReply::finished, this, &Fetch::Ended);
  }

  void TakeBytes() {
    body_ += reply_->readAll();
    if (body_.size() > cap_) Answer(false);
  }

  void Ended() {
    TakeBytes();
    if (done_) return;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl location = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (reply_->error() == QNetworkReply::NoError && status / 100 == 3 && location.isValid()) {
      FollowRedirect(url_.resolved(location));
      return;
    }
    Answer(reply_->error() == QNetworkReply::NoError && status == 200);
  }

  void FollowRedirect(const QUrl& target) {
    if (++redirects_ > kWebFetchMaxRedirects || !WebRedirectAllowed(url_, target)) {
      Answer(false);
      return;
    }
    reply_->disconnect(this);
    reply_->deleteLater();
    Request(target);
  }

  void Drop() {
    answer_ = nullptr;
    Answer(false);
  }

  void Answer(bool ok) {
    if (done_) return;
    done_ = true;
    deadline_.stop();
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
    BusySlots()[slot_] = false;
    deleteLater();
    if (answer_) answer_(ok ? FromWireBytes(body_) : QString());
  }

  std::int16_t slot_;
  QUrl url_;
  WebAnswer answer_;
  qsizetype cap_;
  QNetworkReply* reply_ = nullptr;
  QByteArray body_;
  QTimer deadline_;
  int redirects_ = 0;
  bool done_ = false;
};

}  // namespace

void GetFromWeb(std::int16_t slot, const QString& address, const QObject* receiver, WebAnswer answer) {
  if (!InRange(slot) || BusySlots()[slot]) {
    if (answer) answer(QString());
    return;
  }
  const QUrl url(address);
  if (!AllowedTarget(url)) {
    if (answer) answer(QString());
    return;
  }
  BusySlots()[slot] = true;
  new Fetch(slot, url, receiver, std::move(answer));
}

bool WebRedirectAllowed(const QUrl& from, const QUrl& to) {
  const bool downgrade = from.scheme().toLower() == "https" && to.scheme().toLower() != "https";
  return !downgrade && AllowedTarget(to);
}

bool WebSlotBusy(std::int16_t slot) { return InRange(slot) && BusySlots()[slot]; }

QString WebAgentName() {
  // "v24.21 - year 2021" gives "Quendara/24.21".
  const QString version = QString::fromLatin1(shell::kPackVersion).section(QLatin1Char(' '), 0, 0);
  return QStringLiteral("Quendara/") + version.mid(version.startsWith(QLatin1Char('v')) ? 1 : 0);
}

}  // namespace net
