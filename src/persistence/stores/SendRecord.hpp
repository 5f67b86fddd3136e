#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <string>

namespace kobble::persistence {

// A special delivery on its way to Friends, kept from its Send until the service answered for
// it, so that a program ended meanwhile finds it again.
struct SendRecord {
    core::Uuid id;
    std::string friendID;
    std::string friendName;
    core::Uuid petID;
    // The delivery as the desk made it, JSON.
    std::string draftJSON;
    bool costume = false;
    // The text as posted once it was sealed; empty before: nothing went yet.
    std::string sealed;
    core::Date made;

    bool operator==(const SendRecord&) const = default;
};

} // namespace kobble::persistence
