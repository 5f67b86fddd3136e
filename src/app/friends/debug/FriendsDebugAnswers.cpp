/*
 * Turns friends outcomes into debug answers and finds the friend a command means, refusing when
 * the name fits nobody or several.
 */
#include "app/friends/debug/FriendsDebugAnswers.hpp"

#include "content/text/CanonicalText.hpp"

#include <algorithm>

namespace kobble::app::friendsDebug {

core::debug::DebugAnswer answerOf(const FriendsOutcome& outcome) {
    if (outcome.kind == FriendsOutcome::Kind::success) return outcome.title;
    // The detail is optional: "Not sent" with the detail "Offline" answers "Not sent: Offline",
    // and without one just the title.
    return std::unexpected(outcome.detail ? outcome.title + ": " + *outcome.detail : outcome.title);
}

Friends::Outcome replying(core::debug::DebugReply reply) {
    return [reply = std::move(reply)](const FriendsOutcome& outcome) { reply(answerOf(outcome)); };
}

std::expected<friends::Friend, std::string> named(const Friends& friends, const std::string& name) {
    const auto list = friends.friendsList();
    // Ids go first, so a friend can still be picked out when two share a display name.
    if (const auto byID = std::ranges::find(list, name, &friends::Friend::id); byID != list.end()) return *byID;
    const auto isNamed = [&name](const friends::Friend& f) { return content::canonicallyEqual(f.displayName, name); };
    // Counted before choosing, since taking the first match would hide that a second friend has
    // the same name.
    switch (std::ranges::count_if(list, isNamed)) {
    case 0: return std::unexpected("No friend is called " + name + ".");
    case 1: return *std::ranges::find_if(list, isNamed);
    default: return std::unexpected("More than one friend is called " + name + "; name one by its id.");
    }
}

} // namespace kobble::app::friendsDebug
