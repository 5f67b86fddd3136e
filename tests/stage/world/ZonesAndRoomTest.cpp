/*
 * Checks how pets share floors and window ledges: which strips a scene reserves and who must leave
 * them, how crowded pets part, where a spot is free and where a pet may wander. Each case builds a
 * fresh WorldFixture, places numbered pets on surfaces and calls the world. One case each runs a
 * ClearZones or PetSpacing of its own on the fixture's stage. Time passes by advancing the
 * fixture's clock or by handing later times to makeRoom. Pet numbers matter beyond naming, because
 * the order of the ids decides who gives way.
 */
#include "heap/HeapCounter.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/world/ClearZones.hpp"
#include "stage/world/PetSpacing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;
using test::WorldFixture;

// A cast is matched by id alone, so the pet need not be on the stage: castOf(9) stands for a scene
// whose member was never placed.
std::set<core::Uuid> castOf(int n) { return {samplePet(n).id}; }

TEST(KeepClear, AStripCoversTheSceneWithPadding) {
    WorldFixture f;
    f.world.keepClear(400, 600, 0, 1, castOf(9), f.clock.now().adding(10), 1);
    ASSERT_EQ(f.world.clearZones().size(), 1u);
    const QRectF area = f.world.clearZones().front().area;
    // A padding of 1 adds 64 points at each side: 400 - 64 = 336 and 600 + 64 = 664.
    EXPECT_NEAR(area.left(), 336, 1e-9);
    EXPECT_NEAR(area.right(), 664, 1e-9);
    // Heights grow upwards in the scene, so QRectF's top() is the lower edge here. It lies 0.3 *
    // 64 below the floor at 0, and bottom() lies 2.9 * 64 above it.
    EXPECT_NEAR(area.top(), -19.2, 1e-9);
    EXPECT_NEAR(area.bottom(), 185.6, 1e-9);
}

TEST(KeepClear, ZonesReplaceExpireAndNeverBlockTheirCast) {
    WorldFixture f;
    const core::Date now = f.clock.now();
    f.world.keepClear(400, 600, 0, 1, castOf(1), now.adding(10), 0);
    // The same cast claims again, so this zone takes the place of the first instead of joining it.
    f.world.keepClear(800, 900, 0, 1, castOf(1), now.adding(20), 0);
    ASSERT_EQ(f.world.clearZones().size(), 1u);
    EXPECT_EQ(f.world.clearZones().front().until, now.adding(20));

    EXPECT_FALSE(f.world.clearZone({850, 10}, 1, samplePet(1).id));
    EXPECT_TRUE(f.world.clearZone({850, 10}, 1, samplePet(2).id));
    // The point and the pet are those just blocked on display 1; a zone counts only on its own
    // display.
    EXPECT_FALSE(f.world.clearZone({850, 10}, 2, samplePet(2).id));
    f.clock.advance(21);
    EXPECT_FALSE(f.world.clearZone({850, 10}, 1, samplePet(2).id)); // lapsed, not yet purged
    EXPECT_EQ(f.world.clearZones().size(), 1u);
    // Cast 7 never claimed a zone, so the empty list shows that a release for one cast also drops
    // the lapsed zones of others.
    f.stageHooks.motion().releaseZone(castOf(7));
    EXPECT_TRUE(f.world.clearZones().empty());
}

TEST(KeepClear, OutsideZonesPicksTheNearerFreeSide) {
    WorldFixture f;
    f.addWindow(5, QRectF(400, 480, 600, 300)); // ledge 400 to 1000 at y 600
    f.world.keepClear(500, 700, 600, 1, castOf(1), f.clock.now().adding(60), 0);
    const auto other = samplePet(2).id;
    // 550 is 50 points from the left edge and 150 from the right, so the way out is left, to
    // 455.2. From 690 the right edge is nearer, which gives 744.8. Both lie on the ledge.
    EXPECT_NEAR(f.world.outsideZones(550, f.surface("win-5-0"), other), 500 - 0.7 * 64, 1e-9);
    EXPECT_NEAR(f.world.outsideZones(690, f.surface("win-5-0"), other), 700 + 0.7 * 64, 1e-9);
    // The cast is the same, so this wider zone replaces the 500 to 700 one. It overhangs the ledge
    // at both ends, and with no free side left the asked x comes back unchanged.
    f.world.keepClear(300, 1100, 600, 1, castOf(1), f.clock.now().adding(60), 0);
    EXPECT_EQ(f.world.outsideZones(550, f.surface("win-5-0"), other), 550); // both sides off the ledge
}

