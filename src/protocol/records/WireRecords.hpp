#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "protocol/records/DeliveryRecords.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records the friends client sends and reads. Dates are milliseconds since 1970.
namespace kobble::protocol::records {

struct PetSummary {
    std::string name;
    std::string kind;
    std::string coat;
    std::string mood;
    std::vector<std::string> outfit;

    bool operator==(const PetSummary&) const = default;
    template <class Self = PetSummary>
    static constexpr auto fields() {
        return core::fields(core::field("name", &Self::name), core::field("kind", &Self::kind),
                            core::field("coat", &Self::coat), core::field("mood", &Self::mood),
                            core::field("outfit", &Self::outfit));
    }
};

struct HouseholdSummary {
    std::vector<PetSummary> zida;
    std::string mood;
    std::int64_t beefs = 0;

    bool operator==(const HouseholdSummary&) const = default;
    template <class Self = HouseholdSummary>
    static constexpr auto fields() {
        return core::fields(core::field("zida", &Self::zida), core::field("mood", &Self::mood),
                            core::field("beefs", &Self::beefs));
    }
};

struct Registration {
    std::string publicKey;
    std::string displayName;
    HouseholdSummary summary;

    template <class Self = Registration>
    static constexpr auto fields() {
        return core::fields(core::field("publicKey", &Self::publicKey),
                            core::field("displayName", &Self::displayName),
                            core::field("summary", &Self::summary));
    }
};

struct Registered {
    std::string id;

    template <class Self = Registered>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id));
    }
};

struct Profile {
    std::string displayName;
    HouseholdSummary summary;

    template <class Self = Profile>
    static constexpr auto fields() {
        return core::fields(core::field("displayName", &Self::displayName),
                            core::field("summary", &Self::summary));
    }
};

struct CrossLabel {
    std::string pet;
    std::string otherPet;
    std::string otherHousehold;
    std::string label;

    bool operator==(const CrossLabel&) const = default;
    template <class Self = CrossLabel>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet), core::field("otherPet", &Self::otherPet),
                            core::field("otherHousehold", &Self::otherHousehold),
                            core::field("label", &Self::label));
    }
};

struct VisitingPet {
    std::string name;
    std::string kind;
    std::string coat;
    std::vector<std::string> traits;
    std::vector<std::string> outfit;

    bool operator==(const VisitingPet&) const = default;
    template <class Self = VisitingPet>
    static constexpr auto fields() {
        return core::fields(core::field("name", &Self::name), core::field("kind", &Self::kind),
                            core::field("coat", &Self::coat), core::field("traits", &Self::traits),
                            core::field("outfit", &Self::outfit));
    }
};

struct Visit {
    std::string id;
    std::string from;
    std::string fromName;
    std::string to;
    std::string toName;
    VisitingPet pet;
    std::int64_t start = 0;
    std::int64_t end = 0;
    bool extended = false;
    std::int64_t treats = 0;
    bool ended = false;
    std::vector<CrossLabel> labels;

    bool operator==(const Visit&) const = default;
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

struct Friend {
    std::string id;
    std::string displayName;
    std::string status;
    std::optional<HouseholdSummary> summary;
    std::optional<std::string> publicKey;
    bool needsMyConfirmation = false;
    // The visit between the two households that is not ended yet, either way.
    std::optional<Visit> visit;
    std::vector<CrossLabel> labels;

    bool operator==(const Friend&) const = default;
    template <class Self = Friend>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("displayName", &Self::displayName),
                            core::field("status", &Self::status), core::field("summary", &Self::summary),
                            core::field("publicKey", &Self::publicKey),
                            core::field("needsMyConfirmation", &Self::needsMyConfirmation),
                            core::field("visit", &Self::visit), core::field("labels", &Self::labels));
    }
};

struct Invite {
    std::string code;
    std::string url;
    std::int64_t expiresAt = 0;

    template <class Self = Invite>
    static constexpr auto fields() {
        return core::fields(core::field("code", &Self::code), core::field("url", &Self::url),
                            core::field("expiresAt", &Self::expiresAt));
    }
};

// The sync's answer.
struct FriendsSnapshot {
    std::vector<Friend> friends;
    std::vector<Visit> incoming;
    std::vector<Visit> outgoing;
    std::vector<WaitingDelivery> deliveries;
    std::optional<std::string> pulse;

    template <class Self = FriendsSnapshot>
    static constexpr auto fields() {
        return core::fields(core::field("friends", &Self::friends), core::field("incoming", &Self::incoming),
                            core::field("outgoing", &Self::outgoing),
                            core::field("deliveries", &Self::deliveries), core::field("pulse", &Self::pulse));
    }
};

// The bodies of friend reports.
struct FriendReport {
    std::string reason;

    template <class Self = FriendReport>
    static constexpr auto fields() {
        return core::fields(core::field("reason", &Self::reason));
    }
};

} // namespace kobble::protocol::records

KOBBLE_CODEC(kobble::protocol::records::PetSummary);
KOBBLE_CODEC(kobble::protocol::records::HouseholdSummary);
KOBBLE_CODEC(kobble::protocol::records::Registration);
KOBBLE_CODEC(kobble::protocol::records::Registered);
KOBBLE_CODEC(kobble::protocol::records::Profile);
KOBBLE_CODEC(kobble::protocol::records::CrossLabel);
KOBBLE_CODEC(kobble::protocol::records::Friend);
KOBBLE_CODEC(kobble::protocol::records::Invite);
KOBBLE_CODEC(kobble::protocol::records::FriendReport);
KOBBLE_CODEC(kobble::protocol::records::VisitingPet);
KOBBLE_CODEC(kobble::protocol::records::Visit);
KOBBLE_CODEC(kobble::protocol::records::FriendsSnapshot);
