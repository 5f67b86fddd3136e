/*
 * Drives StageCast through the glue fixture and checks who is on the stage: pets that are out,
 * pets called in, visiting guests and the pet in the box. Tests first put the household into a
 * state with change(), then call the cast and look at household statuses, the cast's own maps or
 * what the fake stage was told. Changes that go through the brain show after settle(), while timed
 * steps need the stage clock moved on.
 */
#include "app/fixtures/GlueFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// Lists the pets in household order, so a position in the result matches the index given to
// f.id(). Every status other than Out reads as "home", a pet in the box included.
std::vector<std::string> statuses(const GlueFixture& f) {
    std::vector<std::string> tags;
    for (const auto& pet : f.pets()) tags.emplace_back(pet.status.is<brain::PetStatus::Out>() ? "out" : "home");
    return tags;
}

friends::Visit visit(std::string id, core::Date end, bool ended = false) {
    return friends::Visit{.id = std::move(id),
                          .from = "house",
                          .fromName = "Maple",
                          .pet = {.name = "Biscuit", .kind = "dog"},
                          .end = end,
                          .ended = ended};
}

TEST(StageCast, GuestIdsComeFromTheirKeyAndNeverChange) {
    // Pins the derivation to a literal value, since comparing two calls with each other would
    // still pass if the way ids are made changed.
    EXPECT_EQ(StageCast::guestID("abc").text(), "F321BD39-5281-4789-8798-AB7C88370BE1");
    EXPECT_EQ(StageCast::guestID("abc"), StageCast::guestID("abc"));
    EXPECT_NE(StageCast::guestID("visit.1"), StageCast::guestID("visit.2"));
}

TEST(StageCast, CapKeepsTheResidentPetFirstAndSendsTheRestHomeInOneChange) {
    GlueFixture f(4); // A B C D, all out
    const core::Uuid c = f.id(2);
    // The resident is third in the household, so keeping it shows that the limit goes by residence
    // before order. With a limit of 2, C stays and A, the first of the others, takes the second
    // place, while B and D go home.
    f.change([&](episodes::HouseholdEngine& engine) { engine.brain.household.residentPetID = c; });
    f.setSettings([](AppSettings& s) { s.onScreenAtOnce = 2; });
    const auto changesBefore = f.stage->handled.size();
    f.cast->applyOnScreenLimit();
    f.settle();
    EXPECT_EQ(statuses(f), (std::vector<std::string>{"out", "home", "out", "home"}));
    // Two pets went home, yet the stage handled one change, not one for each pet.
    EXPECT_EQ(f.stage->handled.size(), changesBefore + 1);
}

TEST(StageCast, NoCapOrRoomToSpareLeavesEveryoneOut) {
    // 0 and -1 mean no limit, 4 is exactly the number of pets out and 9 leaves room.
    for (const std::int64_t cap : {0, -1, 4, 9}) {
        GlueFixture f(4);
        f.setSettings([&](AppSettings& s) { s.onScreenAtOnce = cap; });
        f.cast->applyOnScreenLimit();
        f.settle();
        EXPECT_EQ(statuses(f), (std::vector<std::string>(4, "out"))) << "cap " << cap;
        // Comes after the status check because swapOut may itself move pets. It must refuse when
        // there is no limit or there is room; at 4 the limit is reached, so either answer passes.
        EXPECT_FALSE(f.cast->swapOut(f.id(0)) && cap != 4) << "cap " << cap;
    }
}

TEST(StageCast, SwapSendsTheLastNonResidentHomeAndBringsTheNewPetOut) {
    GlueFixture f(4);
    const core::Uuid newcomer = f.id(3);
    f.change([&](episodes::HouseholdEngine& engine) {
        engine.brain.household.zida[3].status = brain::petstatus::Home{};
    });
    f.setSettings([](AppSettings& s) { s.onScreenAtOnce = 3; });
    // A, B and C fill the three places. C is the last of them, so it goes home and D takes its
    // place, which gives out, out, home, out.
    EXPECT_TRUE(f.cast->swapOut(newcomer));
    f.settle();
    EXPECT_EQ(statuses(f), (std::vector<std::string>{"out", "out", "home", "out"}));
}

TEST(StageCast, SwapTakesTheResidentOnlyWhenItIsTheOnlyPetOut) {
    GlueFixture f(2);
    const core::Uuid resident = f.id(0);
    f.change([&](episodes::HouseholdEngine& engine) {
        engine.brain.household.zida[1].status = brain::petstatus::Home{};
        engine.brain.household.residentPetID = resident;
    });
    f.setSettings([](AppSettings& s) { s.onScreenAtOnce = 1; });
    // With one place, held by the resident, there is no other pet to send home, so the resident
    // has to give way.
    EXPECT_TRUE(f.cast->swapOut(f.id(1)));
    f.settle();
    EXPECT_EQ(statuses(f), (std::vector<std::string>{"home", "out"}));
}