TEST(KeepClear, BystandersLeaveButBusyPetsStay) {
    WorldFixture f;
    PetActor& napper = f.place(2, "floor-1", 500);
    napper.mode = mode::Napping{f.clock.now().adding(60)};
    PetActor& hopper = f.place(3, "floor-1", 520);
    // A hop has a fixed start, landing and end time, and the claim must leave it running although
    // the hopper stands among the others.
    hopper.mode = mode::Hopping{{520, 0}, {600, 0}, f.clock.now().adding(1), 0.5, "floor-1"};
    PetActor& actor = f.place(1, "floor-1", 540);
    f.world.keepClear({&actor}, f.clock.now().adding(60), 1.4);
    // A nap does not excuse a bystander: the claim itself turns Napping into a slow Walking, with
    // no tick in between.
    const auto* shuffle = std::get_if<mode::Walking>(&napper.mode);
    ASSERT_TRUE(shuffle);
    EXPECT_NEAR(shuffle->speed, 0.6 * 55, 1e-9);
    EXPECT_FALSE(f.world.clearZone({shuffle->targetX, 1}, 1, napper.pet.id));
    EXPECT_TRUE(std::holds_alternative<mode::Hopping>(hopper.mode));
    EXPECT_TRUE(std::holds_alternative<mode::Idle>(actor.mode));
}

// Zones of their own beside the world's: a scene round two pets at 400 and 700 on the floor.
TEST(KeepClear, AZoneRoundAGroupSpansItsPetsAndSendsOnlyOthersOut) {
    WorldFixture f;
    // This object keeps its own list of zones but acts on the fixture's stage, so its claims can
    // make the placed pets walk.
    ClearZones zones{f.stage, f.clock, f.world};
    PetActor& left = f.place(1, "floor-1", 400);
    PetActor& right = f.place(2, "floor-1", 700);
    PetActor& between = f.place(3, "floor-1", 550);
    PetActor& away = f.place(4, "floor-1", 1500);
    zones.keepClear({&left, &right}, f.clock.now().adding(60), 1);
    ASSERT_EQ(zones.clearZones().size(), 1u);
    const QRectF area = zones.clearZones().front().area;
    EXPECT_NEAR(area.left(), 400 - 64, 1e-9);
    EXPECT_NEAR(area.right(), 700 + 64, 1e-9);
    EXPECT_EQ(zones.clearZones().front().cast, (std::set{left.pet.id, right.pet.id}));
    for (const PetActor* pet : {&left, &right, &away})
        EXPECT_TRUE(std::holds_alternative<mode::Idle>(pet->mode)) << pet->pet.name;
    const auto* out = std::get_if<mode::Walking>(&between.mode);
    ASSERT_TRUE(out);
    // Either side will do, since 550 is midway between the two pets; what counts is that the walk
    // ends outside the area.
    EXPECT_TRUE(out->targetX < area.left() || out->targetX > area.right()) << out->targetX;
    EXPECT_TRUE(zones.clearZone({550, 10}, 1, between.pet.id));
    EXPECT_FALSE(zones.clearZone({550, 10}, 1, left.pet.id));
    EXPECT_FALSE(f.world.clearZone({550, 10}, 1, between.pet.id)) << "the world's own zones are apart";
}

