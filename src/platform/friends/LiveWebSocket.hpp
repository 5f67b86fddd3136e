#pragma once

#include "friends/live/LiveSocket.hpp"

#include <QList>
#include <QSslCertificate>
#include <QStringView>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace kobble::platform::friends {

// The live link's sockets as QWebSockets on the thread that runs the Qt event loop. The signed
// request's header fields go with the upgrade; no cookies are sent or kept (a QWebSocket has no
// cookie jar). A socket that is not upgraded within `connectWithin` ends with no status; a frame
// or message over `messageLimit` closes it.
struct LiveWebSocketOptions {
    QList<QSslCertificate> trusted; // authorities trusted besides the system's, for these sockets only
    std::chrono::milliseconds connectWithin{15'000};
};

class LiveWebSocketFactory final : public kobble::friends::LiveSocketFactory {
public:
    using Options = LiveWebSocketOptions;
    static constexpr std::uint64_t messageLimit = 64 * 1024;

    explicit LiveWebSocketFactory(Options options = {});

    [[nodiscard]] std::unique_ptr<kobble::friends::LiveSocket>
    open(const kobble::friends::LiveRequest& request, kobble::friends::LiveSocketEvents events) override;

private:
    Options options_;
};

// The HTTP status of a refused upgrade, read from the error text QWebSocket reports it in (it
// hands the status over no other way); none for any other text.
[[nodiscard]] std::optional<int> refusedUpgradeStatus(QStringView errorText);

} // namespace kobble::platform::friends
