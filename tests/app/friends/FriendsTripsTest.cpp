/*
 * Checks how pets away at friends and guests from other households follow the visits the service
 * lists. Most tests hand lists of visits to FriendTrips through fake doors, which run its changes
 * on a real brain, and then look at that brain, the lines it spoke and the goodbyes begun. The
 * others go through the whole friends glue, for the limits on visits and for calling a pet back.
 * All times are seconds after the rig's start, and a trip begins with its end at 7200, the same as
 * the visit that tripVisit builds, so a difference between the two is one that a test made on
 * purpose.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/FriendsRig.hpp"
#include "app/friends/FriendTrips.hpp"
#include "app/friends/FriendsAway.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/travel/Travel.hpp"
#include "episodes/engine/EngineEvent.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "friends/records/FriendsSnapshot.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::FriendsRig;

// Seconds after the rig's start.
core::Date at(double seconds) {
    return FriendsRig::start.adding(seconds);
}

// A visit of Mo's (or `pet`'s) to Ana's, two hours from the start.
friends::Visit tripVisit(std::string id = "t1", std::string pet = "Mo") {
    // The visit id, the friend "f1" and the end agree with what householdWith gives a pet away as
    // "t1". A trip is found by its visit id, so a test that changes the id cuts the link between
    // the two.
    return {.id = std::move(id),
            .from = "me",
            .to = "f1",
            .toName = "Ana",
            .pet = {.name = std::move(pet)},
            .start = FriendsRig::start,
            .end = at(7200)};
}

// Everything is derived from the id: guest "a" comes from household "h-a", called "Home a". The
// greeting is later checked against that home name.
friends::Visit guestVisit(const std::string& id, double endsIn = 3600) {
    return {.id = id,
            .from = "h-" + id,
            .fromName = "Home " + id,
            .pet = {.name = "Rex" + id, .kind = "dog"},
            .start = FriendsRig::start,
            .end = at(endsIn)};
}

// With a place set the trip is a vacation, and householdWith then passes neither friendID nor a
// friend's name on. Without one, the pet is at "f1" unless another friend is given.
struct Away {
    std::string pet;
    std::string visit;
    std::string friendID = "f1";
    std::optional<std::string> place; // a vacation
};

// The brain's lines of that key among the events handed on.
int linesOf(const std::vector<episodes::EngineEvents>& handled, std::string_view key) {
    int count = 0;
    for (const auto& events : handled)
        for (const auto& event : events) {
            // Two layers have to be opened: the engine's event may hold one from the brain, and
            // that one may be a spoken line. Either step gives null for another kind, so each is
            // tested before it is used.
            const auto* fromBrain = event.as<episodes::event::Brain>();
            const auto* speak = fromBrain ? fromBrain->event.as<brain::event::Speak>() : nullptr;
            if (speak && speak->line.key == key) ++count;
        }
    return count;
}

using Household = std::function<void(brain::testing::BrainFixture&)>;

// Returns a recipe that is run later on a brain the rig owns, so both lists are captured by value.
// Unless told otherwise, one pet named Lu stays at home.
Household householdWith(std::vector<Away> away, std::vector<std::string> home = {"Lu"}) {
    return [away, home](brain::testing::BrainFixture& f) {
        for (const auto& pet : home)
            f.add(pet);
        for (const auto& trip : away) {
            // The pet has to be in the household before its trip can begin, since the trip is tied
            // to the id that add returns. Both kinds of trip end at 7200.
            const core::Uuid id = f.add(trip.pet);
            (void)brain::travel::beginTrip(f.brain, id, trip.visit, trip.place ? "" : trip.friendID,
                                           trip.place ? "" : "Ana", at(7200), trip.place);
        }
    };
}

// The friends glue as the trips reach it: the visits it lists, the guests leaving and settled, and
// each goodbye begun, with whether the guest's visit is to be ended at the service.
struct ListedVisits final : Friends {
    std::vector<friends::Visit> incoming;
    std::vector<friends::Visit> outgoing;
    std::map<std::string, core::Date> exits;
    std::set<std::string> settled;
    std::vector<std::pair<std::string, bool>> goodbyes;

    std::vector<friends::Visit> incomingVisits() const override { return incoming; }
    std::vector<friends::Visit> outgoingVisits() const override { return outgoing; }
    std::map<std::string, core::Date> guestExit() const override { return exits; }
    std::set<std::string> settledGuests() const override { return settled; }
    // Only notes the call and leaves the guests leaving and settled as they are. To FriendTrips a
    // goodbye begun here is thus not over, which is why a guest who said goodbye can still be
    // found in the brain.
    void beginGuestExit(const friends::Visit& visit, bool endIt) override { goodbyes.emplace_back(visit.id, endIt); }
};

// The trips and guests over the fake doors of a joined household, every change run on its brain.
struct TripsFixture {
    test::FakeDoors doors;
    // The fake glue is reachable in two ways: visits lets the test set its lists, and friends
    // hands the same object to FriendTrips. Members are set up in the order they are declared, so
    // listed has to come before both.
    std::shared_ptr<ListedVisits> listed = std::make_shared<ListedVisits>();
    ListedVisits& visits = *listed;
    Service<Friends> friends{listed};
    std::shared_ptr<FriendTrips> trips;

    explicit TripsFixture(const Household& household) {
        household(doors.f);
        // Changes run on the brain at once, so a sync can finish before its call returns, as
        // sync() below expects. A test that wants an ending to stay under way turns this off after
        // its first sync.
        doors.runChanges = true;
        doors.joined = true;
        trips = std::make_shared<FriendTrips>(doors.doors(), friends);
    }
    const brain::Brain& brain() const { return doors.f.brain; }
    std::optional<brain::AwayTrip> tripOf(std::string_view visit) const {
        return brain::travel::tripForVisit(brain(), visit);
    }
    std::vector<std::string> guests() const {
        std::vector<std::string> ids;
        for (const auto& stay : brain::travel::guests(brain()))
            ids.push_back(stay.visit);
        return ids;
    }
    // The service lists these visits, and a sync follows them to its end.
    void sync(std::vector<friends::Visit> outgoing, std::vector<friends::Visit> incoming = {}) {
        // The lists are stored before the call because the next step moves them away. They are
        // needed in both places: a sync gets them as arguments, while the visits check has no
        // arguments and reads them from the friends glue.
        visits.outgoing = outgoing;
        visits.incoming = incoming;
        bool done = false;
        trips->sync(std::move(outgoing), std::move(incoming), [&done] { done = true; });
        EXPECT_TRUE(done) << "a sync ends once its changes are back";
    }
    // The brain's lines of that key among what the changes set off.
    int said(std::string_view key) const { return linesOf(doors.setOff, key); }
};

// The friends glue of a model with the trips and guests built in, as the program wires them.
struct TripsRig : FriendsRig {
    explicit TripsRig(const Household& household) : FriendsRig({.household = household}) {
        followTrips();
        stage->spoken.clear();
    }
    const brain::Brain& brain() const { return model->engine()->brain; }
    // Reads the engine's current brain at each call, so the answer reflects what the glue has done
    // since the rig was built.
    std::optional<brain::AwayTrip> tripOf(std::string_view visit) const {
        return brain::travel::tripForVisit(brain(), visit);
    }
    // The brain's lines of that key among the events the stage was handed.
    int said(std::string_view key) const { return linesOf(stage->handled, key); }
};

TEST(FriendTrips, AListedVisitEndsItsTripOnlyOnceItIsOver) {
    struct Row {
        const char* why;
        std::function<void(friends::Visit&)> change;
        double later; // seconds after the start
        bool ends;
        const char* back;
    };
    // The planned end is 7200. A visit not marked as ended gets 45 seconds of grace: at 7230 its
    // trip goes on, at 7245 it ends. One marked as ended needs no grace. The pet is back early
    // when the end was moved well forward, 3600 seconds here, but not by 100 or 120. An extended
    // visit that ends at the old end counts as early too.
    const std::vector<Row> rows{
        {"ended by one side",
         [](friends::Visit& v) {
             v.ended = true;
             v.end = at(7100);
         },
         7120, true, "trip.back.fine"},
        {"30 s past its end", [](friends::Visit&) {}, 7230, false, nullptr},
        {"45 s past its end", [](friends::Visit&) {}, 7245, true, "trip.back.fine"},
        {"ended at 11:00 of a 10:00 visit: early",
         [](friends::Visit& v) {
             v.ended = true;
             v.end = at(3600);
         },
         3700, true, "trip.back.early"},
        {"ended 2 min before its planned end: not early",
         [](friends::Visit& v) {
             v.ended = true;
             v.end = at(7080);
         },
         7100, true, "trip.back.fine"},
        {"extended, ended at the old end: early",
         [](friends::Visit& v) {
             v.extended = true;
             v.ended = true;
             v.end = at(7200);
         },
         7300, true, "trip.back.early"},
    };
    for (const auto& row : rows) {
        TripsFixture f(householdWith({{"Mo", "t1"}}));
        friends::Visit visit = tripVisit();
        // Only the listed visit is changed; the trip in the brain still runs to 7200. The
        // difference between the two is what tells an early return from one on time.
        row.change(visit);
        f.doors.f.advance(row.later);
        f.sync({visit});
        EXPECT_EQ(!f.tripOf("t1"), row.ends) << row.why;
        if (row.back) {
            EXPECT_EQ(f.said(row.back), 1) << row.why;
        }
        // The service may go on listing a visit that is over. The second sync must neither end the
        // trip again nor have the return told twice.
        f.sync({visit});
        EXPECT_EQ(f.said("trip.back.early") + f.said("trip.back.fine"), row.ends ? 1 : 0)
            << row.why << ": once";
    }
}

TEST(FriendTrips, ARunningVisitCarriesItsEndAndTreatsIntoTheTrip) {
    TripsFixture f(householdWith({{"Mo", "t1"}}));
    friends::Visit visit = tripVisit();
    visit.end = at(10800);
    visit.treats = 3;
    // By the old end the trip would be 100 seconds over, well beyond the 45 seconds of grace. It
    // goes on only because the listed end, 10800, decides and is written into the trip.
    f.doors.f.advance(7300); // past the old end, not the new one
    f.sync({visit});
    const auto trip = f.tripOf("t1");
    ASSERT_TRUE(trip);
    EXPECT_EQ(trip->until, at(10800));
    EXPECT_EQ(trip->treats, 3);
}

TEST(FriendTrips, TheTreatmentReadsTheLabelsAboutTheVisitingPet) {
    friends::Visit visit = tripVisit();
    EXPECT_EQ(FriendTrips::tripTreatment(visit), brain::TripTreatment::fine);
    // A label counts only when otherPet names the visiting pet. This one is about someone else, so
    // Mo's treatment stays fine.
    visit.labels = {{.pet = "Pip", .otherPet = "Someone else", .label = "beef"}};
    EXPECT_EQ(FriendTrips::tripTreatment(visit), brain::TripTreatment::fine) << "another pet's beef";
    visit.labels.push_back({.pet = "Pip", .otherPet = "Mo", .label = "beef"});
    visit.treats = 4;
    EXPECT_EQ(FriendTrips::tripTreatment(visit), brain::TripTreatment::cold) << "a beef outweighs the treats";
    // The same name, composed differently, is the same pet.
    friends::Visit accented = tripVisit("t2", "Ren\u00e9e");
    accented.labels = {{.pet = "Pip", .otherPet = "Rene\u0301e", .label = "besties"}};
    EXPECT_EQ(FriendTrips::tripTreatment(accented), brain::TripTreatment::warm);
}

TEST(FriendTrips, AnUnlistedTripEndsAfterTwoMinutesOnceAndVacationsStay) {
    TripsFixture f(householdWith({{"Mo", "t1"}, {"Bo", "atlas.x", "", "mount-marmalade"}}));
    ASSERT_EQ(brain::travel::vacations(f.brain()).size(), 1u);
    f.doors.f.advance(100);
    f.sync({});
    EXPECT_TRUE(f.tripOf("t1")) << "still young";
    // Now 130 seconds after the trip began, past the two minutes for which an unlisted trip is
    // left alone; at 100 seconds it was still kept. Bo's trip is unlisted as well and just as old,
    // but it has a place and so is not measured against the service's list.
    f.doors.f.advance(30);
    f.sync({});
    EXPECT_FALSE(f.tripOf("t1"));
    EXPECT_EQ(f.said("trip.back.early"), 1);
    EXPECT_TRUE(f.trips->settledTrips().contains("t1"));
    EXPECT_EQ(brain::travel::vacations(f.brain()).size(), 1u) << "a vacation is not the service's";
}

TEST(FriendTrips, ThreeGuestsWaitForTwoPlaces) {
    TripsFixture f(householdWith({}));
    const std::vector<friends::Visit> three{guestVisit("a"), guestVisit("b"), guestVisit("c")};
    f.sync({}, three);
    // Places are given in the order of the list, so "c" is the one who waits.
    EXPECT_EQ(f.guests(), (std::vector<std::string>{"a", "b"}));
    // Each says hello two seconds later, naming its home.
    EXPECT_EQ(f.doors.delays, (std::vector<double>{2.0, 2.0}));
    // The greetings are delayed work that the doors hold back, so no line exists until this call
    // runs it.
    f.doors.runLater();
    ASSERT_EQ(f.doors.lines.size(), 2u);
    // A guest's id on the stage is derived from "visit." and the visit id, so it can be worked out
    // again without being stored.
    EXPECT_EQ(f.doors.lines[0].first, StageCast::guestID("visit.a"));
    EXPECT_EQ(f.doors.lines[0].second.key, "visitor.hi");
    EXPECT_EQ(f.doors.lines[0].second.params.at("home"), "Home a");

    auto bEnded = three;
    bEnded[1].ended = true;
    // A guest saying goodbye no longer takes up one of the two places: "c" comes in while "b" is
    // still there, and the brain holds three guests for a while.
    f.sync({}, bEnded);
    EXPECT_EQ(f.visits.goodbyes, (std::vector<std::pair<std::string, bool>>{{"b", false}}))
        << "b says goodbye; the service ended it already";
    EXPECT_EQ(f.guests(), (std::vector<std::string>{"a", "b", "c"})) << "b is here until its goodbye is over";
}

TEST(FriendTrips, AGuestTheServiceForgotLeavesWithoutAGoodbye) {
    TripsFixture f(householdWith({}));
    f.sync({}, {guestVisit("a")});
    const int before = f.doors.castRefreshes;
    // The visit is gone from the list, not marked as ended. Without a visit there is nothing to
    // say goodbye to, so the guest is removed at once and the cast refreshed.
    f.sync({}, {});
    EXPECT_TRUE(f.guests().empty());
    EXPECT_TRUE(f.visits.goodbyes.empty());
    EXPECT_GT(f.doors.castRefreshes, before);
}

TEST(FriendTrips, TreatsAndTheExtensionReachTheStay) {
    TripsFixture f(householdWith({}));
    auto visit = guestVisit("a");
    f.sync({}, {visit});
    visit.treats = 2;
    visit.extended = true;
    f.sync({}, {visit});
    // The same visit once more: the count of treats is taken over, not added up, so it stays at 2
    // and does not become 4.
    f.sync({}, {visit});
    const auto stay = brain::travel::guest(f.brain(), "a");
    ASSERT_TRUE(stay);
    EXPECT_EQ(stay->treats, 2);
    EXPECT_TRUE(stay->extended);
}

TEST(FriendTrips, TheVisitsCheckStartsGoodbyesAndEndsTripsOnTime) {
    TripsFixture f(householdWith({{"Mo", "t1"}}));
    // At 7200 these guests have 15 and 25 seconds left. Only the first is close enough to its end
    // for the goodbye to start, and its flag is true because the service still has that visit
    // running.
    const std::vector<friends::Visit> guests{guestVisit("soon", 7215), guestVisit("later", 7225)};
    f.sync({tripVisit()}, guests);
    // The visits listed are those of the last sync: a guest 15 s from its end, one 25 s from it.
    f.doors.f.advance(7200);
    f.trips->visitsTick();
    EXPECT_EQ(f.visits.goodbyes, (std::vector<std::pair<std::string, bool>>{{"soon", true}}));
    f.doors.f.advance(40);
    f.trips->visitsTick();
    EXPECT_TRUE(f.tripOf("t1")) << "40 s past the end";
    // Now 7245, exactly 45 seconds past the end. The check between syncs allows the same grace as
    // a sync, so a trip ends at the same moment whichever of them comes first.
    f.doors.f.advance(5);
    f.trips->visitsTick();
    EXPECT_FALSE(f.tripOf("t1"));
    EXPECT_EQ(f.said("trip.back.fine"), 1);
}

TEST(FriendTrips, ATripIsEndedOnceWhileItsEndingIsOnItsWay) {
    TripsFixture f(householdWith({{"Mo", "t1"}}));
    f.sync({tripVisit()});
    f.doors.runChanges = false; // the ending never comes back
    const int before = f.doors.performed;
    f.doors.f.advance(7245);
    // The first check sends the ending off and marks the trip as settled without waiting for the
    // change to come back. The second check and the sync still find the trip in the brain, and
    // that mark alone keeps them from sending it again.
    f.trips->visitsTick();
    f.trips->visitsTick();
    f.sync({tripVisit()});
    EXPECT_EQ(f.doors.performed, before + 1);
    EXPECT_TRUE(f.trips->settledTrips().contains("t1"));
}

TEST(FriendTrips, TheVisitsCheckWaitsForAJoinedHousehold) {
    TripsFixture f(householdWith({{"Mo", "t1"}}));
    f.sync({tripVisit()});
    f.doors.joined = false;
    // 800 seconds past the end, so in a joined household this check would end the trip.
    f.doors.f.advance(8000);
    f.trips->visitsTick();
    EXPECT_TRUE(f.tripOf("t1"));
}

TEST(FriendTrips, LimitsCountAwayPetsAndThoseAtTheFriends) {
    const auto ana = test::friendNamed("f1", "Ana");
    struct Row {
        const char* why;
        std::vector<Away> away;
        bool can;
        const char* reasonHas; // none: no reason
    };
    // At most five pets may be away, vacations included, and at most two at one friend's. A pet
    // without a friend given here is at "f1", who is Ana. In the second row the total of four
    // would still allow another, and Ana's two places are what refuses it.
    const std::vector<Row> rows{
        {"five away, a mix",
         {{"A", "1"},
          {"B", "2", "f2"},
          {"C", "3", "f3"},
          {"D", "atlas.d", "", "mount-marmalade"},
          {"E", "atlas.e", "", "mount-marmalade"}},
         false,
         "5 pets are away"},
        {"four away, two at Ana's",
         {{"A", "1"}, {"B", "2"}, {"C", "3", "f3"}, {"D", "4", "f4"}},
         false,
         "at Ana's"},
        {"four away, one at Ana's",
         {{"A", "1"}, {"B", "2", "f2"}, {"C", "3", "f3"}, {"D", "4", "f4"}},
         true,
         nullptr},
    };
    for (const auto& row : rows) {
        TripsRig f(householdWith(row.away));
        EXPECT_EQ(f.friends->canSendVisit(ana), row.can) << row.why;
        // The yes or no and the reason must agree: a reason is there exactly when sending is
        // refused.
        const auto reason = f.friends->visitLimitReason(&ana);
        EXPECT_EQ(reason.has_value(), row.reasonHas != nullptr) << row.why;
        if (reason && row.reasonHas) {
            EXPECT_NE(reason->find(row.reasonHas), std::string::npos) << *reason;
        }
    }
    // Only pet A is at Ana's, hence 1 of 2 for her. Without a friend the line gives the total
    // alone.
    TripsRig three(householdWith({{"A", "1"}, {"B", "2", "f2"}, {"C", "3", "f3"}}));
    EXPECT_EQ(three.friends->visitLimitLine(nullptr), "Away now: 3 of 5");
    EXPECT_EQ(three.friends->visitLimitLine(&ana), "Away now: 3 of 5 · at Ana's: 1 of 2");
}

TEST(FriendTrips, AnAwayPetWithoutItsTripIsAtAFriendsUntilItsStatusSays) {
    const core::Date back = at(5000);
    TripsFixture f([back](brain::testing::BrainFixture& f) {
        const core::Uuid id = f.add("Mo");
        const auto pet = std::ranges::find(f.brain.household.zida, id, &brain::Pet::id);
        // The status is set by hand without beginning a trip, so only the pet itself says that it
        // is away. No friend is called "nobody", which is why the place falls back to "a
        // friend's".
        pet->status = brain::petstatus::Visiting{.friendID = "nobody", .until = back};
    });
    const auto away = friendsAway::awayZida(f.brain(), {});
    ASSERT_EQ(away.size(), 1u);
    EXPECT_EQ(away[0].place, "a friend's");
    EXPECT_EQ(away[0].until, back);
    EXPECT_FALSE(away[0].visit);
    // No trip and no running visit carrying it: the next sync brings it home.
    f.sync({});
    EXPECT_TRUE(friendsAway::awayZida(f.brain(), {}).empty());
}

TEST(FriendTrips, CallingBackFollowsWhatTheServiceSays) {
    struct Row {
        const char* why;
        FriendsCalls::Result<void> answer;
        bool online;
        bool home;
        int asked;
    };
    // A 409 means that the visit was over already, so the pet comes home as if the call had ended
    // it. A network failure leaves open what happened at the service, and the pet stays away.
    // Offline, nothing is asked and the pet comes home on this computer alone.
    const std::vector<Row> rows{
        {"ended at the service", {}, true, true, 1},
        {"the service had it over already", std::unexpected(friends::FriendsError::server(409, "over")), true,
         true, 1},
        {"the network failed", std::unexpected(friends::FriendsError::network("down")), true, false, 1},
        {"offline: this computer alone", {}, false, true, 0},
    };
    for (const auto& row : rows) {
        TripsRig f(householdWith({{"Mo", "t1"}}));
        f.calls->endVisitAnswer = row.answer;
        if (!row.online) f.goOffline();
        // Taken before the call, since the trip that names the pet is gone once the pet is home.
        const core::Uuid mo = f.tripOf("t1")->pet;
        // A list, so that a callback run twice would show; exactly one answer is expected, and it
        // is empty when the pet does not come home.
        std::vector<std::optional<std::string>> said;
        f.friends->callBack(mo, [&](std::optional<std::string> s) { said.push_back(std::move(s)); });
        f.deliver();
        // A pending sync is answered with an empty snapshot, which no longer lists "t1". Where no
        // sync was begun there is nothing to answer.
        if (row.online && f.calls->syncs.size() == 1) f.calls->answerSync(friends::FriendsSnapshot{});
        f.deliver();
        EXPECT_EQ(f.calls->count("endVisit"), row.asked) << row.why;
        EXPECT_EQ(!f.tripOf("t1"), row.home) << row.why;
        ASSERT_EQ(said.size(), 1u) << row.why;
        EXPECT_EQ(said[0].has_value(), row.home) << row.why;
        if (row.home) {
            EXPECT_EQ(*said[0], "Mo is coming home") << row.why;
            EXPECT_EQ(f.said("trip.back.called"), 1) << row.why;
            EXPECT_TRUE(f.trips->settledTrips().contains("t1")) << row.why;
        } else {
            // After a failure the trip must not be marked as settled: a settled trip is not ended
            // again, so the mark would keep later checks from bringing the pet home.
            EXPECT_TRUE(f.trips->settledTrips().empty()) << row.why;
        }
    }
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
