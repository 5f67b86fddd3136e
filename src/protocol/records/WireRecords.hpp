#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "protocol/records/DeliveryRecords.hpp"
#include "protocol/records/SameRecord.hpp"
#include "protocol/records/WireDate.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The records of households, friendships and visits, as the client sends them and the service
// answers them.
namespace kobble::protocol::records {

// One pet as a household publishes it.
struct PetSummary {
    std::string name;
    std::string kind; // the raw name of its kind, "cat"
    std::string coat;
    std::string mood;                // the raw name of its mood, "happy"
    std::vector<std::string> outfit; // item ids in the household's order

    bool operator==(const PetSummary& other) const { return sameRecord(*this, other); }
    template <class Self = PetSummary>
    static constexpr auto fields() {
        return core::fields(core::field("name", &Self::name), core::field("kind", &Self::kind),
                            core::field("coat", &Self::coat), core::field("mood", &Self::mood),
                            core::field("outfit", &Self::outfit));
    }
};

// What a household publishes about itself: sent as the household builds it, and a friend's comes
// back inside its `Friend`. Pets in another order make another summary.
struct HouseholdSummary {
    std::vector<PetSummary> zida; // present pets: not in the box, not away on a visit
    std::string mood;             // "calm", "fine", "tense" or "chaos"
    std::int64_t beefs = 0;       // pairs of pets labelled beef

    bool operator==(const HouseholdSummary& other) const { return sameRecord(*this, other); }
    template <class Self = HouseholdSummary>
    static constexpr auto fields() {
        return core::fields(core::field("zida", &Self::zida), core::field("mood", &Self::mood),
                            core::field("beefs", &Self::beefs));
    }
};

// What a household sends to join: its public identity key (standard base64 of the 32 raw bytes)
// with its cleaned name and summary.
struct Registration {
    std::string publicKey;
    std::string displayName;
    HouseholdSummary summary;

    bool operator==(const Registration&) const = default;
    template <class Self = Registration>
    static constexpr auto fields() {
        return core::fields(core::field("publicKey", &Self::publicKey),
                            core::field("displayName", &Self::displayName),
                            core::field("summary", &Self::summary));
    }
};

// What a household that has not joined Friends sends so that its helpers may ask the service:
// its public key alone. Such a household has no name or summary and is nobody's to find.
struct HelperRegistration {
    std::string publicKey;

    bool operator==(const HelperRegistration&) const = default;
    template <class Self = HelperRegistration>
    static constexpr auto fields() {
        return core::fields(core::field("publicKey", &Self::publicKey));
    }
};

// The answer to a registration; members besides the id are ignored.
struct Registered {
    std::string id;

    bool operator==(const Registered&) const = default;
    template <class Self = Registered>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id));
    }
};

// The household's public profile, as the profile update sends it.
struct Profile {
    std::string displayName;
    HouseholdSummary summary;

    bool operator==(const Profile& other) const { return sameRecord(*this, other); }
    template <class Self = Profile>
    static constexpr auto fields() {
        return core::fields(core::field("displayName", &Self::displayName),
                            core::field("summary", &Self::summary));
    }
};

// A relationship label between a pet of one household and a pet of another. Pets of other
// households are known by name only: no pet id crosses households. A host ending a visit names
// its own pet in `pet` and the guest in `otherPet`; the guest's household finds the labels about
// its pet by `otherPet`.
struct CrossLabel {
    std::string pet;            // the recording household's pet
    std::string otherPet;       // the other household's pet
    std::string otherHousehold; // the other household's display name as the recorder knew it
    std::string label;

    bool operator==(const CrossLabel& other) const { return sameRecord(*this, other); }
    template <class Self = CrossLabel>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet), core::field("otherPet", &Self::otherPet),
                            core::field("otherHousehold", &Self::otherHousehold),
                            core::field("label", &Self::label));
    }
};

// The pet that travels on a visit, as its own household describes it.
struct VisitingPet {
    std::string name;
    std::string kind;
    std::string coat;
    std::vector<std::string> traits; // trait ids
    std::vector<std::string> outfit; // item ids

    bool operator==(const VisitingPet& other) const { return sameRecord(*this, other); }
    template <class Self = VisitingPet>
    static constexpr auto fields() {
        return core::fields(core::field("name", &Self::name), core::field("kind", &Self::kind),
                            core::field("coat", &Self::coat), core::field("traits", &Self::traits),
                            core::field("outfit", &Self::outfit));
    }
};

// One visit of a pet from one household to another, identified by `id`.
struct Visit {
    // Seconds: how long a visit lasts, and what its one extension adds.
    static constexpr double baseLength = 7200;
    static constexpr double extension = 3600;

    std::string id;
    std::string from; // the guest's household id
    std::string fromName;
    std::string to; // the host's household id
    std::string toName;
    VisitingPet pet;
    WireDate start;
    WireDate end; // when it ends, or ended
    bool extended = false;
    std::int64_t treats = 0;
    bool ended = false;
    std::vector<CrossLabel> labels; // left when it ended

    core::Date scheduledEnd() const;
    // On until `end`, however far off `start` is; never once ended.
    bool isOn(core::Date at) const;
    // Ended more than three minutes before its scheduled end.
    bool endedEarly() const;

    bool operator==(const Visit& other) const { return sameRecord(*this, other); }
    template <class Self = Visit>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("from", &Self::from),
                            core::field("fromName", &Self::fromName), core::field("to", &Self::to),
                            core::field("toName", &Self::toName), core::field("pet", &Self::pet),
                            core::field("start", &Self::start), core::field("end", &Self::end),
                            core::field("extended", &Self::extended), core::field("treats", &Self::treats),
                            core::field("ended", &Self::ended), core::field("labels", &Self::labels));
    }
};

