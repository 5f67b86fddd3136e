/*
 * Checks guests' visits: when a beat comes due, which guest and host take part, and what it
 * changes. guestArrived stores a stay, and guestTick plays a beat once the clock has reached the
 * stay's nextBeatAt. chooseBeat and playBeat are also called directly, to look at one choice or
 * one effect without the timing. Results show up in the returned events and in the stay's warmth,
 * bonds, beat count and next time.
 */
#include "brain/travel/TravelWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

// A travel world with short ways to bring in a guest and to jump to its next beat. Stays are kept
// in household.guests in order of arrival, which is what the index in stay() refers to.
struct BeatingWorld : testing::TravelWorld {
    core::Uuid guestID = brain.newID();

    // The key is built from the name, so guests with different names count as different visitors.
    // The id is renewed afterwards so that the next arrival does not share it.
    void arrive(const std::string& visit = "v1", const std::string& name = "Rex") {
        travel::guestArrived(brain, GuestStay{.visit = visit, .key = "f|" + name, .guestID = guestID,
                                              .name = name, .kind = "dog", .home = "Sam"});
        guestID = brain.newID();
    }
    // Needs at least one arrival, since it dereferences the optional list. Do not hold the
    // reference across another arrive(), which may move the stays.
    GuestStay& stay(std::size_t i = 0) { return (*brain.household.guests)[i]; }
    // Moves the clock to the first guest's due time, but not backwards if that time has already
    // passed, and then ticks once.
    BrainEvents beat() {
        clock->set(std::max(clock->now(), stay().nextBeatAt));
        return travel::guestTick(brain);
    }
};

TEST(GuestBeats, ABusyDesktopAFightOrASurpriseHoldTheBeatBack) {
    struct Case {
        std::string what;
        std::function<void(BeatingWorld&)> set;
    };
    const std::vector<Case> cases{
        {"focus", [](BeatingWorld& w) { w.brain.context.focusActive = true; }},
        {"a fight",
         [](BeatingWorld& w) {
             w.brain.household.fight = ActiveFight{w.brain.newID(), w.add("A"), w.add("B"), w.clock->now(), std::nullopt};
         }},
        {"a surprise", [](BeatingWorld& w) { w.brain.activeSurprises[w.brain.newID()] = SurpriseInstance{}; }},
    };
    for (const Case& c : cases) {
        BeatingWorld w;
        w.add("Host");
        w.arrive();
        c.set(w);
        const core::Date due = w.stay().nextBeatAt;
        EXPECT_TRUE(w.beat().empty()) << c.what;
        // A beat held back is not rescheduled. It stays due at the old time, so it can happen on
        // the first tick after the hindrance is gone.
        EXPECT_EQ(w.stay().nextBeatAt, due) << c.what;
        EXPECT_EQ(w.stay().beats, 0) << c.what;
    }
}

TEST(GuestBeats, WithNoFreeHostTheBeatComesThreeMinutesLater) {
    BeatingWorld w;
    const core::Uuid home = w.add("Homebody");
    // Neither pet can be a host: one has the Home status and the other is a stray. The household
    // is not empty, so this tests the choice of host and not the lack of pets.
    w.pet(home).status = PetStatus::Home{};
    w.pet(w.add("Stray")).isStray = true;
    w.arrive();
    const core::Date due = w.stay().nextBeatAt;
    EXPECT_TRUE(w.beat().empty());
    // Unlike a beat that is held back, this one gets a new time, 180 seconds after the old one,
    // and does not count as played.
    EXPECT_EQ(w.stay().nextBeatAt, due.adding(180));
    EXPECT_EQ(w.stay().beats, 0);
}

