#include "stage/shows/stories/StoryShow.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::StoryShow;

// Scientist 0, assistant 1, audience 2 and 3; three demonstrations with the ids given.
brain::ShowPlan science(std::vector<int> picks, const std::string& ids, bool full = false) {
    return {.id = core::Uuid::random(),
            .show = StoryShow::definition(fmt::format(R"({{"id": "science.fair", "name": "Science Fair", "blurb": "",
                "category": "tv", "piece": "science", "minCast": 2, "params": {{"demos": {}}}, "text": {{"intro": "Goggles on",
                "demos": [{{"name": "d0", "fact": "f0"}}, {{"name": "d1", "fact": "f1"}}, {{"name": "d2", "fact": "f2"}}]}}}})", ids)),
            .full = full,
            .roles = {{"scientist", StoryShow::pet(0)}, {"assistant", StoryShow::pet(1)}},
            .audience = {StoryShow::pet(2), StoryShow::pet(3)},
            .picks = std::move(picks),
            .seed = 7};
}

// The demonstrations play in the plan's order, a pick outside the list skipped; only the last
// pick's applause is heard, so a skipped last pick leaves the show without one.
TEST(ScienceShow, TheDemonstrationsFollowThePicksAndOnlyTheLastIsApplauded) {
    struct Case { std::vector<int> picks; std::vector<std::string> shown; std::size_t heardCheers; };
    const Case cases[] = {{{2, 0}, {"d2", "d0"}, 1}, {{0, 5}, {"d0"}, 0}, {{}, {}, 0}};
    std::optional<std::size_t> curtainCheers;
    for (const auto& [picks, shown, heardCheers] : cases) {
        StoryShow f;
        ASSERT_TRUE(f.play(science(picks, R"(["battery", "magnet", "balloon"])")));
        f.playToEnd();
        std::vector<std::string> demos;
        for (const auto& caption : f.captions)
            if (caption.starts_with("d")) demos.push_back(caption);
        EXPECT_EQ(demos, shown) << picks.size();
        // The curtain call's and the outtakes' cheers are the same in every row.
        const std::size_t cheers = f.heard(audio::SoundEffect::cheer);
        if (picks.empty()) curtainCheers = cheers;
        if (curtainCheers) {
            EXPECT_EQ(cheers, *curtainCheers + heardCheers);
        }
        EXPECT_TRUE(f.ended.at(0).winners.empty());
    }
}

// A full show's rocket: the big one rises 2.2 sizes with a whoosh, the assistant's small copy
// 1.32 with a pop; an id nobody knows is a volcano, sounding a chime.
TEST(ScienceShow, TheRocketRisesAndAnUnknownDemonstrationIsAVolcano) {
    {
        StoryShow f;
        ASSERT_TRUE(f.play(science({0}, R"(["rocket"])", true)));
        ASSERT_TRUE(f.playScene([&] { return f.panel().caption() == "d0"; }));
        const auto apparatus = f.run().props.back();
        const double start = apparatus->position().y();
        ASSERT_TRUE(f.playScene([&] { return f.heard(audio::SoundEffect::whoosh) == 1; }));
        double waited = 0;
        ASSERT_TRUE(f.playScene([&] { return (waited += 0.05) > 1.5; }));
        EXPECT_NEAR(apparatus->position().y() - start, 2.2 * f.stage.pointSize(), 1e-6);
        ASSERT_TRUE(f.playScene([&] { return f.heard(audio::SoundEffect::pop) == 1; }));
        const auto small = f.run().props.back();
        waited = 0;
        ASSERT_TRUE(f.playScene([&] { return (waited += 0.05) > 1.5; }));
        // Both stand on the table top, as high as each other.
        EXPECT_NEAR(small->position().y() - start, 1.32 * f.stage.pointSize(), 1e-6);
    }
    {
        StoryShow f;
        ASSERT_TRUE(f.play(science({0}, R"(["a-mystery-thing"])")));
        f.playToEnd();
        EXPECT_EQ(f.heard(audio::SoundEffect::poof), 0u);
        EXPECT_GE(f.heard(audio::SoundEffect::chime), 1u);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
