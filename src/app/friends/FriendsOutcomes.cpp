/*
 * Turns endpoint errors and results into the outcomes and sentences shown to the user. Errors are
 * sorted by what is known: two invitation refusals get their own text, a request that may have
 * arrived becomes unsure, and the rest are retryable failures. Invitation errors without special
 * text pass on to the general path, which takes its wording from the shared description.
 */
#include "app/friends/FriendsOutcomes.hpp"

#include "content/text/Localization.hpp"
#include "protocol/records/Problem.hpp"

#include <variant>

namespace kobble::app::friendsOutcome {

using content::L;

FriendsOutcome success(std::string title, std::optional<std::string> detail) {
    return {.kind = FriendsOutcome::Kind::success, .title = std::move(title), .detail = std::move(detail)};
}

FriendsOutcome offline(std::string title) {
    return {.kind = FriendsOutcome::Kind::failure,
            .title = std::move(title),
            .detail = L("You're in Offline mode. Switch to Online in Settings \u203A Privacy."),
            .retryable = false};
}

FriendsOutcome failure(std::string title, const friends::EndpointError& error) {
    const auto* client = std::get_if<friends::FriendsError>(&error);
    const auto* unreachable = client ? client->as<friends::FriendsError::Unreachable>() : nullptr;
    // The request may have taken effect, so this isn't reported as a failure and the caller's
    // title is dropped. A missed deadline says the answer took too long, and other causes say the
    // connection dropped. An unreachable error with any other reach goes on to the retryable
    // failure below.
    if (unreachable && unreachable->reach == friends::Reach::uncertain) {
        const bool late = unreachable->cause == friends::FriendsError::Cause::deadline;
        return {.kind = FriendsOutcome::Kind::unsure,
                .title = L("Not sure it went through"),
                .detail = late ? L("Friends took too long to answer. Check again in a moment.")
                               : L("The connection dropped before Friends answered. Check again in a moment.")};
    }
    return {.kind = FriendsOutcome::Kind::failure,
            .title = std::move(title),
            .detail = describe(error),
            .retryable = true};
}

FriendsOutcome inviteFailure(std::string title, const friends::EndpointError& error) {
    const auto* client = std::get_if<friends::FriendsError>(&error);
    // An error that isn't a FriendsError has no code, and an empty optional equals neither
    // refusal, so it falls through to the general failure. The title is moved only in branches
    // that return, so it is still whole there.
    const auto code = client ? client->code() : std::nullopt;
    if (code == protocol::refusal::blocked)
        return {.kind = FriendsOutcome::Kind::failure,
                .title = std::move(title),
                .detail = L("You blocked them, so you can't be friends again."),
                .retryable = false};
    if (code == protocol::refusal::closed)
        return {.kind = FriendsOutcome::Kind::failure,
                .title = std::move(title),
                .detail = L("They don't take invitations from you."),
                .retryable = false};
    return failure(std::move(title), error);
}

// Joins the parts with a period, so a title should come without one: "Sent" and "Ana has it." give
// "Sent. Ana has it."
std::string announcement(const FriendsOutcome& outcome) {
    return outcome.detail ? outcome.title + ". " + *outcome.detail : outcome.title;
}

std::string describe(const friends::EndpointError& error) {
    if (const auto* client = std::get_if<friends::FriendsError>(&error)) return client->errorDescription();
    if (std::holds_alternative<friends::DeliveryKeyStoreError>(error))
        return L("Secure storage isn't available. Unlock your computer and try again.");
    // Every remaining kind of error ends here, so a kind newly added to EndpointError would read
    // as an unreadable answer until it gets its own branch above.
    return L("Friends answered in a way Kobble couldn't read.");
}

std::string needsOnline() { return L("Friends needs Online mode (Settings \u203A Privacy)."); }

std::string tooYoung() {
    return L("Friends and LAN Mode are for people aged 13 and over, so they aren't available right now.");
}

} // namespace kobble::app::friendsOutcome
