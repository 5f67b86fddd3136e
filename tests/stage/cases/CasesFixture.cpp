/*
 * Sets up the world for the case tests by adding live cases to a surprise world and recording
 * desks, let-outs and muttered lines for tests to read. Its helpers make time-outs, step frames
 * and click cards.
 */
#include "CasesFixture.hpp"

#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/reports/SpeechReports.hpp"

namespace kobble::stage::test {

void NotedDesks::setDesk(const core::Uuid& pet, bool on) {
    // Switching on a desk that is already there keeps its mode and progress; the other overload
    // overwrites them.
    if (on)
        desks.try_emplace(pet);
    else
        desks.erase(pet);
}

void NotedDesks::setDesk(const core::Uuid& pet, DeskMode mode, double progress) {
    desks[pet] = {mode, progress};
}

CasesWorld::CasesWorld(QSizeF screen) : SurpriseWorld(screen, true) {
    cases = std::make_unique<StageCasesLive>(
        StageCasesLive::Parts{parts(speech, &reader),
                              *surprises});
    stageHooks.install(*cases);
    stageHooks.install(effects);
    stageHooks.install(desks);
    hearings.push_back(stage.reports.on<report::LetOut>([this](const report::LetOut& r) { letOuts.push_back(r.pet); }));
    hearings.push_back(stage.reports.on<report::Speak>([this](const report::Speak& r) { muttered.push_back(r.line); }));
}

// This body runs before the members are destroyed, so the hooks are cleared while cases, effects
// and desks still exist.
CasesWorld::~CasesWorld() { stageHooks.clear(); }

brain::TimeOut CasesWorld::spell(int n, brain::SentenceKind kind, double minutes) const {
    return {.id = core::Uuid::random(), .pet = pet(n), .kind = kind, .since = clock.now(),
            .until = clock.now().adding(minutes * 60)};
}

// Pet n must have a time-out scene, as the pointer is dereferenced directly.
const TimeOutScenes::Scene& CasesWorld::scene(int n) const { return *cases->timeOuts().scene(pet(n)); }

void CasesWorld::frames(double seconds) {
    // The small margin keeps rounding in the summed steps from adding a frame: 0.1 s gives two.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) {
        clock.advance(0.05);
        stage.scene(1)->update(clock.now().secondsSince1970);
    }
}

bool CasesWorld::pressCardButton(const OverlayItem& card) {
    const QRectF frame = card.frame; // display points, y up; the display sits at the origin
    // Clicks every 6 points along the card's lower edge until one lets a pet out. letOuts must
    // start empty, or the first click counts as a hit.
    for (double x = frame.left() + 4; x < frame.right(); x += 6) {
        click({x, frame.top() + 14});
        if (!letOuts.empty()) return true;
    }
    return false;
}

} // namespace kobble::stage::test
