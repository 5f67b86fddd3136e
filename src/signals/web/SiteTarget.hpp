#pragma once

#include <optional>
#include <string>

namespace kobble::signals {

// One site check the user chose, as read from the site helper's option text.
struct SiteTarget {
    enum class Kind {
        web,  // an http or https address, probed with a GET request
        port, // a host and a TCP port, checked by opening a connection
    };

    Kind kind = Kind::web;
    std::optional<std::string> label; // the user's name for it
    // The typed address for a web target; for a port target "tcp://host:port", an IPv6 host in
    // square brackets.
    std::string url;
    std::string host;
    std::optional<int> port; // 1 to 65535 for a port target; a web address's explicit port, if any

    bool operator==(const SiteTarget&) const = default;

    const std::string& id() const { return url; }
    // The label when it is not empty, else "host:port" for a port target, else the host.
    std::string name() const;
};

} // namespace kobble::signals
