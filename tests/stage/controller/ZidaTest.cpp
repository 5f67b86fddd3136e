#include "stage/fixtures/StageFixture.hpp"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;
using test::StageFixture;

// How far beyond its display's nearer edge a pet waits; negative for the left edge.
double beyondEdge(const PetActor& pet) {
    return pet.position.x() < 0 ? pet.position.x() : pet.position.x() - 1920;
}

TEST(StageZida, PetsEnterFromAlternatingSidesBehindThoseStillWaiting) {
    StageFixture f;
    f.start();
    std::vector<StagePet> pets;
    std::vector<double> beyond;
    for (int n = 1; n <= 4; ++n) {
        pets.push_back(samplePet(n));
        f.stage.setZida(pets); // nothing moves the pets in between: each waits where it started
        beyond.push_back(beyondEdge(f.actor(n)));
    }
    const double spacing = 1.3 * 64;
    EXPECT_EQ(std::abs(beyond[0]), 40);
    EXPECT_EQ(beyond[1], -beyond[0]);                     // the other side
    EXPECT_NEAR(std::abs(beyond[2]), 40 + spacing, 1e-9); // behind one waiting pet
    EXPECT_NEAR(beyond[3], -beyond[2], 1e-9);             // the other side, behind one as well

    const PetActor& first = f.actor(1);
    const auto* walking = std::get_if<mode::Walking>(&first.mode);
    ASSERT_TRUE(walking);
    const double depth = beyond[0] < 0 ? walking->targetX : 1920 - walking->targetX;
    EXPECT_GE(depth, 0.08 * 1920);
    EXPECT_LE(depth, 0.33 * 1920);
    EXPECT_EQ(walking->speed, 1.6 * 55);
    EXPECT_EQ(first.speed, 1.6 * 55); // already at its pace: no standstill out of sight
    EXPECT_EQ(first.facingLeft, beyond[0] > 0);
}

// Ten pets coming in at once each head for a spot of their own, a body apart from every other.
TEST(StageZida, PetsComingInTogetherStopABodyApart) {
    StageFixture f;
    f.start();
    std::vector<StagePet> pets;
    for (int n = 1; n <= 10; ++n) pets.push_back(samplePet(n));
    f.stage.setZida(pets);
    std::vector<double> spots;
    for (int n = 1; n <= 10; ++n) {
        const auto* walking = std::get_if<mode::Walking>(&f.actor(n).mode);
        ASSERT_TRUE(walking) << n;
        spots.push_back(walking->targetX);
    }
    std::ranges::sort(spots);
    for (std::size_t i = 1; i < spots.size(); ++i) EXPECT_GE(spots[i] - spots[i - 1], 64 - 1e-9) << "spots " << i - 1 << " and " << i;
}

TEST(StageZida, AStayingPetKeepsItsActorAndPlace) {
    StageFixture f;
    f.start();
    auto pet = samplePet(1);
    f.stage.setZida({pet});
    f.stand(1, "floor-1", 500);
    pet.look.fur = "#101010";
    f.stage.setZida({pet});
    EXPECT_EQ(f.actor(1).position.x(), 500);
    EXPECT_EQ(f.actor(1).sprite->look().fur, "#101010");

    // Leaving walks a settled pet off the nearer side: 500 is nearer the left.
    const auto sprite = f.actor(1).sprite;
    f.stage.setZida({});
    EXPECT_FALSE(f.stage.actor(pet.id));
    EXPECT_TRUE(sprite->hasAction("walkCycle"));
    EXPECT_TRUE(sprite->facingLeft());
}

// Pet 1 stands at 500, nearer the left edge, leaves the list and is listed again `after` seconds
// later: while it still walks off it turns round where it is; once gone, or when it only faded, it
// enters anew. Either way one sprite of it is on the stage.
TEST(StageZida, APetListedAgainWhileLeavingShowsOnceAndTurnsRoundWhereItWalks) {
    struct Case {
        const char* name;
        bool reduceMotion;
        double after;
        bool turnsRound;
    };
    for (const Case c : {Case{"walking off", false, 1, true}, Case{"just left", false, 0, true},
                         Case{"gone", false, 30, false}, Case{"fading", true, 0.1, false}}) {
        StageFixture f;
        f.stage.reduceMotion = c.reduceMotion;
        f.start();
        const auto pet = samplePet(1);
        f.stage.setZida({pet});
        f.stand(1, "floor-1", 500);
        const auto leaving = f.actor(1).sprite;
        f.stage.setZida({});
        const auto scene = f.stage.scene(1);
        scene->update(0);
        scene->update(c.after);
        const double walkedTo = leaving->position().x();
        f.stage.setZida({pet});

        EXPECT_FALSE(leaving->parent()) << c.name;
        EXPECT_EQ(scene->zida().children().size(), 1u) << c.name;
        const PetActor& back = f.actor(1);
        EXPECT_EQ(back.sprite->parent(), &scene->zida()) << c.name;
        if (c.turnsRound) {
            EXPECT_LE(walkedTo, 500) << c.name;
            EXPECT_EQ(back.position.x(), walkedTo) << c.name;
            const auto* walking = std::get_if<mode::Walking>(&back.mode);
            ASSERT_TRUE(walking) << c.name;
            EXPECT_GE(walking->targetX, walkedTo) << c.name;
            EXPECT_FALSE(back.facingLeft) << c.name;
        } else if (!c.reduceMotion) {
            EXPECT_TRUE(back.position.x() < 0 || back.position.x() > 1920) << c.name; // from an edge
        }
    }
}

