// The Tax Office: what a pet could be taxed for, when it may go, the odds of each outcome, and a
// visit carried out once its outcome is known.
#include "brain/justice/CaseSteps.hpp"
#include "brain/justice/Justice.hpp"

#include "brain/belongings/Belongings.hpp"
#include "brain/household/MemoryTemplates.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/phones/PhonesEvents.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kobble::brain::justice {

namespace {

// Finds what a pet could be taxed for, weighs the outcomes and applies the chosen one. taxLeads
// reads the household's belongings and memories; its evidence is what taxOdds expects, and its
// owns mark tells whether an informant is guilty too. settleTax takes an outcome already decided,
// picks the matching lead, stores a record with the phones, and lets Visit change feelings,
// memories and loans. Those stored records are what canVisitTaxOffice later counts for its limits.
constexpr int taxFirstDay = 3;
constexpr std::size_t taxPerDay = 1;
// Measured as a day difference that must reach 3: a pet taxed on day 5 is barred on days 6 and 7
// and may go again on day 8.
constexpr int taxPetCooldownDays = 3;
// A heist remembered on day 4 still counts on day 9, a difference of 5, and no longer on day 10.
constexpr int heistMemoryDays = 6;
// Topics are stored in English and translated where they are shown.
constexpr std::string_view hoard = content::LK("the hoard");

// Factors above 1 make a pet likelier to own up, those below 1 less so. Traits not listed leave
// the factor as it is.
constexpr std::array<std::pair<std::string_view, double>, 7> confessionFactors{{
    {"loyal", 1.6}, {"shy", 1.4}, {"anxious", 1.6}, {"peacemaker", 1.4}, {"sneaky", 0.4}, {"proud", 0.5},
    {"independent", 0.7},
}};

// A household that never set the option counts as having phones on.
bool phonesOn(const Brain& brain) { return brain.household.petPhones.value_or(true); }

// One visit's memories, feelings and the belonging it returns.
struct Visit {
    // The references point at settleTax's arguments, so a Visit must not outlive that call.
    Brain& brain;
    const core::Uuid& pet;
    const std::optional<core::Uuid>& officer;
    const std::optional<core::Uuid>& informant;
    std::optional<core::Uuid> belonging;
    std::map<std::string, std::string> params;
    BrainEvents events;

    // The taxed pet comes first among the actors whoever owns the memory, followed by the
    // informant and officer when present.
    void remember(const core::Uuid& owner, std::string text, double salience) {
        std::vector<core::Uuid> actors{pet};
        if (informant) actors.push_back(*informant);
        if (officer) actors.push_back(*officer);
        steps::remember(brain, events, owner, MemoryKind::tax, std::move(actors), std::move(text), params, salience);
    }
    // Ends the loan only if this pet is still the borrower, then warms the owner toward the pet by
    // 2.
    void returnLoan() {
        if (!belonging) return;
        const auto index = belongings::belongingIndex(brain, *belonging);
        if (!index) return;
        // A copy, since the owner is needed after endLoan has changed the stored belonging.
        const content::Belonging thing = (*brain.household.belongings)[*index];
        if (!thing.loan || thing.loan->borrower != pet) return;
        steps::append(events, belongings::endLoan(brain, *index, LoanEnd::taxOffice));
        steps::append(events, brain.changeAffinity(thing.owner, pet, 2));
    }

