#pragma once

#include "core/Date.hpp"
#include "core/EnumIds.hpp"
#include "core/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::brain {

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
    static constexpr auto fields() {
        return core::fields(core::field("borrower", &Loan::borrower), core::field("since", &Loan::since),
                            core::field("sinceDay", &Loan::sinceDay), core::field("dueAt", &Loan::dueAt),
                            core::field("complainedAt", &Loan::complainedAt),
                            core::field("reportedAt", &Loan::reportedAt),
                            core::field("reports", &Loan::reports), core::field("extended", &Loan::extended));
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
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &Belonging::id), core::field("item", &Belonging::item),
            core::field("owner", &Belonging::owner), core::field("condition", &Belonging::condition),
            core::field("damagedDay", &Belonging::damagedDay), core::field("loan", &Belonging::loan));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::BelongingCondition> {
    static constexpr std::array<std::string_view, 4> ids{"shiny", "fine", "dented", "wrecked"};
};
