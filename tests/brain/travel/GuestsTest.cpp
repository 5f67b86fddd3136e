/*
 * Tests how guests are taken in, warmed up, labelled and sent off. The two table tests at the top
 * call GuestStay directly, so they pin its thresholds without a household. The others build a
 * GuestWorld, and most of them send an arrival through travel::guestArrived and read the stored
 * stay back. The household's guest list is optional: a refused arrival never creates it, and it
 * goes away again when the last guest leaves.
 */
#include "brain/travel/TravelWorld.hpp"
#include "core/text/Graphemes.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

// The guest id is drawn from the brain when the world is built, so repeated arrivals in one world
// carry the same guest id. A test that needs different guests must overwrite guestID itself.
struct GuestWorld : testing::TravelWorld {
    core::Uuid guestID = brain.newID();

    GuestStay arrival(std::string visit = "v1", std::string name = "Rex") const {
        // The key reads name before the later initialiser moves it away. Braced initialisers run
        // in written order, so this holds only while key stands before name.
        return GuestStay{.visit = std::move(visit), .key = "friend-1|" + name, .guestID = guestID,
                         .name = std::move(name), .kind = "dog", .coat = "brown", .traits = {"loud"},
                         .home = "Sam"};
    }
    // Reads the first stay without checking that there is one, so an arrival must have been
    // accepted before this is called.
    GuestStay& stay() { return brain.household.guests->front(); }
};

TEST(Guests, HowAGuestLeaves) {
    struct Case {
        std::string what;
        std::function<void(GuestStay&)> set;
        double after;
        Farewell farewell;
    };
    // The cases sit on both sides of each limit. Warmth 18 leaves warmly and 17.5 plainly; 1199
    // untouched seconds are plain, 1200 are quiet, and a single petting prevents the quiet
    // farewell. Wanting home outranks a warmth of 50. A guest that is sent home needs at least 6
    // to avoid a curt farewell, while 20 still makes it a warm one.
    const std::vector<Case> cases{
        {"wants home, however warm", [](GuestStay& s) { s.wantsHome = true; s.warmth = 50; }, 0, Farewell::stormedOff},
        {"warmth 18", [](GuestStay& s) { s.warmth = 18; }, 0, Farewell::warm},
        {"warmth 17.5", [](GuestStay& s) { s.warmth = 17.5; }, 0, Farewell::plain},
        {"warmth -18", [](GuestStay& s) { s.warmth = -18; }, 0, Farewell::curt},
        {"untouched for 1199 s", [](GuestStay&) {}, 1199, Farewell::plain},
        {"untouched for 1200 s", [](GuestStay&) {}, 1200, Farewell::quiet},
        {"petted once, 1200 s", [](GuestStay& s) { s.petted = 1; }, 1200, Farewell::plain},
        {"sent home at 5.9", [](GuestStay& s) { s.sentHome = true; s.warmth = 5.9; }, 0, Farewell::curt},
        {"sent home at 6", [](GuestStay& s) { s.sentHome = true; s.warmth = 6; }, 0, Farewell::plain},
        {"sent home at 20", [](GuestStay& s) { s.sentHome = true; s.warmth = 20; }, 0, Farewell::warm},
    };
    for (const Case& c : cases) {
        GuestStay stay{.arrived = testing::BrainFixture::start};
        c.set(stay);
        // The farewell is judged at a given moment, so after is the number of seconds since
        // arrival and no clock has to move.
        EXPECT_EQ(stay.farewell(stay.arrived.adding(c.after)), c.farewell) << c.what;
    }
    // The plain farewell shares its line with ordinary visitors, while storming off has a key of
    // its own for guests.
    EXPECT_EQ(lineKey(Farewell::plain), "visitor.bye");
    EXPECT_EQ(lineKey(Farewell::stormedOff), "guest.bye.early");
}

TEST(Guests, TheLabelsAGuestTakesHome) {
    const core::Uuid a = core::Uuid::random(), b = core::Uuid::random(), c = core::Uuid::random(),
                     d = core::Uuid::random(), e = core::Uuid::random();
    struct Case {
        std::string what;
        std::vector<GuestBond> bonds;
        bool wantsHome;
        std::vector<GuestLabel> labels;
    };
    // In the first case 80 gives besties, a crush counts even at 10, -30 gives beef, and 24 is too
    // mild for a label. With five bonds from 30 to 34 only the top three remain. When the guest
    // wants home and no beef exists yet, the least liked host gets one, and it is listed first: -5
    // comes before the besties at 40.
    const std::vector<Case> cases{
        {"strongest first, a mild bond none",
         {{a, 10, true}, {b, 80, false}, {c, -30, false}, {d, 24, false}},
         false,
         {{b, "besties"}, {a, "crush"}, {c, "beef"}}},
        {"three at most",
         {{a, 30, false}, {b, 31, false}, {c, 32, false}, {d, 33, false}, {e, 34, false}},
         false,
         {{e, "besties"}, {d, "besties"}, {c, "besties"}}},
        {"wanting home makes a beef with the least liked", {{a, 40, false}, {b, -5, false}}, true,
         {{b, "beef"}, {a, "besties"}}},
        {"a beef already there stands", {{a, -40, false}, {b, -5, false}}, true, {{a, "beef"}}},
        {"the beef replaces the worst host's crush", {{a, -50, true}, {b, 30, false}}, true,
         {{a, "beef"}, {b, "besties"}}},
        {"no bonds, no labels", {}, true, {}},
    };
    for (const Case& c : cases) {
        const GuestStay stay{.bonds = c.bonds, .wantsHome = c.wantsHome};
        EXPECT_EQ(stay.labels(), c.labels) << c.what;
    }
}

