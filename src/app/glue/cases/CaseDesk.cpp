/*
 * Carries case and time-out news from the brain to the user, and the user's answers back. Events
 * arriving through the Cases interface end in an announcement, a stage hook or a redrawn status
 * icon; let-outs, answers and rulings leave as brain inputs through the changes door. Names, clock
 * and loans are read from the brain at each call, so nothing here can go stale.
 */
#include "app/glue/cases/CaseDesk.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/services/shell/AppShell.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/life/justice/CaseFact.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "content/text/Localization.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/reports/SceneReports.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::app {

CaseDesk::CaseDesk(const Doors& doors, stage::StageHooks& hooks, stage::StageReports& reports, AppShell& shell)
    : doors_(doors), hooks_(hooks), shell_(shell) {
    hearings_.push_back(reports.on<stage::report::LetOut>([this](const stage::report::LetOut& r) { letOut(r.pet); }));
}

// A dismissal that somebody decided is still announced; only one without a decider stays silent.
void CaseDesk::announceCase(const brain::PetCase& petCase) {
    // A case that closed by itself was never put to anyone.
    if (!petCase.decidedBy && petCase.status == brain::CaseStatus::dismissed) return;
    doors_.voice.announce(brain::CaseFact::line(petCase, doors_.household.brain().household.names()));
}

// The stage is told first, before the early returns below, so its time-out ends even when nothing
// is announced: when it was interrupted, the pet is gone or its name is not found.
void CaseDesk::timeOutEnded(const brain::TimeOut& timeOut, brain::TimeOutEnd how, const std::optional<core::Uuid>& by) {
    hooks_.cases().endTimeOut(timeOut.pet, how, by);
    if (how == brain::TimeOutEnd::interrupted || how == brain::TimeOutEnd::gone) return;
    const auto names = doors_.household.brain().household.names();
    const auto name = names.find(timeOut.pet);
    if (name == names.end()) return;
    const content::TextValues args{{"name", name->second}};
    switch (timeOut.kind) {
    case brain::SentenceKind::stool:
        return doors_.voice.announce(content::L("{name} is out of time-out.", args));
    case brain::SentenceKind::service:
        return doors_.voice.announce(content::L("{name} is done tidying.", args));
    case brain::SentenceKind::grounded:
        return doors_.voice.announce(content::L("{name} is out of the box.", args));
    }
}

// The icon is redrawn on every call, falls included, while the announcement needs both a rise and
// a level of at least 3: from 2 to 3 speaks and from 3 to 4 speaks again, but 1 to 2 and 4 to 3
// are silent.
void CaseDesk::chaosChanged(int level, int from) {
    shell_.refreshStatusIcon();
    if (level >= risingFrom && level > from)
        doors_.voice.announce(content::L("Chaos is rising: {level} of 5 paws.", {{"level", content::LN(level)}}));
}

std::optional<std::string> CaseDesk::sentenceLine(const brain::TimeOut& timeOut) const {
    return sentenceLine(doors_.household.brain(), timeOut);
}

std::optional<std::string> CaseDesk::sentenceLine(const brain::Brain& brain, const brain::TimeOut& timeOut) {
    const auto names = brain.household.names();
    const auto name = names.find(timeOut.pet);
    if (name == names.end()) return std::nullopt;
    // An end already past counts as 0 rather than a negative time. Minutes round up, so 130
    // seconds left reads as 3 min and the last 10 seconds still as 1; 0 shows only once the time
    // is up.
    const double left = std::max(0.0, timeOut.until.since(brain.clock->now()));
    const content::TextValues args{{"name", name->second},
                             {"minutes", content::LN(static_cast<std::int64_t>(std::ceil(left / 60)))}};
    switch (timeOut.kind) {
    case brain::SentenceKind::stool:
        return content::L("{name} is in time-out · {minutes} min left", args);
    case brain::SentenceKind::service:
        return content::L("{name} is tidying the desk · {minutes} min left", args);
    case brain::SentenceKind::grounded:
        return content::L("{name} is grounded at home in the box · {minutes} min left", args);
    }
    // Reached only by a kind with no case above; callers treat it like a missing name.
    return std::nullopt;
}

// Only passes the wish to the brain; the stage's time-out is ended in timeOutEnded, not here.
void CaseDesk::letOut(const core::Uuid& pet) { doors_.changes.act(brain::BrainInput{brain::input::LetOut{pet}}); }

// The ID and answer go on as given; the desk does not check them against the case.
void CaseDesk::answerCase(const core::Uuid& caseID, brain::CaseAnswer answer) {
    doors_.changes.act(brain::BrainInput{brain::input::CaseAnswer{caseID, answer}});
}

void CaseDesk::ruleCase(const core::Uuid& caseID, brain::CaseRuling ruling) {
    doors_.changes.act(brain::BrainInput{brain::input::CaseRuling{caseID, ruling}});
}

CaseDesk::LoanOptions CaseDesk::loanCaseOptions(const brain::Brain& brain, const content::Belonging& belonging) {
    // Must come first, as the lines below read the borrower out of the loan.
    if (!belonging.loan || !belonging.loan->awaitsAnswer()) return {};
    const core::Uuid& borrower = belonging.loan->borrower;
    if (!brain::justice::canFile(brain, belonging.owner, borrower)) return {};
    // Each of these conditions withdraws the officer alone. A borrower on screen while focus is
    // active gives officer false and judge true, so an officer is never offered without a judge.
    const bool officer = brain.isOnScreen(borrower) && brain.activeSurprises.empty() && !brain.context.blocked &&
                         !brain.context.focusActive;
    return {.officer = officer, .judge = true};
}

} // namespace kobble::app
