#pragma once

#include "brain/household/RelationshipLabel.hpp"
#include "brain/life/group/PhoneState.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The lists a pet's phone shows, built from the household at every call; nothing here is stored.
namespace kobble::brain {
struct DisplayLocale;
}

namespace kobble::brain::phones {

// One call in a pet's call log, made from the memory of that call.
struct CallLogEntry {
    core::Uuid id;
    core::Uuid other;
    // The viewing pet made the call.
    bool outgoing = false;
    bool answered = false;
    int day = 0;
    core::Date at;

    bool missed() const { return !answered; }
    bool operator==(const CallLogEntry&) const = default;
};

struct ChatLine {
    // The chat note or memory the line was made from.
    core::Uuid id;
    std::string text;
    core::Date at;

    bool operator==(const ChatLine&) const = default;
};

// One conversation: the crew's group chat or a direct one with another pet.
struct ChatThread {
    struct Group {
        std::string crew;
        bool operator==(const Group&) const = default;
    };
    struct Direct {
        core::Uuid other;
        bool operator==(const Direct&) const = default;
    };

    using Kind = std::variant<Group, Direct>;

    // "group-<crew id>" or "direct-<pet id>".
    std::string id;
    Kind kind;
    std::vector<ChatLine> lines;

    // The time of the last line; an empty thread is older than any other.
    core::Date updated() const;
    bool isGroup() const { return std::holds_alternative<Group>(kind); }
    bool operator==(const ChatThread&) const = default;
};

struct PhoneContact {
    core::Uuid pet;
    RelationshipLabel label = RelationshipLabel::neutral;
    // The viewing pet has a crush on the contact.
    bool crush = false;
    // A block in force between the two, whichever made it, and the day it ends.
    bool blocked = false;
    std::optional<int> blockedUntil;
    // The crew the two share.
    std::optional<std::string> crew;

    bool operator==(const PhoneContact&) const = default;
};

std::vector<CallLogEntry> callLog(const Brain& brain, const core::Uuid& pet);
// `locale` renders the memories among the lines.
std::vector<ChatThread> chatThreads(const Brain& brain, const core::Uuid& pet, const DisplayLocale& locale);
std::vector<PhoneContact> phoneContacts(const Brain& brain, const core::Uuid& pet);
std::vector<Post> selfies(const Brain& brain, const core::Uuid& pet);
std::vector<Post> timeline(const Brain& brain, const core::Uuid& pet);
std::vector<TaxRecord> taxHistory(const Brain& brain, const core::Uuid& pet);
int crumbsPaid(const Brain& brain, const core::Uuid& pet);

} // namespace kobble::brain::phones
