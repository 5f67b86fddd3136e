#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Record.hpp"
#include "protocol/status/Verdict.hpp"

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::protocol {

// The service's version policy: which versions and builds may no longer run, and what to tell
// their users.
struct VersionStatus {
    static constexpr std::size_t maxBlockedBuilds = 256;
    static constexpr std::size_t maxBlockedBuildBytes = 64;
    static constexpr std::int64_t maxMessageCharacters = 1000;

    std::optional<std::string> minimumVersion{}; // dotted numeric, such as 1.4 or 2.0.3
    // Versions or builds that may not run, each matching the version or the build string exactly.
    std::optional<std::vector<std::string>> blockedBuilds{};
    std::optional<std::string> message{}; // shown, as plain text, when this policy retires the program
    std::optional<double> issued{};       // only ordered against another policy's: larger is newer

    bool operator==(const VersionStatus&) const = default;

    // The dotted numeric order of two versions: pieces split at ".", empty ones dropped, each a
    // signed 64-bit decimal (anything else counts 0), a missing piece 0. `less` when `a` is lower.
    static std::strong_ordering compare(std::string_view a, std::string_view b);
    // Whether the version is what `compare` reads as written: decimal pieces of 64 bits at most,
    // one dot between them ("1.4", "2.0.3"). Any other, "v2.0" say, would compare as 0.
    static bool isDotted(std::string_view version);

    Verdict verdict(std::string_view version, std::string_view build) const;
    bool allows(std::string_view version, std::string_view build) const {
        return !verdict(version, build).isRetired();
    }

    // Within the bounds of what a policy may hold: the field past them and how, when one is.
    std::optional<core::DecodeError> fault() const;
    bool accepted() const { return !fault(); }

    template <class Self = VersionStatus>
    static constexpr auto fields() {
        return core::fields(core::field("minimumVersion", &Self::minimumVersion),
                            core::field("blockedBuilds", &Self::blockedBuilds),
                            core::field("message", &Self::message), core::field("issued", &Self::issued));
    }
};

} // namespace kobble::protocol

KOBBLE_CODEC(kobble::protocol::VersionStatus);
