#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::content {

// The state of a belonging, best first: later cases are worse.
enum class BelongingCondition { shiny, fine, dented, wrecked };

// The condition's name, in the application's language.
std::string label(BelongingCondition condition);

// What a crash leaves of a thing in this condition.
constexpr BelongingCondition afterCrash(BelongingCondition condition) {
    return condition == BelongingCondition::dented || condition == BelongingCondition::wrecked
               ? BelongingCondition::wrecked
               : BelongingCondition::dented;
}

// A belonging lent to a housemate.
struct Loan {
    core::Uuid borrower;
    core::Date since;
    int sinceDay = 0;
    core::Date dueAt;
    std::optional<core::Date> complainedAt;
    // Set while a report about the loan waits for the user's answer.
    std::optional<core::Date> reportedAt;
    int reports = 0;
    int extended = 0;

    // Whole hours from `since` to `at`, never negative.
    int hoursOut(core::Date at) const;
    bool isOverdue(core::Date at) const { return at >= dueAt; }
    bool awaitsAnswer() const { return reportedAt.has_value(); }

    bool operator==(const Loan&) const = default;
    template <class Self = Loan>
    static constexpr auto fields() {
        return core::fields(core::field("borrower", &Self::borrower), core::field("since", &Self::since),
                            core::field("sinceDay", &Self::sinceDay), core::field("dueAt", &Self::dueAt),
                            core::field("complainedAt", &Self::complainedAt),
                            core::field("reportedAt", &Self::reportedAt),
                            core::field("reports", &Self::reports), core::field("extended", &Self::extended));
    }
};

// A thing a pet owns, one entry of the belonging catalog.
struct Belonging {
    core::Uuid id;
    std::string item;
    core::Uuid owner;
    BelongingCondition condition = BelongingCondition::shiny;
    std::optional<int> damagedDay;
    std::optional<Loan> loan;

    // The pet that has the thing now.
    core::Uuid holder() const { return loan ? loan->borrower : owner; }
    bool isOut() const { return loan.has_value(); }

    bool operator==(const Belonging&) const = default;
    template <class Self = Belonging>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("item", &Self::item),
                            core::field("owner", &Self::owner), core::field("condition", &Self::condition),
                            core::field("damagedDay", &Self::damagedDay), core::field("loan", &Self::loan));
    }
};

} // namespace kobble::content

template <>
struct kobble::core::EnumIds<kobble::content::BelongingCondition> {
    static constexpr std::array<std::string_view, 4> ids{"shiny", "fine", "dented", "wrecked"};
};

KOBBLE_CODEC(kobble::content::Loan);
KOBBLE_CODEC(kobble::content::Belonging);
