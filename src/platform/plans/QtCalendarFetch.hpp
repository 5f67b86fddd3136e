#pragma once

#include "app/plans/CalendarFetch.hpp"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <chrono>
#include <memory>

class QUrl;

namespace kobble::platform {

// Calendar feeds through QtNetwork on the main thread. Only https; a redirect is followed only
// to https on the very same host, and any other is answered as the redirect's own status. No
// cookies, no cache; the body is read up to the feed limit and the load is dropped past it.
class QtCalendarFetch final : public app::CalendarFetch {
public:
    struct Options {
        std::chrono::milliseconds timeout{30'000};      // the whole load, redirects included
        std::chrono::milliseconds quietTimeout{20'000}; // no byte for this long
        qint64 maxBytes;
        // The authorities trusted; empty: the system's.
        QList<QSslCertificate> trust;
    };
    static constexpr int maxRedirects = 5;

    QtCalendarFetch();
    explicit QtCalendarFetch(Options options);
    ~QtCalendarFetch() override;

    void fetch(const std::string& url, std::function<void(app::CalendarFetched)> done) override;

private:
    struct Load;
    void get(const QUrl& url, int redirectsLeft, const std::shared_ptr<Load>& load);

    // Declared first, destroyed last: loads still running when it goes answer nobody.
    QObject mainThread_;
    QNetworkAccessManager network_;
    Options options_;
};

} // namespace kobble::platform
