#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>

namespace kobble::persistence {

// A special delivery on its way to Friends, kept from its Send until the service answered for
// it, so that a program ended meanwhile finds it again; and one kept after its send failed for
// good, until the user sends it again or deletes it.
struct SendRecord {
    // The desk's words for a send that failed for good.
    struct NotSent {
        std::string title;
        std::optional<std::string> detail;
        bool operator==(const NotSent&) const = default;
    };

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
    // Set once the send failed for good: it is no longer on its way.
    std::optional<NotSent> notSent;

    bool operator==(const SendRecord&) const = default;
};

} // namespace kobble::persistence
