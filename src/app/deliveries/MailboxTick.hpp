#pragma once

#include "core/time/Date.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kobble::app {

class AppModel;
class FriendsCalls;
class LiveFriends;

// What decides whether the service's mailbox is worth asking about between two friends syncs.
// The defaults describe a household that never joined, which is never asked.
struct MailboxFacts {
    bool online = false;
    bool joined = false;   // a friends display name is set
    bool identity = false; // the household's friends identity exists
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
    struct Answer {
        std::int64_t waiting = 0;
        std::optional<std::string> pulse;
    };
    struct Port {
        std::function<bool()> headless = [] { return true; };
        std::function<MailboxFacts()> facts = [] { return MailboxFacts{}; };
        std::function<core::Date()> now = [] { return core::Date::now(); };
        std::function<bool()> linkHealthy = [] { return false; };
        // The pulse of the last sync that succeeded.
        std::function<std::optional<std::string>()> lastPulse = [] { return std::nullopt; };
        // None when the question failed.
        std::function<void(std::function<void(std::optional<Answer>)>)> askMailbox =
            [](std::function<void(std::optional<Answer>)> done) { done(std::nullopt); };
        std::function<void(std::function<void()> done)> refreshFriends = [](std::function<void()> done) {
            done();
        };
    };

    static constexpr double quietAfterSync = 25; // seconds: the sync just read the mailbox
    static constexpr double syncNear = 5;        // seconds before the regular sync would
    static constexpr double idleLimit = 300;
    static constexpr double inviteWindow = 604'800; // a fresh invitation may bring a friend
    static constexpr std::int64_t healthyEvery = 300;
    static constexpr std::int64_t minuteOffset = 30;

    // The model's state, the friends glue's sync and the client's mailbox (MailboxTickPort.cpp).
    static Port portOf(AppModel& model, std::weak_ptr<LiveFriends> friends, std::shared_ptr<FriendsCalls> calls);

    explicit MailboxTick(Port port);
    ~MailboxTick();
    MailboxTick(const MailboxTick&) = delete;
    MailboxTick& operator=(const MailboxTick&) = delete;

    [[nodiscard]] bool questionDue(core::Date now) const;
    // Called on the loop's ticks whose count modulo 60 is 30.
    void tick(std::int64_t tickCount);
    bool asking() const { return asking_; }

private:
    Port port_;
    bool asking_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Whether the question is worth asking now, the asking under way aside.
[[nodiscard]] bool mailboxQuestionDue(const MailboxFacts& facts, core::Date now);

} // namespace kobble::app