// Two idle pets 20 points apart: the one whose id sorts later gives way, unless it is after
// another pet or stands in a zone that is not its own.
TEST(MakeRoom, APetAfterAnotherOrInAZoneGivesNoWay) {
    // The cases are plain function pointers, so their lambdas can capture nothing and get the
    // fixture and the mover as arguments.
    struct Case {
        const char* name;
        void (*make)(WorldFixture&, PetActor& mover);
        bool moves;
    };
    for (const Case& c : {
             Case{"free", [](WorldFixture&, PetActor&) {}, true},
             Case{"after another pet",
                  [](WorldFixture&, PetActor& mover) { mover.pursuit = PetActor::Pursuit{.target = samplePet(9).id}; },
                  false},
             Case{"in a scene's zone",
                  [](WorldFixture& f, PetActor& mover) {
                      mover.mode = mode::Scripted{}; // so the claim does not walk it out first
                      // The strip from 515 to 530 holds the mover at 520 but not the stayer at
                      // 500, so only the mover is bound by it.
                      f.world.keepClear(515, 530, 0, 1, castOf(9), f.clock.now().adding(60), 0);
                      mover.mode = mode::Idle{};
                  },
                  false},
         }) {
        WorldFixture f;
        PetSpacing spacing{f.stage, f.world, f.random};
        PetActor& stayer = f.place(1, "floor-1", 500);
        PetActor& mover = f.place(2, "floor-1", 520);
        // The later id gives way, so the cases mean something only while sample pet 2 sorts after
        // sample pet 1.
        ASSERT_GT(mover.pet.id.text(), stayer.pet.id.text());
        c.make(f, mover);
        spacing.makeRoom(f.clock.now().adding(2));
        EXPECT_EQ(std::holds_alternative<mode::Walking>(mover.mode), c.moves) << c.name;
        EXPECT_TRUE(std::holds_alternative<mode::Idle>(stayer.mode)) << c.name;
    }
}

TEST(FreeSpot, StepsAsideFromAnotherPet) {
    WorldFixture f;
    f.place(2, "floor-1", 800);
    const PetActor& placing = f.place(1, "floor-1", 100);
    const double spacing = 0.8 * 64;
    // The nearest other pet is 300 points off, so the asked x is returned as it is.
    EXPECT_EQ(f.world.freeSpot(f.surface("floor-1"), 500, placing), 500);
    // 800 is taken, so the spot moves 1.2 * 51.2 = 61.44 points to the right, to 861.44.
    EXPECT_NEAR(f.world.freeSpot(f.surface("floor-1"), 800, placing), 800 + 1.2 * spacing, 1e-9);
    // A pet on its way counts where it will stand, not where it walks now.
    PetActor& walker = f.place(3, "floor-1", 300);
    walker.mode = mode::Walking{1200, 55};
    EXPECT_EQ(f.world.freeSpot(f.surface("floor-1"), 300, placing), 300);
    EXPECT_NEAR(f.world.freeSpot(f.surface("floor-1"), 1200, placing), 1200 + 1.2 * spacing, 1e-9);
}

TEST(MakeRoom, OneOfTwoCrowdedIdlePetsMovesAndAlwaysTheSame) {
    // The second round swaps the two places, so a rule that went by position or side instead of id
    // would move the wrong pet.
    for (int round = 0; round < 2; ++round) {
        WorldFixture f;
        PetActor& a = f.place(1, "floor-1", round == 0 ? 500 : 520);
        PetActor& b = f.place(2, "floor-1", round == 0 ? 520 : 500);
        f.world.makeRoom(f.clock.now().adding(2));
        // The pet whose id sorts later gives way.
        EXPECT_TRUE(std::holds_alternative<mode::Idle>(a.mode)) << round;
        const auto* walking = std::get_if<mode::Walking>(&b.mode);
        ASSERT_TRUE(walking) << round;
        // They start 20 points apart; the walk must end at least 35.2 from the pet that stays.
        EXPECT_GE(std::abs(walking->targetX - a.position.x()), 0.55 * 64);
    }
}

