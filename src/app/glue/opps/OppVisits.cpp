/*
 * Decides each tick whether a visitor comes, builds its plan and hands it to the stage, then
 * follows the visit through the stage's reports. A tick passes the gates, then a draw, and ends in
 * sendOpp, which can also be called directly and then skips both. The time of the last visitor
 * lives in the settings: sendOpp writes it and the gate reads it back. The visitor now showing
 * lives in oppHere_, set on arrival, or on the reveal for a disguised one, and cleared when the
 * visit ends. The plan is complete, lines included, before the stage sees it.
 */
#include "app/glue/opps/OppVisits.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/time/BrainClock.hpp"
#include "brain/opps/Opps.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "render/rig/Fur.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/reports/SceneReports.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace kobble::app {

namespace {
constexpr std::string_view strangerFur = "#E8B26A";
constexpr double strangerSpeed = 55;

// One shared trait is enough. The comparison is exact, so "Loud" would not match "loud".
bool hasAny(const brain::Pet& pet, const auto& traits) {
    return std::ranges::any_of(pet.traits, [&](const std::string& trait) {
        return std::ranges::find(traits, std::string_view(trait)) != traits.end();
    });
}
} // namespace

OppVisits::OppVisits(const Doors& doors, stage::StageOpps& stage, stage::StageReports& reports,
                     core::PCG32& behaviorRNG, CastPresence& cast, UniformDraw draw,
                     StageFeatureSurroundings& around)
    : doors_(doors), stage_(stage), behaviorRNG_(behaviorRNG), cast_(cast), draw_(std::move(draw)),
      around_(around) {
    // Each callback holds a bare `this`, so the hearings are kept as members and end with this
    // object.
    hearings_.push_back(reports.on<stage::report::OppRevealed>([this](const auto& r) { stageOppRevealed(r.kind); }));
    hearings_.push_back(reports.on<stage::report::OppEnded>([this](const auto& r) { oppEnded(r.result); }));
    hearings_.push_back(reports.answer<stage::ask::OppMenu>([this](const auto&) { return oppMenu(); }));
    // The stage can ask for a scare by itself; the group and victim counts then stay empty and are
    // left to the brain.
    hearings_.push_back(reports.answer<stage::ask::ScarePlan>([this](const auto& q) { return scarePlan(q.kind, q.pets, {}, {}); }));
}

std::optional<brain::OppScarePlan> OppVisits::scarePlan(content::OppKind kind, const std::vector<core::Uuid>& pets,
                                                        std::optional<int> group, std::optional<int> victims) {
    const auto& brain = doors_.household.brain();
    if (brain.household.zida.empty() || pets.size() < 2) return std::nullopt;
    // Uses the behaviour generator rather than draw_, so planning a scare does not advance the
    // draws that pick the kind and trick.
    return brain::opps::oppGroupScare(brain, kind, pets, group, victims, behaviorRNG_);
}

double OppVisits::meanHours(brain::ChaosLevel chaos) {
    switch (chaos) {
    case brain::ChaosLevel::chill:
        return 16;
    case brain::ChaosLevel::normal:
        return 6;
    case brain::ChaosLevel::unhinged:
        return 2;
    }
    // Reached only by a value outside the named levels, which then counts as normal.
    return 6;
}

// The cheap refusals come first: visitors switched off, one already on screen, nobody out, or the
// household's first day. The desktop is read only when these pass.
bool OppVisits::mayVisit() const {
    const auto& household = doors_.household.brain().household;
    if (!doors_.household.settings().opps || stage_.oppOnScreen() || household.outZida().empty() ||
        household.day < 2)
        return false;
    if (!free()) return false;
    // A third of the mean gap stays quiet after a visitor; none yet counts as long ago.
    const double hours = meanHours(household.chaos);
    // since gives seconds, hence the 3600. At the normal level the gap is 6 hours, so a visitor
    // 1.9 hours ago still blocks and one 2 hours ago does not.
    const auto last = doors_.household.settings().lastOppAt;
    return !last || doors_.clock.now().since(*last) / 3600 >= hours / 3;
}

