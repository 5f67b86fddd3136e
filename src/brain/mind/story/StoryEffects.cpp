/*
 * Carries out story effects written in content, where pets are named by role and amounts are text.
 * The effects run in list order, and one effect may fill several fields, which are handled in the
 * fixed order of the loop body. Each field is checked by itself: a wrong size, an unbound required
 * role or an unknown id skips that step quietly and the rest go on. Feelings, trust, energy and
 * memories are changed through the brain, while crews, phones, belongings and cases are handed to
 * their own modules.
 */
#include "brain/mind/story/StoryEffects.hpp"

#include "brain/mind/Brain.hpp"

#include "brain/belongings/Belongings.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/phones/Phones.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kobble::brain::story {

namespace {

using Strings = std::vector<std::string>;

// Content amounts are decimal text; anything else counts as 0.
double amount(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a finite number: "-2.5" works, while "5x", "+5" and "inf" all give 0.
    // An amount of 0 still goes on to the call that uses it.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return 0;
    return value;
}

// An empty result means the story has no pet in that role, and callers skip the step or pass the
// gap on.
std::optional<core::Uuid> bound(const Roles& roles, const std::string& role) {
    const auto found = roles.find(role);
    return found == roles.end() ? std::nullopt : std::optional{found->second};
}

// The list when it has exactly `size` elements and roles are bound at all.
const Strings* sized(const std::optional<Strings>& list, std::size_t size, const Roles& roles) {
    // The pointer refers into the effect's own list, so it is valid only as long as the effect is.
    return list && list->size() == size && !roles.empty() ? &*list : nullptr;
}

} // namespace