TEST(MakeRoom, OnlyOnePetMovesPerSecond) {
    WorldFixture f;
    PetActor& a = f.place(1, "floor-1", 500);
    PetActor& b = f.place(2, "floor-1", 520);
    PetActor& c = f.place(3, "floor-1", 540);
    const core::Date at = f.clock.now().adding(2);
    f.world.makeRoom(at);
    const auto moving = [&] { return int(a.isMoving()) + int(b.isMoving()) + int(c.isMoving()); };
    EXPECT_EQ(moving(), 1);
    // Half a second after the last move is too soon for another. The first walker still counts as
    // moving, so a second one would make this 2.
    f.world.makeRoom(at.adding(0.5));
    EXPECT_EQ(moving(), 1);
}

TEST(MakeRoom, ASettlingPetStepsAwayFromACloseNeighbour) {
    const double spacing = 0.8 * 64;
    // The spacing is 51.2 points: at 0.7 of it the gap is 35.84 and the pet steps away, at 0.8 it
    // is 40.96 and the pet stays.
    for (const auto& [gap, moves] : {std::pair{0.7, true}, std::pair{0.8, false}}) {
        WorldFixture f;
        PetActor& neighbour = f.place(2, "floor-1", 500);
        neighbour.mode = mode::Sitting{f.clock.now().adding(60)};
        PetActor& pet = f.place(1, "floor-1", 500 + gap * spacing);
        f.world.makeRoom(pet);
        EXPECT_EQ(std::holds_alternative<mode::Walking>(pet.mode), moves) << gap;
    }
}

// Idle pets standing apart on the floor and on a window are checked every second, and a pet
// settling among them looks for its neighbours: once the first checks have taken their room, the
// checks allocate nothing, and still find the crowded pair when two stand too close.
TEST(MakeRoom, ChecksAllocateNothingOnceWarm) {
    WorldFixture f;
    f.addWindow(5, QRectF(600, 380, 700, 500));
    for (int n = 1; n <= 4; ++n) f.place(n, "floor-1", 200.0 * n);
    f.place(5, "win-5-0", 700);
    f.place(6, "win-5-0", 1000);
    PetActor& settling = f.place(7, "floor-1", 900);
    core::Date at = f.clock.now();
    const auto check = [&] {
        // Each check is dated 1.5 s after the last, past the limit of one move per second, while
        // the fixture's clock stands still.
        f.world.makeRoom(at = at.adding(1.5));
        f.world.makeRoom(settling);
    };
    // The first check may allocate its working room, so it has to run before the counter is read.
    check();
    const std::size_t before = bench::heapAllocations;
    for (int again = 0; again < 5; ++again) check();
    EXPECT_EQ(bench::heapAllocations - before, 0u);
    // If a pet had walked off, the later checks would have seen another scene than the one meant
    // to cost nothing.
    for (const auto& [id, actor] : f.stage.actors()) EXPECT_FALSE(actor->isMoving()) << actor->pet.name;
    PetActor& crowding = f.place(8, "win-5-0", 1010);
    f.world.makeRoom(at.adding(1.5));
    // The new pet stands 10 points from pet 6. Either may yield, as this test is about finding the
    // pair, not about who moves.
    EXPECT_TRUE(crowding.isMoving() || f.stage.actor(samplePet(6).id)->isMoving());
}