TEST(Guests, TreatsPettingsAndAnExtensionWarmAGuestUpToTheirCaps) {
    GuestWorld w;
    travel::guestArrived(w.brain, w.arrival());
    // The number reported is a running total, not an increment. One treat gives 10, a total of
    // five gives 30 rather than 50, repeating five adds nothing, and a late report of two takes
    // nothing back.
    const std::vector<std::pair<int, double>> treats{{1, 10}, {5, 30}, {5, 30}, {2, 30}};
    for (const auto& [reported, warmth] : treats) {
        travel::guestTreated(w.brain, "v1", reported);
        EXPECT_EQ(w.stay().warmth, warmth) << reported << " treats";
    }
    // The stored count follows the highest report, although only three of the treats added warmth.
    EXPECT_EQ(w.stay().treats, 5);
    // Six pettings lift the warmth from 30 to 45, yet petted counts all six of them.
    for (int i = 0; i < 6; ++i) travel::guestPetted(w.brain, "v1");
    EXPECT_EQ(w.stay().warmth, 45);
    EXPECT_EQ(w.stay().petted, 6);
    // Starting at 95 lets the extension run into the ceiling of 100.
    w.stay().warmth = 95;
    travel::guestExtended(w.brain, "v1");
    travel::guestExtended(w.brain, "v1");
    EXPECT_EQ(w.stay().warmth, 100);
    // Two extensions were made but they count as one contact, which gives 5 + 6 + 1 = 12.
    EXPECT_EQ(w.stay().contacts(), 5 + 6 + 1);

    // A new world is needed because the first one has already used up its treats.
    GuestWorld fresh;
    travel::guestArrived(fresh.brain, fresh.arrival());
    travel::guestTreated(fresh.brain, "v1", 4);
    EXPECT_EQ(fresh.stay().warmth, 30) << "a first report of four counts three";
}

TEST(Guests, AnArrivalIsTakenOnceWithItsFirstBeatAFewMinutesOut) {
    GuestWorld w;
    travel::guestArrived(w.brain, w.arrival());
    // The same visit id arrives again under another name. The first stay must remain as it was, so
    // a repeated message cannot rename the guest or reset it.
    travel::guestArrived(w.brain, w.arrival("v1", "Other"));
    ASSERT_EQ(w.brain.household.guests->size(), 1u);
    const GuestStay& stay = w.stay();
    EXPECT_EQ(stay.name, "Rex");
    EXPECT_EQ(stay.arrived, w.clock->now());
    // The first beat falls at least 120 and less than 300 seconds after arrival, so the test
    // checks the range and not an exact moment.
    EXPECT_GE(stay.nextBeatAt.since(stay.arrived), 120);
    EXPECT_LT(stay.nextBeatAt.since(stay.arrived), 300);
    EXPECT_EQ(stay.warmth, 0);
    EXPECT_TRUE(stay.bonds.empty());
}