BrainEvents apply(Brain& brain, const std::vector<content::StoryEffect>& effects, const Roles& roles,
                  const Params& params, bool capped) {
    Household& household = brain.household;
    // Taken once before the loop, so the effects for all present pets use the same group even if
    // an earlier effect changes who is there.
    const std::vector<Pet> present = household.presentZida();
    BrainEvents events;
    const auto role = [&](const std::string& name) { return bound(roles, name); };
    // The one place where capped matters: affinity moves go through grievance when it is set and
    // straight to changeAffinity when not. Fights pass false, giggles true.
    const auto move = [&](const core::Uuid& from, const core::Uuid& to, double by) {
        Brain::append(events, capped ? brain.grievance(from, to, by) : brain.changeAffinity(from, to, by));
    };

    for (const content::StoryEffect& effect : effects) {
        if (const Strings* list = sized(effect.affinity, 3, roles)) {
            const auto from = role((*list)[0]), to = role((*list)[1]);
            if (from && to) move(*from, *to, amount((*list)[2]));
        }
        // Relationships are directed, so a mutual change takes two moves with the same amount.
        if (const Strings* list = sized(effect.affinityBoth, 3, roles)) {
            const auto a = role((*list)[0]), b = role((*list)[1]);
            if (a && b) {
                const double by = amount((*list)[2]);
                move(*a, *b, by);
                move(*b, *a, by);
            }
        }
        // Needs no roles, as it moves each present pet toward each other one: three pets make six
        // moves.
        if (effect.affinityAll) {
            const double by = std::isfinite(*effect.affinityAll) ? *effect.affinityAll : 0;
            for (const Pet& x : present)
                for (const Pet& y : present)
                    if (x.id != y.id) move(x.id, y.id, by);
        }
        // One-way: the others' feelings for the target change, not the target's for them.
        if (const Strings* list = sized(effect.affinityFromAll, 2, roles)) {
            if (const auto target = role((*list)[0])) {
                const double by = amount((*list)[1]);
                for (const Pet& x : present)
                    if (x.id != *target) move(x.id, *target, by);
            }
        }
        if (const Strings* list = sized(effect.trust, 2, roles)) {
            if (const auto pet = role((*list)[0]))
                if (auto e = brain.changeTrust(*pet, amount((*list)[1]), false)) events.push_back(std::move(*e));
        }
        if (const Strings* list = sized(effect.energy, 2, roles)) {
            // Energy stays within 0 and 100, so 95 plus 10 ends at 100.
            if (const auto id = role((*list)[0]))
                if (Pet* pet = brain.findPet(*id)) pet->energy = std::clamp(pet->energy + amount((*list)[1]), 0.0, 100.0);
        }
        if (const Strings* list = sized(effect.crush, 2, roles)) {
            const auto a = role((*list)[0]), b = role((*list)[1]);
            // Needs an existing record from a to b. A crush already there is left alone, so
            // CrushStarted is sent once for it, and b's side is not touched.
            if (a && b)
                if (Relationship* r = brain.findRelationship(*a, *b); r != nullptr && !r->crush) {
                    r->crush = true;
                    events.push_back(event::CrushStarted{*a, *b});
                }
        }
        if (effect.memory) {
            const content::MemoryEffect& memory = *effect.memory;
            if (const auto kind = core::enumFromId<MemoryKind>(memory.kind)) {
                // Role names are added over the surprise's params, so a template can name pets by
                // role; if both use a name, the role wins.
                Params memoryParams = params;
                for (const auto& [name, pet] : roles) memoryParams[name] = Memory::petParam(pet);
                std::vector<core::Uuid> actors;
                // An unbound actor is dropped while the memory is still written for the owners
                // that are bound.
                for (const std::string& actor : memory.actors)
                    if (const auto pet = role(actor)) actors.push_back(*pet);
                // Each bound owner gets a memory of its own with the same actors and text.
                // Salience left out in content falls back to the kind's start value, and grudge to
                // false.
                for (const std::string& owner : memory.owners)
                    if (const auto pet = role(owner))
                        brain.rememberInto(events, *pet, *kind, actors, memory.templateText, memoryParams,
                                     memory.salience ? *memory.salience : startSalience(*kind),
                                     memory.grudge.value_or(false));
            }
        }
        if (effect.cliffhanger && !roles.empty()) {
            const auto pet = role(effect.cliffhanger->pet);
            const auto issue = core::enumFromId<Cliffhanger::Issue>(effect.cliffhanger->issue);
            // Replaces a cliffhanger that is still open, since the household keeps just one.
            if (pet && issue) household.cliffhanger = Cliffhanger{*pet, *issue, household.day};
        }
        if (effect.crewForm) {
            // The crew's name comes from the params, not from the effect; without a "crew" entry
            // no crew is formed.
            if (const auto name = params.find("crew"); name != params.end()) {
                std::vector<core::Uuid> members;
                for (const std::string& member : *effect.crewForm)
                    if (const auto pet = role(member)) members.push_back(*pet);
                group::formCrew(brain, name->second, members);
            }
        }
        if (effect.crewJoin && !roles.empty()) {
            const auto joiner = role(*effect.crewJoin);
            // Content may leave out whose crew is joined; the pet in role a is then taken.
            const auto of = role(effect.crewOf.value_or("a"));
            if (joiner && of) group::joinCrew(brain, *joiner, *of);
        }
        if (effect.crewLeave && !roles.empty())
            if (const auto pet = role(*effect.crewLeave)) group::leaveCrew(brain, *pet);
        if (effect.truce && effect.truce->size() >= 2 && !roles.empty()) {
            const Strings& list = *effect.truce;
            const auto a = role(list[0]), b = role(list[1]);
            // The third role is optional: a list of two, or a third name that is not bound, passes
            // no pet.
            if (a && b) Brain::append(events, group::makeTruce(brain, *a, *b, list.size() > 2 ? role(list[2]) : std::nullopt));
        }
        if (const Strings* list = sized(effect.caper, 3, roles)) {
            const auto a = role((*list)[0]), b = role((*list)[1]), victim = role((*list)[2]);
            if (a && b && victim) Brain::append(events, group::caper(brain, *a, *b, *victim));
        }
        if (effect.gossip && effect.gossip->size() >= 2 && !roles.empty()) {
            const Strings& list = *effect.gossip;
            const auto teller = role(list[0]), listener = role(list[1]);
            if (teller && listener)
                Brain::append(events,
                       phones::gossip(brain, *teller, *listener, list.size() > 2 ? role(list[2]) : std::nullopt));
        }
        if (const Strings* list = sized(effect.borrow, 3, roles)) {
            const auto borrower = role((*list)[0]), owner = role((*list)[1]);
            // The last element is an outcome id, not a role, and must name a known BorrowOutcome.
            const auto outcome = core::enumFromId<BorrowOutcome>((*list)[2]);
            if (borrower && owner && outcome)
                Brain::append(events, belongings::settleBorrow(brain, *outcome, *borrower, *owner, params));
        }
        // Phone and tax lists are checked for a minimum length here and passed on whole, so their
        // elements are read by the phones module.
        if (effect.phone && effect.phone->size() >= 2) Brain::append(events, phones::applyPhone(brain, *effect.phone, roles));
        if (effect.tax && effect.tax->size() >= 3) Brain::append(events, phones::applyTax(brain, *effect.tax, roles, params));
        // Case effects find their case through the "case" param. It is looked up only when an
        // answer or ruling needs it, and a missing entry skips the step.
        const auto caseID = [&]() -> std::optional<core::Uuid> {
            const auto found = params.find("case");
            return found == params.end() ? std::nullopt : core::Uuid::parse(found->second);
        };
        // The size is tested directly because sized would also ask for bound roles, which answers
        // and rulings do not use.
        if (effect.caseAnswer && effect.caseAnswer->size() == 1)
            if (const auto answer = core::enumFromId<CaseAnswer>(effect.caseAnswer->front()))
                if (const auto id = caseID()) Brain::append(events, justice::answerCase(brain, *id, *answer));
        if (effect.caseRuling && effect.caseRuling->size() == 1)
            if (const auto ruling = core::enumFromId<CaseRuling>(effect.caseRuling->front()))
                if (const auto id = caseID()) Brain::append(events, justice::ruleCase(brain, *id, *ruling));
        // The verdict id is the fourth element. The third is a role that may be unbound, while
        // reporter and accused are required.
        if (const Strings* list = sized(effect.caseVerdict, 4, roles)) {
            const auto reporter = role((*list)[0]), accused = role((*list)[1]);
            const auto verdict = core::enumFromId<CaseVerdict>((*list)[3]);
            if (reporter && accused && verdict)
                Brain::append(events, justice::settleCase(brain, *verdict, *reporter, *accused, role((*list)[2]), params));
        }
        if (const Strings* list = sized(effect.loan, 3, roles)) {
            const auto owner = role((*list)[0]), borrower = role((*list)[1]);
            const auto choice = core::enumFromId<LoanChoice>((*list)[2]);
            if (owner && borrower && choice && household.belongings) {
                // Content knows the two pets but not the item, so the first belonging this owner
                // has lent to this borrower is taken. If there is no such loan by now, nothing
                // happens.
                const auto lent = std::ranges::find_if(*household.belongings, [&](const content::Belonging& b) {
                    return b.owner == *owner && b.loan && b.loan->borrower == *borrower;
                });
                if (lent != household.belongings->end())
                    Brain::append(events, belongings::answerLoan(brain, lent->id, *choice));
            }
        }
    }
    return events;
}

} // namespace kobble::brain::story
