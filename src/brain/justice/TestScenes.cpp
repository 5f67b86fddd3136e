// Scenes staged on demand so a developer can look at a case, court, phone or tax scene at once.
// They write the household past its usual rules, then use the ordinary operations, so what follows
// plays as it would. Built with the tests only.
#ifdef KOBBLE_DEBUG_SCENES

#include "brain/justice/CaseSteps.hpp"
#include "brain/justice/Justice.hpp"

#include "brain/justice/JusticeEvents.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/mind/social/MoveOut.hpp"
#include "brain/mind/story/Surprises.hpp"
#include "brain/travel/Travel.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <algorithm>

namespace kobble::brain::justice {

namespace {

// Prepares a household for a chosen scene and then hands over to the ordinary filing, hearing and
// surprise code. The case helpers set feelings and a remembered theft, file a case from a lead,
// build a HearingPlan and pass it to stage. debugPhoneZida only arranges the pets and returns who
// plays which part. Much of the setup clears or overwrites stored state, such as cases, records,
// blocks and loans, so a household does not return to what it was before.
constexpr double fellOutReporter = -70;
constexpr double fellOutAccused = -20;
// Serves both as the salience of staged memories and as the evidence of the past case in
// debugRepeatMenace.
constexpr double testSalience = 0.6;
// Used only when the content defines no "fuss" type.
constexpr double fussEvidence = 0.25;

// Two pets with no stored relationship count as 0, so feelToward can start from there.
double affinityOf(const Brain& brain, const core::Uuid& from, const core::Uuid& to) {
    const Relationship* bond = brain.household.relationship(from, to);
    return bond != nullptr ? bond->affinity : 0;
}

// Asks for the difference, not the value itself: a bond at 10 with a target of -70 is changed by
// -80.
void feelToward(Brain& brain, const core::Uuid& from, const core::Uuid& to, double target) {
    (void)brain.changeAffinity(from, to, target - affinityOf(brain, from, to)); // a scene in the making reports nothing
}

// The theft is remembered by the reporter as a grudge, with the accused first among the actors as
// the thief, so {a} is the accused in this text, the reverse of the case memories.
void fallOut(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused) {
    feelToward(brain, reporter, accused, fellOutReporter);
    feelToward(brain, accused, reporter, fellOutAccused);
    (void)brain.remember(reporter, MemoryKind::heist, {accused, reporter}, "{a} stole {b}'s snacks.",
                         steps::pairParams(accused, reporter), testSalience, true);
}

// Leaves out visiting pets and those kept out of cases, so a staged case gets no backer of either
// sort.
bool mayBack(const Brain& brain, const core::Uuid& pet) {
    const Pet* found = brain.household.pet(pet);
    return !comfortpet::keptOutOfCases(brain.household, pet) && !(found && found->status.is<PetStatus::Visiting>());
}

// The test case of a lead, with the given backers or a caper's accomplice.
std::pair<PetCase, BrainEvents> fileTestCase(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused,
                                             const CaseLead& lead, const std::vector<core::Uuid>& backers) {
    PetCase filed = steps::openCase(brain, reporter, accused, lead, false);
    if (!backers.empty()) {
        // If none of the given backers may back, supporters is left unset rather than set to an
        // empty list.
        std::vector<core::Uuid> kept;
        for (const core::Uuid& pet : backers)
            if (mayBack(brain, pet)) kept.push_back(pet);
        auto& stored = (*brain.household.cases)[*caseIndex(brain, filed.id)];
        stored.supporters = kept.empty() ? std::nullopt : std::optional{kept};
        // Read back so that the returned case and its CaseFiled event carry the backers too.
        filed = stored;
    }
    return {filed, {BrainEvent{event::CaseFiled{filed}}}};
}

// The filing events come first and those of the begun scene after them. When no hearing can be
// built, the result is empty.
BrainEvents stage(Brain& brain, const PetCase& filed, const HearingPlan& plan, std::string_view via,
                  BrainEvents events) {
    const auto scene = hearing(brain, filed, plan, via);
    if (!scene) return {};
    steps::append(events, surprises::begin(brain, *scene));
    return events;
}

// Takes the owner's first belonging and replaces any loan on it. A household without belongings,
// or an owner with none, is left unchanged.
void lateLoan(Brain& brain, const core::Uuid& owner, const core::Uuid& borrower) {
    if (!brain.household.belongings) return;
    auto& things = *brain.household.belongings;
    const auto thing = std::ranges::find(things, owner, &content::Belonging::owner);
    if (thing == things.end()) return;
    thing->loan = content::Loan{.borrower = borrower,
                                .since = brain.now().adding(-259200),
                                .sinceDay = std::max(1, brain.household.day - 3),
                                .dueAt = brain.now().adding(-86400)};
}

} // namespace

// Checks the characters only, not whether such a scene exists. The plain ASCII ranges keep the
// answer independent of the locale.
bool isTestSceneName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '-';
    });
}

