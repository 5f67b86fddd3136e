#pragma once

#include "platform/signals/web/checks/ConnectTimer.hpp"
#include "platform/signals/web/checks/SiteCertificate.hpp"
#include "platform/signals/web/checks/SiteProbe.hpp"

#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>

namespace kobble::platform {

// Site checks through QtNetwork on the main thread. Redirects are followed only where the target
// itself could point: a plain-HTTP hop must stay on the user's own network, so a site cannot
// send the check to a public plain-HTTP address. No cookies are sent or kept. A certificate's
// expiry is the one the target's own host and port presented, not that of a host it redirects to.
// Only the status is wanted: a body past `maxBody` is not read on, and the check keeps its status.
class QtSiteProbe final : public SiteProbe {
public:
    static constexpr qint64 maxBody = 64 * 1024;
    static constexpr int webTimeoutMs = 10'000;
    static constexpr int portTimeoutMs = 10'000;

    // `trusted`: certificate authorities trusted besides the system's, for this probe only.
    explicit QtSiteProbe(QList<QSslCertificate> trusted = {});
    ~QtSiteProbe() override;

    void web(const std::string& url, bool readCertificate, WebDone done) override;
    void port(const std::string& host, int port, PortDone done) override;

private:
    // Declared first, destroyed last: checks handed over after it is gone are dropped.
    QObject mainThread_;
    CertificateDates certificates_;
    QNetworkAccessManager network_;
    QtConnectTimer connections_;
    QList<QSslCertificate> trusted_;
};

} // namespace kobble::platform
