// Who may file against whom, how strong a grudge is, and what a reporter could file: from its own
// recent memories, or a thing lent and not given back.
#include "brain/justice/Justice.hpp"

#include "brain/belongings/Belongings.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/life/justice/CaseKindDefaults.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

namespace kobble::brain::justice {

namespace {

constexpr int beatWindowDays = 7;
// Affinity at or below this counts as a grudge even when no open grudge is recorded.
constexpr double grudgeAffinity = -10;
// The points below `grudgeAffinity` over which strength climbs from 0 to 1: affinity -40 gives
// 0.5, -70 or lower gives 1.
constexpr double grudgeSpan = 60;
constexpr double openGrudgeWeight = 0.35;
constexpr double wreckedEvidence = 0.55;
constexpr double overdueStep = 0.1;
constexpr int overdueCapDays = 3;
// Keeps a late loan short of certain evidence, whatever base the content sets.
constexpr double loanEvidenceCap = 0.95;

// The weights of all traits a pet has add up, so a peacemaker's -0.3 can cancel most of an open
// grudge's 0.35.
constexpr std::array<std::pair<std::string_view, double>, 8> grudgeWeights{{
    {"dramatic", 0.2}, {"judgy", 0.2}, {"proud", 0.15}, {"holdsGrudges", 0.15}, {"loud", 0.1},
    {"chill", -0.25}, {"shy", -0.2}, {"peacemaker", -0.3},
}};

// A pet of the household that is no stray and neither in the box nor visiting.
bool mayTakePart(const Pet* pet) {
    return pet != nullptr && !pet->isStray && !pet->status.is<PetStatus::InBox>() &&
           !pet->status.is<PetStatus::Visiting>();
}

// A closed case is dated by its closing, so one filed ten days ago and closed yesterday still
// falls within the beat window.
int caseDay(const PetCase& filed) { return filed.closedDay.value_or(filed.filedDay); }

// A case weighs on the accused from the moment it is open, before any verdict. Only a backfired
// one weighs on the reporter, and dismissed or settled ones weigh on nobody.
bool bore(const PetCase& filed, const core::Uuid& pet) {
    switch (filed.status) {
    case CaseStatus::open:
    case CaseStatus::hearing:
    case CaseStatus::warning:
    case CaseStatus::timeOut: return filed.accused == pet;
    case CaseStatus::backfired: return filed.reporter == pet;
    case CaseStatus::dismissed:
    case CaseStatus::settled: return false;
    }
    // Reached only for a value outside the listed statuses. Without a `default`, a compiler can
    // warn when a new status is not handled above.
    return false;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

// The adjustment is added to the base evidence without clamping. The memory's id goes into the
// subject because `caseLeads` compares such ids to leave out memories a case already uses.
CaseLead leadOf(const Brain& brain, CaseKind kind, const Memory& memory, double adjustment = 0) {
    return CaseLead{.kind = kind,
                    .subject = CaseSubject{.topic = baseTopic(brain, kind), .memory = memory.id},
                    .evidence = baseEvidence(brain, kind) + adjustment};
}

// The memory knows the thing only by name, so the reporter's first belonging of that name is
// taken, even if it owns several. With no match the lead is still made, just without a belonging
// id; only a memory without an item gives none.
std::optional<CaseLead> damageLead(const Brain& brain, const core::Uuid& reporter, const Memory& memory) {
    const auto item = memory.params.find("item");
    if (item == memory.params.end()) return std::nullopt;
    const auto& catalog = brain.content->belongings;
    const auto definition = std::ranges::find(catalog.items, item->second, &content::BelongingDefinition::name);
    const content::Belonging* thing = nullptr;
    if (brain.household.belongings) {
        for (const content::Belonging& owned : *brain.household.belongings) {
            const auto* known = catalog.item(owned.item);
            if (owned.owner == reporter && known != nullptr && known->name == item->second) {
                thing = &owned;
                break;
            }
        }
    }
    double evidence = baseEvidence(brain, CaseKind::damage);
    if (thing != nullptr && thing->condition == content::BelongingCondition::wrecked)
        evidence = std::min(evidence, wreckedEvidence);
    // An item name the catalog does not know still gets a readable topic: "the " and the name.
    CaseSubject subject{.item = item->second,
                        .topic = definition != catalog.items.end() ? definition->topic : "the " + item->second,
                        .memory = memory.id};
    if (thing != nullptr) subject.belonging = thing->id;
    return CaseLead{.kind = CaseKind::damage, .subject = std::move(subject), .evidence = evidence};
}

// Phone, borrow and caper memories are told apart by the opening words of their unfilled
// templates. Rewording such a template without changing it here silently stops its leads.
std::optional<CaseLead> leadFrom(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused,
                                 const Memory& memory) {
    // The first actor is taken as the one who did it; being named later in the list is not enough
    // for the kinds that test this.
    const bool byAccused = !memory.actors.empty() && memory.actors.front() == accused;
    const std::string_view text = memory.templateText;
    switch (memory.kind) {
    case MemoryKind::heist:
        if (byAccused) return leadOf(brain, CaseKind::heist, memory);
        return std::nullopt;
    case MemoryKind::prank:
        // Must come before the plain prank test below, which would otherwise claim every caper by
        // the accused. The third actor, when there is one, becomes the subject's other pet.
        if (byAccused && startsWith(text, "{a} and {b} ganged up on me")) {
            CaseLead caper = leadOf(brain, CaseKind::caper, memory);
            if (memory.actors.size() >= 3) caper.subject.other = memory.actors[2];
            return caper;
        }
        if (byAccused) return leadOf(brain, CaseKind::prank, memory);
        return std::nullopt;
    case MemoryKind::phone:
        if (byAccused && startsWith(text, "{a} sent me a message about me by mistake."))
            return leadOf(brain, CaseKind::leak, memory);
        // Seen for certain, a subtweet gains 0.15; merely suspected, as below, it loses 0.1, so
        // the two lie 0.25 apart.
        if (byAccused && startsWith(text, "{a} posted about me.")) return leadOf(brain, CaseKind::subtweet, memory, 0.15);
        if (byAccused && startsWith(text, "I think {a} was subtweeting me."))
            return leadOf(brain, CaseKind::subtweet, memory, -0.1);
        // This and the broken item do not ask for the accused as first actor; they rely on
        // `caseLeads` passing only memories that name it somewhere.
        if (startsWith(text, "Found out {b} had a second account.")) return leadOf(brain, CaseKind::catfish, memory);
        return std::nullopt;
    case MemoryKind::borrow:
        if (startsWith(text, "{other} broke my {item}.")) return damageLead(brain, reporter, memory);
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

std::vector<Pet> freeOutZida(const Brain& brain) {
    std::vector<Pet> free;
    for (Pet& pet : brain.household.outZida())
        if (!brain.isOnStool(pet.id) && !simmers::isApart(brain, pet.id) && !brain.context.occupied.contains(pet.id))
            free.push_back(std::move(pet));
    return free;
}

// A case counts on its own day and the six after: one dated day 3 counts through day 9 and is gone
// on day 10.
int consequenceBeats(const Brain& brain, const core::Uuid& pet) {
    const int today = brain.household.day;
    return static_cast<int>(std::ranges::count_if(cases(brain), [&](const PetCase& filed) {
        return today - caseDay(filed) < beatWindowDays && bore(filed, pet);
    }));
}

bool canFile(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused) {
    if (reporter == accused) return false;
    if (!mayTakePart(brain.household.pet(reporter)) || !mayTakePart(brain.household.pet(accused))) return false;
    if (group::hasTruce(brain, reporter, accused)) return false;
    // Only the accused's beats are limited; a reporter with many of its own may still file.
    if (consequenceBeats(brain, accused) >= mostBeatsAgainst) return false;
    if (comfortpet::keptOutOfCases(brain.household, reporter) || comfortpet::keptOutOfCases(brain.household, accused))
        return false;
    const int today = brain.household.day;
    const auto& all = cases(brain);
    // The daily limit covers the whole household and counts cases by filing day, whatever became
    // of them since.
    if (std::ranges::count(all, today, &PetCase::filedDay) >= casesPerDay) return false;
    return std::ranges::none_of(all, [&](const PetCase& filed) {
        if (!filed.isBetween(reporter, accused)) return false;
        // A live case between the two blocks a new one however old it is. A closed one blocks for
        // three days counted from its closing: closed on day 5, it blocks days 5 to 7 and the pair
        // may file again on day 8.
        return isAlive(filed.status) || (filed.closedDay && today - *filed.closedDay < pairCooldownDays);
    });
}

// Example: affinity -40 gives 0.5, an open grudge adds 0.35 and a dramatic reporter 0.2, so the
// strength is 1.05.
double grudgeStrength(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused) {
    const Pet* pet = brain.household.pet(reporter);
    if (pet == nullptr) return 0;
    const Relationship* toward = brain.household.relationship(reporter, accused);
    const bool openGrudge = belongings::hasOpenGrudge(brain, reporter, accused);
    // Traits alone never make a grudge: without an open one or low enough affinity the result is 0
    // before they are looked at.
    if (!openGrudge && !(toward != nullptr && toward->affinity <= grudgeAffinity)) return 0;
    // A missing relationship counts as neutral, so an open grudge toward such a pet starts from
    // 0.35 alone.
    const double affinity = toward != nullptr ? toward->affinity : 0;
    double strength = std::clamp((grudgeAffinity - affinity) / grudgeSpan, 0.0, 1.0);
    if (openGrudge) strength += openGrudgeWeight;
    for (const auto& [trait, weight] : grudgeWeights)
        if (pet->has(trait)) strength += weight;
    // Calming traits can outweigh the grudge: shy and peacemaker take 0.5 from an open grudge's
    // 0.35, which ends at 0, not -0.15.
    return std::max(strength, 0.0);
}

// The content's case type takes precedence; the built-in default serves only a kind the content
// does not define.
double baseEvidence(const Brain& brain, CaseKind kind) {
    const auto* type = brain.content->cases.type(core::enumId(kind));
    return type != nullptr ? type->evidence : defaultEvidence(kind);
}

std::string baseTopic(const Brain& brain, CaseKind kind) {
    const auto* type = brain.content->cases.type(core::enumId(kind));
    return type != nullptr ? type->topic : std::string(defaultTopic(kind));
}

std::vector<CaseLead> caseLeads(const Brain& brain, const core::Uuid& reporter, const core::Uuid& accused) {
    if (reporter == accused) return {};
    // A memory carries one case only: any stored case that names it, whatever its status or pair,
    // takes it out of the leads.
    std::set<core::Uuid> used;
    for (const PetCase& filed : cases(brain))
        if (filed.subject.memory) used.insert(*filed.subject.memory);
    const int today = brain.household.day;
    std::vector<CaseLead> leads;
    const auto& memories = brain.household.memories;
    // Walked from the back, so the order of the leads rests on new memories being stored last.
    for (auto memory = memories.rbegin(); memory != memories.rend(); ++memory) {
        // The age limit is inclusive: a memory of day 10 can still be used on day 15.
        if (memory->owner != reporter || today - memory->day > caseMemoryDays || used.contains(memory->id) ||
            std::ranges::find(memory->actors, accused) == memory->actors.end())
            continue;
        if (auto lead = leadFrom(brain, reporter, accused, *memory)) leads.push_back(std::move(*lead));
    }
    return leads;
}

std::optional<CaseLead> loanLead(const Brain& brain, const content::Belonging& belonging) {
    if (!belonging.loan) return std::nullopt;
    const auto* definition = brain.content->belongings.item(belonging.item);
    if (definition == nullptr) return std::nullopt;
    const core::Date now = brain.now();
    // A loan not yet due counts as 0 overdue and still makes a lead, with the base evidence alone.
    const double overdue = std::max(0.0, now.since(belonging.loan->dueAt));
    // Only whole days of 86400 seconds count: 2.5 days late gives 2 and adds 0.2 to the evidence,
    // and five days add the same 0.3 as three.
    const int daysOverdue = std::min(overdueCapDays, static_cast<int>(overdue / 86400));
    const double hoursOut = now.since(belonging.loan->since) / 3600;
    // Converting a non-finite number to int is undefined, so such a span becomes 0 first. A start
    // in the future also gives 0, and part hours are cut off.
    const int hours = std::max(0, static_cast<int>(std::isfinite(hoursOut) ? hoursOut : 0));
    return CaseLead{.kind = CaseKind::lateLoan,
                    .subject = CaseSubject{.belonging = belonging.id,
                                           .item = definition->name,
                                           .topic = definition->topic,
                                           .hours = hours},
                    .evidence = std::min(loanEvidenceCap,
                                         baseEvidence(brain, CaseKind::lateLoan) + overdueStep * daysOverdue)};
}

} // namespace kobble::brain::justice