// A pet setting off to the friend household `to`.
struct VisitRequest {
    std::string to;
    VisitingPet pet;

    bool operator==(const VisitRequest&) const = default;
    template <class Self = VisitRequest>
    static constexpr auto fields() {
        return core::fields(core::field("to", &Self::to), core::field("pet", &Self::pet));
    }
};

// The labels the pets earned from each other, sent when a visit ends; the list may be empty.
struct VisitEnd {
    std::vector<CrossLabel> labels;

    bool operator==(const VisitEnd&) const = default;
    template <class Self = VisitEnd>
    static constexpr auto fields() {
        return core::fields(core::field("labels", &Self::labels));
    }
};

enum class FriendStatus { pending, accepted, blocked };

// What the reading end keeps on a friendship of its own: nothing, where it keeps nothing.
template <class Friendship>
struct NothingKept {
    template <class Self>
    static constexpr auto keptFields() {
        return std::tuple<>{};
    }
};

// One friendship as the service reports it, identified by `id` (the friend household's).
// `Kept<FriendOf>` is what a reading end keeps beside it: its members travel after the service's,
// and only where that end writes the record itself.
template <template <class> class Kept>
struct FriendOf : Kept<FriendOf<Kept>> {
    using Status = FriendStatus;

    std::string id;
    std::string displayName;
    Status status = Status::pending;
    std::optional<HouseholdSummary> summary; // what the friend last published
    std::optional<std::string> publicKey;    // its Ed25519 identity key, base64 of 32 bytes
    // While pending: whether this household is the one to confirm.
    bool needsMyConfirmation = false;
    std::optional<Visit> visit; // the one between the two households not ended yet, either way
    std::vector<CrossLabel> labels;

    bool operator==(const FriendOf& other) const { return sameRecord(*this, other); }
    template <class Self = FriendOf>
    static constexpr auto fields() {
        return std::tuple_cat(
            core::fields(core::field("id", &Self::id), core::field("displayName", &Self::displayName),
                         core::field("status", &Self::status), core::field("summary", &Self::summary),
                         core::field("publicKey", &Self::publicKey),
                         core::field("needsMyConfirmation", &Self::needsMyConfirmation),
                         core::field("visit", &Self::visit), core::field("labels", &Self::labels)),
            Kept<FriendOf>::template keptFields<Self>());
    }
};
using Friend = FriendOf<NothingKept>;

// An invitation a household made.
struct Invite {
    std::string code; // what the invited household sends to accept
    std::string url;  // the link to share
    WireDate expiresAt;

    bool operator==(const Invite&) const = default;
    template <class Self = Invite>
    static constexpr auto fields() {
        return core::fields(core::field("code", &Self::code), core::field("url", &Self::url),
                            core::field("expiresAt", &Self::expiresAt));
    }
};

// A sync's answer: friends, visits and waiting deliveries at once. `FriendRecord` is `Friend`, or
// a client's view of one.
template <class FriendRecord>
struct FriendsSnapshotOf {
    std::vector<FriendRecord> friends; // whatever their status
    std::vector<Visit> incoming;       // guests here
    std::vector<Visit> outgoing;       // this household's pets away
    std::vector<WaitingDelivery> deliveries;
    // The service's change marker for the friends state: compared, never parsed.
    std::optional<std::string> pulse;

    static std::vector<WaitingDelivery> noDeliveries() { return {}; }
    bool operator==(const FriendsSnapshotOf& other) const { return sameRecord(*this, other); }
    template <class Self = FriendsSnapshotOf>
    static constexpr auto fields() {
        return core::fields(core::field("friends", &Self::friends), core::field("incoming", &Self::incoming),
                            core::field("outgoing", &Self::outgoing),
                            core::field("deliveries", &Self::deliveries, &Self::noDeliveries),
                            core::field("pulse", &Self::pulse));
    }
};
using FriendsSnapshot = FriendsSnapshotOf<Friend>;

// Why a friend is reported.
struct FriendReport {
    std::string reason;

    bool operator==(const FriendReport&) const = default;
    template <class Self = FriendReport>
    static constexpr auto fields() {
        return core::fields(core::field("reason", &Self::reason));
    }
};

} // namespace kobble::protocol::records

template <>
struct kobble::core::EnumIds<kobble::protocol::records::FriendStatus> {
    static constexpr std::array<std::string_view, 3> ids{"pending", "accepted", "blocked"};
};

KOBBLE_CODEC(kobble::protocol::records::PetSummary);
KOBBLE_CODEC(kobble::protocol::records::HouseholdSummary);
KOBBLE_CODEC(kobble::protocol::records::Registration);
KOBBLE_CODEC(kobble::protocol::records::HelperRegistration);
KOBBLE_CODEC(kobble::protocol::records::Registered);
KOBBLE_CODEC(kobble::protocol::records::Profile);
KOBBLE_CODEC(kobble::protocol::records::CrossLabel);
KOBBLE_CODEC(kobble::protocol::records::Friend);
KOBBLE_CODEC(kobble::protocol::records::Invite);
KOBBLE_CODEC(kobble::protocol::records::FriendReport);
KOBBLE_CODEC(kobble::protocol::records::VisitingPet);
KOBBLE_CODEC(kobble::protocol::records::Visit);
KOBBLE_CODEC(kobble::protocol::records::VisitRequest);
KOBBLE_CODEC(kobble::protocol::records::VisitEnd);
KOBBLE_CODEC(kobble::protocol::records::FriendsSnapshot);
