/*
 * Gives show tests a ready stage: pets are placed and the shows hooked in on construction, and
 * unhooked on destruction. A test starts a plan such as the contest itself, then reads the
 * outcomes collected from the show's reports, the clear zones, or a saved picture. The picture
 * needs a show in progress.
 */
#pragma once

#include "render/fixtures/PictureFile.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/shows/ShowReports.hpp"
#include "stage/shows/ShowStage.hpp"

#include <algorithm>
#include <filesystem>
#include <string>

namespace kobble::stage::test {

// Pets 0 to 2 on the floor of one monitor, a contest planned for them, the shows installed and
// what they report kept.
struct ShowWorld : WorldFixture {
    ShowStage shows{parts()};
    std::vector<brain::ShowOutcome> ended;
    // Declared after the list it fills, so it is destroyed first and its callback cannot outlive
    // that list.
    Hearing hearing = stage.reports.on<report::ShowEnded>([this](const report::ShowEnded& r) { ended.push_back(r.outcome); });

    explicit ShowWorld(double screenWidth = 1920)
        : WorldFixture({FakeDesktop::screen(1, QRectF(0, 0, screenWidth, 1080))}) {
        stageHooks.install(shows);
        for (int n = 0; n < 3; ++n) place(n, "floor-1", 100 + 60 * n);
    }
    // Runs before the members are destroyed, so the hooks let go of the shows while they still
    // exist.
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
    // The strip and its surroundings, from the floor up to the panel, as the user sees it.
    void keepStrip(const std::string& file) {
        // The picture is cropped at 3 pixels to the point: 200 points beyond each end of the run,
        // and the bottom 360 points, which are the last 1080 rows.
        const QImage whole = keepSheet(*stage.scene(1), QColor("#C9D6E3"), file);
        ASSERT_FALSE(whole.isNull());
        const ShowRun& run = *shows.run();
        const int k = 3, margin = 200, high = 360;
        const QRect strip(k * static_cast<int>(run.left - margin), whole.height() - k * high,
                          k * static_cast<int>(run.right - run.left + 2 * margin), k * high);
        EXPECT_TRUE(render::test::savePicture(whole.copy(strip), std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage" / file));
    }
    // The cast must match exactly, not just overlap, and the zone must be active at the test
    // clock's present time.
    bool zoneFor(const std::set<core::Uuid>& cast) const {
        return std::ranges::any_of(world.clearZones(), [&](const ClearZone& z) { return z.cast == cast && z.active(clock.now()); });
    }
};

} // namespace kobble::stage::test
