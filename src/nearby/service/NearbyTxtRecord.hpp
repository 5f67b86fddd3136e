#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::nearby {

// The TXT record of the LAN service: "v" the advert version, "i" the instance name, "f" the
// friend advert and "r" the room token. Reading is strict about what it keeps and silent about the
// rest: unknown keys, entries without "=", repeats of a key and malformed values are ignored.
struct NearbyTxtRecord {
    static constexpr std::string_view version = "2";
    static constexpr std::size_t instanceLength = 8;
    static constexpr std::size_t roomTokenLength = 16;
    // A TXT string is one DNS character-string: longer ones are not ours.
    static constexpr std::size_t stringLimit = 255;

    // 8 lower-case hex digits.
    std::string instance;
    // The friend advert, `NearbyRoom::advertLength` lower-case hex digits; empty when absent.
    std::string friends;
    // 16 lower-case hex digits.
    std::optional<std::string> room;

    // The entries to publish, in order: v, i, f, then r when there is a room token.
    std::vector<std::pair<std::string, std::string>> entries() const;

    // The record in TXT strings ("key=value"); none unless "v" is `version` and "i" is a
    // well-formed instance name. Keys match without regard to case and only their first
    // occurrence counts, as DNS-SD has it.
    static std::optional<NearbyTxtRecord> read(std::span<const std::string> strings);

    bool operator==(const NearbyTxtRecord&) const = default;
};

} // namespace kobble::nearby
