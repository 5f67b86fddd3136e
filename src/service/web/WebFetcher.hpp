#pragma once

#include "core/Completion.hpp"
#include "service/web/WebSource.hpp"

#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <chrono>
#include <cstddef>
#include <string>

namespace kobble::service::web {

struct FetchLimits {
    // From the moment the request goes out (its connection begun, or the request written on one
    // kept open) to the answer's last byte. A request waiting for one of the upstream's
    // connections to come free waits as long again at most.
    std::chrono::milliseconds time{10'000};
    std::size_t bytes = 4 * 1024 * 1024;
};

// Why a fetch gave nothing, said for the log, and how long the upstream asked to be left alone
// (its Retry-After on a 429 or a 503), zero when it did not.
struct FetchFailure {
    std::string why;
    std::chrono::seconds retryAfter{0};
};

// HTTPS GETs to the upstreams on the event loop: each bounded in time and bytes, identified by
// the operator's User-Agent, following a redirect only on the same host and over HTTPS. Anything
// but a whole 200, or a 204 (an empty body), within the bounds is a fault.
class WebFetcher {
public:
    using Fetched = core::Completion<std::string, FetchFailure>;

    WebFetcher(std::string userAgent, QList<QSslCertificate> authorities, FetchLimits limits);
    ~WebFetcher();

    // `done` is called once, on the event loop, never from within this call.
    void get(const UpstreamRequest& request, Fetched done);
    [[nodiscard]] const FetchLimits& limits() const { return limits_; }

private:
    std::string userAgent_;
    QList<QSslCertificate> authorities_;
    FetchLimits limits_;
    QNetworkAccessManager network_;
};

} // namespace kobble::service::web
