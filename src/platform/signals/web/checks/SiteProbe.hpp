#pragma once

#include "core/time/Date.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::platform {

// What one check of a web target found.
struct WebCheck {
    bool ok = false;
    std::optional<int> status;             // the final answer's status, when one came
    std::optional<core::Date> certificate; // the site certificate's expiry, when asked for and read
};

// How the site checks reach the network, so they can be tested against any server and port.
class SiteProbe {
public:
    using WebDone = std::function<void(WebCheck)>;
    using PortDone = std::function<void(bool open)>;

    virtual ~SiteProbe() = default;
    // May be called from any thread; `done` runs once, later, on the probe's own thread.
    virtual void web(const std::string& url, bool readCertificate, WebDone done) = 0;
    virtual void port(const std::string& host, int port, PortDone done) = 0;
};

} // namespace kobble::platform
