/*
 * Applies the outcome of a borrow that a story has already played out. settleBorrow checks that
 * the pets and the thing still fit together, starts the events with Borrowed, and calls the Borrow
 * method for the outcome. Those methods adjust feelings and memories; damaged() also changes the
 * thing's condition, and late() puts it on loan. The story's details arrive as strings in `params`
 * and are read leniently, with a default where one is absent or unreadable.
 */
#include "brain/belongings/Belongings.hpp"

#include "brain/belongings/BelongingsCommon.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>
#include <charconv>

namespace kobble::brain::belongings {

namespace {

constexpr int shortestLoanHours = 3;
constexpr int usualLoanHours = 4;
constexpr int longestLoanHours = 6;

// Tells a key that is absent from one that is present, and returns a copy.
std::optional<std::string> param(const std::map<std::string, std::string>& params, const std::string& key) {
    const auto found = params.find(key);
    return found == params.end() ? std::nullopt : std::optional{found->second};
}

// The loan time a story asked for, 3 to 6 hours; 4 when it asked for nothing readable.
double loanSeconds(const std::optional<std::string>& hours) {
    // A view into the argument, which outlives it. Some results: "5" gives 18000 seconds, "12" is
    // cut to 6 hours, "-5" is raised to 3, and "4.5" gives the usual 4 because of the dot.
    std::string_view text = hours ? std::string_view(*hours) : std::string_view{};
    const bool negative = text.starts_with('-');
    // from_chars does not accept a leading plus, so the sign is taken off by hand.
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const bool digits =
        !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return usualLoanHours * 3600.0;
    int value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits past what an int holds still ask for the longest loan.
    if (read.ec == std::errc::result_out_of_range) value = longestLoanHours;
    // Comes after the range check, so a huge negative number ends at the shortest loan and not the
    // longest.
    if (negative) value = 0;
    return std::clamp(value, shortestLoanHours, longestLoanHours) * 3600.0;
}

// Holds one borrow while its outcome is applied. The thing is kept as an index and looked up anew
// in belonging(), so no reference into the list has to stay valid between calls.
struct Borrow {
    Brain& brain;
    std::size_t index;
    const content::BelongingDefinition& thing;
    core::Uuid borrower;
    core::Uuid owner;
    BrainEvents events;

    content::Belonging& belonging() { return (*brain.household.belongings)[index]; }
    void add(BrainEvents more) { detail::append(events, std::move(more)); }
    // `grudge` is off unless asked for; the angry branch of damaged() is the one place here that
    // sets it.
    void remember(const core::Uuid& pet, std::string templateText, double salience, bool grudge = false) {
        const core::Uuid& other = pet == borrower ? owner : borrower;
        detail::rememberBorrow(brain, events, pet, other, thing, std::move(templateText), salience, grudge);
    }

    // Leaves the thing as it was, so no BelongingsChanged follows. Only the borrower remembers the
    // refusal.
    void declined() {
        add(brain.grievance(borrower, owner, -1));
        remember(borrower, "Asked {other} for the {item}. No.", 0.25);
    }

    // The thing is already back by the end of the story, so no loan is made and the list does not
    // change.
    void fine() {
        add(brain.changeAffinity(owner, borrower, 3));
        add(brain.changeAffinity(borrower, owner, 4));
        remember(borrower, "Borrowed {other}'s {item}. Best day.", 0.35);
        remember(owner, "Lent {other} my {item}. All good.", 0.3);
        events.push_back(BrainEvent::emote(borrower, Mood::happy));
        events.push_back(BrainEvent::emote(owner, Mood::happy));
    }

