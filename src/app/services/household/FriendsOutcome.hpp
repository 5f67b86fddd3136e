#pragma once

#include <optional>
#include <string>

namespace kobble::app {

// What a friends action answered, for the button that asked: done, unsure (the request may have
// reached the service) or failed, with a title, an optional detail and, for failures, whether
// trying again makes sense. Texts are already in the user's language.
struct FriendsOutcome {
    enum class Kind { success, unsure, failure };
    Kind kind = Kind::failure;
    std::string title;
    std::optional<std::string> detail;
    bool retryable = false;
    bool operator==(const FriendsOutcome&) const = default;
};

} // namespace kobble::app
