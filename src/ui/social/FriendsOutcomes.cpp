/*
 * Translates a friends action's result into the outcome the views show, keeping its title and
 * detail.
 */
#include "ui/social/FriendsOutcomes.hpp"

#include "app/services/household/Friends.hpp"

namespace kobble::ui::social {

ActionOutcome actionOutcome(const app::FriendsOutcome& outcome) {
    switch (outcome.kind) {
    case app::FriendsOutcome::Kind::success: return ActionOutcome::success(outcome.title, outcome.detail);
    case app::FriendsOutcome::Kind::unsure: return ActionOutcome::unsure(outcome.title, outcome.detail);
    // Leaves the switch so that an unknown kind also counts as a failure, the one outcome that
    // carries `retryable`.
    case app::FriendsOutcome::Kind::failure: break;
    }
    return ActionOutcome::failure(outcome.title, outcome.detail, outcome.retryable);
}

} // namespace kobble::ui::social
