/*
 * Sets the live trouble scene on a stage whose household answers from `plans` and `caller`, and
 * records what it is asked and told. The constructor installs the hooks and the answers, `begin`
 * opens a scene, and `run` moves the clock and the sprites together. The answers read the
 * fixture's fields when asked, so a test sets its plans before `begin`.
 */
#include "TroubleFixture.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage::test {

int TroubleProps::count(const core::Uuid& pet, brain::StageEffect effect) const {
    return static_cast<int>(std::ranges::count(effects, std::pair{pet, effect}));
}

ChaseRun* HeldChase::runningChase(const core::Uuid& token) {
    const auto found = runs.find(token);
    return found == runs.end() ? nullptr : &found->second;
}

std::vector<core::Uuid> HeldChase::runningChases() const {
    std::vector<core::Uuid> tokens;
    for (const auto& [token, run] : runs) tokens.push_back(token);
    return tokens;
}

void HeldChase::pounce(const core::Uuid& token) {
    pounced.push_back(token);
}

// The returned reference is to the copy in the map, so a test's changes to it are what
// `runningChase` hands out.
ChaseRun& HeldChase::start(PetActor& chaser, PetActor& runner, core::Date now) {
    const core::Uuid token = core::Uuid::random();
    ChaseRun run(token, 20, 0, now);
    run.chaser = chaser.pet.id;
    run.runner = runner.pet.id;
    chaser.chaseToken = token;
    return runs.emplace(token, run).first->second;
}

TroubleFixture::TroubleFixture() {
    stageHooks.install(props);
    stageHooks.install(trouble);
    household.push_back(stage.reports.answer<ask::BystanderPlans>([this](const ask::BystanderPlans& q) {
        askedPlans.push_back(q.among);
        std::vector<brain::BystanderPlan> kept;
        // Keeps the order of `plans`, not that of the pets asked about.
        for (const brain::BystanderPlan& plan : plans)
            if (std::ranges::find(q.among, plan.pet) != q.among.end()) kept.push_back(plan);
        return kept;
    }));
    household.push_back(stage.reports.answer<ask::BystanderCaller>([this](const ask::BystanderCaller& q) {
        askedCaller.push_back(q.among);
        return caller;
    }));
    household.push_back(stage.reports.on<report::BystandersActed>([this](const auto& r) { acted.push_back(r); }));
    household.push_back(stage.reports.on<report::BystanderCall>([this](const auto& r) { calls.push_back(r); }));
    stage.onEvent = [this](std::string_view line) { events.emplace_back(line); };
}

TroubleFixture::~TroubleFixture() {
    stageHooks.remove(trouble);
    stageHooks.remove(props);
}

bool TroubleFixture::begin(brain::TroubleKind kind) {
    return trouble.beginTrouble(troubleOf(kind), culprit.display, {culprit.pet.id, victim.pet.id}, std::nullopt,
                                std::nullopt, false, std::nullopt);
}

void TroubleFixture::run(double seconds) {
    // Rounded, because a quotient such as 1.05 / 0.05 may fall just below 21, and cutting it off
    // would lose a step.
    const auto steps = static_cast<int>(std::lround(seconds / 0.05));
    for (int i = 0; i < steps; ++i) {
        clock.advance(0.05);
        for (const auto& display : stage.displays())
            if (const auto scene = stage.scene(display.id)) scene->advanceActions(0.05);
    }
}

bool TroubleFixture::said(const std::string& key) const {
    return std::ranges::find(app.spoken, key) != app.spoken.end();
}

// Null until a report names the pet. The pointer leads into `acted`, so a later report may
// invalidate it.
const brain::BystanderAct* TroubleFixture::actOf(const core::Uuid& pet) const {
    for (const auto& report : acted)
        for (const brain::BystanderAct& act : report.acts)
            if (act.pet == pet) return &act;
    return nullptr;
}

} // namespace kobble::stage::test
