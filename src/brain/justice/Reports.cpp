// Opening cases and carrying an answer through: the case card or the reporter's own answer, police
// sent to a hearing, the ruling card, sorting it out, dismissing; late loans turned into cases; and
// a hearing's scene turned into a case in hearing.
#include "brain/justice/CaseSteps.hpp"
#include "brain/justice/Justice.hpp"

#include "brain/justice/JusticeEvents.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/mind/story/Surprises.hpp"
#include "brain/travel/Travel.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <charconv>
#include <cmath>

namespace kobble::brain::justice {

namespace {

// closeCaseCard recognises a case's card by these two types, so a new kind of card has to be added
// there too.
constexpr std::string_view reportType = "case.report";
constexpr std::string_view rulingType = "case.ruling";
constexpr double sortWarmth = 3;

// Builds a card without starting it; the caller hands it to surprises::begin. Role a is the
// reporter and b the accused. Gives nothing when the content has no surprise of this type.
std::optional<SurpriseInstance> card(Brain& brain, std::string_view type, const PetCase& petCase,
                                     std::map<std::string, std::string> params) {
    const auto* definition = brain.content->surprises.surprise(type);
    if (definition == nullptr) return std::nullopt;
    return SurpriseInstance{.id = brain.newID(),
                            .type = definition->id,
                            .tag = definition->tag,
                            .roles = {{"a", petCase.reporter}, {"b", petCase.accused}},
                            .startedAt = brain.now(),
                            .duration = definition->duration,
                            .params = std::move(params)};
}

std::optional<std::string> param(const SurpriseInstance& scene, const std::string& key) {
    const auto found = scene.params.find(key);
    if (found == scene.params.end()) return std::nullopt;
    return found->second;
}

// Empty when the key is missing, and also when its text does not parse as an id.
std::optional<core::Uuid> idParam(const SurpriseInstance& scene, const std::string& key) {
    const auto text = param(scene, key);
    return text ? core::Uuid::parse(*text) : std::nullopt;
}

// A scene's evidence when it is a finite fraction, else the kind's own.
double evidenceParam(const Brain& brain, const SurpriseInstance& scene, CaseKind kind) {
    if (const auto text = param(scene, "evidence")) {
        double value = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        // Parsing stops at the first character that does not fit, so without the end check "0.7x"
        // would pass as 0.7. Text such as "1.5" or "-0.1" parses but lies outside the range, and
        // the kind's own evidence is used.
        if (error == std::errc{} && end == text->data() + text->size() && std::isfinite(value) && value >= 0 &&
            value <= 1)
            return value;
    }
    return baseEvidence(brain, kind);
}

// A fuss halves the chaos of a car alone; a truck or chopper counts in full.
double vehicleChaos(content::PoliceVehicle vehicle, bool fuss) {
    switch (vehicle) {
    case content::PoliceVehicle::car: return fuss ? 0.5 : 1.0;
    case content::PoliceVehicle::truck: return 1.5;
    case content::PoliceVehicle::chopper: return 2.5;
    }
    return 1.0;
}

// The pets try to settle it themselves. The chance is 0.35, plus 0.15 for each of the two that is
// a peacemaker or friendly, so 0.35, 0.5 or 0.65. Success closes the case as settled and warms the
// pair, failure closes it as dismissed. Both pets speak either way.
BrainEvents sortItOut(Brain& brain, std::size_t index, const PetCase& petCase) {
    double chance = 0.35;
    for (const core::Uuid& id : {petCase.reporter, petCase.accused})
        if (const Pet* pet = brain.household.pet(id); pet != nullptr && pet->hasAny({"peacemaker", "friendly"}))
            chance += 0.15;
    const double draw = brain.roll("cases.sort", [](core::PCG32& generator) { return generator.unit(); });
    const bool settled = draw < chance;
    BrainEvents events =
        closeCase(brain, index, settled ? CaseStatus::settled : CaseStatus::dismissed, std::nullopt, true);
    // petCase is the caller's copy, so its ids stay readable after closeCase has worked on the
    // stored case.
    if (settled) steps::append(events, makeUpAfterCase(brain, petCase.reporter, petCase.accused, sortWarmth));
    const auto params = steps::pairParams(petCase.reporter, petCase.accused);
    events.push_back(BrainEvent::speak(petCase.reporter, "case.sortout", params));
    events.push_back(BrainEvent::speak(petCase.accused, "case.sortout", params));
    return events;
}

// Expects an open case whose card is already closed. An officer or decide answer that cannot be
// carried out returns no events and leaves the case open, and startCaseReport builds its fallback
// on that.
BrainEvents answerNow(Brain& brain, std::size_t index, const PetCase& petCase, CaseAnswer answer) {
    switch (answer) {
    case CaseAnswer::officer: {
        if (!canSendOfficer(brain, petCase)) return {};
        const HearingPlan plan = planHearing(brain, petCase, std::nullopt);
        const auto scene = hearing(brain, petCase, plan, "sent");
        return scene ? surprises::begin(brain, *scene) : BrainEvents{};
    }
    case CaseAnswer::decide: {
        // The ruling card needs the reporter on screen and no other surprise running. The accused
        // may be off screen, unlike for an officer.
        if (!brain.isOnScreen(petCase.reporter) || !brain.activeSurprises.empty()) return {};
        auto params = caseParams(brain, petCase, std::nullopt);
        params["judge"] = "yes";
        const auto ruling = card(brain, rulingType, petCase, std::move(params));
        return ruling ? surprises::begin(brain, *ruling) : BrainEvents{};
    }
    case CaseAnswer::sortItOut: return sortItOut(brain, index, petCase);
    case CaseAnswer::dismiss: return closeCase(brain, index, CaseStatus::dismissed, CaseDecider::user, true);
    }
    return {};
}

} // namespace

namespace steps {

// Appends an open case and returns a copy of it. No event is made here, so the caller has to
// announce the case with CaseFiled, as the three callers below do. The copy does not follow later
// changes to the stored case.
PetCase openCase(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused, const CaseLead& lead,
                 bool overnight) {
    PetCase opened{.id = brain.newID(), .kind = lead.kind, .reporter = reporter, .accused = accused,
                   .subject = lead.subject, .filedDay = brain.household.day, .filedAt = brain.now(),
                   .status = CaseStatus::open, .evidence = lead.evidence};
    if (overnight) opened.overnight = true;
    // For a caper, the other pet joins as a supporter if it is a third pet that exists in the
    // household, is not kept out of cases and is not away on a visit. Otherwise supporters is left
    // untouched.
    if (const auto& other = lead.subject.other; lead.kind == CaseKind::caper && other && *other != reporter &&
                                                *other != accused && brain.household.pet(*other) &&
                                                !comfortpet::keptOutOfCases(brain.household, *other) && !travel::isAwayOnVisit(brain, *other))
        opened.supporters = std::vector<core::Uuid>{*other};
    auto& list = brain.household.cases;
    if (!list) list.emplace();
    list->push_back(opened);
    // Trimming may shift positions, so find the new case again by id and not by the end of the
    // list.
    trimCases(brain);
    return opened;
}

} // namespace steps

// Ends the first running report or ruling card that belongs to the case and reports the choice
// made on it. Returns no events when the case has no card, which callers treat as normal.
BrainEvents closeCaseCard(Brain& brain, const core::Uuid& caseID, std::string_view choice) {
    const std::string id = caseID.text();
    for (auto scene = brain.activeSurprises.begin(); scene != brain.activeSurprises.end(); ++scene) {
        const bool caseCard = scene->second.type == reportType || scene->second.type == rulingType;
        // A card without a "case" parameter compares unequal to the id and is skipped too.
        if (!caseCard || param(scene->second, "case") != id) continue;
        // The id is copied first because erasing the entry invalidates scene. Returning right
        // after the erase keeps the loop from stepping on from it.
        const core::Uuid surprise = scene->first;
        brain.activeSurprises.erase(scene);
        return {BrainEvent{event::SurpriseResolved{surprise, std::string(choice)}}};
    }
    return {};
}

// Files a case, then either shows the user a card or lets the reporter answer at once. The checks
// come before openCase, so a refused report leaves no case behind.
BrainEvents startCaseReport(Brain& brain, const core::Uuid& reporter, const core::Uuid& accused, const CaseLead& lead) {
    if (brain.content->surprises.surprise(reportType) == nullptr) return {};
    if (!canFile(brain, reporter, accused) || !brain.isOnScreen(reporter)) return {};
    const bool accusedOut = brain.isOnScreen(accused);
    const PetCase opened = steps::openCase(brain, reporter, accused, lead, false);
    BrainEvents events{BrainEvent{event::CaseFiled{opened}}};
    if (asksUser(brain)) {
        auto params = caseParams(brain, opened, std::nullopt);
        // Tells the card whether the accused was on screen, which sending an officer requires.
        params["officer"] = accusedOut ? "yes" : "no";
        params["judge"] = "yes";
        if (const auto report = card(brain, reportType, opened, std::move(params)))
            steps::append(events, surprises::begin(brain, *report));
        return events;
    }
    const bool officerPossible = accusedOut && canSendOfficer(brain, opened);
    // No card exists for this new case, so an empty result means that the answer itself did
    // nothing.
    BrainEvents answered = answerCase(brain, opened.id, reporterDecidesCase(brain, reporter, officerPossible));
    // The case is still open after an officer or decide answer was turned down, so it can be
    // answered again. Sorting it out has no such conditions and makes both pets speak.
    if (answered.empty()) answered = answerCase(brain, opened.id, CaseAnswer::sortItOut);
    steps::append(events, std::move(answered));
    return events;
}

// Turns the loan at this position in the belongings into a case and answers it straight away.
// There is no fallback as in startCaseReport: an answer that cannot be carried out leaves the case
// filed and open.
BrainEvents loanCase(Brain& brain, std::size_t index, CaseAnswer answer) {
    const auto& things = brain.household.belongings;
    if (!things || index >= things->size() || !(*things)[index].loan) return {};
    // A copy, so the owner and borrower stay readable whatever the steps below change in the
    // household.
    const content::Belonging thing = (*things)[index];
    const auto lead = loanLead(brain, thing);
    if (!lead || !canFile(brain, thing.owner, thing.loan->borrower)) return {};
    const PetCase opened = steps::openCase(brain, thing.owner, thing.loan->borrower, *lead, false);
    BrainEvents events{BrainEvent{event::CaseFiled{opened}}};
    steps::append(events, answerCase(brain, opened.id, answer));
    return events;
}

// Accepts open cases only, so answering a second time after the case has moved on does nothing.
BrainEvents answerCase(Brain& brain, const core::Uuid& caseID, CaseAnswer answer) {
    const auto index = caseIndex(brain, caseID);
    if (!index) return {};
    // A copy again, because answerNow may close or change the stored case while still using these
    // values.
    const PetCase petCase = (*brain.household.cases)[*index];
    if (petCase.status != CaseStatus::open) return {};
    // The card goes first: it is itself an active surprise, and both the officer and the decide
    // answer are refused while one is running. Closing it does not touch the case list, so the
    // index stays valid.
    BrainEvents events = closeCaseCard(brain, caseID, core::enumId(answer));
    steps::append(events, answerNow(brain, *index, petCase, answer));
    return events;
}

// Applies the user's ruling. Unlike answerCase it takes a case in whatever status isAlive accepts,
// not just an open one.
BrainEvents ruleCase(Brain& brain, const core::Uuid& caseID, CaseRuling ruling) {
    const auto index = caseIndex(brain, caseID);
    if (!index) return {};
    const PetCase petCase = (*brain.household.cases)[*index];
    if (!isAlive(petCase.status)) return {};
    BrainEvents events = closeCaseCard(brain, caseID, core::enumId(ruling));
    if (ruling == CaseRuling::dismiss) {
        steps::append(events, closeCase(brain, *index, CaseStatus::dismissed, CaseDecider::user, true));
        return events;
    }
    // Draws 3, 4 or 5 minutes: the remainder is 0 to 2.
    const int minutes =
        3 + static_cast<int>(brain.roll("cases.minutes", [](core::PCG32& generator) { return generator.next32(); }) % 3);
    const std::map<std::string, std::string> params{
        {"case", caseID.text()}, {"minutes", std::to_string(minutes)}, {"rule", "yes"}};
    // Dismiss has already returned above, so the last branch is the ruling that settles the case.
    // A new ruling would also land there unless it gets its own branch.
    const CaseVerdict verdict = ruling == CaseRuling::warning   ? CaseVerdict::warning
                                : ruling == CaseRuling::timeOut ? CaseVerdict::timeOut
                                                                : CaseVerdict::settled;
    steps::append(events, settleCase(brain, verdict, petCase.reporter, petCase.accused, std::nullopt, params));
    return events;
}

// Moves the case behind a running scene into hearing, filing one first if the scene names none
// that is stored. Needs roles a, b and c; c is checked for presence only.
BrainEvents openHearing(Brain& brain, const core::Uuid& surprise) {
    const auto running = brain.activeSurprises.find(surprise);
    if (running == brain.activeSurprises.end()) return {};
    // Copied, so the parameters can still be read after openCase, whatever happens to the running
    // entry.
    const SurpriseInstance scene = running->second;
    const auto role = [&](const char* letter) -> std::optional<core::Uuid> {
        const auto found = scene.roles.find(letter);
        return found != scene.roles.end() ? std::optional{found->second} : std::nullopt;
    };
    const auto reporter = role("a"), accused = role("b");
    if (!reporter || !accused || !role("c")) return {};

    BrainEvents events;
    const auto named = idParam(scene, "case");
    std::optional<std::size_t> index = named ? caseIndex(brain, *named) : std::nullopt;
    if (!index) {
        // A missing or unknown kind counts as a prank. The topic and the evidence then fall back
        // to the defaults of that kind.
        const CaseKind kind = param(scene, "kind")
                                  .and_then([](const std::string& id) { return core::enumFromId<CaseKind>(id); })
                                  .value_or(CaseKind::prank);
        const CaseLead lead{.kind = kind,
                            .subject = CaseSubject{.belonging = idParam(scene, "belonging"),
                                                   .item = param(scene, "item"),
                                                   .topic = param(scene, "about").value_or(baseTopic(brain, kind)),
                                                   .memory = idParam(scene, "memory"),
                                                   .other = idParam(scene, "with")},
                            .evidence = evidenceParam(brain, scene, kind)};
        const PetCase opened = steps::openCase(brain, *reporter, *accused, lead, false);
        // Looks the scene up again and writes the case id into the live entry, not the copy.
        // Another openHearing for the same scene then finds this case instead of filing a second
        // one.
        if (const auto still = brain.activeSurprises.find(surprise); still != brain.activeSurprises.end())
            still->second.params["case"] = opened.id.text();
        // A newly filed case is announced twice: here while open, and again below once it is in
        // hearing.
        events.push_back(BrainEvent{event::CaseFiled{opened}});
        index = caseIndex(brain, opened.id);
        if (!index) return events;
    }
    PetCase& heard = (*brain.household.cases)[*index];
    heard.status = CaseStatus::hearing;
    const auto crewText = param(scene, "policeCrew");
    // Assigned even without crew text, so a crew left from before is cleared.
    heard.crew = crewText ? content::PoliceCrew::decoded(*crewText) : std::nullopt;
    // Cleared first, so old minutes do not survive when the scene is marked as court or carries
    // none.
    heard.minutes.reset();
    if (param(scene, "court") != "yes")
        if (const auto text = param(scene, "minutes")) heard.minutes = steps::wholeNumber(*text);
    const bool fuss = heard.kind == CaseKind::fuss;
    if (fuss) adjustRecord(brain, heard.reporter, 0, 0, 0, brain.household.day);
    // Read again through the index, so the event carries the case with its hearing status, crew
    // and minutes as stored now.
    const PetCase now = (*brain.household.cases)[*index];
    events.push_back(BrainEvent{event::CaseFiled{now}});
    // The vehicle adds chaos only when the scene brought a crew.
    if (now.crew) steps::append(events, brain.addChaos(vehicleChaos(now.crew->vehicle, fuss)));
    return events;
}

} // namespace kobble::brain::justice