// Does nothing while another pet is in the box or when the pet is unknown.
BrainEvents debugMoveOut(Brain& brain, const core::Uuid& pet) {
    const auto index = brain.household.index(pet);
    if (brain.household.petInBox() != nullptr || !index) return {};
    // Only a pet that trusts the user this little moves out of its own accord; one that trusted
    // more would come home again on the household's next tick.
    constexpr double movingOutTrust = 2;
    Pet& leaving = brain.household.zida[*index];
    // Lowers trust to 2 at most and never raises it; this has to come before moveOut for the
    // reason above.
    leaving.trust = std::min(leaving.trust, movingOutTrust);
    return moveout::moveOut(brain, pet);
}

BrainEvents debugComeHome(Brain& brain) {
    const Pet* boxed = brain.household.petInBox();
    if (boxed == nullptr) return {};
    // petInBox is read through a const pointer, so the same pet is looked up again by index in
    // order to change it.
    Pet& pet = brain.household.zida[*brain.household.index(boxed->id)];
    // Raises trust to at least 5 before checkBoxReturn decides whether the pet comes back; a pet
    // that trusts more keeps its value.
    pet.trust = std::max(pet.trust, 5.0);
    return moveout::checkBoxReturn(brain);
}

// Takes the first two pets that are out as reporter and accused, in that order, or gives nullopt
// before changing anything when fewer are out.
std::optional<std::pair<core::Uuid, core::Uuid>> debugCaseZida(Brain& brain) {
    const auto out = brain.household.outZida();
    if (out.size() < 2) return std::nullopt;
    const core::Uuid reporter = out[0].id, accused = out[1].id;
    brain.household.cases.reset();
    brain.household.records.reset();
    brain.timeOuts.clear();
    fallOut(brain, reporter, accused);
    // Cleared after the falling out, so anything that step may have left among the grievances goes
    // too.
    brain.household.grievances.reset();
    return std::pair{reporter, accused};
}

// Gives the accused a past time-out and a full menace record. A false result leaves the household
// unchanged, because the day is chosen before anything is written.
bool debugRepeatMenace(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused) {
    if (reporter == accused || !brain.household.pet(reporter) || !brain.household.pet(accused)) return false;
    const int today = brain.household.day;
    std::optional<int> chosen;
    // Prefers four to six days back, then nearer days, and never today. On household day 3 the
    // first three fall below 0, so day 0 is taken if it has room.
    for (const int back : {4, 5, 6, 3, 2, 1}) {
        const int day = today - back;
        if (day < 0) continue;
        // A day already holding casesPerDay filings is passed over, so the added case keeps to the
        // daily limit.
        if (std::ranges::count(cases(brain), day, &PetCase::filedDay) < casesPerDay) {
            chosen = day;
            break;
        }
    }
    if (!chosen) return false;
    adjustRecord(brain, accused, CitizenRecord::recordCap, 0, 0);
    auto& list = brain.household.cases;
    if (!list) list.emplace();
    // Written as already closed on the day it was filed, with the clock time moved back by the
    // same number of days so that the two agree.
    list->push_back(PetCase{.id = brain.newID(), .kind = CaseKind::prank, .reporter = reporter, .accused = accused,
                            .subject = CaseSubject{.topic = baseTopic(brain, CaseKind::prank)}, .filedDay = *chosen,
                            .filedAt = brain.now().adding(-(today - *chosen) * 86400.0), .status = CaseStatus::timeOut,
                            .decidedBy = CaseDecider::officer, .closedDay = *chosen, .minutes = 5,
                            .evidence = testSalience});
    fallOut(brain, reporter, accused);
    return true;
}

