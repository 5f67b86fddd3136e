#pragma once

#include "stage/chases/StageChasesLive.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/reports/NeighbourReports.hpp"

#include <vector>

namespace kobble::stage::test {

// The world's stage with chases installed, noting every chase's end as the application hears it.
struct ChaseFixture : WorldFixture {
    StageChasesLive chases{stage, world, stageHooks, clock, random};
    std::vector<report::InstinctChase> ended;
    Hearing hearing = stage.reports.on<report::InstinctChase>([this](const auto& r) { ended.push_back(r); });

    ChaseFixture() { stageHooks.install(chases); }
    ~ChaseFixture() { stageHooks.remove(chases); }

    // Moves time on in world-sized steps, so the pets walk, hop and land and the props play out.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            clock.advance(0.05);
            for (const auto& display : stage.displays())
                if (const auto scene = stage.scene(display.id)) scene->advanceActions(0.05);
        }
    }
    bool said(const std::string& key) const {
        return std::ranges::find(app.spoken, key) != app.spoken.end();
    }
};

} // namespace kobble::stage::test