TEST(GuestBeats, AGuestGreetsEveryHostOnceFirst) {
    BeatingWorld w;
    const std::vector<core::Uuid> hosts{w.add("Ash"), w.add("Bo"), w.add("Cy")};
    w.arrive();
    std::set<core::Uuid> greeted;
    for (int i = 0; i < 3; ++i) {
        const BrainEvents events = w.beat();
        const auto* hello = testing::TravelWorld::said(events, "guest.hello.host");
        ASSERT_NE(hello, nullptr) << "beat " << i;
        greeted.insert(hello->pet);
        const auto memories = testing::TravelWorld::remembered(events);
        ASSERT_EQ(memories.size(), 1u);
        EXPECT_EQ(memories[0].templateText, "Met {guest}, visiting from {home}'s.");
        EXPECT_EQ(memories[0].params, (std::map<std::string, std::string>{{"guest", "Rex"}, {"home", "Sam"}}));
    }
    // Three beats and three different hosts mean that nobody was greeted twice before everyone had
    // been greeted once.
    EXPECT_EQ(greeted, std::set<core::Uuid>(hosts.begin(), hosts.end()));
    EXPECT_EQ(w.stay().beats, 3);
    // Each hello adds 3 to the warmth, and each host gets a bond of its own.
    EXPECT_EQ(w.stay().warmth, 9);
    EXPECT_EQ(w.stay().bonds.size(), 3u);
    // In seconds: the next beat is drawn from four minutes up to, but not including, nine minutes
    // after this one.
    const double interval = w.stay().nextBeatAt.since(w.clock->now());
    EXPECT_GE(interval, 240);
    EXPECT_LT(interval, 540);
}

TEST(GuestBeats, OnlyTheEarlierOfTwoDueGuestsBeatsAndAGuestWantingHomeNever) {
    BeatingWorld w;
    w.add("Ash");
    w.arrive("v1", "Rex");
    w.arrive("v2", "Fido");
    // Both are due at the same moment, so the order of arrival decides. One tick plays a single
    // beat and leaves the other guest due.
    w.stay(0).nextBeatAt = w.stay(1).nextBeatAt = w.clock->now();
    travel::guestTick(w.brain);
    EXPECT_EQ(w.stay(0).beats, 1);
    EXPECT_EQ(w.stay(1).beats, 0);
    // The first guest is due again but wants to go home, so it is passed over and the tick goes to
    // the second.
    w.stay(0).wantsHome = true;
    w.stay(0).nextBeatAt = w.stay(1).nextBeatAt = w.clock->now();
    travel::guestTick(w.brain);
    EXPECT_EQ(w.stay(0).beats, 1);
    EXPECT_EQ(w.stay(1).beats, 1);
}

TEST(GuestBeats, WhatEachBeatDoes) {
    struct Case {
        travel::GuestBeat beat;
        double affinity; // before
        double warmth;   // before
        double affinityAfter;
        double warmthAfter;
        std::vector<std::string> lines;
    };
    // Two rows run into the limits. Making up would lift the affinity from 98 past 100 and stops
    // there, and a squabble takes the warmth from -95 down to -100 and no further. Gossip without
    // a housemate to talk about turns into play, with its lines and 8 on both values.
    const std::vector<Case> cases{
        {travel::GuestBeat::hello, 10, 0, 16, 3, {"guest.hello.host", "guest.hello.guest"}},
        {travel::GuestBeat::crush, 40, 0, 46, 8, {"guest.crush.host", "guest.crush.guest"}},
        {travel::GuestBeat::makeUp, 98, -20, 100, -10, {"guest.makeup.guest", "guest.makeup.host"}},
        {travel::GuestBeat::squabble, 0, -95, -10, -100, {"guest.squabble.host", "guest.squabble.guest"}},
        {travel::GuestBeat::gossip, 0, 0, 8, 8, {"guest.play.host", "guest.play.guest"}},
    };
    for (const Case& c : cases) {
        BeatingWorld w;
        const core::Uuid host = w.add("Ash");
        w.arrive();
        w.stay().warmth = c.warmth;
        // A copy of the stay from before the beat; the checks below read the changed one from the
        // household.
        const GuestStay stay = w.stay();
        const BrainEvents events = travel::playBeat(w.brain, c.beat, stay, w.pet(host), GuestBond{host, c.affinity, false}, {});
        EXPECT_EQ(testing::TravelWorld::spoken(events), c.lines) << static_cast<int>(c.beat);
        // The bond passed in is not yet part of the stay. Playing the beat stores it there with
        // the new affinity.
        ASSERT_EQ(w.stay().bonds.size(), 1u);
        EXPECT_EQ(w.stay().bonds[0].affinity, c.affinityAfter) << static_cast<int>(c.beat);
        EXPECT_EQ(w.stay().bonds[0].crush, c.beat == travel::GuestBeat::crush);
        EXPECT_EQ(w.stay().warmth, c.warmthAfter) << static_cast<int>(c.beat);
        EXPECT_EQ(w.brain.household.guestTally.has_value(), c.beat == travel::GuestBeat::squabble);
    }
}

