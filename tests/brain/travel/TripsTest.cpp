/*
 * Pins down the rules for pets that go away on visits: who may leave, how a trip is recorded, how
 * its end is moved or reached, and what the pet says, remembers and feels afterwards. Apart from
 * the first table, the tests build a fresh TravelWorld, add pets by name, act through w.visit or
 * the travel functions on w.brain, and then look at the returned events and the stored state. A
 * visit is kept in two places, an AwayTrip in household.trips and a Visiting status on the pet,
 * and some tests set up just one of the two on purpose. Later moments are reached with w.advance
 * or by raising household.day.
 */
#include "brain/travel/TravelWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::TravelWorld;

// The rows fix an order: a "beef" label gives cold even with five treats and an extension. Without
// it, one treat, an extension or a "crush" label is enough for warm, and fine is what remains.
// Labels match by exact case, so "Beef" counts for nothing.
TEST(Trips, ATreatmentIsJudgedFromTheServicesAccountBeefFirst) {
    struct Case {
        int treats;
        bool extended;
        std::vector<std::string> labels;
        TripTreatment treatment;
    };
    const std::vector<Case> cases{
        {0, false, {}, TripTreatment::fine},
        {1, false, {}, TripTreatment::warm},
        {0, true, {}, TripTreatment::warm},
        {0, false, {"crush"}, TripTreatment::warm},
        {0, false, {"besties", "beef"}, TripTreatment::cold},
        {5, true, {"beef"}, TripTreatment::cold},
        {0, false, {"Beef", "pals"}, TripTreatment::fine},
    };
    for (const Case& c : cases)
        EXPECT_EQ(treatmentOf(c.treats, c.extended, c.labels), c.treatment) << c.treats << " " << c.labels.size();
    // Parsing an id and turning it back must give the same text. The optional is dereferenced
    // unchecked, so the list may hold known ids only.
    for (const std::string_view id : {"warm", "fine", "cold"})
        EXPECT_EQ(core::enumId(*core::enumFromId<TripTreatment>(id)), id);
    // Ids are case-sensitive, and an unknown one gives no value instead of falling back to some
    // treatment.
    EXPECT_FALSE(core::enumFromId<TripTreatment>("Warm").has_value());
}

TEST(Trips, WhatKeepsAPetFromLeaving) {
    struct Case {
        std::string what;
        std::function<void(TravelWorld&, const core::Uuid&)> set;
        bool mayGo;
    };
    // The first row changes nothing and must be allowed, which shows that a refusal in a later row
    // comes from the one thing that row sets.
    const std::vector<Case> cases{
        {"nothing", [](TravelWorld&, const core::Uuid&) {}, true},
        {"a stray", [](TravelWorld& w, const core::Uuid& p) { w.pet(p).isStray = true; }, false},
        {"in the box", [](TravelWorld& w, const core::Uuid& p) { w.pet(p).status = PetStatus::InBox{}; }, false},
        {"a simmer ten minutes from its end",
         [](TravelWorld& w, const core::Uuid& p) {
             // The end lies 600 seconds ahead of the world's clock, so the simmer is still
             // running.
             w.pet(p).simmer = Simmer{.since = w.clock->now(), .until = w.clock->now().adding(600)};
         },
         false},
        {"a simmer whose end has passed, still recorded",
         [](TravelWorld& w, const core::Uuid& p) {
             // The record is still there but ended one second ago. What counts is the end compared
             // with now, not whether a simmer is stored.
             w.pet(p).simmer = Simmer{.since = w.clock->now().adding(-900), .until = w.clock->now().adding(-1)};
         },
         true},
        {"one of the fight's pair",
         [](TravelWorld& w, const core::Uuid& p) {
             // Rex is added inside the row so that the fight has a second pet; the pet under test
             // stands second in the pair.
             w.brain.household.fight = ActiveFight{w.brain.newID(), w.add("Rex"), p, w.clock->now(), std::nullopt};
         },
         false},
        {"busy on the desktop", [](TravelWorld& w, const core::Uuid& p) { w.brain.context.occupied.insert(p); }, false},
    };
    for (const Case& c : cases) {
        TravelWorld w;
        const core::Uuid pet = w.add("Momo");
        c.set(w, pet);
        // The question is put before the visit, because a visit that succeeds changes the pet's
        // status.
        EXPECT_EQ(travel::canGoOnVisit(w.brain, pet), c.mayGo) << c.what;
        // The act must agree with the rule: a refused visit shows itself by returning no events.
        EXPECT_EQ(w.visit(pet).empty(), !c.mayGo) << c.what;
    }
}

