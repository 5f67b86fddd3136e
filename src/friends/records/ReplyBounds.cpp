/*
 * Checks a decoded reply against the limits on its texts, lists, ids and links. Each `problemOf`
 * starts a `ReplyWalk` at the reply's own type, and the `record` overloads go down from there: a
 * snapshot to its friends, visits and deliveries, a friend to its summary and visit. The walk
 * gathers what it finds, and `problem` hands it over at the end. The values are taken by non-const
 * reference because the walk also cleans names.
 */
#include "friends/records/ReplyBounds.hpp"

#include "core/FriendsBounds.hpp"
#include "core/text/Url.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "protocol/records/RecordWalk.hpp"

#include <string>
#include <string_view>

namespace kobble::friends::bounds {
namespace {

using namespace core::bounds;

// Walks a reply as read: each record's members with their bounds.
class ReplyWalk : public protocol::records::RecordWalk<ReplyWalk> {
public:
    using RecordWalk::record;

    // Shared by a visit sent alone, one in a list and one held by a friend, so the same limits
    // apply wherever it appears.
    void record(Visit& visit) {
        code("id", visit.id, maxCodeBytes);
        householdID("from", visit.from);
        name("fromName", visit.fromName);
        householdID("to", visit.to);
        name("toName", visit.toName);
        // `within` puts "pet" into the path, so a problem inside the pet is named from the visit
        // down and not as if it were the visit's own.
        within("pet", [&] { record(visit.pet); });
        // No visit lasts longer than its length and the one extension: one "ending" years ahead
        // would stay on, and hold its guest, for ever.
        check("end", visit.end.secondsSince1970 - visit.start.secondsSince1970 <= Visit::baseLength + Visit::extension,
              "Expected a visit of at most three hours.");
        count("treats", visit.treats);
        records("labels", visit.labels, maxLabels);
    }

    // Summary, key and visit are optional, and an absent one passes. The key is only bounded in
    // length here; whether it is well formed and trusted is decided when identities are pinned.
    void record(Friend& friendship) {
        householdID("id", friendship.id);
        name("displayName", friendship.displayName);
        if (friendship.summary) within("summary", [&] { record(*friendship.summary); });
        if (friendship.publicKey) text("publicKey", *friendship.publicKey, maxKeyCharacters);
        if (friendship.visit) within("visit", [&] { record(*friendship.visit); });
        records("labels", friendship.labels, maxLabels);
    }

    // The envelope is only measured here, as text; its contents are not opened.
    void record(WaitingDelivery& delivery) {
        code("id", delivery.id, maxTextBytes);
        householdID("from", delivery.from);
        text("envelope", delivery.envelope, maxEnvelopeBytes);
    }

    // Incoming and outgoing visits are bounded separately, so a full list one way takes no room
    // from the other.
    void record(FriendsSnapshot& snapshot) {
        records("friends", snapshot.friends, maxFriends);
        records("incoming", snapshot.incoming, maxVisitsEachWay);
        records("outgoing", snapshot.outgoing, maxVisitsEachWay);
        records("deliveries", snapshot.deliveries, maxDeliveries);
        if (snapshot.pulse) text("pulse", *snapshot.pulse, maxPulseBytes);
    }

    void record(Invite& invite) {
        code("code", invite.code, maxCodeBytes);
        check("url", isInviteLink(invite.url),
              "Expected an http, https or kobble link of at most 2048 bytes.");
    }

    void record(Mailbox& mailbox) {
        count("waiting", mailbox.waiting);
        // A second check on the same member: `count` knows nothing of this upper limit, which
        // applies to the mailbox alone.
        check("waiting", mailbox.waiting <= maxWaitingDeliveries,
              "Expected at most 10000 waiting deliveries.");
        if (mailbox.pulse) text("pulse", *mailbox.pulse, maxPulseBytes);
    }

private:
    // Length is tested first, so an overlong link is never parsed. A link that does not parse, or
    // has another scheme such as "ftp", is refused.
    static bool isInviteLink(const std::string& link) {
        if (link.size() > maxLinkBytes) return false;
        const auto url = core::Url::read(link);
        return url && (url->scheme == "https" || url->scheme == "http" || url->scheme == "kobble");
    }

    // Uses the envelope's own id rule, so a household id accepted in a reply is also one that an
    // envelope accepts.
    void householdID(std::string_view key, const std::string& value) {
        check(key, deliveries::DeliveryEnvelope::isID(value),
              "Expected a household id of 1 to 64 letters, digits and \"-\".");
    }
};

// Serves the replies that are a single record. Each call has a walk of its own, which `problem`
// uses up, so nothing found in one reply carries over to another.
template <class T>
std::optional<core::DecodeError> walked(T& value) {
    ReplyWalk walk;
    walk.record(value);
    return std::move(walk).problem();
}

} // namespace

std::optional<core::DecodeError> problemOf(FriendsSnapshot& snapshot) {
    return walked(snapshot);
}

// A bare list has no member name, hence the empty key, and no `record` overload, so it goes
// straight to `records` with its own limit.
std::optional<core::DecodeError> problemOf(std::vector<Friend>& friends) {
    ReplyWalk walk;
    walk.records("", friends, maxFriends);
    return std::move(walk).problem();
}

std::optional<core::DecodeError> problemOf(Friend& friendship) {
    return walked(friendship);
}
std::optional<core::DecodeError> problemOf(Visit& visit) {
    return walked(visit);
}
std::optional<core::DecodeError> problemOf(std::vector<Visit>& visits) {
    ReplyWalk walk;
    walk.records("", visits, maxVisitsEachWay);
    return std::move(walk).problem();
}
std::optional<core::DecodeError> problemOf(Invite& invite) {
    return walked(invite);
}
std::optional<core::DecodeError> problemOf(Mailbox& mailbox) {
    return walked(mailbox);
}

} // namespace kobble::friends::bounds
