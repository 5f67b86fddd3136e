#pragma once

#include "core/text/Base64.hpp"
#include "nearby/look/NearbyLookCredential.hpp"
#include "nearby/messages/NearbyPet.hpp"

#include <optional>
#include <string>

namespace kobble::nearby {

// One stranger met while looking around, as the roster lists them.
struct NearbyLookPerson {
    // Their session key of this run (32 raw bytes): who they are in lists.
    core::Bytes id;
    // Their weekly look key (32 raw bytes), the one their pass vouches for; blocks name it.
    core::Bytes weekly;
    NearbyLook look;
    NearbyLookCredential credential;
    // The nickname as shown here, numbered when others fold alike; none until revealed.
    std::optional<std::string> nick;
    // The reserved name (a friend's, say) the nickname passes for, if any; never for a proven friend.
    std::optional<std::string> resembles;
    // The user's friend, by the name the friends list gives, whose pair key they proved to hold.
    std::optional<std::string> friendName;

    bool operator==(const NearbyLookPerson&) const = default;
};

} // namespace kobble::nearby