    void damaged(const std::map<std::string, std::string>& params) {
        // Anything but "sad", including no value, counts as angry. Angry costs 6 instead of 4,
        // leaves a grudge and makes the owner cross for 40 instead of sulking for 35.
        const bool sad = param(params, "react") == "sad";
        const auto named = core::enumFromId<content::BelongingCondition>(param(params, "after").value_or(""));
        // The story may name the condition it ends in; only without one does the crash decide.
        belonging().condition = named.value_or(content::afterCrash(belonging().condition));
        belonging().damagedDay = brain.household.day;
        add(brain.grievance(owner, borrower, sad ? -4 : -6));
        // Read after the grievance, so a rift that this very damage opened is counted.
        const RelationshipLabel label = brain.label(owner, borrower);
        if (label == RelationshipLabel::tension || label == RelationshipLabel::beef) {
            auto& relationships = brain.household.relationships;
            const auto toward = std::ranges::find_if(
                relationships, [&](const Relationship& r) { return r.from == owner && r.to == borrower; });
            // A topic that is already set stays, so an older quarrel keeps its own subject.
            if (toward != relationships.end() && toward->topic.value_or("").empty())
                toward->topic = thing.topic;
        }
        remember(borrower, "Broke {other}'s {item}. Felt awful.", 0.5);
        if (sad)
            remember(owner, "{other} broke my {item}. I'm not over it.", 0.55);
        else
            remember(owner, "{other} broke my {item}.", 0.6, true);
        add(simmers::fume(brain, owner, sad ? Simmer::Style::sulk : Simmer::Style::cross, borrower, sad ? 35 : 40,
                       false));
        events.push_back(BrainEvent::emote(owner, sad ? Mood::sad : Mood::angry));
        events.push_back(BrainEvent::emote(borrower, Mood::sad));
        events.push_back(event::BelongingsChanged{});
    }

    void late(const std::map<std::string, std::string>& params) {
        // Read once, so that `since` and `dueAt` lie exactly one loan time apart.
        const core::Date now = brain.now();
        // Writes over whatever loan was there; settleBorrow has already made sure there was none.
        // No complaint is stamped, so complainAboutLateLoan can pick the loan up once it is
        // overdue.
        belonging().loan = content::Loan{.borrower = borrower,
                                         .since = now,
                                         .sinceDay = brain.household.day,
                                         .dueAt = now.adding(loanSeconds(param(params, "hours")))};
        // Both sides gain less than in fine(), 1 and 2 instead of 3 and 4.
        add(brain.changeAffinity(owner, borrower, 1));
        add(brain.changeAffinity(borrower, owner, 2));
        remember(borrower, "Borrowed {other}'s {item}. Back soon.", 0.3);
        remember(owner, "Lent {other} my {item}.", 0.3);
        events.push_back(event::BelongingsChanged{});
    }
};

} // namespace

// Turns down the outcome with no events and no change if a pet is missing, both are the same, or
// the belonging cannot be found.
BrainEvents settleBorrow(Brain& brain, BorrowOutcome outcome, const core::Uuid& borrower,
                         const core::Uuid& owner, const std::map<std::string, std::string>& params) {
    if (borrower == owner || !brain.household.pet(borrower) || !brain.household.pet(owner)) return {};
    const auto id = core::Uuid::parse(param(params, "belonging").value_or(""));
    if (!id) return {};
    const auto index = belongingIndex(brain, *id);
    if (!index) return {};
    const content::Belonging& lent = all(brain)[*index];
    // The thing may have changed hands or been lent out since the story chose it, so ownership and
    // loan are checked again here.
    if (lent.owner != owner || lent.loan) return {};
    const content::BelongingDefinition* thing = detail::definitionOf(brain, lent);
    if (thing == nullptr) return {};

    // Borrowed goes in first and stays ahead of what the outcome adds.
    Borrow borrow{brain,    *index, *thing,
                  borrower, owner,  {event::Borrowed{outcome, borrower, owner, lent.item}}};
    switch (outcome) {
    case BorrowOutcome::declined:
        borrow.declined();
        break;
    case BorrowOutcome::fine:
        borrow.fine();
        break;
    case BorrowOutcome::damaged:
        borrow.damaged(params);
        break;
    case BorrowOutcome::late:
        borrow.late(params);
        break;
    }
    return std::move(borrow.events);
}

} // namespace kobble::brain::belongings
