/*
 * Builds the localized outcomes shown when something sent nearby has not arrived. The plain
 * refusals go through `notSent`, which gives them one title and the failure kind, while `waiting`
 * builds its own as unsure, since that message may still go.
 */
#include "app/nearby/NearbyOutcomes.hpp"

#include "content/text/Localization.hpp"

namespace kobble::app::nearbyOutcome {

using content::L;

FriendsOutcome notSent(std::string detail, bool retryable) {
    return {.kind = FriendsOutcome::Kind::failure,
            .title = L("Not sent"),
            .detail = std::move(detail),
            .retryable = retryable};
}

FriendsOutcome lanModeOff(bool retryable) {
    return notSent(L("LAN Mode is off. Turn it on in Nearby to send."), retryable);
}

// Not retryable: the same words would be refused again.
FriendsOutcome refusedNote() {
    return notSent(L("Notes are up to 140 characters, without links, emails or phone numbers."), false);
}

FriendsOutcome notHere(const std::string& name) {
    return notSent(L("{name} isn't on this network right now.", {{"name", name}}), true);
}

FriendsOutcome waiting(const std::string& name) {
    return {.kind = FriendsOutcome::Kind::unsure,
            .title = L("Waiting for {name}", {{"name", name}}),
            .detail = L("The link to {name} is down. It goes if the link comes back soon.", {{"name", name}})};
}

} // namespace kobble::app::nearbyOutcome
