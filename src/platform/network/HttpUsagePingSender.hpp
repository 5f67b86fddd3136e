#pragma once

#include "app/usage/UsagePing.hpp"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>

#include <optional>
#include <string>

namespace kobble::platform {

// Posts the usage ping as JSON to "<service>/v1/ping", without cookies, and never reads the
// answer: one longer than `maxAnswer` is broken off. Lives on the main thread.
// What the ping says of this program: its version, the system's and the interface language.
app::UsagePingSystem usagePingSystem(std::optional<std::string> language);

class HttpUsagePingSender final : public app::UsagePingSender {
public:
    static constexpr int timeoutMs = 60'000;
    static constexpr qint64 maxAnswer = 64 * 1024;

    // `service` is the service's base address (see serviceAddress()).
    explicit HttpUsagePingSender(QUrl service);
    ~HttpUsagePingSender() override;

    void send(const app::UsagePing& ping) override;
    void cancel() override;

    // The address the ping goes to.
    QUrl pingAddress() const;

private:
    QUrl service_;
    QNetworkAccessManager network_;
    QPointer<QNetworkReply> inFlight_;
};

} // namespace kobble::platform
