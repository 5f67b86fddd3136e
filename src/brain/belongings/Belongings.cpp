/*
 * Looks up the household's belongings without changing them, and words the sentence for an overdue
 * loan. The lookups all read through one accessor that turns a missing list into an empty one, so
 * they need no check of their own. Filtered results are copies in household order.
 */
#include "brain/belongings/Belongings.hpp"

#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>
#include <iterator>

namespace kobble::brain::belongings {

namespace {

std::vector<content::Belonging> belongingsWhere(const Brain& brain, auto keep) {
    std::vector<content::Belonging> found;
    std::ranges::copy_if(all(brain), std::back_inserter(found), keep);
    return found;
}

} // namespace

const std::vector<content::Belonging>& all(const Brain& brain) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<content::Belonging> none;
    return brain.household.belongings ? *brain.household.belongings : none;
}

// Points into the household's own list, so adding or removing belongings can leave it dangling.
// Null when the id is unknown.
const content::Belonging* belonging(const Brain& brain, const core::Uuid& id) {
    const auto index = belongingIndex(brain, id);
    return index ? &all(brain)[*index] : nullptr;
}

std::optional<std::size_t> belongingIndex(const Brain& brain, const core::Uuid& id) {
    const auto& things = all(brain);
    const auto found = std::ranges::find(things, id, &content::Belonging::id);
    if (found == things.end()) return std::nullopt;
    return static_cast<std::size_t>(found - things.begin());
}

std::vector<content::Belonging> belongingsOf(const Brain& brain, const core::Uuid& owner) {
    return belongingsWhere(brain, [&](const content::Belonging& b) { return b.owner == owner; });
}

std::vector<content::Belonging> borrowed(const Brain& brain, const core::Uuid& by) {
    // The loan is tested first, since a thing that is not lent has no borrower to compare.
    return belongingsWhere(brain,
                           [&](const content::Belonging& b) { return b.loan && b.loan->borrower == by; });
}

std::vector<content::Belonging> openReports(const Brain& brain) {
    return belongingsWhere(brain,
                           [](const content::Belonging& b) { return b.loan && b.loan->awaitsAnswer(); });
}

std::string loanFact(std::string_view owner, std::string_view borrower, std::string_view item, int hours) {
    const bool days = hours > 23;
    // Whole days are rounded down and hours start at 1: 0 hours reads as 1 hour, 23 as 23 hours,
    // 47 as 1 day.
    const int count = days ? hours / 24 : std::max(hours, 1);
    const content::TextValues values{{"owner", std::string(owner)},
                                     {"borrower", std::string(borrower)},
                                     {"item", std::string(item)},
                                     {"count", std::to_string(count)}};
    // Two complete sentences rather than a swapped-in unit, so each can be translated as a whole.
    if (days)
        return content::L("{owner} says {borrower} still has the {item}. It's been "
                          "{count, plural, one {# day} other {# days}}.",
                          values);
    return content::L("{owner} says {borrower} still has the {item}. It's been "
                      "{count, plural, one {# hour} other {# hours}}.",
                      values);
}

} // namespace kobble::brain::belongings
