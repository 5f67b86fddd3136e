/*
 * Covers what happens when the model goes live: settings reaching the stage and the household, the
 * start of the live parts, the first hint and the daily greeting. Work arrives in three stages
 * that the tests keep apart: calls the stage gets at once, engine changes that need settle, and
 * delayed actions that wait for runDelayed. The recording stage logs settings, hints and spoken
 * lines, so a test can check both what arrived and when. Fixtures begin at noon unless a test
 * passes another time, which decides the greeting line.
 */
#include "app/fixtures/ModelFixture.hpp"

#include "episodes/engine/HouseholdEngine.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;

// Starts from a copy of the current settings, because setSettings takes a full value; fields the
// change does not touch keep what they had.
void changeSettings(AppModel& model, const std::function<void(AppSettings&)>& change) {
    AppSettings next = model.settings();
    change(next);
    model.setSettings(next);
}

TEST(AppModelStepIn, TheStageFollowsAtOnceAndTheHouseholdAfterTheEngineChange) {
    ModelFixture f;
    f.store(2);
    auto& model = f.make();
    // Drops what making the model logged, so that index 0 and 1 below belong to this change.
    f.stage->settings.clear();
    changeSettings(model, [](AppSettings& s) {
        s.stepInOnDrama = true;
        s.petPhones = false;
    });
    // Checked before settle: the stage has to be told in the same call, first the stage settings
    // and then the phone jar.
    EXPECT_EQ(f.stage->settings.at(0), "stage");
    EXPECT_TRUE(f.stage->given.offersChoices);
    EXPECT_EQ(f.stage->settings.at(1), "phoneJar=off");
    // The household is changed on the engine, so its fields can be read only after this.
    f.settle();
    EXPECT_EQ(model.engine()->brain.household.zidaAskUser, true);
    EXPECT_EQ(model.engine()->brain.household.petPhones, false);

    // Phones back on bring no basket by themselves.
    f.stage->settings.clear();
    changeSettings(model, [](AppSettings& s) { s.petPhones = true; });
    EXPECT_EQ(std::ranges::count(f.stage->settings, "phoneJar=on"), 0);
    f.settle();
    EXPECT_EQ(model.engine()->brain.household.petPhones, true);
}

TEST(AppModelStepIn, WithoutPetsTheHouseholdIsLeftAlone) {
    ModelFixture f;
    auto& model = f.make();
    changeSettings(model, [](AppSettings& s) { s.petPhones = false; });
    f.settle();
    // No pets were stored, so the change must not touch the household: no revision is counted and
    // petPhones stays unset instead of becoming false.
    EXPECT_EQ(model.saveRevision(), 0u);
    EXPECT_EQ(model.engine()->brain.household.petPhones, std::nullopt);
}

TEST(AppModelStart, TheLivePartsStartTheStageAndAskForOneHintOverTheFirstPetOut) {
    ModelFixture f;
    f.store(2);
    auto& model = f.make();
    model.start();
    EXPECT_EQ(f.stage->starts, 1);
    EXPECT_EQ(std::ranges::count(f.stage->settings, "refreshStageZida"), 1);
    // The hint is only planned at this point; it appears once the delayed actions have run.
    EXPECT_TRUE(f.stage->hints.empty());
    f.settle(); // the first engine tick, then the greeting is planned
    const auto& pets = model.engine()->brain.household.zida;
    EXPECT_EQ(model.presence().greetedToday(), model.engine()->brain.household.day);

    std::vector<double> delays = f.runDelayed();
    // Sorted so that the order in which the two were planned does not matter; the comparison then
    // relies on greetDelay being no longer than hintDelay.
    std::ranges::sort(delays);
    EXPECT_EQ(delays, (std::vector<double>{AppModel::greetDelay, AppModel::hintDelay}));
    EXPECT_EQ(f.stage->hints, std::vector{pets.front().id});
    ASSERT_EQ(f.stage->spoken.size(), 1u);
    EXPECT_EQ(f.stage->spoken[0].second, "idle"); // 12:00
}

TEST(AppModelStart, TheLivePartsLoadTheSchoolPlanOnce) {
    struct LoadCount : Planner {
        int loads = 0;
        void load() override { ++loads; }
    };
    const auto planner = std::make_shared<LoadCount>();
    ModelFixture f;
    f.store(1);
    auto& model = f.make(Services{.planner = planner});
    // Making the model loads nothing; the load belongs to the start.
    EXPECT_EQ(planner->loads, 0);
    model.start();
    // A second request to go live after start must not load the plan again.
    model.startLive();
    EXPECT_EQ(planner->loads, 1);
}