TEST(Trips, LeavingReplacesALeftoverTripAndFirstCallsWithinHalfAnHour) {
    TravelWorld w;
    const core::Uuid pet = w.add("Momo");
    // A record left behind for a pet that is not away. Leaving must replace it, so the list still
    // holds one trip and its visit id is the new one, not "old".
    w.brain.household.trips = {{AwayTrip{.pet = pet, .visit = "old", .friendID = "f", .friendName = "Old"}}};
    const BrainEvents events = w.visit(pet, "friend-1", 2);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), BrainEvent::petStatusChanged(pet));
    ASSERT_EQ(w.brain.household.trips->size(), 1u);
    const AwayTrip& trip = w.brain.household.trips->front();
    EXPECT_EQ(trip.visit, "visit-" + pet.text());
    // The first beat is accepted anywhere from 1080 seconds after the start up to, but not
    // including, 1920, since the test does not fix the exact moment.
    const double firstBeat = trip.nextBeatAt.since(trip.since);
    EXPECT_GE(firstBeat, 18 * 60);
    EXPECT_LT(firstBeat, 32 * 60);
    // The cast gives null for any other status, so the assertion has to come before the pointer is
    // used.
    const auto* status = w.stored(pet).status.as<PetStatus::Visiting>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->friendID, "friend-1");
    // The end is stored on the trip and in the pet's status, and the two must agree from the
    // start.
    EXPECT_EQ(status->until, trip.until);
}

TEST(Trips, TheServiceMovesTheEndOfAKnownVisitOnly) {
    TravelWorld w;
    const core::Uuid pet = w.add("Momo");
    w.visit(pet);
    // Keeping a copy of the whole household lets the next check prove that an unknown visit id
    // changes nothing at all, not just that this trip's end stayed put.
    const Household before = w.brain.household;
    travel::updateTrip(w.brain, "nobody's", w.clock->now().adding(99999), 4);
    EXPECT_EQ(w.brain.household, before);
    const core::Date later = w.clock->now().adding(5 * 3600);
    // The id has the form that w.visit gives its trips, "visit-" and the pet's id as text.
    travel::updateTrip(w.brain, "visit-" + pet.text(), later, 4);
    EXPECT_EQ(w.brain.household.trips->front().until, later);
    EXPECT_EQ(w.brain.household.trips->front().treats, 4);
    // Moving the end has to reach the pet's status as well, or the two records of the visit would
    // disagree.
    EXPECT_EQ(w.stored(pet).status.as<PetStatus::Visiting>()->until, later);
}

TEST(Trips, TheLineOfAReturnFollowsHowItEnded) {
    struct Case {
        TripTreatment treatment;
        bool calledBack;
        bool early;
        std::string line;
        std::string memory;
    };
    // For the spoken line, being called back outranks a cold treatment, and cold outranks an early
    // return: the first row is cold and called back and says "called", the second is cold and
    // early and says "cold". The memory depends on the treatment alone, which is why those two
    // rows share one text.
    const std::vector<Case> cases{
        {TripTreatment::cold, true, false, "trip.back.called", "Visited {place}'s. It did not go well. I'll get over it."},
        {TripTreatment::cold, false, true, "trip.back.cold", "Visited {place}'s. It did not go well. I'll get over it."},
        {TripTreatment::warm, false, true, "trip.back.early", "Visited {place}'s. Everyone was lovely."},
        {TripTreatment::fine, false, false, "trip.back.fine", "Visited {place}'s. It was fine."},
    };
    for (const Case& c : cases) {
        TravelWorld w;
        const core::Uuid pet = w.add("Momo");
        w.visit(pet);
        const BrainEvents events = travel::endTrip(w.brain, pet, c.treatment, c.calledBack, c.early);
        // A null result means that no event speaks the expected line.
        const auto* speak = TravelWorld::said(events, c.line);
        ASSERT_NE(speak, nullptr) << c.line;
        EXPECT_EQ(speak->line.params.at("place"), "Sam");
        const auto memories = TravelWorld::remembered(events);
        ASSERT_EQ(memories.size(), 1u);
        // The template is stored with {place} unfilled; the name travels separately as a
        // parameter.
        EXPECT_EQ(memories[0].templateText, c.memory);
        // The trips are optional, and both an absent list and an empty one mean that nobody has a
        // trip.
        EXPECT_FALSE(w.brain.household.trips.has_value() && !w.brain.household.trips->empty());
        EXPECT_TRUE(w.stored(pet).status.is<PetStatus::Out>());
    }
}