    // Declared, owes and warning give the borrowed thing back; clear and backfired leave the loan
    // running.
    void apply(TaxOutcome outcome) {
        switch (outcome) {
        case TaxOutcome::declared:
            returnLoan();
            if (officer) steps::append(events, brain.changeAffinity(*officer, pet, 2));
            remember(pet, "Owned up to {topic} at the Tax Office. Felt lighter.", 0.5);
            if (officer) remember(*officer, "{a} owned up to {topic}. Honesty is rare.", 0.35);
            return;
        case TaxOutcome::owes:
            returnLoan();
            if (informant) {
                // The informant warms to the officer only when the tip held up, and the taxed
                // pet's grievance is then -3 instead of the -1 it holds after a clear visit.
                if (officer) steps::append(events, brain.changeAffinity(*informant, *officer, 1));
                steps::append(events, brain.grievance(pet, *informant, -3));
            }
            events.push_back(BrainEvent::emote(pet, Mood::sad));
            remember(pet, std::string(templates::taxPaid), 0.4);
            if (officer) remember(*officer, std::string(templates::taxCollected), 0.3);
            return;
        case TaxOutcome::clear:
            if (informant) {
                steps::append(events, brain.grievance(pet, *informant, -1));
                if (officer) steps::append(events, brain.grievance(*officer, *informant, -1));
                steps::append(events, simmers::fume(brain, *informant, Simmer::Style::sulk, std::nullopt, 10, false));
            }
            events.push_back(BrainEvent::emote(pet, Mood::happy));
            remember(pet, "The Tax Office found nothing. Obviously.", 0.35);
            if (officer) remember(*officer, "Found nothing on {a}. Back to the queue.", 0.25);
            return;
        case TaxOutcome::warning:
            returnLoan();
            events.push_back(BrainEvent::emote(pet, Mood::sad));
            remember(pet, "Got a warning about {topic}. Noted.", 0.4);
            if (officer) remember(*officer, "Warned {a} about {topic}.", 0.3);
            return;
        case TaxOutcome::backfired:
            // A backfire needs someone to backfire on. Without an informant no feelings or
            // memories change, though settleTax still records the visit.
            if (!informant) return;
            // The informant's grievance goes to the officer, or to the pet it reported when no
            // officer took part.
            steps::append(events, brain.grievance(*informant, officer ? *officer : pet, -1));
            if (officer) steps::append(events, brain.changeAffinity(pet, *officer, 2));
            events.push_back(BrainEvent::emote(*informant, Mood::sad));
            events.push_back(BrainEvent::emote(pet, Mood::happy));
            remember(*informant, std::string(templates::taxTipPaid), 0.5);
            remember(pet, "Someone tipped off the Tax Office about me. They paid.", 0.4);
            return;
        }
    }
};

} // namespace

// The static empty list lets this return a reference when there are no phones. Otherwise it refers
// to the live list, which settleTax appends to.
const std::vector<TaxRecord>& taxRecords(const Brain& brain) {
    static const std::vector<TaxRecord> none;
    return brain.household.phones ? brain.household.phones->tax : none;
}

// Gives leads in a fixed order: overdue loans, then a recent heist, then the hoard. settleTax
// falls back on the first, so the order decides what a visit is about when nothing else does.
std::vector<TaxLead> taxLeads(const Brain& brain, const core::Uuid& pet) {
    if (!brain.household.pet(pet)) return {};
    std::vector<TaxLead> leads;
    std::size_t owned = 0;
    if (const auto& things = brain.household.belongings) {
        for (const content::Belonging& thing : *things) {
            // Counted before the loan check, so things lent out or not borrowed at all still add
            // to the hoard.
            if (thing.owner == pet) ++owned;
            // The comparison is strict: a loan due exactly now is not yet late.
            if (!thing.loan || thing.loan->borrower != pet || !(thing.loan->dueAt < brain.now())) continue;
            if (const auto* definition = brain.content->belongings.item(thing.item))
                leads.push_back({.topic = definition->topic, .belonging = thing.id, .evidence = 0.8, .owns = true});
        }
    }
    const int today = brain.household.day;
    const auto heist = std::ranges::find_if(brain.household.memories, [&](const Memory& memory) {
        // The pet must be the first of at least two actors, so a victim's own memory of the theft
        // does not make the victim a suspect.
        return memory.owner == pet && memory.kind == MemoryKind::heist && memory.actors.size() >= 2 &&
               memory.actors.front() == pet && today - memory.day < heistMemoryDays;
    });
    if (heist != brain.household.memories.end())
        leads.push_back({.topic = content::LK("the stolen snacks"), .evidence = 0.7, .owns = true});
    // Two things owned are enough, but the evidence is weakest here and owns is not set, unlike
    // for the other leads.
    if (owned >= 2) leads.push_back({.topic = std::string(hoard), .evidence = 0.4});
    return leads;
}

// The daily limit of one visit covers the whole household, while the cooldown is counted for each
// pet.
bool canVisitTaxOffice(const Brain& brain, const core::Uuid& pet) {
    if (!phonesOn(brain)) return false;
    const int today = brain.household.day;
    if (today < taxFirstDay) return false;
    const auto& records = taxRecords(brain);
    if (static_cast<std::size_t>(std::ranges::count(records, today, &TaxRecord::day)) >= taxPerDay) return false;
    return std::ranges::none_of(records, [&](const TaxRecord& record) {
        return record.pet == pet && today - record.day < taxPetCooldownDays;
    });
}

// A multiplier, not a chance. Matching traits multiply: loyal with sneaky gives 1.6 times 0.4, or
// 0.64, and several honest traits can pass 5.
double confessing(const Pet& pet) {
    double factor = 1;
    for (const auto& [trait, weight] : confessionFactors)
        if (pet.has(trait)) factor *= weight;
    return factor;
}

