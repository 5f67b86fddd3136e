#include "stage/surprises/debug/SurpriseDebugVerbs.hpp"

#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/SurpriseFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Action = content::SurpriseStep::Action;

// The verbs over the drawn card, with a catalog of one fight whose second step brings on "c".
struct SurpriseVerbs : ::testing::Test, test::SurpriseWorld {
    core::debug::DebugVerbs verbs;
    SurpriseVerbs() : SurpriseWorld({1920, 1080}, true) {
        auto catalog = std::make_shared<content::SurpriseCatalog>();
        catalog->surprises.push_back(script("fight",
                                            {{.actor = "a", .action = Action::approach, .target = "b"},
                                             {.actor = "c", .action = Action::emote, .mood = "sus"}},
                                            30, {"pullApart", "cheer"}));
        surprises->setSurpriseCatalog(catalog);
        addSurpriseDebugVerbs(verbs, *surprises);
    }
};

TEST_F(SurpriseVerbs, ASurpriseOfTheCatalogIsCastFromTheFreePetsAndItsCardFound) {
    EXPECT_FALSE(verbs.run({"surprise", "heist"}));
    EXPECT_FALSE(verbs.run({"surprise-card"})) << "no card before a surprise";
    // With stepping in off, a fight offers no choices unless the verb asks for them.
    test::change(stage, &StageSettings::offersChoices, false);
    ASSERT_TRUE(verbs.run({"surprise", "fight"}));
    run(0.1);
    EXPECT_EQ(surprises->choiceCardItem(), nullptr);
    const auto played = verbs.run({"surprise", "fight", "--choices"});
    ASSERT_TRUE(played) << played.error();
    EXPECT_EQ(*played, "Playing fight: Pet 0 is a, Pet 1 is b, Pet 2 is c.");
    EXPECT_EQ(surprises->surpriseRolePet("c"), test::pet(2));
    run(0.1);
    const auto where = verbs.run({"surprise-card"});
    ASSERT_TRUE(where) << where.error();
    // The desktop point named is the first button: the user's click there picks it.
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(where->c_str(), "%lf %lf", &x, &y), 2) << *where;
    const QPointF stagePoint = stage.space().toStage({x, y});
    const OverlayItem& card = *surprises->choiceCardItem();
    EXPECT_TRUE(card.frame.contains(stagePoint)) << *where;
    click(stagePoint);
    EXPECT_EQ(reports, (std::vector<std::string>{"ended", "choice pullApart"})) << "the first fight ended for the second";
    EXPECT_EQ(surprises->choiceCardItem(), nullptr);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