TEST(Trips, APetVisitingWithoutARecordSpeaksOfAFriend) {
    TravelWorld w;
    const core::Uuid pet = w.add("Momo");
    // Setting the status by hand leaves household.trips without a record, so there is no friend's
    // name to use. The return must still work, and the place falls back to "a friend".
    w.pet(pet).status = PetStatus::Visiting{"f", w.clock->now()};
    const BrainEvents events = travel::endTrip(w.brain, pet, TripTreatment::fine, false, false);
    ASSERT_NE(TravelWorld::said(events, "trip.back.fine"), nullptr);
    EXPECT_EQ(TravelWorld::said(events, "trip.back.fine")->line.params.at("place"), "a friend");
    EXPECT_EQ(TravelWorld::remembered(events).size(), 1u);
    // The first call brought the pet back, so a second finds nothing to end and returns no events.
    // Ending a trip twice therefore adds no second line or memory.
    EXPECT_TRUE(travel::endTrip(w.brain, pet, TripTreatment::fine, false, false).empty()) << "no longer away";
}

TEST(Trips, AReturnerComesOutOnlyWhileFewerThanTenAreOut) {
    // The traveller is not among those out when it returns. With nine others out it becomes the
    // tenth and does not go home; with ten out there is no room, and it must end up Home.
    for (const int alreadyOut : {9, 10}) {
        TravelWorld w;
        const core::Uuid pet = w.add("Momo");
        w.visit(pet);
        // The others are added after the traveller has left, so exactly this many are out when it
        // comes back.
        for (int i = 0; i < alreadyOut; ++i) w.add("Pal" + std::to_string(i));
        travel::endTrip(w.brain, pet, TripTreatment::fine, false, false);
        EXPECT_EQ(w.stored(pet).status.is<PetStatus::Home>(), alreadyOut == 10) << alreadyOut << " out";
    }
}

TEST(Trips, ColdVisitsRaiseReluctanceToThreeAndCountFourDaysAWeek) {
    TravelWorld w;
    const core::Uuid pet = w.add("Momo");
    // Pairs of level and number of cold days after each visit. The level stops at 3 on the third
    // visit and the days stop at 4 on the fourth, so the fifth visit changes neither count.
    const std::vector<std::pair<int, std::size_t>> expected{{1, 1}, {2, 2}, {3, 3}, {3, 4}, {3, 4}};
    for (const auto& [level, coldDays] : expected) {
        travel::settleFeeling(w.brain, pet, "f", TripTreatment::cold);
        const auto feeling = travel::feeling(w.brain, pet, "f");
        ASSERT_TRUE(feeling.has_value());
        EXPECT_EQ(feeling->level, level);
        EXPECT_EQ(feeling->coldDays.size(), coldDays);
        // Moves the household to the next day, so the five cold visits fall on five different
        // days.
        w.brain.household.day += 1;
    }
    // A feeling belongs to one pet and one friend, so a friend without a record reads as 0.
    EXPECT_EQ(travel::reluctance(w.brain, pet, "other"), 0);
}

TEST(Trips, ANewColdFeelingJoinsTheOthersAtTheEnd) {
    TravelWorld w;
    const core::Uuid pet = w.add("Momo");
    const core::Uuid other = w.add("Pip");
    // This feeling is about the same friend but belongs to another pet. The cold visits below must
    // leave it unchanged and in first place.
    const TripFeeling older{other, "f", 2, 1, {1}};
    w.brain.household.tripFeelings = {{older}};
    travel::settleFeeling(w.brain, pet, "f", TripTreatment::cold);
    travel::settleFeeling(w.brain, pet, "g", TripTreatment::cold);
    ASSERT_TRUE(w.brain.household.tripFeelings.has_value());
    const auto& feelings = *w.brain.household.tripFeelings;
    ASSERT_EQ(feelings.size(), 3U);
    EXPECT_EQ(feelings[0], older);
    EXPECT_EQ(feelings[1].friendID, "f");
    EXPECT_EQ(feelings[2].friendID, "g");
    // The first cold visit starts at level 1; the other pet's level 2 for the same friend must not
    // be picked up.
    EXPECT_EQ(travel::reluctance(w.brain, pet, "f"), 1);
}