void debugRecord(Brain& brain, const core::Uuid& pet, double menace, double good, double falseAlarms) {
    adjustRecord(brain, pet, menace, good, falseAlarms);
}

// Files a case and stages its hearing with the verdict fixed beforehand. Without a fuss it needs a
// lead between the two, and gives nothing if there is none.
BrainEvents debugHearing(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused, CaseVerdict verdict,
                         std::optional<content::PoliceVehicle> vehicle, bool fuss,
                         const std::vector<core::Uuid>& supporters) {
    std::optional<CaseLead> lead;
    if (fuss) {
        const std::string topic = rollFussTopic(brain);
        const auto* type = brain.content->cases.type("fuss");
        // A fuss has no real offence behind it, so its lead is built here from a rolled topic
        // instead of being asked from caseLeads.
        lead = CaseLead{.kind = CaseKind::fuss, .subject = CaseSubject{.item = topic, .topic = topic},
                        .evidence = type != nullptr ? type->evidence : fussEvidence};
    } else if (const auto leads = caseLeads(brain, reporter, accused); !leads.empty()) {
        lead = leads.front();
    }
    if (!lead) return {};
    auto [filed, events] = fileTestCase(brain, reporter, accused, *lead, supporters);
    HearingPlan plan{.verdict = verdict,
                     .crew = rollCrew(brain, verdict, reporter, accused, filed.evidence, std::nullopt, fuss, false,
                                      vehicle)};
    // Minutes are worked out only for verdicts that seat someone: the accused for a time-out,
    // otherwise the reporter.
    if (sendsToStool(verdict)) {
        const auto lead = plan.crew.lead();
        plan.minutes = timeOutMinutes(brain, filed.evidence, lead ? std::optional{lead->temper} : std::nullopt,
                                      verdict == CaseVerdict::timeOut ? accused : reporter);
    }
    return stage(brain, filed, plan, "sent", std::move(events));
}

// Repeat menace is staged first, since it also supplies the falling out that the leads are read
// after.
BrainEvents debugCourt(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused,
                       std::optional<CourtRuling> ruling, std::string_view via) {
    if (!debugRepeatMenace(brain, reporter, accused)) return {};
    const auto leads = caseLeads(brain, reporter, accused);
    if (leads.empty()) return {};
    auto [filed, events] = fileTestCase(brain, reporter, accused, leads.front(), {});
    // The verdict stays timeOut whatever the ruling, because settleCase accepts a court ruling
    // only together with that verdict.
    HearingPlan plan{.verdict = CaseVerdict::timeOut,
                     .crew = rollCrew(brain, CaseVerdict::timeOut, reporter, accused, filed.evidence, std::nullopt,
                                      false, true, std::nullopt)};
    // The judge's temper affects both the ruling and its length; strict is used when the crew has
    // no judge.
    const content::OfficerTemper judge = plan.crew.judge ? plan.crew.judge->temper : content::OfficerTemper::strict;
    // A ruling asked for skips rollCourt, while the minutes on the next line are worked out the
    // same way for both.
    const CourtRuling ruled = ruling ? *ruling : rollCourt(brain, filed.evidence, accused, judge).ruling;
    plan.court = CourtPlan{ruled, courtMinutes(brain, ruled, filed.evidence, accused, judge)};
    plan.audience = courtAudience(brain, reporter, accused);
    return stage(brain, filed, plan, via, std::move(events));
}

// Files from the first lead and leaves the case open unless decide is set, which answers it
// through answerCase.
BrainEvents debugOpenCase(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused, bool decide) {
    const auto leads = caseLeads(brain, reporter, accused);
    if (leads.empty()) return {};
    auto [filed, events] = fileTestCase(brain, reporter, accused, leads.front(), {});
    if (decide) steps::append(events, answerCase(brain, filed.id, CaseAnswer::decide));
    return events;
}

