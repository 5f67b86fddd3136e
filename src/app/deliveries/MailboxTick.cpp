#include "app/deliveries/MailboxTick.hpp"

namespace kobble::app {

bool mailboxQuestionDue(const MailboxFacts& facts, core::Date now) {
    if (!facts.online || !facts.joined || !facts.identity || !facts.oldEnough) return false;
    const bool inviteOpen = facts.lastInviteAt && now.since(*facts.lastInviteAt) < MailboxTick::inviteWindow;
    if (!facts.anyFriends && !inviteOpen) return false;
    if (facts.idleSeconds >= MailboxTick::idleLimit || facts.screenLocked) return false;
    const double since = now.since(facts.lastFriendsRefresh);
    return since >= MailboxTick::quietAfterSync && since < facts.pollInterval - MailboxTick::syncNear;
}

MailboxTick::MailboxTick(Port port) : port_(std::move(port)) {}

MailboxTick::~MailboxTick() = default;

bool MailboxTick::questionDue(core::Date now) const {
    return !asking_ && mailboxQuestionDue(port_.facts(), now);
}

void MailboxTick::tick(std::int64_t tickCount) {
    if (port_.headless() || !questionDue(port_.now())) return;
    if (port_.linkHealthy() && tickCount % healthyEvery != minuteOffset) return;
    asking_ = true;
    const auto finish = [this, alive = std::weak_ptr(alive_)] {
        if (!alive.expired()) asking_ = false;
    };
    port_.askMailbox([this, alive = std::weak_ptr(alive_), finish](std::optional<Answer> answer) {
        if (alive.expired()) return;
        if (!answer) return finish();
        // The pulse is the sync's to keep: a sync that fails leaves the difference for next time.
        const auto last = port_.lastPulse();
        const bool news = answer->waiting > 0 || (answer->pulse && answer->pulse != last);
        if (!news) return finish();
        port_.refreshFriends(finish);
    });
}

} // namespace kobble::app