TEST(GuestBeats, ABadSquabbleLongEnoughAfterArrivalSendsTheGuestHomeward) {
    // One time on each side of the point where a bad squabble makes the guest want to leave. The
    // warmth falls by 12, from -25 to -37, in both runs, so only the time since arrival differs.
    for (const double minutes : {20.0, 40.0}) {
        BeatingWorld w;
        const core::Uuid host = w.add("Ash");
        w.arrive();
        w.stay().warmth = -25;
        w.advance(minutes * 60);
        travel::playBeat(w.brain, travel::GuestBeat::squabble, w.stay(), w.pet(host), GuestBond{host, 0, false}, {});
        EXPECT_EQ(w.stay().warmth, -37);
        EXPECT_EQ(w.stay().wantsHome, minutes >= 25) << minutes << " minutes";
    }
}

TEST(GuestBeats, GossipGoesToTheHousemateTheHostLikesMost) {
    BeatingWorld w;
    const core::Uuid host = w.add("Ash");
    const core::Uuid first = w.add("Bo");
    const core::Uuid liked = w.add("Cy");
    // The liked pet is added and passed second, so picking merely the first housemate would fail
    // the checks below.
    w.setAffinity(host, liked, 30);
    w.arrive();
    const BrainEvents events = travel::playBeat(w.brain, travel::GuestBeat::gossip, w.stay(), w.pet(host),
                                                GuestBond{host, 12, false}, {w.pet(first), w.pet(liked)});
    EXPECT_EQ(testing::TravelWorld::spoken(events), (std::vector<std::string>{"guest.gossip.nice", "guest.gossip.reply"}));
    EXPECT_EQ(testing::TravelWorld::said(events, "guest.gossip.nice")->line.params.at("other"), Memory::petParam(liked));
    EXPECT_EQ(testing::TravelWorld::said(events, "guest.gossip.reply")->pet, liked);
    EXPECT_TRUE(testing::TravelWorld::remembered(events).empty());
    // Gossip gives less than play: 2 on the bond, from 12 to 14, and 4 on the warmth.
    EXPECT_EQ(w.stay().bonds[0].affinity, 14);
    EXPECT_EQ(w.stay().warmth, 4);
}

TEST(GuestBeats, TheComfortPetAndAFullTallyAreNeverOfferedASquabble) {
    BeatingWorld w;
    const core::Uuid comfort = w.add("Comfy", {"loud"});
    const core::Uuid plain = w.add("Plain", {"loud"});
    w.brain.household.comfortPetID = comfort;
    w.arrive();
    const GuestBond hostile{comfort, -50, false};
    // The choice is random, so one try would prove little. The bond of -50 and the loud trait make
    // a squabble likely for another pet, as the end of this test shows.
    for (int i = 0; i < 40; ++i)
        EXPECT_NE(travel::chooseBeat(w.brain, w.stay(), w.pet(comfort), hostile, true), travel::GuestBeat::squabble);
    // Four squabbles with this guest's key dated today fill the tally, so even a pet that is not
    // the comfort pet is offered none.
    w.brain.household.guestTally = std::vector<GuestTally>(4, GuestTally{w.stay().key, w.brain.household.day});
    for (int i = 0; i < 40; ++i)
        EXPECT_NE(travel::chooseBeat(w.brain, w.stay(), w.pet(plain), GuestBond{plain, -50, false}, true),
                  travel::GuestBeat::squabble);
    w.brain.household.guestTally = std::vector<GuestTally>(4, GuestTally{w.stay().key, w.brain.household.day - 7});
    bool squabbled = false;
    // The same pet and bond with entries seven days old: one squabble in 40 tries is enough. It
    // also shows that the earlier loops passed because of the tally, not because the setup could
    // not squabble.
    for (int i = 0; i < 40 && !squabbled; ++i)
        squabbled = travel::chooseBeat(w.brain, w.stay(), w.pet(plain), GuestBond{plain, -50, false}, true) ==
                    travel::GuestBeat::squabble;
    EXPECT_TRUE(squabbled) << "a week-old tally no longer counts";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
