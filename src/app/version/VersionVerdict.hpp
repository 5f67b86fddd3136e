#pragma once

#include <optional>
#include <string>

namespace kobble::app {

// The service's answer about this version: allowed, or retired with the policy's message. Two
// retired verdicts with different messages differ.
struct VersionVerdict {
    bool retired = false;
    std::optional<std::string> message; // with a retired verdict only

    static VersionVerdict allowed() { return {}; }
    static VersionVerdict retiredWith(std::optional<std::string> message) { return {true, std::move(message)}; }
    bool operator==(const VersionVerdict&) const = default;
};

} // namespace kobble::app
