/*
 * Runs the vacation service against a model with a fake stage and desktop, and follows a pet from
 * the request to its return or refusal. A pet that is out first speaks a goodbye, and its
 * departure waits in the desktop's delayed work; a pet at home skips that step. Tests therefore
 * move time by hand: settle lets the model finish its work, and runDelayed ends the goodbye. The
 * answer arrives through a callback, while the trip itself is read from the model's brain.
 */
#include "app/fixtures/ModelFixture.hpp"
#include "app/vacations/LiveVacations.hpp"

#include "brain/fixtures/BrainFixture.hpp"
#include "brain/travel/Travel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// A running model with Momo out on the desktop, Bo at home and the vacations on it.
struct VacationModel : ModelFixture {
    std::shared_ptr<LiveVacations> vacations;
    core::Uuid momo;
    core::Uuid bo;

    explicit VacationModel(int alsoAway = 0) {
        // The ids are set inside this callback, so the tests can name both pets later. Only Bo's
        // status is written here; Momo keeps the one she gets from add.
        store([&](brain::testing::BrainFixture& b) {
            momo = b.add("Momo");
            bo = b.add("Bo");
            b.pet(bo).status = brain::PetStatus::Home{};
            // These pets are away for 36000 seconds, ten hours, so they still take up room while a
            // test runs.
            for (int i = 0; i < alsoAway; ++i)
                b.pet(b.add("Away" + std::to_string(i))).status =
                    brain::PetStatus::Visiting{"", b.clock->now().adding(36000)};
        });
        vacations = std::make_shared<LiveVacations>(make().doors());
    }
    const brain::Brain& brain() const { return model->engine()->brain; }
    static content::atlas::Place lake() { return *content::atlas::Place::withID("pebble-lake"); }
    // Sends the pet and lets the goodbye pass; the sentence the sending ended with.
    std::optional<std::optional<std::string>> send(const core::Uuid& pet) {
        // The outer optional is empty until the callback answers. After that an inner nullopt
        // means the pet was sent, and a text is the reason it was not.
        std::optional<std::optional<std::string>> result;
        vacations->sendOnVacation(pet, lake(), brain::VacationLength::oneHour,
                                  [&](std::optional<std::string> r) { result = std::move(r); });
        // The first settle handles the request, runDelayed ends a goodbye if there is one, and the
        // second settle finishes the departure. The callback writes to a local variable, so all of
        // this has to happen before returning.
        settle();
        runDelayed();
        settle();
        return result;
    }
};

TEST(LiveVacations, AnOutPetSaysGoodbyeLeavesAMomentLaterAndComesBackWhenCalled) {
    VacationModel f;
    f.vacations->sendOnVacation(f.momo, VacationModel::lake(), brain::VacationLength::twoHours,
                                [](std::optional<std::string>) {});
    // The goodbye is spoken within the call itself, before any settle.
    ASSERT_FALSE(f.stage->spoken.empty());
    EXPECT_EQ(f.stage->spoken.back(), (std::pair{f.momo, std::string("atlas.leave")}));
    EXPECT_EQ(f.vacations->vacationReady().size(), 1u) << "Momo is being sent: only Bo is offered";
    ASSERT_EQ(f.desktop->delayed.size(), 1u);
    EXPECT_EQ(f.desktop->delayed.front().first, LiveVacations::goodbyeSeconds);
    EXPECT_FALSE(brain::travel::vacation(f.brain(), f.momo).has_value()) << "still saying goodbye";
    f.runDelayed();
    f.settle();
    const auto trip = brain::travel::vacation(f.brain(), f.momo);
    ASSERT_TRUE(trip.has_value());
    EXPECT_EQ(trip->until.since(trip->since), 7200);

    // Calling back succeeds once. After settling the pet is out again, so a second call is refused
    // with a sentence.
    EXPECT_TRUE(f.vacations->callBack(f.momo).has_value());
    f.settle();
    EXPECT_TRUE(f.brain().household.pet(f.momo)->status.is<brain::PetStatus::Out>());
    EXPECT_EQ(f.vacations->callBack(f.momo).error(), "That pet isn't away.");
}

TEST(LiveVacations, APetAtHomeLeavesAtOnce) {
    VacationModel f;
    const auto sent = f.send(f.bo);
    ASSERT_TRUE(sent.has_value()) << "answered";
    EXPECT_EQ(*sent, std::nullopt);
    EXPECT_TRUE(f.stage->spoken.empty());
    EXPECT_TRUE(brain::travel::vacation(f.brain(), f.bo).has_value());
}

TEST(LiveVacations, RefusalsSayWhy) {
    // With five pets already away, Momo would be the sixth.
    VacationModel full(5);
    EXPECT_EQ(full.send(full.momo), "There's no room for another pet to be away right now.");
    VacationModel f;
    // An unknown id has no name to put in the sentence, so the general refusal is expected.
    EXPECT_EQ(f.send(core::Uuid::random()), "No pet is free to go right now.");
    // Nothing is settled or run after this request, so Momo is still saying goodbye when the
    // second one comes.
    f.vacations->sendOnVacation(f.momo, VacationModel::lake(), brain::VacationLength::oneHour,
                                [](std::optional<std::string>) {});
    EXPECT_EQ(f.send(f.momo), "Momo is busy right now. Try again in a little while.") << "already being sent";
}

TEST(LiveVacations, APetThatMayNoLongerGoAfterItsGoodbyeStays) {
    VacationModel f;
    std::optional<std::optional<std::string>> result;
    f.vacations->sendOnVacation(f.momo, VacationModel::lake(), brain::VacationLength::oneHour,
                                [&](std::optional<std::string> r) { result = std::move(r); });
    // Making Momo the comfort pet during her goodbye shows that the conditions are tested again at
    // departure, not only at the request.
    f.model->perform([&](episodes::HouseholdEngine& engine) {
        engine.brain.household.comfortPetID = f.momo;
        return episodes::EngineEvents{};
    });
    f.settle();
    f.runDelayed();
    f.settle();
    EXPECT_EQ(result, "Momo is busy right now. Try again in a little while.");
    EXPECT_FALSE(brain::travel::vacation(f.brain(), f.momo).has_value());
    EXPECT_EQ(f.vacations->vacationReady().size(), 1u) << "no longer pending, still not free";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