TEST(AppModelStart, NoPetOutMeansNoHintAndNoGreetingYet) {
    ModelFixture f;
    f.store(1);
    auto& model = f.make();
    // Every pet is sent home through the engine, and the settle below lets that land before the
    // live parts look for a pet that is out.
    model.perform([](episodes::HouseholdEngine& engine) {
        for (auto& pet : engine.brain.household.zida) pet.status = brain::PetStatus(brain::petstatus::Home{});
        return episodes::EngineEvents{};
    });
    f.settle();
    model.startLive();
    f.settle();
    f.runDelayed();
    EXPECT_TRUE(f.stage->hints.empty());
    EXPECT_TRUE(f.stage->spoken.empty());
    // The day is not marked as greeted when there was no pet to speak, so a greeting can still
    // come later that day.
    EXPECT_EQ(model.presence().greetedToday(), std::nullopt);
}

TEST(AppModelGreeting, TheLineFollowsTheHourAndComesOncePerPetDay) {
    struct Case {
        int hour;
        int minute;
        const char* line;
    };
    // The times sit near the edges of the spans: 11:59 is still morning and 21:59 still evening,
    // while 22:00 is already night. Half past midnight counts as morning.
    const Case cases[] = {{0, 30, "greeting.morning"}, {11, 59, "greeting.morning"}, {14, 0, "idle"},
                          {21, 59, "greeting.evening"}, {22, 0, "greeting.night"}};
    // The fixture's start is noon, so twelve hours back is midnight. The row 11:59 then becomes 11
    // * 3600 + 59 * 60 = 43140 seconds after it.
    const core::Date midnight = ModelFixture::start.adding(-12 * 3600);
    for (const auto& c : cases) {
        ModelFixture f(midnight.adding(c.hour * 3600 + c.minute * 60));
        f.store(1);
        auto& model = f.make();
        model.presence().greet();
        // The second call on the same pet day must plan nothing, which the single delay below
        // proves.
        model.presence().greet();
        EXPECT_EQ(f.runDelayed(), std::vector<double>{AppModel::greetDelay}) << c.hour;
        ASSERT_EQ(f.stage->spoken.size(), 1u) << c.hour;
        EXPECT_EQ(f.stage->spoken[0].second, c.line) << c.hour;
    }
}

TEST(AppModelGreeting, TheSeedDecidesWhichPetGreets) {
    // The name of the pet that greets in a household of six, on a model of that seed.
    const auto greeter = [](std::uint64_t seed) -> std::string {
        ModelFixture f;
        f.store(6);
        AppModel::Options options = f.options();
        // The seed has to be in the options before the model is constructed, so the model is built
        // here by hand instead of through make.
        options.seed = seed;
        f.model = std::make_unique<AppModel>(std::move(options));
        f.model->presence().greet();
        f.runDelayed();
        // Both failure texts lack the "Pet" prefix, so the check in the loop below reports them as
        // the wrong greeter.
        if (f.stage->spoken.size() != 1) return "no single greeting";
        for (const auto& pet : f.model->engine()->brain.household.zida)
            if (pet.id == f.stage->spoken[0].first) return pet.name;
        return "no pet of the household";
    };
    std::set<std::string> greeters;
    for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
        const std::string first = greeter(seed);
        EXPECT_TRUE(first.starts_with("Pet")) << first;
        // A second, wholly new model with the same seed must pick the same pet; nothing carries
        // over between the two calls but the seed.
        EXPECT_EQ(greeter(seed), first) << "seed " << seed;
        greeters.insert(first);
    }
    // Eight seeds over six pets need to give at least two different greeters. A fixed pick, such
    // as the first pet, would leave one name in the set.
    EXPECT_GT(greeters.size(), 1U) << "the seed chooses the pet";
}

TEST(AppModelGreeting, ALaterGreetingIsDroppedWhenTheModelIsGone) {
    ModelFixture f;
    f.store(1);
    f.make().presence().greet();
    // The greeting is already planned when the model goes away. The fixture still holds the
    // delayed action and runs it below, so the action must not reach into the destroyed model.
    f.model.reset();
    f.runDelayed();
    EXPECT_TRUE(f.stage->spoken.empty());
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
