/*
 * Checks how long a visiting pet's walk to the comfort pet is taken to last and whether the visit
 * still comforts it on arrival. visitWait works from the distance and the visitor's walking speed;
 * comfortVisitStarted queues the arrival, which runAllLater then carries out. The mood is a simmer
 * with an end time, and it has to be running both at the start and on arrival.
 */
#include "app/fixtures/LifeRig.hpp"

#include "app/helpers/cards/DeliveringPet.hpp"
#include "brain/mind/BrainInput.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

void simmer(LifeRig& rig, const core::Uuid& pet, double forSeconds) {
    const core::Date now = rig.f.clock->now();
    rig.f.pet(pet).simmer = brain::Simmer{.since = now, .until = now.adding(forSeconds)};
}

// Edits the bundled speed and makes the rig again, so call it before adding pets.
void setCatSpeed(LifeRig& rig, double speed) {
    rig.f.editContent([speed](content::ContentBundle& content) {
        for (auto& kind : content.species.kinds)
            if (kind.id == "cat") kind.walkSpeed = speed;
    });
    rig.make();
}

TEST(ComfortVisits, TheWaitIsTheWalkAndASecondBetweenThreeAndFourteenSeconds) {
    struct Case {
        const char* name;
        std::optional<double> apart; // none: the stage cannot tell
        double speed;
        double wait;
    };
    // The wait is distance over speed plus one second, kept within 3 to 14. 90 at 60 gives 2.5,
    // raised to 3; 240 at 40 gives 6 + 1 = 7; 300 at the floor of 20 gives 16, cut to 14.
    const Case cases[] = {
        {"90 points at 60", 90, 60, 3},
        {"1200 points at 55", 1200, 55, 14},
        {"300 points at 10, taken at 20", 300, 10, 14},
        {"240 points at 40", 240, 40, 7},
        {"positions unknown: 300 points", std::nullopt, 100, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeRig rig;
        setCatSpeed(rig, c.speed);
        const core::Uuid visitor = rig.addPet("Pip", false);
        const core::Uuid comfort = rig.addPet("Momo");
        // Without an entry neither pet is placed, which leads to the assumed 300 points: 300 / 100
        // + 1 = 4.
        if (c.apart) {
            rig.place(visitor, {0, 0});
            rig.place(comfort, {*c.apart, 0});
        }
        EXPECT_DOUBLE_EQ(rig.life().comfort().visitWait(rig.f.pet(visitor), comfort), c.wait);
    }
}

TEST(ComfortVisits, OnlyAPetStillInItsMoodOnArrivalIsComforted) {
    LifeRig rig;
    const core::Uuid visitor = rig.addPet("Pip", false);
    const core::Uuid comfort = rig.addPet("Momo");
    rig.life().comfortVisitStarted(visitor, comfort);
    EXPECT_TRUE(rig.waiting.empty()) << "no simmer, no visit";

    simmer(rig, visitor, 600);
    rig.life().comfortVisitStarted(visitor, comfort);
    rig.runAllLater();
    ASSERT_EQ(rig.acted.size(), 1u);
    EXPECT_EQ(rig.acted[0], (brain::BrainInput{brain::input::ComfortVisit{visitor}}));

    // Two seconds is less than the shortest wait of three, so the mood ends before arrival
    // wherever the pets stand.
    simmer(rig, visitor, 2);
    rig.life().comfortVisitStarted(visitor, comfort);
    rig.runAllLater();
    EXPECT_EQ(rig.acted.size(), 1u) << "its mood passed on the way";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
