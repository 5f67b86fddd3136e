/*
 * Carries focus and study runs from start to end and has the household act along. A start writes
 * the run into the centre's shared state, sets up the desk and the phone basket and has the rules
 * look at it. The regular update then steps that state and ends the run when its time is up.
 * Ending takes the run out of the state, undoes the household's part and picks at most one pet for
 * the closing words. Card breaks are separate and touch no run.
 */
#include "app/helpers/runs/FocusRuns.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/AppShell.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/days/Activity.hpp"
#include "brain/mind/moods/ComfortStyle.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "helpers/links/ShortcutLink.hpp"
#include "helpers/state/FocusRun.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <algorithm>
#include <utility>

namespace kobble::app {

namespace {

constexpr double cardBreakSeconds = 300;
constexpr double cheerSeconds = 6;
constexpr std::size_t mostCheering = 3;

} // namespace

FocusCentre::~FocusCentre() = default;

FocusRuns::FocusRuns(const Doors& doors, FocusSlots slots, FocusCentre& centre)
    : household_(doors.household), changes_(doors.changes), voice_(doors.voice), desktop_(doors.desktop),
      hooks_(doors.stage), life_(slots.life), shell_(slots.shell), centre_(centre) {}

void FocusRuns::startFocus(const std::string& task, int minutes) {
    // Given minutes win over the option: 25 makes a run of 1500 seconds, whatever "length" says.
    const auto options = centre_.optionsOf("focus");
    // An unreadable length gives a run that ends at the next step, as the option says nothing.
    const double seconds =
        minutes > 0 ? minutes * 60.0 : helpers::HelperOptions::parseDuration(options.string("length")).value_or(0);
    // The run must be in the state before begin, whose pass of the rules is meant to find it
    // there.
    centre_.runState().focus = helpers::focusRun(task.empty() ? content::L("Focus") : task, seconds, centre_.now());
    runShortcut(options.string("startShortcut"));
    begin();
}

void FocusRuns::startStudy() {
    const auto options = centre_.optionsOf("study");
    centre_.runState().focus = helpers::studyRun(helpers::StudyRhythm::of(options.string("rhythm")),
                                            helpers::studyRounds(options.string("rounds")), centre_.now());
    begin();
}

void FocusRuns::begin() {
    auto& life = *life_;
    life.beginDesk();
    life.phonesInTheBasket();
    // Lets the rules see the new run at once rather than at their next pass.
    centre_.evaluate();
}

void FocusRuns::togglePause() {
    // Only a change into the pause is spoken; other outcomes, such as resuming, stay silent.
    if (helpers::togglePause(centre_.runState(), centre_.now()) != helpers::FocusPause::paused) return;
    const auto out = household_.brain().household.outZida();
    if (!out.empty()) voice_.speak(out.front().id, "focus.pause");
}

void FocusRuns::update() {
    const auto& run = centre_.runState().focus;
    if (!run) return;
    // Read before the step, which may alter the state that `run` refers to.
    const bool study = run->isStudy;
    // The rhythm is read at each step: a change of the option counts from the next stretch.
    const auto rhythm = study ? helpers::StudyRhythm::of(centre_.optionsOf("study").string("rhythm")) : helpers::StudyRhythm{};
    switch (helpers::stepFocus(centre_.runState(), centre_.now(), rhythm)) {
        case helpers::FocusStep::none:
            return;
        case helpers::FocusStep::breakBegan:
        case helpers::FocusStep::roundBegan:
            // A new stretch is put before the rules in the same step that began it.
            centre_.evaluate();
            return;
        case helpers::FocusStep::timeUp:
            // The focus rule sees the run over before it goes, and says so.
            if (!study) centre_.evaluate();
            end(false);
            return;
    }
}

void FocusRuns::end(bool early) {
    if (!centre_.runState().focus) return;
    // The run is taken out of the state before anything else happens, so a further call to end
    // finds none and returns. The copy still serves the steps below.
    const auto run = *std::exchange(centre_.runState().focus, std::nullopt);
    auto& life = *life_;
    // Asked before the desk stops: the desk pet says its own closing line.
    const auto desk = life.deskPet();
    // The test for a desk pet is needed: with neither a desk pet nor a comfort pet, two empty
    // values would compare as equal.
    const bool deskPetComforts = desk && desk == household_.brain().household.comfortPetID;
    life.stopDesk(early);
    life.phonesOutOfTheBasket(run.startedAt);
    // Study runs are recorded as well, but only focus runs have an end shortcut, and that one runs
    // after an early stop too.
    if (!early) record(brain::fact::FocusSessionCompleted{});
    if (!run.isStudy) runShortcut(centre_.optionsOf("focus").string("endShortcut"));
    speakAtTheEnd(run.isStudy, early, desk.has_value(), deskPetComforts);
}

void FocusRuns::speakAtTheEnd(bool study, bool early, bool deskPet, bool deskPetComforts) {
    const auto& household = household_.brain().household;
    // The comfort pet comes first, if the run reached its end, the setting allows it, the pet is
    // out and it was not the one at the desk. Failing that, a desk pet leaves this method silent,
    // as its closing line comes from stopping the desk.
    if (!early && household_.settings().comfortSoftNudges && !deskPetComforts && household.comfortPetID) {
        if (const auto* comfort = household.pet(*household.comfortPetID); comfort && comfort->status.is<brain::PetStatus::Out>()) {
            const auto style = core::enumId(brain::comfortStyleOf(comfort->traits));
            voice_.speak(comfort->id, "comfort.focus.end." + std::string(style));
            voice_.effect(comfort->id, brain::StageEffect::hearts);
            return;
        }
    }
    if (deskPet) return;
    const auto out = household.outZida();
    if (out.empty()) return;
    // Without a desk pet the one made from the "tabs" template speaks if it is out, otherwise the
    // first pet out.
    const auto tabs = std::ranges::find(out, std::optional<std::string>("tabs"), &brain::Pet::templateID);
    voice_.speak((tabs != out.end() ? *tabs : out.front()).id, study ? "study.end" : "focus.end");
}

void FocusRuns::startBreak() {
    // Taken at 10:00, the break lasts until 10:05. A running focus or study run is left as it is.
    centre_.runState().onBreakUntil = centre_.now().adding(cardBreakSeconds);
    record(brain::fact::BreakAccepted{});
    const auto out = household_.brain().household.outZida();
    auto& controls = hooks_.controls();
    // With five pets out the first three cheer for six seconds; with two out, both do. Only the
    // first one speaks.
    for (std::size_t i = 0; i < std::min(out.size(), mostCheering); ++i) controls.emote(out[i].id, core::Mood::happy, cheerSeconds);
    if (!out.empty()) voice_.speak(out.front().id, "break.take5");
}

void FocusRuns::record(brain::ActivityFact fact) {
    changes_.perform(
        [fact](episodes::HouseholdEngine& engine) {
            brain::activity::record(engine.brain, fact);
            return episodes::EngineEvents{};
        },
        {});
}

void FocusRuns::runShortcut(const std::string& name) {
    // A name that cannot make a link runs nothing, silently.
    const auto url = helpers::shortcutURL(name);
    if (url && !desktop_.headless()) shell_->openOwnLink(*url);
}

} // namespace kobble::app