bool OppVisits::free() const {
    // One snapshot serves both the idle test and the quiet test, so they judge the same moment.
    // Exactly 300 idle seconds already counts as away.
    const signals::SignalSnapshot snapshot = doors_.desktop.snapshot();
    return snapshot.idleSeconds < busyIdleSeconds && !doors_.desktop.keepQuiet(snapshot) &&
           !doors_.household.gentleDayOn() && !doors_.stage.surprises().surpriseRunning() && !around_.troubleOn();
}

// Settings are replaced as a whole, so the current ones are copied first; setting the time on a
// fresh AppSettings would reset everything else.
void OppVisits::storeLastOppAt(core::Date at) {
    AppSettings settings = doors_.household.settings();
    settings.lastOppAt = at;
    doors_.changes.setSettings(std::move(settings));
}

void OppVisits::oppTick() {
    if (!mayVisit()) return;
    // Per minute after the quiet time, so that visitors come `hours` apart on average.
    const double hours = meanHours(doors_.household.brain().household.chaos);
    // The chance is spread over the remaining two thirds of the gap and relies on one tick a
    // minute. At the normal level that is 1 in 6 * 60 * 2/3 = 240: about 4 hours of waiting after
    // 2 quiet ones, 6 in all. Minutes in which mayVisit refuses draw nothing and so lengthen the
    // gap.
    if (draw_() < 1 / (hours * 60 * 2.0 / 3)) sendOpp();
}

void OppVisits::sendOpp(std::optional<content::OppKind> kind, std::optional<stage::OppTrick> trick,
                        std::optional<std::string> kit, std::optional<int> group,
                        std::optional<int> victims) {
    const auto onStage = cast_.onStageZida();
    stage::OppPlan plan;
    // value_or evaluates its argument first, so a draw is used up even when the caller names the
    // kind; the trick below behaves the same. The cast needs the enum's values to run from 0
    // without gaps, in step with its ids.
    plan.kind = kind.value_or(
        static_cast<content::OppKind>(draw_.pick(core::EnumIds<content::OppKind>::ids.size())));
    // The table is the weighting: chase fills four of nine slots, so it comes up 4 times in 9 and
    // each other trick once in 9.
    plan.trick = trick.value_or(trickSlots[draw_.pick(trickSlots.size())]);
    plan.kit = std::move(kit);

    std::optional<brain::Pet> target;
    // A chase takes its target from the brain's scare, so that both agree on the victim. With
    // fewer than two pets out there is no scare, and the chase goes on with a target drawn below.
    if (plan.trick == stage::OppTrick::chase) {
        std::vector<core::Uuid> ids;
        for (const auto& pet : onStage)
            ids.push_back(pet.id);
        if (auto scare = scarePlan(plan.kind, ids, group, victims)) {
            const auto victim = std::ranges::find(onStage, scare->victim, &brain::Pet::id);
            if (victim != onStage.end()) target = *victim;
            plan.scare = std::move(scare);
        }
    }
    if (!target) {
        // Leaves before the time is stored, so an empty stage does not start a quiet time.
        if (onStage.empty()) return;
        target = onStage[draw_.pick(onStage.size())];
    }
    plan.target = target->id;
    if (plan.trick == stage::OppTrick::imposter) plan.disguise = imposterCostume();
    // Bravery is tested first, so a pet both loud and shy counts as brave. The target is in
    // neither set, nor is a pet with none of these traits.
    for (const auto& pet : onStage) {
        if (pet.id == target->id) continue;
        if (hasAny(pet, braveTraits))
            plan.brave.insert(pet.id);
        else if (hasAny(pet, timidTraits))
            plan.timid.insert(pet.id);
    }
    // Written now, so the quiet time restarts even when the stage turns the visitor away.
    storeLastOppAt(doors_.clock.now());

    const auto line = [&](std::string key, std::map<std::string, std::string> params = {}) {
        return around_.line(brain::LineRequest{std::move(key), std::move(params)});
    };
    // A disguised visitor greets as an imposter, because the usual arrival line is chosen by kind
    // and would give it away.
    plan.arriveLine = line(plan.disguise ? "imposter.hello" : "opp.arrive." + std::string(core::enumId(plan.kind)));
    plan.leaveLine = line("opp.leave");
    plan.shooedLine = line("opp.shooed");
    if (plan.disguise) plan.revealLine = line("imposter.reveal", {{"name", plan.disguise->name}});
    // A disguised visitor is not announced here: the roar and oppHere_ wait for the stage's reveal
    // report. A refused plan changes neither.
    if (stage_.oppArrives(plan) && !plan.disguise) arrived(plan);
}

