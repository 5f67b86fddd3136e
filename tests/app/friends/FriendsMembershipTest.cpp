/*
 * Covers joining friends, leaving them and the household summary shared with them. The helpers
 * join and leave start the action, deliver the rig's work and return the refusal, if there is one.
 * Joining checks age and then Online mode before it calls the service, and stores the name once
 * the service has accepted it. Leaving clears local state only after the service has agreed, so a
 * refusal has to leave everything as it was. The tests read the results from the settings, the
 * household, the database and the rig's logs.
 */
#include "app/fixtures/FriendsRig.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/readings/Readings.hpp"
#include "brain/travel/Travel.hpp"
#include "core/time/Calendar.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "friends/client/FriendsError.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using friends::FriendsError;
using test::FriendsRig;
using test::friendNamed;

using Strings = std::vector<std::string>;
using Answer = std::optional<std::optional<std::string>>;
// Answered, with no refusal.
const Answer went{std::optional<std::string>{}};

// Given both for an age that was not answered and for one that is too low.
const std::string tooYoung =
    "Friends and LAN Mode are for people aged 13 and over, so they aren't available right now.";
const std::string needsOnline = "Friends needs Online mode (Settings \u203A Privacy).";

// An empty result means the callback never ran, which is different from an answer without a
// refusal, the value named went.
Answer join(FriendsRig& f, const std::string& name) {
    Answer answer;
    f.friends->joinFriends(name, [&](std::optional<std::string> refusal) { answer = refusal; });
    f.deliver();
    // Answers one sync at most, which is what a successful join starts; a refused one leaves
    // nothing to answer.
    if (!f.calls->syncs.empty()) {
        f.calls->answerSync(friends::FriendsSnapshot{});
        f.deliver();
    }
    return answer;
}

Answer leave(FriendsRig& f) {
    Answer answer;
    f.friends->leaveFriends([&](std::optional<std::string> refusal) { answer = refusal; });
    f.deliver();
    return answer;
}

TEST(LiveFriendsJoining, RefusalsComeBeforeAnyCallAndTheAgeFirst) {
    // Derived from the rig's start date and not from today's, so the birth year stays too recent
    // whenever the test runs.
    const int thisYear = AgeGate::years(FriendsRig::start, *core::Calendar::inTimeZone("UTC")).front();
    struct Row {
        const char* why;
        test::FriendsSetup setup;
        std::optional<AgeAnswer> age;
        std::string refusal;
    };
    // The first row fails on both age and Online mode and expects the age text, which is what
    // fixes the order of the two checks.
    const std::vector<Row> rows{
        {"age not answered, offline", {.joined = false, .online = false, .oldEnough = false}, std::nullopt, tooYoung},
        {"too young", {.joined = false, .oldEnough = false}, AgeAnswer{.birthYear = thisYear, .birthMonth = 1}, tooYoung},
        {"offline", {.joined = false, .online = false}, AgeAnswer{.birthYear = 1990, .birthMonth = 1}, needsOnline},
    };
    for (const auto& row : rows) {
        FriendsRig f(row.setup);
        // The age answer is set before join, since the gate reads it at that moment.
        f.setSettings([&](AppSettings& s) { s.ageAnswer = row.age; });
        EXPECT_EQ(join(f, "Kim"), Answer(row.refusal)) << row.why;
        EXPECT_TRUE(f.calls->asked.empty()) << row.why;
        EXPECT_FALSE(f.model->settings().friendsDisplayName) << row.why;
    }
}

TEST(LiveFriendsJoining, StoresTheNameOnceTheServiceTookItAndSyncs) {
    FriendsRig f({.joined = false});
    // The service refuses first, so the test can see that no name was stored before the accepted
    // attempt stores one.
    f.calls->registerAnswer = std::unexpected(FriendsError::badName());
    EXPECT_EQ(join(f, "Kim"), Answer("Pick a name of 1 to 24 characters."));
    EXPECT_FALSE(f.model->settings().friendsDisplayName);

    f.calls->registerAnswer = {};
    // Drops the refused attempt from the log, so the list below shows the second attempt alone.
    f.calls->asked.clear();
    EXPECT_EQ(join(f, "Kim"), went);
    EXPECT_EQ(f.model->settings().friendsDisplayName, "Kim");
    EXPECT_TRUE(f.friends->identityPresent());
    // The order counts: registering comes first, then the registration check and the profile
    // update, and the sync comes last.
    EXPECT_EQ(f.calls->asked, (Strings{"register Kim", "isRegistered", "updateMe Kim", "sync"}));
}

