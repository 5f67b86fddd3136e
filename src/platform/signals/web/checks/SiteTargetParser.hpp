#pragma once

#include "signals/web/SiteTarget.hpp"

#include <QString>
#include <QStringView>
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// Reads the site helper's option text, one target per line, and tells why a line is not used.
struct SiteTargetParser {
    enum class Skipped { needsPort, plainHTTP, badPort, notAnAddress, tooMany };

    struct SkippedLine {
        std::string line; // trimmed, label included
        Skipped reason;
        bool operator==(const SkippedLine&) const = default;
    };

    struct Result {
        std::vector<signals::SiteTarget> targets;
        std::vector<SkippedLine> skipped;
        bool operator==(const Result&) const = default;
    };

    static constexpr std::size_t maxTargets = 10;

    static Result parse(QStringView text);
    static std::expected<signals::SiteTarget, Skipped> target(const std::optional<QString>& label,
                                                              QStringView address);
    struct HostAndPort {
        QString host;
        QString port;
    };
    // "[v6]:port" or "host:port" with exactly one colon; the port text may be empty.
    static std::optional<HostAndPort> hostAndPort(QStringView address);
    // A name, an IPv4 address or an IPv6 address without brackets.
    static bool isHost(QStringView text);
    // Whether a plain-HTTP host is on the user's own network: a local or single-label name, a
    // loopback, link-local or private address. Redirects are held to the same rule.
    static bool isOnYourNetwork(QStringView host);
};

} // namespace kobble::platform
