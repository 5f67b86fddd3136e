#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Record.hpp"
#include "friends/records/HouseholdSummary.hpp"

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace kobble::friends {

// What a household sends to join: its public identity key (standard base64 of the 32 raw bytes)
// with its cleaned name and summary.
struct Registration {
    std::string publicKey;
    std::string displayName;
    HouseholdSummary summary;

    bool operator==(const Registration&) const = default;
    template <class Self = Registration>
    static constexpr auto fields() {
        return core::fields(core::field("publicKey", &Self::publicKey),
                            core::field("displayName", &Self::displayName),
                            core::field("summary", &Self::summary));
    }
};

// The service's answer to a registration; members besides the id are ignored.
struct Registered {
    std::string id;

    bool operator==(const Registered&) const = default;
    template <class Self = Registered>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id));
    }
};

// Why a friend is reported.
struct FriendReport {
    std::string reason;

    bool operator==(const FriendReport&) const = default;
    template <class Self = FriendReport>
    static constexpr auto fields() {
        return core::fields(core::field("reason", &Self::reason));
    }
};

// The most user-perceived characters of a report's reason that are sent.
inline constexpr std::int64_t maxReportCharacters = 200;

// The report of `reason`, cut to its first `maxReportCharacters` characters.
FriendReport reportOf(std::string_view reason);

// The household id the service issued, once it has the form of one: it is stored and then sent
// with every signed request.
[[nodiscard]] std::expected<std::string, core::DecodeError> issuedHouseholdID(Registered registered);

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::Registration);
KOBBLE_CODEC(kobble::friends::Registered);
KOBBLE_CODEC(kobble::friends::FriendReport);