// Four pets come out together, every chance drawn alike, and do the same thing over and over: two
// minutes later no two of them stand on one spot.
TEST(MakeRoom, FourPetsComingOutTogetherEndUpApart) {
    using namespace brain::action;
    // The visit names pet 1, which is one of the four, so that pet is told to visit itself.
    const std::pair<const char*, brain::BehaviorAction> cases[] = {
        {"sit", Sit{}},
        {"wander", Wander{}},
        {"nap", Nap{}},
        {"visit", Visit{test::samplePet(1).id}},
        {"window corner", SitOnWindowCorner{}},
    };
    for (const auto& [what, action] : cases) {
        WorldFixture f;
        f.addWindow(5, QRectF(600, 380, 700, 500));
        f.app.next = action;
        f.stage.setZida({test::samplePet(1), test::samplePet(2), test::samplePet(3), test::samplePet(4)});
        for (int second = 0; second < 120; ++second) f.clock.advance(1);
        std::map<std::string, std::vector<double>> bySurface;
        for (const auto& [id, actor] : f.stage.actors())
            if (!actor->hidden && actor->surfaceID) bySurface[*actor->surfaceID].push_back(actor->position.x());
        // Pets on different surfaces may share an x, so gaps are measured within one surface. Once
        // sorted, neighbours hold the smallest gaps, and a surface with a single pet compares
        // nothing.
        for (auto& [surface, xs] : bySurface) {
            std::ranges::sort(xs);
            for (std::size_t i = 0; i + 1 < xs.size(); ++i)
                EXPECT_GE(xs[i + 1] - xs[i], 0.55 * 64) << what << ": on " << surface << " at " << xs[i];
        }
    }
}

TEST(Wander, AWideSurfaceKeepsThePetWithin400Points) {
    WorldFixture f;
    // The middle of a 1920 point floor leaves room for 400 points either way, so neither 560 nor
    // 1360 is cut short by an edge.
    PetActor& pet = f.place(1, "floor-1", 960);
    for (const double u : {0.0, 1.0}) {
        f.random.draws = {0.5, u}; // stay on this surface, then the far end of the reach
        const auto target = f.world.wanderCandidate(pet);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->surface.id, "floor-1");
        EXPECT_NEAR(std::abs(target->x - 960), 400, 1e-6);
    }
}

// Two monitors side by side, "left" and "right", each with nothing but its floor.
struct TwoMonitors : WorldFixture {
    // Both screens share one run of x, so the right monitor's floor spans 1920 to 3840.
    TwoMonitors()
        : WorldFixture({test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080), "left"),
                        test::FakeDesktop::screen(2, QRectF(1920, 0, 1920, 1080), "right")}) {}
};

TEST(Wander, AnotherMonitorIsOfferedByTheChanceItsHomeGives) {
    struct Case {
        std::optional<std::string> home;
        double draw; // for the right monitor's floor
        bool offered;
    };
    // The draws sit close on either side of each chance: between 0.14 and 0.16 with no home set,
    // 0.59 and 0.61 when the other monitor is home, 0.05 and 0.07 when the pet's own is.
    for (const Case& c : {Case{{}, 0.14, true}, Case{{}, 0.16, false}, Case{"*", 0.14, true},
                          Case{"right", 0.59, true}, Case{"right", 0.61, false}, Case{"left", 0.05, true},
                          Case{"left", 0.07, false}}) {
        TwoMonitors f;
        test::change(f.stage, &StageSettings::homeDisplay, c.home);
        PetActor& pet = f.place(1, "floor-1", 500);
        // Draws are used up in order. When the first one rules the right floor out, the pet still
        // gets a target, on floor-1, even though the second draw says to leave.
        f.random.draws = {c.draw, 0.9, 0.99}; // then leave this floor, for the last candidate
        const auto target = f.world.wanderCandidate(pet);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->surface.id, c.offered ? "floor-2" : "floor-1") << c.home.value_or("none") << " " << c.draw;
    }
}

TEST(Wander, APetGoesOverToTheOtherMonitor) {
    TwoMonitors f;
    PetActor& pet = f.place(1, "floor-1", 500);
    // 2500 lies 580 points into the right monitor, so the pet has to change both surface and
    // display on its way.
    f.world.go(pet, f.surface("floor-2"), 2500);
    f.clock.advance(60);
    EXPECT_EQ(pet.surfaceID, "floor-2");
    EXPECT_EQ(pet.display, 2u);
    // Arrival is allowed to be off by up to 0.3 * 64 = 19.2 points.
    EXPECT_NEAR(pet.position.x(), 2500, 0.3 * 64);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