// Returns the pets under the letters the scene uses. The shared setup runs before the name is
// matched, so a well-formed name with no scene still changes the household and then gives nullopt.
std::optional<std::map<std::string, core::Uuid>> debugPhoneZida(Brain& brain, std::string_view scene) {
    const auto out = brain.household.outZida();
    if (out.size() < 3 || !isTestSceneName(scene)) return std::nullopt;
    const core::Uuid a = out[0].id, b = out[1].id, c = out[2].id;
    Household& household = brain.household;
    household.petPhones = true;
    household.grievances.reset();
    brain.timeOuts.clear();
    // Day 4 is past the Tax Office's first day and leaves room for the dates set a day or two back
    // below.
    household.day = std::max(household.day, 4);
    if (!household.phones) household.phones.emplace();
    household.phones->blocks.clear();
    household.phones->fame.clear();
    // Old tax records would count toward the daily limit and the cooldown in canVisitTaxOffice.
    household.phones->tax.clear();
    const int today = household.day;
    const std::map<std::string, core::Uuid> ab{{"a", a}, {"b", b}};
    const std::map<std::string, core::Uuid> abc{{"a", a}, {"b", b}, {"c", c}};
    // Starts an arc for the first pet, with its start day and phase day the same.
    const auto fame = [&](FamePhase phase, int day) {
        household.phones->fame.push_back(
            FameArc{.id = brain.newID(), .pet = a, .phase = phase, .startedDay = day, .phaseDay = day, .followers = 640});
    };
    const auto endsWith = [&](std::string_view tail) { return scene.ends_with(tail); };

    // The fight is between a and c, so c fills {b} in the text even though the scene's own b is
    // another pet.
    if (scene == "chat.wrong") {
        (void)brain.remember(a, MemoryKind::fight, {a, c}, "{a} and {b} fought. You pulled them apart.",
                             steps::pairParams(a, c), testSalience);
        feelToward(brain, a, b, 40);
        feelToward(brain, a, c, -20);
        return abc;
    }
    if (scene == "chat.read") {
        feelToward(brain, a, b, 40);
        feelToward(brain, b, a, 5);
        return ab;
    }
    if (scene == "phone.dm.warm" || scene == "phone.dm.cold") {
        feelToward(brain, a, b, 40);
        // The same setup serves both endings: the feeling back is 45 for warm and -10 for cold,
        // while a's side stays at 40.
        feelToward(brain, b, a, endsWith("warm") ? 45 : -10);
        // Only a's bond toward b gets the crush; if no such bond is stored, none is set.
        for (Relationship& bond : household.relationships)
            if (bond.from == a && bond.to == b) {
                bond.crush = true;
                break;
            }
        return ab;
    }
    if (scene == "phone.call.yes" || scene == "phone.call.no") {
        feelToward(brain, a, b, 40);
        feelToward(brain, b, a, endsWith("yes") ? 50 : -10);
        return ab;
    }
    if (scene == "phone.unblock") {
        // The block began yesterday and runs until tomorrow, so it is still in force when the
        // scene starts.
        household.phones->blocks.push_back(
            PhoneBlock{.id = brain.newID(), .blocker = a, .blocked = b, .day = today - 1, .until = today + 1});
        feelToward(brain, a, b, -10);
        return ab;
    }
    if (scene == "phone.viral") {
        fame(FamePhase::viral, today);
        feelToward(brain, b, a, 30);
        feelToward(brain, c, a, 20);
        return abc;
    }
    if (scene == "phone.apology") {
        fame(FamePhase::cancelled, today - 2);
        return abc;
    }
    if (scene == "tax.confess.declared") {
        // Gives a an overdue loan from b, which is the kind of lead taxLeads ranks first.
        lateLoan(brain, b, a);
        return std::map<std::string, core::Uuid>{{"a", a}, {"c", c}};
    }
    // Every name with this start shares one setup, so the ending does not change the household: b
    // holds c's overdue thing, and a dislikes b.
    if (scene.starts_with("tax.tip.")) {
        lateLoan(brain, c, b);
        feelToward(brain, a, b, -70);
        return abc;
    }
    if (scene.starts_with("tax.audit.")) {
        lateLoan(brain, c, b);
        return std::map<std::string, core::Uuid>{{"b", b}, {"c", c}};
    }
    return std::nullopt;
}

} // namespace kobble::brain::justice

#endif
