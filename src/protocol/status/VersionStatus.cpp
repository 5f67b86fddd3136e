/*
 * Decides whether a version or build may run under the policy, and checks the policy's own bounds.
 * verdict combines an exact match against the blocked list with a numeric comparison, which
 * compare makes by splitting both versions into integers. isDotted is the strict counterpart of
 * that lenient reading, refusing text that compare would still give a value.
 */
#include "protocol/status/VersionStatus.hpp"

#include "core/codec/Json.hpp"
#include "protocol/status/Characters.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fmt/format.h>
#include <vector>

KOBBLE_CODEC_DEFINE(kobble::protocol::VersionStatus);

namespace kobble::protocol {
namespace {

// A piece's value: a decimal with an optional sign, read whole; anything else, a value beyond 64
// bits included, counts 0.
std::int64_t pieceValue(std::string_view piece) {
    // std::from_chars takes a minus but no plus, so the plus is dropped by hand; the second test
    // keeps "+-5" from reading as -5.
    if (piece.starts_with('+')) {
        piece.remove_prefix(1);
        if (piece.starts_with('-')) return 0;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The end must be reached as well: "4b" parses as 4 but stops at the b, so it counts 0.
    return error == std::errc{} && end == piece.data() + piece.size() ? value : 0;
}

std::vector<std::int64_t> pieces(std::string_view version) {
    std::vector<std::int64_t> values;
    while (!version.empty()) {
        const auto dot = version.find('.');
        const auto piece = version.substr(0, dot);
        if (!piece.empty()) values.push_back(pieceValue(piece));
        // Without a dot the rest is consumed, which ends the loop; "1..4" and "1.4." both give 1
        // and 4.
        version.remove_prefix(dot == std::string_view::npos ? version.size() : dot + 1);
    }
    return values;
}

} // namespace

std::strong_ordering VersionStatus::compare(std::string_view a, std::string_view b) {
    const auto left = pieces(a);
    const auto right = pieces(b);
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        // Padding the shorter side with 0 makes "1.4" equal to "1.4.0", and comparing numbers puts
        // "1.10" above "1.9".
        const std::int64_t l = i < left.size() ? left[i] : 0;
        const std::int64_t r = i < right.size() ? right[i] : 0;
        if (l != r) return l <=> r;
    }
    return std::strong_ordering::equal;
}

bool VersionStatus::isDotted(std::string_view version) {
    if (version.empty()) return false;
    while (true) {
        const auto dot = version.find('.');
        const auto piece = version.substr(0, dot);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The minus needs its own test because from_chars accepts it. A trailing dot, as in
        // "1.4.", leaves an empty last piece and is refused here.
        if (piece.empty() || piece.front() == '-' || error != std::errc{} || end != piece.data() + piece.size())
            return false;
        if (dot == std::string_view::npos) return true;
        version.remove_prefix(dot + 1);
    }
}

Verdict VersionStatus::verdict(std::string_view version, std::string_view build) const {
    // Entries match as text, not by value: an entry "1.4" does not block version "1.4.0".
    const bool blocked = blockedBuilds && std::ranges::any_of(*blockedBuilds, [&](const std::string& entry) {
                             return entry == build || entry == version;
                         });
    // Strictly less, so the minimum itself may run: with a minimum of 1.4, 1.3.9 is retired and
    // 1.4 is allowed.
    const bool tooOld = minimumVersion && compare(version, *minimumVersion) == std::strong_ordering::less;
    return blocked || tooOld ? Verdict::retired(message) : Verdict::allowed();
}

std::optional<core::DecodeError> VersionStatus::fault() const {
    if (blockedBuilds) {
        if (blockedBuilds->size() > maxBlockedBuilds)
            return core::DecodeError{"blockedBuilds", fmt::format("more than {} entries", maxBlockedBuilds)};
        for (std::size_t i = 0; i < blockedBuilds->size(); ++i) {
            if ((*blockedBuilds)[i].size() > maxBlockedBuildBytes)
                return core::DecodeError{fmt::format("blockedBuilds[{}]", i),
                                         fmt::format("longer than {} bytes", maxBlockedBuildBytes)};
        }
    }
    if (message && !withinCharacters(*message, maxMessageCharacters))
        return core::DecodeError{"message", fmt::format("longer than {} characters", maxMessageCharacters)};
    return std::nullopt;
}

} // namespace kobble::protocol
