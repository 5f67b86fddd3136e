#pragma once

#include "app/deliveries/FriendsMailbox.hpp"
#include "core/time/Date.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace kobble::brain {
class BrainClock;
}

namespace kobble::app {

class DesktopSituation;
class HouseholdReads;
class OnlineState;
struct Doors;

// What decides whether the service's mailbox is worth asking about between two friends syncs.
// The defaults describe a household that never joined, which is never asked.
struct MailboxFacts {
    bool online = false;
    bool joined = false; // in Friends under a display name, with the identity in the keyring
    bool oldEnough = false;
    bool anyFriends = false;
    std::optional<core::Date> lastInviteAt;
    double idleSeconds = 0;
    bool screenLocked = false;
    core::Date lastFriendsRefresh; // the last sync that succeeded
    double pollInterval = 300;     // seconds between regular syncs
};

// Between regular syncs, once a minute (every fifth minute while the live link is healthy and
// would have told already), asks how many deliveries wait and syncs early when the answer says
// something is new. Main thread only.
class MailboxTick {
public:
    using Answer = FriendsMailbox::Answer;

    static constexpr double quietAfterSync = 25; // seconds: the sync just read the mailbox
    static constexpr double syncNear = 5;        // seconds before the regular sync would
    static constexpr double idleLimit = 300;
    static constexpr double inviteWindow = 604'800; // a fresh invitation may bring a friend
    static constexpr std::int64_t healthyEvery = 300;
    static constexpr std::int64_t minuteOffset = 30;

    MailboxTick(const Doors& doors, std::unique_ptr<FriendsMailbox> mailbox);
    ~MailboxTick();
    MailboxTick(const MailboxTick&) = delete;
    MailboxTick& operator=(const MailboxTick&) = delete;

    [[nodiscard]] bool questionDue(core::Date now) const;
    // Called on the loop's ticks whose count modulo 60 is 30.
    void tick(std::int64_t tickCount);
    bool asking() const { return asking_; }

private:
    MailboxFacts facts() const;

    const HouseholdReads& household_;
    const brain::BrainClock& clock_;
    const OnlineState& online_;
    const DesktopSituation& desktop_;
    std::unique_ptr<FriendsMailbox> mailbox_;
    bool asking_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Whether the question is worth asking now, the asking under way aside.
[[nodiscard]] bool mailboxQuestionDue(const MailboxFacts& facts, core::Date now);

} // namespace kobble::app