TEST(StageZida, NearbyMeansCloserThan140Points) {
    StageFixture f;
    f.start();
    f.stage.setZida({samplePet(1), samplePet(2), samplePet(3)});
    f.stand(1, "floor-1", 300);
    f.stand(2, "floor-1", 440);
    f.stand(3, "floor-1", 579.9);
    const auto map = f.stage.nearbyMap();
    EXPECT_TRUE(map.at(samplePet(1).id).empty());
    EXPECT_EQ(map.at(samplePet(2).id), std::set{samplePet(3).id});
    EXPECT_EQ(map.at(samplePet(3).id), std::set{samplePet(2).id});
}

// Pets standing at one depth are drawn in an order of their ids, whichever joined first and
// wherever they stand along it; a pet standing one point lower is drawn in front of them all.
TEST(StageZida, PetsAtOneDepthKeepTheirIdsOrderAndALowerPetStandsInFront) {
    const auto depths = [](std::vector<int> joining) {
        StageFixture f;
        f.start();
        std::vector<StagePet> pets;
        for (const int n : joining)
            pets.push_back(samplePet(n));
        f.stage.setZida(pets);
        std::map<int, double> z;
        for (const int n : joining) {
            f.stand(n, "floor-1", 200.0 * n);
            z[n] = f.actor(n).sprite->zPosition();
        }
        // Standing elsewhere along the same floor changes nothing.
        for (const int n : joining) {
            f.stand(n, "floor-1", 1700 - 150.0 * n);
            EXPECT_EQ(f.actor(n).sprite->zPosition(), z[n]) << n;
        }
        PetActor& lower = f.actor(joining.front());
        lower.position.ry() -= 1;
        f.stage.attach(lower);
        for (const int n : joining) {
            if (n != joining.front()) {
                EXPECT_GT(lower.sprite->zPosition(), z[n]) << n;
            }
        }
        return z;
    };
    const auto z = depths({1, 2, 3, 4});
    EXPECT_EQ(depths({4, 3, 2, 1}), z);
    EXPECT_EQ(std::set({z.at(1), z.at(2), z.at(3), z.at(4)}).size(), 4u) << "no two tie";
}

TEST(StageZida, ReducedMotionPlacesNewPetsAtOnce) {
    StageFixture f;
    f.stage.reduceMotion = true;
    f.start();
    f.stage.setZida({samplePet(1)});
    const PetActor& pet = f.actor(1);
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(pet.mode));
    EXPECT_GT(pet.position.x(), 0);
    EXPECT_LT(pet.position.x(), 1920);
    EXPECT_TRUE(pet.sprite->hasAction("fade"));
}

TEST(StageZida, ThePointerTimerChangesOnlyForANewPaceAndIsKept) {
    StageFixture f;
    f.start();
    EXPECT_EQ(f.clock.timersMade(), 1);
    EXPECT_TRUE(f.stage.pointerFast());
    f.stage.schedulePointer(true);
    EXPECT_EQ(f.clock.timersMade(), 1);
    EXPECT_TRUE(f.stage.pointerFast());
    f.stage.schedulePointer(false);
    EXPECT_EQ(f.clock.timersMade(), 1);
    EXPECT_FALSE(f.stage.pointerFast());
    EXPECT_DOUBLE_EQ(f.clock.lastTimerInterval(), 0.2);
    f.stage.screensSlept(true);
    f.stage.schedulePointer(true);
    EXPECT_EQ(f.clock.timersMade(), 1);
    EXPECT_FALSE(f.stage.pointerFast());
}

TEST(StageZida, IdlePetsGatherOnTheLargestDisplay) {
    StageFixture f({test::FakeDesktop::screen(1, QRectF(0, 0, 1440, 900)),
                    test::FakeDesktop::screen(2, QRectF(1440, 0, 2560, 1440))});
    f.start();
    f.stage.setZida({samplePet(1), samplePet(2), samplePet(3), samplePet(4)});
    for (int n = 1; n <= 4; ++n)
        f.stand(n, "floor-1", 100.0 * n);
    f.actor(4).mode = mode::Climbing{};
    f.stage.moveToLargestDisplay();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(f.actor(n).display, 2u);
        EXPECT_NEAR(f.actor(n).position.x(), 1440 + 2560 * (0.2 + 0.15 * n), 1e-9) << n;
    }
    EXPECT_EQ(f.actor(4).display, 1u);
    EXPECT_EQ(f.app.sounds, std::vector{audio::SoundEffect::poof});
}

TEST(StageZida, ASpaceChangeDropsPetsOffTheirLedges) {
    StageFixture f;
    f.desktop.windowList = {WindowInfo{.id = 812, .frame = QRectF(400, 380, 800, 500)}};
    f.start();
    f.stage.setZida({samplePet(1), samplePet(2)});
    f.stand(1, "win-812-0", 600);
    f.stand(2, "floor-1", 300);
    f.actor(2).mode = mode::Scripted{};
    f.stage.spaceChanged();
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(f.actor(1).mode));
    EXPECT_FALSE(f.actor(1).surfaceID);
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(f.actor(2).mode));
    EXPECT_EQ(f.events.back(), "space changed");
    const int reads = f.desktop.reads;
    f.clock.advance(3);
    EXPECT_EQ(f.desktop.reads, reads + 4);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