TEST(Trips, AWarmVisitClearsAFeelingAndSaysSoAFineOneLowersIt) {
    TravelWorld w;
    const core::Uuid pet = w.add("Momo");
    // Starting at level 2 leaves room to see both steps: a fine visit lowers it to 1 without a
    // word, and a warm one then removes it whatever is left.
    w.brain.household.tripFeelings = {{TripFeeling{pet, "f", 2, 1, {1, 1}}}};
    EXPECT_TRUE(travel::settleFeeling(w.brain, pet, "f", TripTreatment::fine).empty());
    EXPECT_EQ(travel::reluctance(w.brain, pet, "f"), 1);
    const BrainEvents warm = travel::settleFeeling(w.brain, pet, "f", TripTreatment::warm);
    EXPECT_EQ(TravelWorld::spoken(warm), std::vector<std::string>{"trip.better"});
    EXPECT_FALSE(w.brain.household.tripFeelings.has_value()) << "absent once empty";
    // With no feeling left to clear, another warm visit says nothing, so "trip.better" is not
    // repeated.
    EXPECT_TRUE(travel::settleFeeling(w.brain, pet, "f", TripTreatment::warm).empty());
}

TEST(Trips, TheWelcomerLikesTheTravellerMostAndNotTooLittle) {
    TravelWorld w;
    const core::Uuid traveller = w.add("Momo");
    const core::Uuid cool = w.add("Cool");
    const core::Uuid cold = w.add("Cold");
    const core::Uuid stray = w.add("Stray");
    w.pet(stray).isStray = true;
    // The first pet is the one who feels, the second the one felt about: the welcomer's liking for
    // the traveller decides.
    w.setAffinity(cool, traveller, -10);
    w.setAffinity(cold, traveller, -10.5);
    // At 90 the stray would win easily if strays were not passed over.
    w.setAffinity(stray, traveller, 90);
    EXPECT_EQ(travel::friendToWelcomeFromTrip(w.brain, traveller), cool) << "exactly -10 may welcome";
    // Fresh has no affinity record and Zero has one of exactly 0. They tie, and Fresh wins because
    // it was added first.
    const core::Uuid fresh = w.add("Fresh");
    const core::Uuid zero = w.add("Zero");
    w.setAffinity(zero, traveller, 0);
    EXPECT_EQ(travel::friendToWelcomeFromTrip(w.brain, traveller), fresh) << "no record counts as 0; earlier wins";

    // The traveller has to be away first, since ending a trip for a pet that is not away gives no
    // events.
    w.visit(traveller);
    const BrainEvents events = travel::endTrip(w.brain, traveller, TripTreatment::cold, false, false);
    const auto* welcome = TravelWorld::said(events, "trip.welcome.cold");
    ASSERT_NE(welcome, nullptr);
    // The line is spoken by the pet that welcomes, not by the one returning, who is passed as
    // parameter "a".
    EXPECT_EQ(welcome->pet, fresh);
    EXPECT_EQ(welcome->line.params.at("a"), Memory::petParam(traveller));
}

TEST(Trips, TheClockEndsVisitsFifteenMinutesPastTheirEnd) {
    TravelWorld w;
    const core::Uuid visitor = w.add("Momo");
    const core::Uuid lost = w.add("Lost");
    const core::Uuid leftover = w.add("Leftover");
    w.visit(visitor, "f", 1);
    // Away by status alone, with no trip record, and due at the same moment as the one-hour visit
    // above.
    w.pet(lost).status = PetStatus::Visiting{"f", w.clock->now().adding(3600)};
    // The opposite case, a trip for a pet that is not away. It must follow w.visit, which fills
    // the optional list that is dereferenced here.
    w.brain.household.trips->push_back(AwayTrip{.pet = leftover, .visit = "x", .until = w.clock->now()});
    // Fourteen minutes past the end, one minute short of the limit. The leftover trip is dropped
    // already here, without an event.
    w.advance(3600 + 14 * 60);
    EXPECT_TRUE(travel::expireStaleTrips(w.brain).empty());
    EXPECT_FALSE(travel::trip(w.brain, leftover).has_value()) << "the trip of a pet not away is dropped";
    // Exactly fifteen minutes past the end is enough; the limit itself counts as expired.
    w.advance(60);
    const BrainEvents events = travel::expireStaleTrips(w.brain);
    EXPECT_NE(TravelWorld::said(events, "trip.back.fine"), nullptr);
    // The pet without a trip record is brought back too, judged by the end in its own status.
    EXPECT_NE(std::ranges::find(events, BrainEvent::petStatusChanged(lost)), events.end());
    EXPECT_TRUE(w.stored(visitor).status.is<PetStatus::Out>());
    EXPECT_TRUE(w.stored(lost).status.is<PetStatus::Out>());
    EXPECT_TRUE(travel::awayZida(w.brain).empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
