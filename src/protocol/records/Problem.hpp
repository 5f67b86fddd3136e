#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "protocol/records/Problem.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::protocol::records {

// The body the service sends with a failure status. Other keys are ignored.
struct Problem {
    std::string error;               // the user-facing message
    std::optional<std::string> code; // a machine-readable reason callers may branch on

    bool operator==(const Problem&) const = default;
    template <class Self = Problem>
    static constexpr auto fields() {
        return core::fields(core::field("error", &Self::error), core::field("code", &Self::code));
    }
};

} // namespace kobble::protocol::records

// The codes of the refusals a client acts on.
namespace kobble::protocol::refusal {

inline constexpr std::string_view signature = "signature";   // the request's signature does not check
inline constexpr std::string_view clock = "clock";           // its time is too far from the service's
inline constexpr std::string_view unreadable = "unreadable"; // a delivery that reads as no delivery
inline constexpr std::string_view form = "form";             // a delivery spelt otherwise than its one form
inline constexpr std::string_view big = "big";
inline constexpr std::string_view identity = "identity"; // not signed by the household it names
inline constexpr std::string_view pass = "pass";         // no sender pass of this service's
inline constexpr std::string_view friends = "friends";   // not friends both sides accepted
inline constexpr std::string_view encryption = "encryption";
inline constexpr std::string_view limit = "limit";
inline constexpr std::string_view resting = "resting";     // a kind of sending paused for a while
inline constexpr std::string_view suspended = "suspended"; // look around off for this household
inline constexpr std::string_view tooNew = "new";          // a household too new for look around
inline constexpr std::string_view blocked = "blocked";     // an invitation from a household one blocked
inline constexpr std::string_view closed = "closed";       // an invitation from a household that blocked one

} // namespace kobble::protocol::refusal

KOBBLE_CODEC(kobble::protocol::records::Problem);
