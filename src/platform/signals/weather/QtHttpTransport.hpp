#pragma once

#include "platform/signals/weather/HttpTransport.hpp"

#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <cstddef>

namespace kobble::platform {

// HTTP through QtNetwork on the main thread: made there, and every answer comes there. Cookies
// are neither sent nor kept, and a body larger than `maxBody` is cut off as an error.
class QtHttpTransport final : public HttpTransport {
public:
    static constexpr qint64 maxBody = 64 * 1024; // unless another limit is given
    static constexpr int timeoutMs = 30'000;

    // `trusted`: certificate authorities trusted besides the system's, for this transport only.
    explicit QtHttpTransport(qint64 bodyLimit = maxBody, QList<QSslCertificate> trusted = {},
                             int timeout = timeoutMs);
    ~QtHttpTransport() override;

    void get(const std::string& url, Done done) override;

private:
    // Declared first, destroyed last: requests handed over after it is gone are dropped.
    QObject mainThread_;
    QNetworkAccessManager network_;
    qint64 maxBody_;
    QList<QSslCertificate> trusted_;
    int timeout_;
};

} // namespace kobble::platform
