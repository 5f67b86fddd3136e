#include "nearby/look/NearbyLookLimits.hpp"
#include "nearby/look/NearbyLookService.hpp"

#include "core/Log.hpp"

#include <algorithm>

namespace kobble::nearby {

namespace {

std::optional<Bytes> rawKeyOf(const NearbySession& session) {
    if (!session.peerKey()) return std::nullopt;
    return Bytes(session.peerKey()->begin(), session.peerKey()->end());
}

// Close reasons that say nothing against the stranger: an orderly end, an older program.
bool isStrike(const std::optional<NearbyError>& reason) {
    return reason && *reason != NearbyError::wrongVersion && *reason != NearbyError::closed;
}

} // namespace

std::vector<NearbyLookService::Held>
NearbyLookService::sessionsWhere(const std::function<bool(const NearbySession&)>& picked) const {
    std::vector<Held> out;
    for (const Held& held : sessions_)
        if (picked(*held.session)) out.push_back(held);
    return out;
}

void NearbyLookService::opened(NearbySession& session) {
    const auto keep = shared_from_this();
    const auto key = rawKeyOf(session);
    if (!key || !session.peerWeekly() || !session.peerLook() || !session.peerCredential())
        return session.close(NearbyError::malformed, true);
    const core::Date at = now();
    const bool again = std::ranges::any_of(roster_.people(), [&](const NearbyLookPerson& person) {
        return person.id == *key && person.weekly == *session.peerWeekly();
    });
    const auto admitted = roster_.admit(*key, *session.peerWeekly(), *session.peerLook(), *session.peerCredential(), at);
    if (!admitted) {
        // A full list is nobody's fault; anything else is someone trying a way in.
        if (admitted.error() == NearbyLookRoster::Refusal::full) return session.close(NearbyError::closed, true);
        roster_.ban(*key, at.adding(NearbyLookLimits::strikeBan));
        return session.close(NearbyError::notAllowed, true);
    }
    // The newest session of a stranger wins. One of the same run (their advert's id renewed, and
    // the other side dialled again) goes on where the older one was.
    const auto older = sessionsWhere([&session, &key](const NearbySession& other) {
        return &other != &session && (rawKeyOf(other) == key || (other.isOpen() && other.peerWeekly() == session.peerWeekly()));
    });
    const auto sameRun = std::ranges::find_if(older, [&key](const Held& held) {
        return held.session->isOpen() && rawKeyOf(*held.session) == key;
    });
    if (sameRun != older.end()) session.continueFrom(*sameRun->session);
    if (again) core::log(core::LogLevel::info, "look", "the same run met again on a new connection");
    for (const Held& held : older)
        held.session->close(std::nullopt, false);
    publishPeople();
}

void NearbyLookService::received(NearbySession& session, const NearbyMessage& message) {
    const auto key = rawKeyOf(session);
    if (!key) return;
    const auto& people = roster_.people();
    const auto person = std::ranges::find(people, *key, &NearbyLookPerson::id);
    if (person == people.end()) return;
    const auto keep = shared_from_this();
    if (const auto* nick = std::get_if<NearbyMessage::Nick>(&message.value)) {
        if (roster_.reveal(*key, nick->nick)) return publishPeople();
        const core::Date until = now().adding(NearbyLookLimits::strikeBan);
        if (session.peerWeekly()) roster_.ban(*session.peerWeekly(), until);
        roster_.ban(*key, until);
        return session.close(NearbyError::notAllowed, true);
    }
    if (std::holds_alternative<NearbyMessage::Kin>(message.value)) {
        if (session.peerFriend() && roster_.recognise(*key, *session.peerFriend())) publishPeople();
        return;
    }
    // Every other message spends from the budget, whether or not it is handed on.
    if (!budget_.allow(now())) return;
    // A copy: the handler may change the roster.
    const NearbyLookPerson from = *person;
    const auto told = listener_;
    if (!told) return;
    if (const auto* invite = std::get_if<NearbyMessage::Invite>(&message.value))
        told->event(from, Event{.kind = Event::Kind::invite, .code = invite->code});
    else if (std::holds_alternative<NearbyMessage::Wave>(message.value))
        told->event(from, Event{.kind = Event::Kind::wave, .code = {}});
}

void NearbyLookService::closed(NearbySession& session) {
    const auto keep = shared_from_this();
    const auto entry = std::ranges::find_if(sessions_, [&session](const Held& held) { return held.session.get() == &session; });
    std::string host;
    if (entry != sessions_.end()) {
        host = entry->host;
        sessions_.erase(entry);
    }
    const core::Date at = now();
    if (!session.peerLook() && !host.empty()) gate_.fail(host, at);
    const auto key = rawKeyOf(session);
    if (isStrike(session.closeReason())) {
        const core::Date until = at.adding(NearbyLookLimits::strikeBan);
        if (key) roster_.ban(*key, until);
        if (session.peerWeekly()) roster_.ban(*session.peerWeekly(), until);
        if (!host.empty()) gate_.ban(host, until);
    }
    // A newer session of theirs still in its handshake keeps them listed: the peer closes the old
    // one as soon as its side of the new one opens, which may be before this side's does.
    if (key && std::ranges::none_of(sessions_, [&key](const Held& held) { return rawKeyOf(*held.session) == key; }))
        roster_.remove(*key);
    publishPeople();
}

} // namespace kobble::nearby
