#pragma once

#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/shows/ShowReports.hpp"
#include "stage/shows/ShowStage.hpp"

#include <algorithm>

namespace kobble::stage::test {

// Pets 0 to 2 on the floor of one monitor, a contest planned for them, the shows installed and
// what they report kept.
struct ShowWorld : WorldFixture {
    ShowStage shows{stage, world, stageHooks, clock, scene::ViewContext{theme()}};
    std::vector<brain::ShowOutcome> ended;
    Hearing hearing = stage.reports.on<report::ShowEnded>([this](const report::ShowEnded& r) { ended.push_back(r.outcome); });

    explicit ShowWorld(double screenWidth = 1920)
        : WorldFixture({FakeDesktop::screen(1, QRectF(0, 0, screenWidth, 1080))}) {
        stageHooks.install(shows);
        for (int n = 0; n < 3; ++n) place(n, "floor-1", 100 + 60 * n);
    }
    ~ShowWorld() { stageHooks.remove(shows); }

    core::Uuid pet(int n) const { return samplePet(n).id; }
    brain::ShowPlan contest() const {
        return brain::ShowPlan{.id = core::Uuid::random(),
                               .show = {.id = "contest.bake", .name = "Bake Off", .category = "food", .piece = "contest",
                                        .variant = "bake", .minCast = 2},
                               .roles = {{"judge", pet(2)}},
                               .contestants = {pet(0), pet(1)},
                               .scores = {{pet(0), 5}, {pet(1), 9}},
                               .winners = {pet(1)},
                               .seed = 5};
    }
    bool zoneFor(const std::set<core::Uuid>& cast) const {
        return std::ranges::any_of(world.clearZones(), [&](const ClearZone& z) { return z.cast == cast && z.active(clock.now()); });
    }
};

} // namespace kobble::stage::test
