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

// The friends service's mailbox and the friends glue's sync, as the mailbox question between two
// syncs sees them. Without the friends glue there are no friends and no sync to speak of.
class FriendsMailbox {
public:
    struct Answer {
        std::int64_t waiting = 0;
        std::optional<std::string> pulse;
    };

    virtual ~FriendsMailbox();

    virtual bool anyFriends() const = 0;
    // When the last sync that succeeded ran; none before the first.
    virtual std::optional<core::Date> lastSync() const = 0;
    // Seconds between regular syncs.
    virtual double pollInterval() const = 0;
    // The live link is open and would have told of anything new already.
    virtual bool linkHealthy() const = 0;
    // The pulse of the last sync that succeeded.
    virtual std::optional<std::string> lastPulse() const = 0;
    // How many deliveries wait, and the service's pulse; none when the question failed.
    virtual void ask(std::function<void(std::optional<Answer>)> done) = 0;
    // A sync now, rather than at its turn; `done` once it ended, however it went.
    virtual void sync(std::function<void()> done) = 0;
};

// The mailbox of the running model's friends glue, asked through the friends client. The glue is
// held weakly: it holds the deliveries, which hold the mailbox question.
class ModelFriendsMailbox final : public FriendsMailbox {
public:
    ModelFriendsMailbox(const AppModel& model, std::weak_ptr<LiveFriends> friends,
                        std::shared_ptr<FriendsCalls> calls);

    bool anyFriends() const override;
    std::optional<core::Date> lastSync() const override;
    double pollInterval() const override;
    bool linkHealthy() const override;
    std::optional<std::string> lastPulse() const override;
    void ask(std::function<void(std::optional<Answer>)> done) override;
    void sync(std::function<void()> done) override;

private:
    const AppModel& model_;
    std::weak_ptr<LiveFriends> friends_;
    std::shared_ptr<FriendsCalls> calls_;
};

} // namespace kobble::app