void OppVisits::arrived(const stage::OppPlan& plan) { stageOppRevealed(plan.kind); }

// Both ways in meet here: an undisguised arrival, and an imposter unmasked.
void OppVisits::stageOppRevealed(content::OppKind kind) {
    oppHere_ = kind;
    around_.roar();
}

// Prefers the likeness of a pet that is at home, strays excluded, so the costume does not double
// one out on the stage. With no such pet it invents a stranger with a new id, a random kind and a
// name from the list.
stage::StagePet OppVisits::imposterCostume() {
    std::vector<brain::Pet> candidates;
    for (const auto& pet : doors_.household.brain().household.zida)
        if (pet.status.is<brain::petstatus::Home>() && !pet.isStray) candidates.push_back(pet);
    if (!candidates.empty()) return cast_.stagePet(candidates[draw_.pick(candidates.size())]);

    const auto kinds = core::allCases<core::Kind>();
    stage::StagePet stranger;
    stranger.id = core::Uuid::random();
    stranger.kind = kinds[draw_.pick(kinds.size())];
    stranger.name = std::string(strangerNames[draw_.pick(strangerNames.size())]);
    const auto fur = render::Fur::defaults(stranger.kind);
    stranger.look = {.kind = stranger.kind, .fur = std::string(fur.empty() ? strangerFur : fur)};
    const auto* species = doors_.household.content().species.kind(core::enumId(stranger.kind));
    stranger.walkSpeed = species ? species->walkSpeed : strangerSpeed;
    stranger.mood = core::Mood::happy;
    return stranger;
}

void OppVisits::oppEnded(const stage::OppResult& result) {
    // Cleared before the early return below, so a visitor that simply left is forgotten too.
    oppHere_.reset();
    // A visitor nobody answered leaves no trace in the household.
    if (result.outcome == "left") return;
    if (result.outcome == "teamedUp" || result.outcome == "shooed" || result.outcome == "sprayed") {
        // The first pet that stood up speaks; if none did, the first one out; with nobody out the
        // line is dropped.
        std::optional<core::Uuid> speaker;
        if (!result.stoodUp.empty()) {
            speaker = result.stoodUp.front();
        } else if (const auto out = doors_.household.brain().household.outZida(); !out.empty()) {
            speaker = out.front().id;
        }
        if (speaker) {
            // The delayed job may come due after this object is gone. It holds only a weak
            // reference and checks it before touching `this`; the pet's id is copied because the
            // result belongs to the caller.
            std::weak_ptr<char> alive = alive_;
            around_.later(goneLineDelay, [this, alive, pet = *speaker] {
                if (!alive.expired()) doors_.voice.speak(pet, "opp.gone");
            });
        }
    }
    const brain::OppVisit visit{.opp = result.kind,
                                .trick = std::string(core::enumId(result.trick)),
                                .victim = result.victim,
                                .stoodUp = result.stoodUp,
                                .ran = result.ran,
                                .outcome = result.outcome,
                                .disguise = result.disguise};
    // The brain gets one input per visit. A scare report already carries the visit inside it, so
    // sending both would report the same visit twice.
    if (const auto& scare = result.scare) {
        doors_.changes.act(brain::BrainInput{brain::input::OppScare{brain::OppScareReport{
            visit, scare->roles, scare->police, scare->rescuers, scare->victims, scare->companions}}});
    } else {
        doors_.changes.act(brain::BrainInput{brain::input::OppVisit{visit}});
    }
}

// Each row pairs a translated title and a symbol with the response it stands for.
std::vector<stage::OppMenuItem> OppVisits::oppMenu() const {
    return {{content::L("Shoo"), "wind", stage::OppResponse::shoo},
            {content::L("Spray it with water"), "rays", stage::OppResponse::spray},
            {content::L("Call everyone over"), "person.3", stage::OppResponse::callEveryone}};
}

} // namespace kobble::app
