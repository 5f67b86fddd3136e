#include "content/text/Localizer.hpp"
#include "content/text/Translations.hpp"
#include "scene/graph/LabelNode.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/reactions/DeliveryPlayback.hpp"
#include "stage/reactions/ReactionsFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::ReactionsFixture;
using test::samplePet;
using Step = DeliveryPlan::Step;

Step beat(std::int64_t n, double seconds, std::optional<std::string> say = std::nullopt) {
    return {.kind = deliverystep::Beat{n}, .duration = seconds, .say = std::move(say)};
}

struct DeliveryWorld {
    ReactionsFixture f;
    std::vector<DeliveryEnding> endings;
    std::vector<std::string> lines;
    std::vector<Hearing> hearings;
    DeliveryWorld() {
        hearings.push_back(f.stage.reports.on<report::DeliveryLine>([this](const auto& r) { lines.push_back(r.text); }));
    }
    bool play(const DeliveryPlan& plan, bool preview = false, int pet = 1) {
        return f.reactions.playDelivery(plan, samplePet(pet).id, preview, [this](DeliveryEnding e) { endings.push_back(e); });
    }
    static DeliveryPlan skit(std::vector<Step> steps, std::string face = "happy") {
        double total = 0;
        for (const Step& s : steps) total += s.duration;
        return {std::move(steps), total, std::move(face), "proud", {}};
    }
    // Lets the world and the pets' actions run for `seconds`.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += ReactionsFixture::frame) {
            f.clock.advance(ReactionsFixture::frame);
            f.stage.scene(1)->advanceActions(ReactionsFixture::frame);
            f.world.tick();
        }
    }
};
struct Deliveries : ::testing::Test, DeliveryWorld {};

TEST_F(Deliveries, TheStageRefusesASkitItCannotPlayAndNeverReportsAnEnding) {
    struct Case {
        const char* name;
        std::function<void(DeliveryWorld&)> arrange;
        DeliveryPlan plan;
        int pet = 1;
    };
    const DeliveryPlan one = skit({beat(0, 1)});
    const std::vector<Case> cases{
        {"no steps", [](DeliveryWorld&) {}, skit({})},
        {"hidden performer", [](DeliveryWorld& d) { d.f.pet().hidden = true; }, one},
        {"not on the stage", [](DeliveryWorld&) {}, one, 7},
        {"one already plays", [](DeliveryWorld& d) { d.f.place(2, "floor-1", 300); ASSERT_TRUE(d.play(skit({beat(0, 5)}), false, 2)); }, one},
        {"less motion", [](DeliveryWorld& d) { d.f.stage.reduceMotion = true; }, one},
        {"quiet bubbles", [](DeliveryWorld& d) { test::change(d.f.stage, &StageSettings::speechLevel, SpeechLevel::low); }, one},
        {"hidden stage", [](DeliveryWorld& d) { d.f.stage.setHidden(true, HideReason::call); }, one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeliveryWorld d;
        c.arrange(d);
        EXPECT_FALSE(d.play(c.plan, false, c.pet));
        d.run(2);
        EXPECT_TRUE(d.endings.empty()); // the one playing still runs its 5 s
        EXPECT_NE(d.f.reactions.deliveryActorID(), samplePet(1).id);
    }
}

// A lone beat plays where the pet stands and completes after its time; then at most two calm pets
// of that display show the skit's mood for 3 s, which a preview does not ask of them.
TEST_F(Deliveries, ACompletedSkitMakesTwoCalmPetsReactButAPreviewDoesNot) {
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview);
        DeliveryWorld d;
        for (const int n : {2, 3, 4}) d.f.place(n, "floor-1", 200.0 + 150 * n);
        d.f.stage.actor(samplePet(2).id)->isHolding = true; // busy holding something
        const double x = d.f.pet().position.x();
        ASSERT_TRUE(d.play(skit({beat(0, 1.5, "Happy birthday!")}, "love"), preview));
        EXPECT_EQ(d.lines, std::vector<std::string>{"Happy birthday!"});
        EXPECT_EQ(d.f.pet().displayMood(d.f.clock.now()), core::Mood::love);
        d.run(1.45);
        EXPECT_TRUE(d.endings.empty());
        d.run(0.1);
        EXPECT_EQ(d.endings, std::vector{DeliveryEnding::completed});
        EXPECT_DOUBLE_EQ(d.f.pet().position.x(), x);
        EXPECT_TRUE(std::holds_alternative<mode::Sitting>(d.f.pet().mode));
        int reacting = 0;
        for (const int n : {2, 3, 4})
            if (d.f.stage.actor(samplePet(n).id)->emote) ++reacting;
        EXPECT_EQ(reacting, preview ? 0 : 2);
        EXPECT_FALSE(d.f.stage.actor(samplePet(2).id)->emote); // holding: no reaction
    }
}

