/*
 * Gets the pass a run needs, together with the private key of the pass's week. The cached pass is
 * tried first; failing that, a new one is asked for with this week's public key, checked in the
 * same way and stored in the settings. `weeklyOf` judges both, so a cached and a fresh pass meet
 * the same conditions.
 */
#include "app/nearby/LiveLook.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "nearby/look/NearbyLookIdentity.hpp"
#include "nearby/look/NearbyLookPass.hpp"
#include "protocol/records/Problem.hpp"

namespace kobble::app {
namespace {

// The week's key of a pass that verifies and outlasts `latestEnd`; none otherwise.
std::optional<core::ed25519::PrivateKey> weeklyOf(std::string_view token, const core::ed25519::PublicKey& passKey,
                                                  const core::ed25519::PrivateKey& household, double latestEnd) {
    const auto payload = nearby::NearbyLookPass::read(token, passKey);
    // The end must lie strictly beyond the limit. With a margin of 720 seconds, a pass with 720
    // seconds left is turned down and one with 721 is used.
    if (!payload || static_cast<double>(payload->until) <= latestEnd) return std::nullopt;
    // Steps back 388,800 seconds, four and a half days, from the end. A pass until 1,000,000 is
    // searched for around 611,200, whatever the clock says now.
    const core::Date near = core::Date::fromSeconds(static_cast<double>(payload->until) - LiveLook::weekAnchor);
    return nearby::NearbyLookIdentity::weekly(payload->key, household, near);
}

std::string refusedPass(const LookCalls::PassRefused& refused) {
    if (refused.code == protocol::refusal::suspended)
        return content::L("Look around is off for this household for now.");
    if (refused.code == protocol::refusal::tooNew)
        return content::L("Look around isn't available yet. Try again later.");
    if (refused.code == protocol::refusal::resting)
        return content::L("Look around is resting for a bit. Try again later.");
    // Any other code ends here, under the general advice about the connection.
    return content::L("Look around couldn't start. Check your connection and try again.");
}

} // namespace

void LiveLook::lookAroundPass(const core::ed25519::PrivateKey& household, const core::ed25519::PublicKey& passKey,
                              std::function<void(std::optional<Pass>)> done) {
    // The status line stays as it was, and `startWithIdentity` hands that on.
    if (!online_.oldEnough() || !online_.online()) return done(std::nullopt);
    // Both margins are measured from the moment of asking.
    const double latestEnd = clock_.now().secondsSince1970 + passMargin;
    // A cached pass that fails the check is no error: the code goes on to ask for a new one, which
    // replaces it.
    if (const auto& cached = household_.settings().lookPass)
        if (const auto weekly = weeklyOf(cached->token, passKey, household, latestEnd))
            return done(Pass{.token = cached->token, .weekly = *weekly});
    // Derived from the household key and the date; the request below carries the public half
    // alone.
    const auto thisWeek = nearby::NearbyLookIdentity::derive(household, clock_.now());
    const auto thisWeekKey = core::ed25519::publicKeyOf(thisWeek);
    if (!thisWeekKey) {
        status_ = content::L("Look around isn't available right now. Try again a little later.");
        changed();
        return done(std::nullopt);
    }
    calls_->lookAroundPass(
        *thisWeekKey, guarded([this, household, passKey, latestEnd,
                               done](std::expected<LookCalls::Pass, LookCalls::PassRefused> answer) {
            if (!answer) {
                status_ = refusedPass(answer.error());
                changed();
                return done(std::nullopt);
            }
            // The limit is still the one from the moment of asking, so a slow answer doesn't move
            // it.
            const auto weekly = weeklyOf(answer->token, passKey, household, latestEnd);
            if (!weekly) {
                status_ = content::L("Look around isn't available right now. Try again a little later.");
                changed();
                return done(std::nullopt);
            }
            // Stored only after the check, so a pass that fails it doesn't replace the cached one.
            // The settings are copied whole and one field changed, which keeps the rest.
            AppSettings settings = household_.settings();
            settings.lookPass = LookPassRecord{.token = answer->token, .until = answer->until};
            changes_.setSettings(std::move(settings));
            done(Pass{.token = answer->token, .weekly = *weekly});
        }));
}

} // namespace kobble::app
