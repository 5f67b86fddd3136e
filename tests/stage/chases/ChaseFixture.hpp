#pragma once

#include "stage/chases/StageChasesLive.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageTrouble.hpp"
#include "stage/reports/NeighbourReports.hpp"

#include <vector>

namespace kobble::stage::test {

// What the replay and the bystanders hear of chases.
struct ChaseNotes final : StageMoments, StageTrouble {
    std::vector<core::Uuid> daring, troubleEnded;
    std::vector<std::pair<core::Uuid, std::vector<core::Uuid>>> chasesEnded;
    void noteDaringChase(const core::Uuid& token) override { daring.push_back(token); }
    void chaseEnded(const core::Uuid& token, const std::vector<core::Uuid>& cast) override {
        chasesEnded.emplace_back(token, cast);
    }
    void troubleChaseEnded(const core::Uuid& token) override { troubleEnded.push_back(token); }
};

// The world's stage with chases installed, noting every chase's end as the application hears it.
struct ChaseFixture : WorldFixture {
    ChaseNotes notes;
    StageChasesLive chases{parts()};
    std::vector<report::InstinctChase> ended;
    Hearing hearing = stage.reports.on<report::InstinctChase>([this](const auto& r) { ended.push_back(r); });

    ChaseFixture() {
        stageHooks.install(notes);
        stageHooks.install(chases);
    }
    ~ChaseFixture() {
        stageHooks.remove(chases);
        stageHooks.remove(notes);
    }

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
