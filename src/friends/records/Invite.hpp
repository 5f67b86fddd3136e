#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "friends/records/WireDate.hpp"

#include <string>

namespace kobble::friends {

// An invitation this household made.
struct Invite {
    std::string code; // what the invited household sends to accept
    std::string url;  // the link to share
    WireDate expiresAt;

    bool operator==(const Invite&) const = default;
    template <class Self = Invite>
    static constexpr auto fields() {
        return core::fields(core::field("code", &Self::code), core::field("url", &Self::url),
                            core::field("expiresAt", &Self::expiresAt));
    }
};

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::Invite);
