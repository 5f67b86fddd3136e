#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/text/Base64.hpp"
#include "friends/records/WireDate.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kobble::friends {

// The week's look key, asking the service for a pass on it.
struct LookPassRequest {
    std::string key; // the 32 raw public-key bytes in standard base64

    bool operator==(const LookPassRequest&) const = default;
    template <class Self = LookPassRequest>
    static constexpr auto fields() {
        return core::fields(core::field("key", &Self::key));
    }
};

// The pass as issued, unchecked here (its reader verifies it), and the expiry the service states.
struct LookPass {
    std::string pass;
    WireDate until;

    bool operator==(const LookPass&) const = default;
    template <class Self = LookPass>
    static constexpr auto fields() {
        return core::fields(core::field("pass", &Self::pass), core::field("until", &Self::until));
    }
};

// A stranger met while looking around, reported with the credential they showed, as they showed it.
struct LookReport {
    std::string publicKey; // their session key in standard base64
    std::string reason;
    std::string context;
    std::string pass;
    std::int64_t until = 0;
    std::string cert;

    bool operator==(const LookReport&) const = default;
    template <class Self = LookReport>
    static constexpr auto fields() {
        return core::fields(core::field("publicKey", &Self::publicKey), core::field("reason", &Self::reason),
                            core::field("context", &Self::context), core::field("pass", &Self::pass),
                            core::field("until", &Self::until), core::field("cert", &Self::cert));
    }
};

inline constexpr std::string_view lookPassPath = "/v1/lookaround/pass";
inline constexpr std::string_view lookReportContext = "look";

LookPassRequest lookPassRequestOf(std::span<const std::uint8_t> key);
// The reason cut to its first 200 characters; the rest goes as given.
LookReport lookReportOf(std::span<const std::uint8_t> session, std::string_view reason, std::string pass,
                        std::int64_t until, std::string cert);

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::LookPassRequest);
KOBBLE_CODEC(kobble::friends::LookPass);
KOBBLE_CODEC(kobble::friends::LookReport);
