#pragma once

#include "stage/farewell/FarewellScene.hpp"
#include "stage/fixtures/FakeScreenReader.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/StageFixture.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/reports/SceneReports.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace kobble::stage::test {

// A stage on a fake desktop with the farewell scene installed, `pets` sample pets on it and the
// first standing on the floor; it keeps every result the scene reports.
struct FarewellStage {
    StageFixture f;
    // What a screen reader was told.
    test::FakeScreenReader reader;
    FarewellScene scene{f.parts(&reader)};
    std::vector<brain::GreatFarewellReport> ended;
    Hearing hearing = f.stage.reports.on<report::FarewellEnded>(
        [this](const report::FarewellEnded& r) { ended.push_back(r.result); });

    explicit FarewellStage(int pets, std::vector<Screen> screens = {FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))})
        : f(std::move(screens)) {
        ensureGui();
        f.stageHooks.install(scene);
        f.start();
        std::vector<StagePet> zida;
        for (int n = 1; n <= pets; ++n) zida.push_back(samplePet(n));
        f.stage.setZida(zida);
    }
    core::Uuid id(int n) { return f.actor(n).pet.id; }
    // Frames of a quarter second: the scene moves on by at most that much per frame.
    void play(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 4)); ++i) {
            f.clock.advance(0.25);
            scene.tickFarewell(f.clock.now());
        }
    }
};

} // namespace kobble::stage::test