TEST(LiveFriendsLeaving, OfflineOrRefusedErasesNothing) {
    for (const bool offline : {true, false}) {
        FriendsRig f;
        f.syncWith({.friends = {friendNamed("ana", "Ana")}});
        if (offline) {
            // Goes offline only after the sync has filled the friends list, so there is something
            // that a wrong erase would remove.
            f.goOffline();
        } else {
            f.calls->deleteAnswer = std::unexpected(FriendsError::unreachable(friends::Reach::notSent));
        }
        // Clears what the setup logged, so any entry found below would come from the refused
        // leave.
        f.later.clear();
        EXPECT_EQ(leave(f), Answer(offline ? needsOnline : "Couldn't reach Friends. Check your connection."));
        // Kim is the name the rig starts with when joined, and a refused leave must not touch it.
        EXPECT_EQ(f.model->settings().friendsDisplayName, "Kim");
        EXPECT_EQ(f.friends->friendsList().size(), 1U);
        EXPECT_TRUE(f.later.empty());
    }
}

TEST(LiveFriendsLeaving, BringsPetsHomeFromFriendsAndForgetsWhatThisComputerKept) {
    const core::Date until = FriendsRig::start.adding(3600);
    FriendsRig f({.household = [&](brain::testing::BrainFixture& b) {
        for (const char* name : {"Ada", "Bo", "Cy"}) b.add(name);
        auto& zida = b.brain.household.zida;
        zida[0].status = brain::PetStatus::Visiting{"f1", until};
        zida[1].status = brain::PetStatus::Visiting{"f2", until};
        zida[2].status = brain::PetStatus::Visiting{"", until};
        // Two trips belong to friends and one to a place. Leaving friends must end the first two
        // and keep the third, so both kinds are needed here.
        b.brain.household.trips = std::vector<brain::AwayTrip>{
            {.pet = zida[0].id, .visit = "v1", .friendID = "f1", .friendName = "Ana", .until = until},
            {.pet = zida[1].id, .visit = "v2", .friendID = "f2", .friendName = "Bea", .until = until},
            {.pet = zida[2].id, .visit = "atlas.1", .friendName = "Sunny Cove", .until = until, .place = "sunny-cove"}};
        // An empty list is still a value, so the later check that guests has none proves that
        // leaving reset it.
        b.brain.household.guests = std::vector<brain::GuestStay>{};
    }});
    // Fills the friends, the visits and the pulse first; otherwise the checks that they are empty
    // would pass without leaving having done anything.
    f.syncWith({.friends = {friendNamed("ana", "Ana")}, .incoming = {{.id = "v9", .from = "ana"}}, .pulse = "p"});
    ASSERT_TRUE(f.db->notes().save(
        {.id = core::Uuid::random(), .friendID = "ana", .text = "hi", .at = FriendsRig::start}, -1));
    f.setSettings([](AppSettings& s) { s.lookPass = LookPassRecord{}; });
    f.later.clear();

    EXPECT_EQ(leave(f), went);
    const auto& brain = f.model->engine()->brain;
    const auto trips = brain::travel::trips(brain);
    ASSERT_EQ(trips.size(), 1U);
    EXPECT_EQ(trips.front().place, "sunny-cove") << "the pet on holiday stays away";
    // Ending the trips is not enough: the status of both pets must change too, or they would still
    // count as visiting.
    EXPECT_FALSE(brain.household.zida[0].status.is<brain::PetStatus::Visiting>());
    EXPECT_FALSE(brain.household.zida[1].status.is<brain::PetStatus::Visiting>());
    EXPECT_FALSE(brain.household.guests.has_value());
    EXPECT_FALSE(f.model->settings().friendsDisplayName);
    EXPECT_FALSE(f.model->settings().lookPass);
    EXPECT_TRUE(f.friends->friendsList().empty());
    EXPECT_TRUE(f.friends->incomingVisits().empty());
    EXPECT_EQ(f.friends->lastPulse(), std::nullopt);
    EXPECT_TRUE(f.db->notes().all()->empty());
    // Fixes the order of the follow-up work: the erase goes first, then the look around stops,
    // then the notes of all friends go.
    EXPECT_EQ(f.later, (Strings{"erase", "stopLook", "notes all"}));
    EXPECT_TRUE(f.friends->identityPresent()) << "the next identity check tells";
}

TEST(FriendsSummary, ThePresentPetsTheMoodAndTheBeefs) {
    FriendsRig f({.household = [](brain::testing::BrainFixture& b) {
        const auto ada = b.add("Ada");
        const auto bo = b.add("Bo", {}, core::Kind::dog);
        b.add("Cy");
        // Puts the third pet in its box, which leaves two of the three in the summary.
        b.brain.household.zida[2].status = brain::PetStatus::InBox{};
        b.brain.household.zida[0].outfit = {"hat.red"};
        (void)ada;
        (void)bo;
    }});
    const friends::HouseholdSummary summary = f.friends->friendsSummary();
    ASSERT_EQ(summary.zida.size(), 2U);
    EXPECT_EQ(summary.zida[0].name, "Ada");
    EXPECT_EQ(summary.zida[0].outfit, (Strings{"hat.red"}));
    EXPECT_EQ(summary.zida[1].kind, "dog");
    // Compared with the brain's own reading of the same household, so the test holds even if the
    // way moods are worked out changes.
    EXPECT_EQ(summary.mood, std::string(core::enumId(brain::readings::mood(f.model->engine()->brain.household))));
    EXPECT_EQ(summary.beefs, 0);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
