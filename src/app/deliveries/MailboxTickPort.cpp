/*
 * Connects the mailbox tick to the application model, the friends service and its calls. When
 * LiveFriends has gone, the functions that need it fall back to quiet answers: default facts, no
 * healthy link, no pulse, and a refresh that finishes at once.
 */
#include "app/age/AgeGate.hpp"
#include "app/deliveries/MailboxTick.hpp"
#include "app/friends/FriendsCalls.hpp"
#include "app/friends/LiveFriends.hpp"
#include "app/model/AppModel.hpp"
#include "app/settings/AppSettings.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

// The model is held by reference and must outlive the port. `friends` is weak, so the port does
// not keep it alive, while `calls` is shared and stays alive with the port.
MailboxTick::Port MailboxTick::portOf(AppModel& model, std::weak_ptr<LiveFriends> friends,
                                      std::shared_ptr<FriendsCalls> calls) {
    return {
        .headless = [&model] { return model.headless(); },
        .facts =
            [&model, friends] {
                const auto live = friends.lock();
                // Default facts are offline and not joined, so mailboxQuestionDue answers false
                // for them.
                if (!live) return MailboxFacts{};
                const AppSettings& settings = model.settings();
                return MailboxFacts{
                    .online = model.isOnline(),
                    .joined = settings.friendsDisplayName.has_value(),
                    .identity = live->identityPresent(),
                    .oldEnough = model.ageStatus() == AgeGate::Status::oldEnough,
                    .anyFriends = !live->friendsList().empty(),
                    .lastInviteAt = settings.lastInviteAt,
                    .idleSeconds = model.services().hub->snapshot().idleSeconds,
                    .screenLocked = model.screenLocked(),
                    // Never polled: as long ago as can be, so the first poll is left to read the mailbox.
                    .lastFriendsRefresh = model.lastFriendsRefresh().value_or(core::Date::fromSeconds(0)),
                    .pollInterval = live->pollInterval(),
                };
            },
        .now = [&model] { return model.clock()->now(); },
        .linkHealthy =
            [friends] {
                const auto live = friends.lock();
                return live && live->liveLinkState() == Friends::LinkState::open;
            },
        .lastPulse = [friends]() -> std::optional<std::string> {
            const auto live = friends.lock();
            return live ? live->lastPulse() : std::nullopt;
        },
        .askMailbox =
            [calls](std::function<void(std::optional<Answer>)> done) {
                calls->mailbox([done = std::move(done)](FriendsCalls::Result<friends::Mailbox> mailbox) {
                    // A failed call becomes an empty answer; the reason is not passed on.
                    if (!mailbox) return done(std::nullopt);
                    done(Answer{.waiting = mailbox->waiting, .pulse = std::move(mailbox->pulse)});
                });
            },
        .refreshFriends =
            [friends](std::function<void()> done) {
                // `done` is either handed on or called here, so a caller waiting for the refresh
                // is not left hanging when LiveFriends has gone.
                if (const auto live = friends.lock()) return live->refreshFriends(std::move(done));
                done();
            },
    };
}

} // namespace kobble::app
