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
    // From the request's start to the answer's last byte.
    std::chrono::milliseconds time{10'000};
    std::size_t bytes = 4 * 1024 * 1024;
};

// HTTPS GETs to the upstreams on the event loop: each bounded in time and bytes, identified by
// the operator's User-Agent, following a redirect only on the same host and over HTTPS. Anything
// but a whole 200 within the bounds is a fault, said for the log.
class WebFetcher {
public:
    using Fetched = core::Completion<std::string, std::string>;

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
