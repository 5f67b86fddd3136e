#pragma once

#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/services/household/Cases.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/reports/CaseAnswers.hpp"
#include "content/household/Belonging.hpp"
#include "stage/reports/StageReports.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {
class StageHooks;
}

namespace kobble::app {

class AppShell;

// Cases and time-outs as the user meets them: announcements of decided cases, ended time-outs and
// rising chaos; the status lines and let-out labels of sentences; answers and rulings passed to
// the brain, and the let-out asked on a time-out's card; and whether an officer or a judge can be
// offered. Keeps no state of its own.
class CaseDesk final : public Cases {
public:
    struct LoanOptions {
        bool officer = false;
        bool judge = false;
        bool operator==(const LoanOptions&) const = default;
    };
    // Announced from this level of paws up, when it rose.
    static constexpr int risingFrom = 3;

    // `reports`: the stage's, whose time-out cards ask to let pets out; `shell` redraws the tray
    // icon as the chaos changes.
    CaseDesk(const Doors& doors, stage::StageHooks& hooks, stage::StageReports& reports, AppShell& shell);

    void announceCase(const brain::PetCase& petCase) override;
    void timeOutEnded(const brain::TimeOut& timeOut, brain::TimeOutEnd how,
                      const std::optional<core::Uuid>& by) override;
    void chaosChanged(int level, int from) override;

    // "Miso is in time-out · 3 min left" by the brain's clock; none for a pet without a name.
    std::optional<std::string> sentenceLine(const brain::TimeOut& timeOut) const;
    // The same line of any brain, at its clock's now: the home page reads it of the model's copy.
    static std::optional<std::string> sentenceLine(const brain::Brain& brain, const brain::TimeOut& timeOut);
    void letOut(const core::Uuid& pet) override;
    void answerCase(const core::Uuid& caseID, brain::CaseAnswer answer);
    void ruleCase(const core::Uuid& caseID, brain::CaseRuling ruling);
    LoanOptions loanCaseOptions(const content::Belonging& belonging) const { return loanCaseOptions(doors_.household.brain(), belonging); }
    // Which case answers a late loan offers: none unless it waits for an answer and the owner may
    // file against the borrower; an officer only for a borrower out on a quiet desktop.
    static LoanOptions loanCaseOptions(const brain::Brain& brain, const content::Belonging& belonging);

private:
    Doors doors_;
    // The stage's cases are looked up at each use, so a feature installed later is the one reached.
    stage::StageHooks& hooks_;
    AppShell& shell_;
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