TEST(StageCast, TogglingAtHomeSwapsWhenTheCapIsReached) {
    GlueFixture f(3);
    const core::Uuid newcomer = f.id(2);
    f.change([&](episodes::HouseholdEngine& engine) { engine.brain.household.zida[2].status = brain::petstatus::Home{}; });
    // An entry in dropIns marks the pet as on a short visit while its status is still Home.
    f.cast->dropIns[newcomer] = {};
    f.setSettings([](AppSettings& s) { s.onScreenAtOnce = 2; });
    // A and B already fill both places, so bringing the third pet out sends B home. The toggle
    // also ends the drop-in, because the pet is now properly out.
    f.cast->toggleOut(newcomer);
    f.settle();
    EXPECT_FALSE(f.cast->dropIns.contains(newcomer));
    EXPECT_EQ(statuses(f), (std::vector<std::string>{"out", "home", "out"}));
}

TEST(StageCast, TogglingStopsAtTenPetsOut) {
    GlueFixture f(10);
    // Borrows guestID to get a fixed id that differs from those of the ten pets, since the extra
    // pet is a copy of the first one.
    const core::Uuid eleventh = StageCast::guestID("eleventh");
    f.change([&](episodes::HouseholdEngine& engine) {
        brain::Pet extra = engine.brain.household.zida.front();
        extra.id = eleventh;
        extra.name = "Eleven";
        extra.status = brain::petstatus::Home{};
        engine.brain.household.zida.push_back(extra);
    });
    f.cast->dropIns[eleventh] = {};
    const auto changes = f.stage->handled.size();
    // Ten pets are out, so the toggle sends nothing to the brain, though it still ends the pet's
    // drop-in. No on-screen limit is set here; the ten holds without one.
    f.cast->toggleOut(eleventh);
    f.settle();
    EXPECT_EQ(f.stage->handled.size(), changes); // no input at all
    EXPECT_FALSE(f.cast->dropIns.contains(eleventh));
    EXPECT_EQ(statuses(f).back(), "home");
    f.cast->toggleOut(f.id(0)); // out: goes home
    f.settle();
    // With the first pet home nine are out, so the same call now succeeds.
    f.cast->toggleOut(eleventh);
    f.settle();
    EXPECT_EQ(statuses(f).front(), "home");
    EXPECT_EQ(statuses(f).back(), "out");
}

TEST(StageCast, OnStageListHasOutPetsThenCalledInPetsAndNobodyOnAnErrand) {
    GlueFixture f(3);
    f.change([&](episodes::HouseholdEngine& engine) { engine.brain.household.zida[0].status = brain::petstatus::Home{}; });
    const auto ids = [&] {
        std::vector<core::Uuid> on;
        for (const auto& pet : f.cast->onStageZida()) on.push_back(pet.id);
        return on;
    };
    EXPECT_EQ(ids(), (std::vector<core::Uuid>{f.id(1), f.id(2)}));
    f.cast->callEveryoneIn(10);
    // The called-in pet comes last although it is first in the household: pets that are out are
    // listed before those called in.
    EXPECT_EQ(ids(), (std::vector<core::Uuid>{f.id(1), f.id(2), f.id(0)}));
    // An errand takes the pet off the list even while its call-in is still running.
    f.life->errands.insert(f.id(0));
    EXPECT_EQ(ids(), (std::vector<core::Uuid>{f.id(1), f.id(2)}));
}

TEST(StageCast, OverlappingCallInsLastAsLongAsTheLongest) {
    GlueFixture f(2);
    f.change([&](episodes::HouseholdEngine& engine) { engine.brain.household.zida[0].status = brain::petstatus::Home{}; });
    f.cast->callEveryoneIn(30);
    f.cast->callEveryoneIn(10);
    // The wall clock moves first, so that jobs run by the stage clock already read the new time.
    // At 10.5 seconds the shorter call is over but the longer one still holds the pet; at 30.5
    // both have ended.
    f.clock->advance(10.5);
    f.stageClock.advance(10.5);
    EXPECT_TRUE(f.cast->calledInUntil.has_value());
    EXPECT_EQ(f.cast->visitingHomeZida().size(), 1u);
    f.clock->advance(20);
    f.stageClock.advance(20);
    EXPECT_FALSE(f.cast->calledInUntil.has_value());
    EXPECT_TRUE(f.cast->visitingHomeZida().empty());
}

