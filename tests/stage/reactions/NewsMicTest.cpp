#include "stage/cards/StageCards.hpp"
#include "stage/fixtures/SurpriseFixture.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/reactions/StageReactionsLive.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Action = content::SurpriseStep::Action;
using test::pet;

// A news interview played by the surprise runner, with the reactions holding its microphone and
// a phone shown by the second pet noted when it is put away.
struct NewsMicWorld : ::testing::Test, test::SurpriseWorld {
    struct Phones final : StageCases {
        std::vector<std::pair<core::Uuid, bool>> stashed;
        void stashPhone(const core::Uuid& pet, bool animated) override { stashed.emplace_back(pet, animated); }
    } phones;
    StageCards cards{stage, world, stageHooks, clock, art.art(), fakeCards};
    StageReactionsLive reactions{parts(speech), cards};
    NewsMicWorld() {
        stageHooks.install(reactions);
        stageHooks.install(phones);
    }
    std::shared_ptr<scene::Node> mic(int n) const {
        const auto found = reactions.mic().mics().find(pet(n));
        return found == reactions.mic().mics().end() ? nullptr : found->second;
    }
    content::SurpriseDefinition interview(std::string type, std::vector<content::SurpriseStep> steps) const {
        return script(std::move(type), std::move(steps), 60);
    }
};

// Two holds 5 s apart: the first microphone goes at once when the second comes, and only the
// second one's time puts it away, fading.
TEST_F(NewsMicWorld, ASecondHoldReplacesTheFirstAndOnlyItsOwnTimeEndsIt) {
    play(interview("news.street", {{.actor = "a", .action = Action::mic, .seconds = 20},
                                   {.actor = "a", .action = Action::wait, .seconds = 5},
                                   {.actor = "a", .action = Action::mic, .seconds = 20},
                                   {.actor = "a", .action = Action::wait, .seconds = 40}}));
    run(0.5);
    const auto first = mic(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), stage.actor(pet(0))->sprite.get());
    EXPECT_EQ(first->name(), "heldProp");
    run(5);
    const auto second = mic(0);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->parent(), nullptr); // gone without a fade
    run(14.5); // the first hold's 20 s: its timer finds another token
    EXPECT_EQ(mic(0), second);
    run(5.2);
    EXPECT_FALSE(mic(0));
    EXPECT_NE(second->parent(), nullptr); // fading
    stage.scene(1)->advanceActions(0.1);
    EXPECT_NE(second->parent(), nullptr);
    stage.scene(1)->advanceActions(0.15);
    EXPECT_EQ(second->parent(), nullptr);
}

TEST_F(NewsMicWorld, AMicStepWithoutSecondsHoldsTwentySeconds) {
    play(interview("news.ambush", {{.actor = "a", .action = Action::mic}, {.actor = "a", .action = Action::wait, .seconds = 40}}));
    run(19.8);
    EXPECT_TRUE(mic(0));
    run(0.4);
    EXPECT_FALSE(mic(0));
}

// The end of a news surprise takes every role's microphone and phone away; another surprise's end
// leaves them.
TEST_F(NewsMicWorld, TheEndOfANewsSurpriseTidiesItsCastsMicrophonesAndPhones) {
    for (const char* type : {"fight", "news.street"}) {
        SCOPED_TRACE(type);
        phones.stashed.clear();
        play(interview(type, {{.actor = "a", .action = Action::mic, .seconds = 50},
                              {.actor = "a", .action = Action::wait, .seconds = 40}}));
        run(0.5);
        ASSERT_TRUE(mic(0));
        surprises->finish(std::nullopt);
        const bool news = std::string_view(type).starts_with("news.");
        EXPECT_EQ(mic(0) == nullptr, news);
        EXPECT_EQ(phones.stashed.size(), news ? 2u : 0u);
        if (news) {
            EXPECT_EQ(phones.stashed[0].second, true);
        } else {
            reactions.endNewsScene(instance(interview("news.street", {}))); // tidy for the next round
        }
    }
}

TEST_F(NewsMicWorld, WithReducedMotionTheMicrophoneComesAndGoesAtOnce) {
    stage.reduceMotion = true;
    reactions.holdMic(*stage.actor(pet(1)), 3);
    ASSERT_TRUE(mic(1));
    EXPECT_EQ(mic(1)->alpha(), 1);
    const auto held = mic(1);
    run(3.1);
    EXPECT_EQ(held->parent(), nullptr);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