TEST(Guests, AnArrivalFromOutsideIsBounded) {
    // The name is plain ASCII and 36 characters long, so cutting it by bytes or by graphemes gives
    // the same 24 characters.
    const std::string longName = "Bartholomew the Magnificent Wanderer";
    struct Case {
        std::string what;
        std::function<void(GuestStay&)> set;
        bool taken;
    };
    // Each case changes one field of an otherwise good arrival. An overlong name is shortened and
    // the guest taken, whereas a bad id, key or unprintable name turns the guest away.
    const std::vector<Case> cases{
        {"an empty visit id", [](GuestStay& s) { s.visit = ""; }, false},
        {"a visit id of 200 bytes", [](GuestStay& s) { s.visit = std::string(200, 'v'); }, false},
        {"a key that is not UTF-8", [](GuestStay& s) { s.key = "\xff\xfe"; }, false},
        {"no guest id", [](GuestStay& s) { s.guestID = {}; }, false},
        {"a name of control characters only", [](GuestStay& s) { s.name = "\x01\x02"; }, false},
        {"a long name", [&](GuestStay& s) { s.name = longName; }, true},
    };
    for (const Case& c : cases) {
        GuestWorld w;
        GuestStay arrival = w.arrival();
        c.set(arrival);
        travel::guestArrived(w.brain, arrival);
        EXPECT_EQ(w.brain.household.guests.has_value(), c.taken) << c.what;
    }
    GuestWorld w;
    GuestStay arrival = w.arrival();
    arrival.name = longName;
    // An e with a combining accent takes three bytes but reads as one letter. Composed it becomes
    // the two bytes C3 A9, which is why the limit of 24 is checked in graphemes here.
    arrival.home = "e\xCC\x81" + longName;
    // The second "loud" is dropped and six traits are kept in their order, so f and the
    // hundred-byte trait do not get in.
    arrival.traits = {"loud", "loud", "a", "b", "c", "d", "e", "f", std::string(100, 't')};
    travel::guestArrived(w.brain, arrival);
    EXPECT_EQ(w.stay().name, longName.substr(0, 24));
    EXPECT_TRUE(w.stay().home.starts_with("\xC3\xA9")) << "names are kept composed";
    EXPECT_EQ(core::graphemeCount(w.stay().home), 24);
    EXPECT_EQ(w.stay().traits, (std::vector<std::string>{"loud", "a", "b", "c", "d", "e"}));

    GuestWorld host;
    GuestStay clash = host.arrival();
    clash.guestID = host.add("Momo");
    travel::guestArrived(host.brain, clash);
    EXPECT_FALSE(host.brain.household.guests.has_value()) << "a guest never passes for a household pet";
    // Each arrival needs its own visit id and guest id to count as a new guest. Nine must not be
    // fewer than guestStaysKept, or the size check below fails. Which stays remain is not checked.
    for (int i = 0; i < 9; ++i) {
        GuestStay next = host.arrival("v" + std::to_string(i));
        next.guestID = host.brain.newID();
        travel::guestArrived(host.brain, next);
    }
    EXPECT_EQ(host.brain.household.guests->size(), travel::guestStaysKept);
}

TEST(Guests, LeavingAndWantingHome) {
    GuestWorld w;
    travel::guestArrived(w.brain, w.arrival());
    w.stay().wantsHome = true;
    // The wish to go home takes effect 1500 seconds into the stay: at 1499 nobody is listed, one
    // second later the guest is.
    w.advance(1499);
    EXPECT_TRUE(travel::guestsWantingHome(w.brain).empty());
    w.advance(1);
    EXPECT_EQ(travel::guestsWantingHome(w.brain).size(), 1u);
    // An unknown visit id returns nothing and leaves the list alone.
    EXPECT_FALSE(travel::guestLeft(w.brain, "other").has_value());
    EXPECT_TRUE(w.brain.household.guests.has_value());
    const auto left = travel::guestLeft(w.brain, "v1");
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->name, "Rex");
    EXPECT_FALSE(w.brain.household.guests.has_value()) << "absent once the last one left";
}

TEST(Guests, SquabblesCountForAWeekByKey) {
    GuestWorld w;
    w.brain.household.day = 10;
    // On day 10 the entry of day 4 still counts and that of day 3 does not, so the week is days 4
    // to 10 with today included. The third entry has another key and is ignored.
    w.brain.household.guestTally = {{GuestTally{"k", 4}, GuestTally{"k", 3}, GuestTally{"other", 9}}};
    EXPECT_EQ(travel::guestSquabbles(w.brain, "k"), 1);
}

TEST(Guests, TheGuestAsAPetAndItsFreshBonds) {
    GuestWorld w;
    GuestStay arrival = w.arrival();
    // This kind has no match among the pets, so the guest is shown as a cat.
    arrival.kind = "dragon";
    travel::guestArrived(w.brain, arrival);
    const Pet g = travel::guestPet(w.brain, w.stay());
    EXPECT_EQ(g.kind, Kind::cat);
    EXPECT_EQ(g.name, "Rex");
    EXPECT_EQ(g.id, w.guestID);
    EXPECT_EQ(g.trust, 5);
    EXPECT_EQ(g.energy, 80);

    const core::Uuid h1 = w.add("Ash", {"calm"});
    const core::Uuid h2 = w.add("Bo", {"calm"});
    const GuestBond fresh = travel::bond(w.brain, w.stay(), w.pet(h1));
    EXPECT_FALSE(fresh.crush);
    EXPECT_EQ(travel::bond(w.brain, w.stay(), w.pet(h2)).affinity, fresh.affinity) << "same kind and traits";
    EXPECT_TRUE(w.stay().bonds.empty()) << "a fresh bond is not stored";
    // Once a bond is stored, bond returns it unchanged in place of working out a fresh one.
    travel::setBond(w.brain, GuestBond{h1, -77, true}, "v1");
    EXPECT_EQ(travel::bond(w.brain, w.stay(), w.pet(h1)), (GuestBond{h1, -77, true}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
