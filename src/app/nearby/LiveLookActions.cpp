/*
 * Carries out what the user does with a person met on a run: sending a wave or an invite,
 * dismissing an item, blocking and reporting. Sends end in the `sendLook` that returns its
 * outcome, which asks the current run and turns its error into words for the user. An invite first
 * fetches a code over the internet and then takes that same path. A report blocks first and then
 * calls out. Changes to the status line or the items end in `changed()`, so the watchers see the
 * finished state.
 */
#include "app/nearby/LiveLook.hpp"
#include "app/doors/OnlineState.hpp"
#include "content/text/Localization.hpp"

namespace kobble::app {
namespace {

FriendsOutcome notSent(std::string detail, bool retryable) {
    return {.kind = FriendsOutcome::Kind::failure,
            .title = content::L("Not sent"),
            .detail = std::move(detail),
            .retryable = retryable};
}

FriendsOutcome blocked(std::string detail) {
    return {.kind = FriendsOutcome::Kind::unsure, .title = content::L("Blocked"), .detail = std::move(detail)};
}

// An event of a kind other than invite goes out as a wave, and its code is dropped.
nearby::NearbyMessage messageOf(const LookEvent& event) {
    if (event.kind == LookEvent::Kind::invite) return {.value = nearby::NearbyMessage::Invite{.code = event.code}};
    return {.value = nearby::NearbyMessage::Wave{}};
}

} // namespace

void LiveLook::sendLook(const LookEvent& event, const LookPerson& to, Outcome done) {
    done(sendLook(messageOf(event), to));
}

FriendsOutcome LiveLook::sendLook(const nearby::NearbyMessage& message, const LookPerson& to) {
    if (!online_.oldEnough())
        return notSent(
            content::L("Friends and LAN Mode are for people aged 13 and over, so they aren't available right now."),
            false);
    // The local copy keeps the run alive through `send`, even if `run_` is dropped in the
    // meantime.
    const auto run = run_;
    if (!run) return notSent(content::L("Look around is off."), false);
    const auto sent = run->send(message, core::Bytes(to.id.begin(), to.id.end()));
    if (!sent) {
        // Both errors can be retried: one asks for a short wait, the other says the person is out
        // of reach.
        if (sent.error() == LookRun::SendError::rateLimited)
            return notSent(content::L("Too fast. Wait a few seconds and try again."), true);
        return notSent(content::L("{name} can't be reached right now.", {{"name", lookTitle(to)}}), true);
    }
    // A sent message clears the older status line, so an earlier notice doesn't stay beside the
    // success.
    status_.reset();
    changed();
    return {.kind = FriendsOutcome::Kind::success, .title = content::L("Sent to {name}", {{"name", lookTitle(to)}})};
}

void LiveLook::inviteLook(const LookPerson& to, Outcome done) {
    if (!online_.online())
        return done(notSent(content::L("Becoming friends needs the internet, to make the invite."), false));
    // `to` is captured by value because the answer comes later, when the caller's person may be
    // gone. `sendLook` then checks the age and the run again, so a run that ended while the code
    // was made gives "Look around is off."
    calls_->createInvite(guarded([this, to, done](std::expected<std::string, FriendsOutcome> code) {
        if (!code) return done(std::move(code.error()));
        done(sendLook(nearby::NearbyMessage{.value = nearby::NearbyMessage::Invite{.code = std::move(*code)}}, to));
    }));
}

void LiveLook::dismissLookItem(const core::Uuid& item) {
    // The watchers are told only when an item went, so an unknown id changes nothing.
    if (std::erase_if(items_, [&](const LookItem& kept) { return kept.id == item; }) > 0) changed();
}

void LiveLook::blockLook(const LookPerson& person) {
    // A copy: the run reports its new people, which rewrites the table, from inside `block`.
    if (const auto run = run_)
        if (const auto* met = known(person.id)) run->block(nearby::NearbyLookPerson(*met));
    // Set after the run's own block, and also for someone the run no longer knows, whose items
    // still have to go.
    status_ = content::L("Blocked {name}.", {{"name", lookTitle(person)}});
    std::erase_if(items_, [&](const LookItem& item) { return item.from.id == person.id; });
    changed();
}

// The block takes effect here before the report is tried, so a failed report leaves them blocked.
void LiveLook::reportLook(const LookPerson& person, const std::string& reason, Outcome done) {
    const auto* met = known(person.id);
    // Copied before the block, which can rewrite the table `met` points into. Someone unknown is
    // reported with an empty credential.
    const nearby::NearbyLookCredential credential = met ? met->credential : nearby::NearbyLookCredential{};
    blockLook(person);
    if (!online_.online())
        return done(blocked(content::L("The report goes to us once you're online in Settings \u203A Privacy.")));
    // With the reason "rude", no nickname and a cat, the text is "rude | name: - | pet: cat".
    std::string text = reason + " | name: " + person.nick.value_or("-") + " | pet: " + person.look.kind;
    // The answer uses `done` and nothing of this object, so it needs no `guarded`.
    calls_->reportLook(core::Bytes(person.id.begin(), person.id.end()), std::move(text), credential.pass,
                            credential.until, credential.signature, [done](bool sent) {
                                if (!sent) return done(blocked(content::L("The report didn't reach us. They're still blocked here.")));
                                done({.kind = FriendsOutcome::Kind::success,
                                      .title = content::L("Report sent"),
                                      .detail = content::L("They're blocked. Thank you.")});
                            });
}

} // namespace kobble::app