// A whole skit: the guest runs in from beyond an edge to its spot, throws an egg at a board, and
// huffs off the nearer edge; once it is over nothing of it is left on the stage.
TEST_F(Deliveries, AGuestComesOnPlaysItsBeatsAndGoesOffLeavingNothingBehind) {
    Step in{.kind = deliverystep::Enter{"runIn"}, .duration = 2};
    Step egg = beat(0, 2, "Catch!");
    egg.prop = DeliveryPlan::Prop{"egg", "hand", std::nullopt};
    Step off{.kind = deliverystep::Exit{"huffOff"}, .duration = 1.5};
    f.random.draws = {0.9}; // from the left
    ASSERT_TRUE(play(skit({in, egg, off})));
    const double s = f.stage.pointSize();
    EXPECT_DOUBLE_EQ(f.pet().position.x(), -s);
    ASSERT_TRUE(f.reactions.deliveryActorID());
    run(2.05);
    const auto spot = f.reactions.isPlayingDelivery() ? f.pet().position.x() : 0;
    EXPECT_NEAR(spot, std::max(std::min(0.4 * 1440, 210.0 * 2), 2.2 * s) - s, 2);
    EXPECT_EQ(lines, std::vector<std::string>{"Catch!"});
    const auto board = std::ranges::count_if(f.pet().sprite->children(), [](const auto& c) { return c->name() == "heldProp"; });
    EXPECT_EQ(board, 2); // the egg and its target
    run(2);
    EXPECT_TRUE(std::holds_alternative<mode::Walking>(f.pet().mode));
    EXPECT_LT(f.pet().facingLeft ? -1 : 1, 0); // the left edge is nearer
    run(1.6);
    EXPECT_EQ(endings, std::vector{DeliveryEnding::completed});
    EXPECT_FALSE(f.reactions.isPlayingDelivery());
    EXPECT_TRUE(std::ranges::none_of(f.pet().sprite->children(), [](const auto& c) { return c->name() == "heldProp"; }));
    EXPECT_TRUE(std::ranges::none_of(f.world.clearZones(), [&](const ClearZone& z) { return z.cast.contains(samplePet(1).id); }));
}

// The word on a guest's sign is shown in this reader's language, apart from the same English
// read as a code elsewhere.
TEST_F(Deliveries, ASignsWordIsShownInTheReadersLanguage) {
    content::Localizer::setCurrent(content::Translations{"ru", {{"sign|yes", "да"}, {"yes", "yes"}}, {}});
    Step sign = beat(0, 2);
    sign.prop = DeliveryPlan::Prop{"sign", "aboveHead", "yes"};
    const bool played = play(skit({sign}));
    std::vector<std::string> words;
    const auto collect = [&words](const auto& self, const scene::Node& node) -> void {
        if (const auto* label = dynamic_cast<const scene::LabelNode*>(&node)) words.push_back(label->text());
        for (const auto& child : node.children()) self(self, *child);
    };
    for (const auto& child : f.pet().sprite->children())
        if (child->name() == "heldProp") collect(collect, *child);
    content::Localizer::setCurrent(content::Translations::english());
    ASSERT_TRUE(played);
    EXPECT_EQ(words, std::vector<std::string>{"да"});
}

// A click on the performer skips the skit; on any other pet it goes on. The skipped run's timer
// leaves a newer run alone.
TEST_F(Deliveries, ClickingThePerformerSkipsAndTheOldTimerLeavesTheNextSkitAlone) {
    f.place(2, "floor-1", 300);
    ASSERT_TRUE(play(skit({beat(0, 3), beat(1, 3)})));
    EXPECT_FALSE(f.reactions.skipDelivery(samplePet(2).id));
    EXPECT_TRUE(f.reactions.isPlayingDelivery());
    EXPECT_TRUE(f.reactions.skipDelivery(samplePet(1).id));
    EXPECT_EQ(endings, std::vector{DeliveryEnding::skipped});
    run(1);
    ASSERT_TRUE(play(skit({beat(0, 4)})));
    run(2.5); // the first run's 3 s step falls due now
    EXPECT_EQ(endings.size(), 1u);
    EXPECT_TRUE(f.reactions.isPlayingDelivery());
}

TEST_F(Deliveries, HidingTheStageSkipsTheSkitAtOnceAndNobodyReacts) {
    f.place(2, "floor-1", 300);
    Step in{.kind = deliverystep::Enter{"stompIn"}, .duration = 2};
    ASSERT_TRUE(play(skit({in, beat(0, 1)})));
    run(0.6);
    f.stage.setHidden(true, HideReason::call);
    EXPECT_EQ(endings, std::vector{DeliveryEnding::skipped});
    EXPECT_FALSE(f.stage.actor(samplePet(2).id)->emote);
}

TEST(DeliveryPlaybackRules, EggsWaitByHowLongTheyShowAndOnlyKnownMoodsFlourish) {
    for (const auto& [seconds, wait] : std::vector<std::pair<double, double>>{{1, 0.2}, {1.5, 0.45}, {4, 1.15}})
        EXPECT_NEAR(DeliveryPlayback::eggWait(seconds), wait, 1e-12) << seconds;
    EXPECT_EQ(DeliveryPlayback::flourish("angry"), brain::StageEffect::steam);
    EXPECT_EQ(DeliveryPlayback::flourish("dramatic"), brain::StageEffect::sparkle);
    EXPECT_EQ(DeliveryPlayback::flourish("sleepy"), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
