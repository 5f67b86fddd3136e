#pragma once

#include "platform/signals/weather/HttpTransport.hpp"

#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <cstddef>

namespace kobble::platform {

// HTTP through QtNetwork on the main thread: made there, and every answer comes there. Cookies
// are neither sent nor kept, and a body larger than `maxBody` is cut off as an error. An answer
// broken off part-way is no answer: it is unreachable, whatever status came first.
class QtHttpTransport final : public HttpTransport, public HttpPoster {
public:
    static constexpr qint64 maxBody = 64 * 1024; // unless another limit is given

    struct Options {
        qint64 bodyLimit = maxBody;
        // How long a request may take in all, so a server sending a byte now and then cannot hold it.
        int timeoutMs = 30'000;
        // How long a request may go without receiving data; 0: as long as `timeoutMs` allows.
        int idleTimeoutMs = 0;
        QList<QSslCertificate> trusted; // authorities trusted besides the system's, for this transport only
        QByteArray accept;              // the "Accept" header of every request, when given
    };

    QtHttpTransport();
    explicit QtHttpTransport(Options options);
    ~QtHttpTransport() override;

    using HttpTransport::get;
    void get(const std::string& url, const Headers& headers, Done done) override;
    void post(const std::string& url, const Headers& headers, std::string body, Done done) override;

private:
    void send(QByteArray verb, const std::string& url, const Headers& headers, std::string body, Done done);
    // Hands an answer on from the event loop, not from inside its reply's signals: the one waiting
    // may let go of the last hold on this transport, whose replies go with it.
    void answerLater(Done done, std::expected<HttpReply, Error> answer);

    // Declared first, destroyed last: requests handed over after it is gone are dropped.
    QObject mainThread_;
    QNetworkAccessManager network_;
    Options options_;
};

} // namespace kobble::platform
