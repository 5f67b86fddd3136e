#include "stage/shows/ShowWorld.hpp"

#include "scene/stage/StageScene.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

struct Bloopers : ::testing::Test, test::ShowWorld {
    brain::ShowPlan story(std::string piece, bool full, std::size_t cast) const {
        brain::ShowPlan p = contest();
        p.show.id = "story." + piece;
        p.show.piece = std::move(piece);
        p.full = full;
        p.roles.clear();
        p.contestants.clear();
        for (std::size_t i = 0; i < cast; ++i) p.contestants.push_back(pet(static_cast<int>(i)));
        p.winners.clear();
        return p;
    }
};

TEST_F(Bloopers, StoryPiecesEndOnOuttakesOfUpToFourTakes) {
    // A heist without steps (seating 0.3, the intro 2.6, the go 2.2, a sneak of 1.4 for each of
    // the cast, the close call 4, the vault 3.4, the twist 3 and the sharing 3.2), then the reel: 3,
    // four seconds a take, 3 and 0.2; the opening and the curtain call around it. A "recital" is no
    // piece at all, so it plays a second of nothing and no reel however long the show; the contest
    // has none either.
    struct Case { const char* piece; bool full; std::size_t cast; int takes; };
    const Case cases[] = {{"heist", false, 1, 2}, {"heist", false, 3, 2}, {"heist", true, 3, 4},
                          {"heist", true, 1, 2}, {"recital", true, 3, -1}, {"contest", false, 2, -1}};
    for (const auto& [piece, full, cast, takes] : cases) {
        ShowWorld f;
        auto p = story(piece, full, cast);
        if (std::string_view(piece) == "contest") p = f.contest();
        ASSERT_TRUE(f.shows.playShow(p, false, 1)) << piece;
        const double reel = takes < 0 ? 0 : 3 + 4 * takes + 3 + 0.2;
        const double heist = 0.3 + 2.6 + 2.2 + 1.4 * static_cast<double>(cast) + 4 + 3.4 + 3 + 3.2;
        const double played = std::string_view(piece) == "contest" ? 38.4 - 3.4 + 9.2 * 2
                              : std::string_view(piece) == "heist" ? heist
                                                                   : 1;
        EXPECT_NEAR(f.shows.run()->length, (1.6 + played + reel + 5.0) * (full ? 1.2 : 1.05), 1e-9) << piece << full;
    }
}

TEST_F(Bloopers, ALonePetPlaysBothTakesAndHasNobodyToBumpInto) {
    ASSERT_TRUE(shows.playShow(story("mystery", false, 1), false, 4));
    std::vector<std::optional<std::string>> bodies;
    const auto model = shows.run()->model;
    const int watching = model->observers().add([&] {
        if (bodies.empty() || bodies.back() != model->body()) bodies.push_back(model->body());
    });
    for (double t = 0; t < 40 && ended.empty(); t += 0.05) {
        clock.advance(0.05);
        stage.scene(1)->advanceActions(0.05);
    }
    ASSERT_EQ(ended.size(), 1u);
    model->observers().remove(watching);
    std::vector<std::string> lines;
    for (const auto& [who, text] : hooks.said)
        if (who == pet(0)) lines.push_back(text);
    EXPECT_EQ(lines, (std::vector<std::string>{"\u2026what's my line?", "sorry, sorry. from the top."}));
    const std::vector<std::optional<std::string>> takes{"Take 2", "Take 3", "That's a wrap!"};
    EXPECT_TRUE(std::ranges::search(bodies, takes).begin() != bodies.end());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