TEST(StageCast, EndingACallInSendsThePetsHomeAMomentLaterUnlessNobodyWasCalled) {
    GlueFixture f(2);
    f.change([&](episodes::HouseholdEngine& engine) { engine.brain.household.zida[0].status = brain::petstatus::Home{}; });
    // With no call-in running, this must not start the short wait that ends one, so calledInUntil
    // stays empty.
    f.cast->endCallIn();
    EXPECT_FALSE(f.cast->calledInUntil.has_value()) << "nobody to send home";
    f.cast->callEveryoneIn(600);
    f.clock->advance(60);
    f.stageClock.advance(60);
    // Cuts a ten-minute call short after one minute. The pet is still there 1.5 seconds later and
    // gone at 2.6, long before the 600 seconds are up.
    f.cast->endCallIn();
    f.clock->advance(1.5);
    f.stageClock.advance(1.5);
    EXPECT_EQ(f.cast->visitingHomeZida().size(), 1u) << "it lingers a moment";
    f.clock->advance(1.1);
    f.stageClock.advance(1.1);
    EXPECT_FALSE(f.cast->calledInUntil.has_value());
    EXPECT_TRUE(f.cast->visitingHomeZida().empty());
    EXPECT_EQ(f.household().zida[0].status.is<brain::PetStatus::Home>(), true);
}

TEST(StageCast, OnlyTheFirstTwoShownVisitsAreGuests) {
    GlueFixture f(1);
    const core::Date now = f.clock->now();
    // The order of incoming decides who gets the two guest places. The ended visit counts while
    // its exit time lies ahead, the settled one is passed over although it has ten minutes left,
    // and "two" takes the second place, so "three" finds none.
    f.friends->incoming = {visit("ended-leaving", now.adding(-5), true), visit("settled", now.adding(600)),
                           visit("two", now.adding(600)), visit("three", now.adding(600))};
    f.friends->exits = {{"ended-leaving", now.adding(20)}};
    f.friends->settled = {"settled"};
    const auto guests = f.cast->visitorGuests();
    ASSERT_EQ(guests.size(), 2u);
    EXPECT_EQ(guests[0].visit.id, "ended-leaving");
    // A guest's id is made from "visit." and the visit's id, which lets a lookup by actor id find
    // its visit again.
    EXPECT_EQ(guests[1].id, StageCast::guestID("visit.two"));
    EXPECT_FALSE(f.cast->visitorGuest(StageCast::guestID("visit.three")));
    EXPECT_FALSE(f.cast->guestPet(StageCast::guestID("visit.three")));
    // A household pet's id gives no guest, so the two kinds of pet stay apart.
    EXPECT_FALSE(f.cast->guestPet(f.id(0)));
    const auto biscuit = f.cast->guestPet(guests[1].id);
    ASSERT_TRUE(biscuit);
    EXPECT_EQ(biscuit->kind, core::Kind::dog);
    EXPECT_EQ(f.cast->allNames().at(guests[1].id), "Biscuit");
}

TEST(StageCast, StageListEndsWithGuestsAndThePetInTheBox) {
    GlueFixture f(3);
    const core::Date now = f.clock->now();
    f.change([&](episodes::HouseholdEngine& engine) {
        for (int i : {1, 2})
            engine.brain.household.zida[static_cast<std::size_t>(i)].status =
                brain::petstatus::InBox{now, now.adding(3600)};
    });
    f.friends->incoming = {visit("v", now.adding(600))};
    // Hands the list to the stage, which the checks on boxed pets and actors below depend on.
    f.cast->refreshStageZida();
    const auto list = f.cast->stagePetList();
    // Five candidates would be three pets and a guest too many: the second boxed pet is left out,
    // so one pet out, one guest and one boxed pet remain.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, f.id(0));
    EXPECT_EQ(list[1].name, "Biscuit from Maple's");
    EXPECT_EQ(list[1].visitor->initial, "M");
    EXPECT_EQ(list[2].id, f.id(1)); // only the first pet in the box
    EXPECT_EQ(f.hooks.boxed, (std::vector<core::Uuid>{f.id(1)}));
    EXPECT_TRUE(f.controller->actor(list[1].id));
    EXPECT_FALSE(f.controller->actor(f.id(2)));
}

TEST(StageCast, SendingHomeForAWhileAnnouncesThenBringsThePetBack) {
    GlueFixture f(2);
    const core::Uuid pet = f.id(0);
    f.cast->sendHomeForAWhile(pet, 60, true);
    EXPECT_EQ(f.spokenKeys(), (std::vector<std::string>{"send.home"}));
    // The spoken line comes first and the pet leaves between 1.0 and 1.5 seconds later, so the
    // line is heard while it is still there.
    f.stageClock.advance(1.0);
    f.settle();
    EXPECT_EQ(statuses(f).front(), "out");
    f.stageClock.advance(0.5);
    f.settle();
    EXPECT_EQ(statuses(f).front(), "home");
    // 1.0 + 0.5 + 58.5 makes 60 seconds since the call: the time away counts from the call, not
    // from the moment the pet left.
    f.stageClock.advance(58.5);
    f.settle();
    EXPECT_EQ(statuses(f).front(), "out");

    f.cast->sendHomeForAWhile(f.id(1), 60, false);
    // Without the announcement there is no wait, and advancing by 0 is enough to run the job.
    f.stageClock.advance(0);
    f.settle();
    EXPECT_EQ(statuses(f).back(), "home");
    f.cast->sendHomeForAWhile(f.id(1), 60, true); // already home: nothing at all
    EXPECT_EQ(f.spokenKeys().size(), 1u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
