/*
 * Decides on a tick whether to ask the service's mailbox, and starts a friends sync early when the
 * answer holds news. The facts are gathered afresh and judged by mailboxQuestionDue, which uses
 * nothing but its arguments. asking_ blocks a second question until the first has failed, brought
 * no news, or its sync has finished.
 */
#include "app/deliveries/MailboxTick.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

bool mailboxQuestionDue(const MailboxFacts& facts, core::Date now) {
    if (!facts.online || !facts.joined || !facts.oldEnough) return false;
    const bool inviteOpen = facts.lastInviteAt && now.since(*facts.lastInviteAt) < MailboxTick::inviteWindow;
    if (!facts.anyFriends && !inviteOpen) return false;
    if (facts.idleSeconds >= MailboxTick::idleLimit || facts.screenLocked) return false;
    const double since = now.since(facts.lastFriendsRefresh);
    // With a pollInterval of 300 the question is due from 25 up to, but not including, 295 seconds
    // after the last sync. An interval of 30 or less leaves no such moment.
    return since >= MailboxTick::quietAfterSync && since < facts.pollInterval - MailboxTick::syncNear;
}

MailboxTick::MailboxTick(const Doors& doors, std::unique_ptr<FriendsMailbox> mailbox)
    : household_(doors.household), clock_(doors.clock), online_(doors.online), desktop_(doors.desktop),
      mailbox_(std::move(mailbox)) {}

MailboxTick::~MailboxTick() = default;

MailboxFacts MailboxTick::facts() const {
    return MailboxFacts{
        .online = online_.online(),
        .joined = online_.joined(),
        .oldEnough = online_.oldEnough(),
        .anyFriends = mailbox_->anyFriends(),
        .lastInviteAt = household_.settings().lastInviteAt,
        .idleSeconds = desktop_.snapshot().idleSeconds,
        .screenLocked = desktop_.screenLocked(),
        // Never synced: as long ago as can be, so the first sync is left to read the mailbox.
        .lastFriendsRefresh = mailbox_->lastSync().value_or(core::Date::fromSeconds(0)),
        .pollInterval = mailbox_->pollInterval(),
    };
}

bool MailboxTick::questionDue(core::Date now) const {
    return !asking_ && mailboxQuestionDue(facts(), now);
}

void MailboxTick::tick(std::int64_t tickCount) {
    if (!questionDue(clock_.now())) return;
    // With a healthy link, counts 30 and 330 pass while 90, 150, 210 and 270 do not.
    if (mailbox_->linkHealthy() && tickCount % healthyEvery != minuteOffset) return;
    // Set before asking, so that an answer given at once can still clear it.
    asking_ = true;
    const auto finish = [this, alive = std::weak_ptr(alive_)] {
        if (!alive.expired()) asking_ = false;
    };
    mailbox_->ask([this, alive = std::weak_ptr(alive_), finish](std::optional<Answer> answer) {
        if (alive.expired()) return;
        if (!answer) return finish();
        // The pulse is the sync's to keep: a sync that fails leaves the difference for next time.
        const auto last = mailbox_->lastPulse();
        // Waiting deliveries are news whatever the pulse; a missing pulse alone is not.
        const bool news = answer->waiting > 0 || (answer->pulse && answer->pulse != last);
        if (!news) return finish();
        mailbox_->sync(finish);
    });
}

} // namespace kobble::app