// The weights for one kind add up to 1. Evidence is expected between 0 and 1, since a larger value
// could turn a weight negative.
std::map<TaxOutcome, double> taxOdds(const Brain& brain, TaxKind kind, double evidence,
                                     const std::optional<core::Uuid>& informant) {
    switch (kind) {
    case TaxKind::confess: return {{TaxOutcome::declared, 1}};
    case TaxKind::tip: {
        // An informant with an overdue loan or recent heist of its own raises the risk of a
        // backfire; a hoard alone is not meant by owns.
        const bool guilty = informant && std::ranges::any_of(taxLeads(brain, *informant), &TaxLead::owns);
        const double p = guilty ? 0.35 : 0.1;
        // With evidence 0.8 and a guilty informant, caught is 0.8 times 0.65, or 0.52. The
        // remaining 0.48 splits into 0.264 for backfired and 0.216 for clear.
        const double caught = evidence * (1 - p);
        const double rest = (1 - p) - 0.2;
        return {{TaxOutcome::owes, caught},
                {TaxOutcome::backfired, (p + 0.2) * (1 - caught)},
                {TaxOutcome::clear, (rest < 0 ? 0.1 : rest) * (1 - caught)}};
    }
    case TaxKind::audit: {
        // Evidence 0.8 gives 0.64, split into 0.448 for owes and 0.192 for a warning, which leaves
        // 0.36 for clear.
        const double a = 0.8 * evidence;
        return {{TaxOutcome::owes, 0.7 * a}, {TaxOutcome::warning, 0.3 * a}, {TaxOutcome::clear, 1 - a}};
    }
    }
    return {};
}

// Does not ask canVisitTaxOffice, so callers check the limits beforehand. An unknown pet or phones
// switched off gives no events and no record.
BrainEvents settleTax(Brain& brain, TaxKind kind, TaxOutcome outcome, const core::Uuid& pet,
                      const std::optional<core::Uuid>& officer, const std::optional<core::Uuid>& informant,
                      const std::optional<std::string>& topic, const std::optional<core::Uuid>& belonging,
                      std::optional<int> crumbs) {
    if (!brain.household.pet(pet) || !phonesOn(brain)) return {};
    const auto leads = taxLeads(brain, pet);
    // A given belonging decides the match, then a given topic; with neither, the first lead is
    // taken.
    auto lead = std::ranges::find_if(leads, [&](const TaxLead& candidate) {
        if (belonging) return candidate.belonging == belonging;
        if (topic) return candidate.topic == *topic;
        return true;
    });
    if (lead == leads.end()) lead = leads.begin();
    const std::optional<TaxLead> chosen = lead != leads.end() ? std::optional{*lead} : std::nullopt;
    // A given topic is kept even when no lead matches it, and with no leads at all the visit is
    // about the hoard.
    const std::string about = topic ? *topic : chosen ? chosen->topic : std::string(hoard);
    int paid = 0;
    // Crumbs change hands only for owes and backfired. A given amount is used as it is and draws
    // nothing; otherwise a draw of 7 gives 1 plus 7 % 3, so 2, and the range is 1 to 3.
    if (outcome == TaxOutcome::owes || outcome == TaxOutcome::backfired)
        paid = crumbs ? *crumbs
                      : 1 + static_cast<int>(brain.roll("tax.crumbs", [](core::PCG32& generator) {
                                return generator.next32();
                            }) % 3);

    const TaxRecord record{.id = brain.newID(), .kind = kind, .pet = pet, .informant = informant, .officer = officer,
                           .day = brain.household.day, .outcome = outcome, .crumbs = paid, .topic = about};
    if (!brain.household.phones) brain.household.phones.emplace();
    brain.household.phones->tax.push_back(record);

    Visit visit{brain, pet, officer, informant, belonging ? belonging : chosen ? chosen->belonging : std::nullopt,
                {{"a", steps::petRef(pet)}, {"topic", about}, {"crumbs", std::to_string(paid)}}, {}};
    if (informant) visit.params["b"] = steps::petRef(*informant);
    if (officer) visit.params["c"] = steps::petRef(*officer);
    visit.apply(outcome);
    visit.events.push_back(BrainEvent{event::Taxed{record}});
    // The move is needed because a member of a local object is not moved out on return by itself;
    // without it the list would be copied.
    return std::move(visit.events);
}

} // namespace kobble::brain::justice
