/*
 * Fills the bodies of the look requests, with raw bytes written as base64 text.
 */
#include "friends/endpoints/LookEndpoints.hpp"

#include "core/text/Graphemes.hpp"
#include "friends/endpoints/RequestBodies.hpp"

namespace kobble::friends {

LookPassRequest lookPassRequestOf(std::span<const std::uint8_t> key) {
    return {core::base64Encode(key)};
}

LookReport lookReportOf(std::span<const std::uint8_t> session, std::string_view reason, std::string pass,
                        std::int64_t until, std::string cert) {
    // The values are matched to fields by position, so their order must follow LookReport's. Only
    // the reason is cut, and the context is the fixed label, not the caller's choice.
    return {core::base64Encode(session),
            core::firstGraphemes(reason, maxReportCharacters),
            std::string(lookReportContext),
            std::move(pass),
            until,
            std::move(cert)};
}

} // namespace kobble::friends
