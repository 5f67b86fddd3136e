/*
 * Checks what the user sees and hears when a pet is sent to a friend and when a guest is given a
 * treat, asked to stay longer or sent home. VisitsRig puts one pet, Pip, in a household, runs an
 * action to its outcome and records the bubbles and effects shown over pets. Sending has two
 * stages: the service answers and the pet says its goodbye, then after a wait the trip begins and
 * a sync follows. The tests therefore look at the outcome first and run the delayed work in a
 * separate step. Refusals are checked for what must not happen as well: no request, no goodbye, no
 * trip.
 */
#include "app/fixtures/FriendsRig.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "core/time/ClockTexts.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/travel/Travel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::FriendsRig;
using test::FriendsSetup;

const core::Date start = FriendsRig::start;
// Feelings and trips set up in the tests refer to Ana by this id, and they count for her only when
// it matches.
const friends::Friend ana = test::friendNamed("f-1", "Ana");

// The bubbles and effects the glue shows over pets.
struct NotedBubbles final : stage::StageBubbles {
    struct Said {
        core::Uuid pet;
        std::string text;
        std::optional<double> seconds;
        bool inReplay;
        // Compares every field, so a bubble with the right text but the wrong duration or over the
        // wrong pet fails the test.
        bool operator==(const Said&) const = default;
    };
    std::vector<Said> said;
    std::vector<std::pair<core::Uuid, brain::StageEffect>> effects;
    // The last argument has no name and is not recorded, so no test here can depend on it. Every
    // bubble is answered with true.
    bool say(const core::Uuid& pet, const std::string& text, std::optional<double> seconds, bool inReplay,
             double) override {
        said.push_back({pet, text, seconds, inReplay});
        return true;
    }
    void effect(const core::Uuid& pet, brain::StageEffect effect) override {
        effects.emplace_back(pet, effect);
    }
};

// Pip out on the desktop (and Lu, when asked), with `edit` applied to Pip, and the trips and
// guests following the syncs.
struct VisitsRig : FriendsRig {
    // Static because the household is filled while the base class is being constructed, before any
    // member of this rig exists. Each new rig overwrites it, so the id belongs to the rig built
    // last.
    inline static core::Uuid pip;
    std::vector<std::string>& announced = shell->announced;
    NotedBubbles bubbles;

    explicit VisitsRig(std::function<void(brain::testing::BrainFixture&, brain::Pet&)> edit = {},
                       bool online = true)
        : FriendsRig(FriendsSetup{.household =
                                      [edit](brain::testing::BrainFixture& f) {
                                          pip = f.add("Pip", {"brave"});
                                          if (edit) edit(f, f.pet(pip));
                                      },
                                  .online = online}) {
        followTrips();
        // From here on the glue's bubbles go to a member of this rig. The destructor has to take
        // it out again before the member is destroyed; the hooks belong to the base, which is
        // still whole at that point.
        modelHooks->install(bubbles);
        // Drops delayed work left from the setup, so that runDelayed later reports only the waits
        // of the action under test.
        desktop->delayed.clear();
    }
    ~VisitsRig() { modelHooks->remove(bubbles); }

    const brain::Pet& pet() const { return *model->engine()->brain.household.pet(pip); }
    // The outcome arrives with deliver() alone, before the delayed start of the trip. If none
    // came, the check fails and an empty outcome is returned, since googletest's ASSERT macros
    // cannot be used in a function that returns a value.
    FriendsOutcome send(const friends::Friend& to = ana) {
        std::optional<FriendsOutcome> outcome;
        friends->sendVisit(pip, to, [&](FriendsOutcome o) { outcome = std::move(o); });
        deliver();
        EXPECT_TRUE(outcome);
        return outcome.value_or(FriendsOutcome{});
    }
    // Takes the action as a pointer to a member function, so that treat, longer stay and sending
    // home share one path. It suits only actions that answer without a sync being answered in
    // between; a successful request to stay longer waits for one.
    FriendsOutcome onGuest(void (LiveFriends::*action)(const friends::Visit&, Friends::Outcome),
                           const friends::Visit& visit) {
        std::optional<FriendsOutcome> told;
        ((*friends).*action)(visit, [&](FriendsOutcome o) { told = std::move(o); });
        deliver();
        EXPECT_TRUE(told) << "no answer yet";
        return told.value_or(FriendsOutcome{});
    }
};

// The texts expected below are put together from these fields: household Oak and pet Rex give
// "Oak's Rex".
friends::Visit guest(std::string id = "g-1") {
    return {.id = std::move(id),
            .from = "h-9",
            .fromName = "Oak",
            .pet = {.name = "Rex", .kind = "dog"},
            .start = start,
            .end = start.adding(3600)};
}

TEST(FriendsVisits, HowReluctantThePetIsChoosesItsGoodbyeAndHowLongItLingers) {
    struct Row {
        int reluctance;
        const char* line;
        double wait;
    };
    // Without reluctance the pet lingers for 2 seconds. Level 1 gives 3.5 seconds and a hesitant
    // line, level 5 the same wait with a stronger line, so the level chooses the words while the
    // longer wait is the same for both.
    for (const Row row :
         {Row{0, "visit.leave", 2.0}, Row{1, "trip.hesitate", 3.5}, Row{5, "trip.hesitate.more", 3.5}}) {
        // Level 0 stores no feeling at all, which covers a pet that has no entry for this friend.
        VisitsRig f([row](brain::testing::BrainFixture& b, brain::Pet& pet) {
            if (row.reluctance > 0)
                b.brain.household.tripFeelings = {
                    {.pet = pet.id, .friendID = ana.id, .level = row.reluctance}};
        });
        // A visit ending tomorrow still shows its time alone.
        f.calls->sendVisitAnswer->end = start.adding(86400 + 2 * 3600);
        const FriendsOutcome sent = f.send();
        EXPECT_EQ(sent.kind, FriendsOutcome::Kind::success);
        EXPECT_EQ(sent.title, "Pip is on the way");
        // Built with the model's own calendar, so the expected text holds in any time zone. The
        // end is 26 hours away, and still only the time of day is named.
        const std::string until = core::ClockTexts{.calendar = f.model->clock()->calendar()}.time(start.adding(86400 + 2 * 3600));
        EXPECT_EQ(sent.detail, "Visiting Ana until " + until + ".") << row.line;
        ASSERT_EQ(f.calls->sentPets.size(), 1U);
        EXPECT_EQ(
            f.calls->sentPets[0],
            (friends::VisitingPet{.name = "Pip", .kind = "cat", .coat = f.pet().coat, .traits = {"brave"}}));
        EXPECT_EQ(f.spoken(), std::vector<std::string>{row.line});

        // Until the wait is over the pet is still at home, and nothing is synced.
        EXPECT_FALSE(f.pet().status.is<brain::PetStatus::Visiting>());
        // Runs the delayed work and returns its waits, so this one line both checks the wait and
        // lets the trip begin.
        EXPECT_EQ(f.runDelayed(), std::vector<double>{row.wait}) << row.line;
        f.deliver();
        EXPECT_TRUE(f.pet().status.is<brain::PetStatus::Visiting>()) << row.line;
        // "v-1" is the id in the service's answer. The trip has to carry it, because later syncs
        // match trips to listed visits by that id.
        const auto trip = brain::travel::tripForVisit(f.model->engine()->brain, "v-1");
        ASSERT_TRUE(trip);
        EXPECT_EQ(trip->friendName, "Ana");
        EXPECT_EQ(f.calls->count("sync"), 1) << "the sync follows the trip's start";
    }
}

TEST(FriendsVisits, APetThatCannotGoIsNeitherSentNorSaysGoodbye) {
    using Edit = std::function<void(brain::testing::BrainFixture&, brain::Pet&)>;
    struct Row {
        const char* why;
        Edit edit;
        bool errand = false;
        std::optional<std::string> detail = "That pet can't go just now.";
        bool retryable = false;
    };
    // The first four reasons share one sentence and offer no retry. Being busy on the desktop
    // passes by itself, so that refusal names the pet and can be tried again. isStray is what
    // makes Pip count as busy here.
    const std::vector<Row> rows{
        {"in the box",
         [](auto&, brain::Pet& p) {
             p.status = brain::PetStatus::InBox{.since = start, .returnsBy = start};
         }},
        {"on vacation", [](auto&, brain::Pet& p) { p.status = brain::PetStatus::Vacation{}; }},
        {"visiting already",
         [](auto&, brain::Pet& p) {
             p.status = brain::PetStatus::Visiting{.friendID = "f-2", .until = start.adding(60)};
         }},
        {"on an errand", {}, true},
        {"busy on the desktop", [](auto&, brain::Pet& p) { p.isStray = true; }, false,
         "Pip is busy right now. Try again in a little while.", true},
    };
    for (const auto& row : rows) {
        VisitsRig f(row.edit);
        // The errand is not part of the pet's status but is kept in a set of the rig, so it can
        // only be added once the rig and Pip's id exist.
        if (row.errand) f.onErrand.insert(VisitsRig::pip);
        EXPECT_EQ(f.send(), (FriendsOutcome{.kind = FriendsOutcome::Kind::failure,
                                            .title = "Not sent",
                                            .detail = row.detail,
                                            .retryable = row.retryable}))
            << row.why;
        EXPECT_EQ(f.calls->count("sendVisit"), 0) << row.why;
        EXPECT_TRUE(f.spoken().empty()) << row.why;
    }
}

TEST(FriendsVisits, AFriendWhoHostsTwoPetsAlreadyGivesTheLimitsOwnReason) {
    VisitsRig f([](brain::testing::BrainFixture& b, brain::Pet&) {
        // Fills both of Ana's places with Mo and Bo. With only two pets away in all, the limit of
        // five plays no part, and the same pet can still go to Bea.
        for (const char* name : {"Mo", "Bo"}) {
            const core::Uuid id = b.add(name);
            (void)brain::travel::beginTrip(b.brain, id, std::string("t-") + name, ana.id, ana.displayName,
                                           start.adding(3600), std::nullopt);
        }
    });
    const auto reason = f.friends->visitLimitReason(&ana);
    ASSERT_TRUE(reason);
    const FriendsOutcome refused = f.send();
    // The refusal repeats the limit's own sentence, so the user reads the same reason before and
    // after trying. Another attempt would meet the same limit, hence no retry.
    EXPECT_EQ(refused.detail, reason);
    EXPECT_FALSE(refused.retryable);
    EXPECT_EQ(f.calls->count("sendVisit"), 0);
    EXPECT_EQ(f.send(test::friendNamed("f-2", "Bea")).kind, FriendsOutcome::Kind::success)
        << "another friend has room";
}

TEST(FriendsVisits, OfflineOrRefusedByTheServiceThePetStaysWithoutAWord) {
    VisitsRig offline({}, false);
    EXPECT_EQ(offline.send().detail, "You're in Offline mode. Switch to Online in Settings \u203A Privacy.");
    EXPECT_TRUE(offline.calls->asked.empty());

    VisitsRig f;
    f.calls->sendVisitAnswer =
        std::unexpected(friends::FriendsError::server(409, "That pet is visiting already.", {}));
    const FriendsOutcome refused = f.send();
    EXPECT_EQ(refused.title, "Not sent");
    EXPECT_TRUE(refused.retryable);
    EXPECT_TRUE(f.spoken().empty());
    // Checks the delayed work as well as the lines, since a trip that was merely waiting to begin
    // would not show in the outcome.
    EXPECT_TRUE(f.runDelayed().empty()) << "no trip begins";
}

TEST(FriendsVisits, AGuestAskedToStayLongerIsSyncedBeforeTheAnswer) {
    VisitsRig f;
    std::optional<FriendsOutcome> told;
    f.friends->extendVisit(guest(), [&](FriendsOutcome o) { told = std::move(o); });
    f.deliver();
    EXPECT_EQ(f.calls->count("extend"), 1);
    EXPECT_FALSE(told) << "the answer waits for the sync";
    // The sync has to be answered by hand. Until then the outcome is held back, so the card does
    // not report success before the lists are up to date.
    f.calls->answerSync(friends::FriendsSnapshot{});
    f.deliver();
    EXPECT_EQ(told, friendsOutcome::success("Asked to stay longer"));
}

// The guest card shows each outcome as it came: the service's own refusal with its words, a
// dropped connection as doubt, Offline mode before anything is asked.
TEST(FriendsVisits, TheGuestsActionsAnswerTheServicesOwnOutcome) {
    using Kind = FriendsOutcome::Kind;
    using Action = void (LiveFriends::*)(const friends::Visit&, Friends::Outcome);
    const friends::FriendsError refusal = friends::FriendsError::server(409, "That visit is over.", {});
    const friends::FriendsError dropped = friends::FriendsError::unreachable(friends::Reach::uncertain);
    struct Row {
        const char* action;
        Action call;
        std::optional<friends::FriendsError> error;
        bool online;
        FriendsOutcome expected;
    };
    const std::string offlineText = "You're in Offline mode. Switch to Online in Settings \u203A Privacy.";
    const std::string unsureText = "The connection dropped before Friends answered. Check again in a moment.";
    // A refusal can be retried and shows the service's words. A dropped connection is neither
    // success nor failure, as the request may have arrived. Offline, treat and longer stay fail
    // before anything is sent, while sending a guest home succeeds, because it starts with a
    // goodbye on this desktop.
    const std::vector<Row> rows{
        {"treat", &LiveFriends::sendTreatBack, std::nullopt, true,
         {Kind::success, "Treat sent", "To Oak's Rex.", false}},
        {"treat", &LiveFriends::sendTreatBack, refusal, true,
         {Kind::failure, "Not sent", refusal.errorDescription(), true}},
        {"treat", &LiveFriends::sendTreatBack, dropped, true, {Kind::unsure, "Not sure it went through", unsureText}},
        {"treat", &LiveFriends::sendTreatBack, std::nullopt, false, {Kind::failure, "Not sent", offlineText, false}},
        {"longer", &LiveFriends::extendVisit, refusal, true,
         {Kind::failure, "Not asked", refusal.errorDescription(), true}},
        {"longer", &LiveFriends::extendVisit, dropped, true, {Kind::unsure, "Not sure it went through", unsureText}},
        {"longer", &LiveFriends::extendVisit, std::nullopt, false, {Kind::failure, "Not asked", offlineText, false}},
        {"home", &LiveFriends::sendGuestHome, std::nullopt, false,
         {Kind::success, "Sending Rex home", "They'll say goodbye first.", false}},
    };
    for (const Row& row : rows) {
        VisitsRig f({}, row.online);
        // Both answers are set because the row decides which action runs; the one not called has
        // no effect.
        if (row.error) {
            f.calls->treatAnswer = std::unexpected(*row.error);
            f.calls->extendAnswer = std::unexpected(*row.error);
        }
        EXPECT_EQ(f.onGuest(row.call, guest()), row.expected) << row.action << (row.online ? "" : " offline");
        if (!row.online) { EXPECT_EQ(f.calls->count("sendTreat") + f.calls->count("extend"), 0) << row.action; }
    }
}

TEST(FriendsVisits, ATreatSentBackHeartsTheGuestOnlyWhileItIsOnTheDesktop) {
    VisitsRig f;
    const core::Uuid rex = StageCast::guestID("visit.g-1");
    // Puts the guest of visit "g-1" on the stage under the id derived from that visit. "g-gone"
    // gets no entry: its treat is still sent and succeeds, but there is nobody to show a heart
    // over.
    f.stage->names[rex] = "Rex";
    for (const char* visit : {"g-1", "g-gone"}) {
        EXPECT_EQ(f.onGuest(&LiveFriends::sendTreatBack, guest(visit)).kind, FriendsOutcome::Kind::success) << visit;
    }
    EXPECT_EQ(f.bubbles.effects,
              (std::vector<std::pair<core::Uuid, brain::StageEffect>>{{rex, brain::StageEffect::heart}}));
    EXPECT_EQ(f.calls->count("sendTreat"), 2);
    EXPECT_EQ(f.calls->count("sync"), 0) << "no sync follows a treat";
}

// The guest's menu keeps telling its outcome in a bubble over the guest, title and detail.
TEST(FriendsVisits, TheGuestMenusTreatIsToldOverTheGuest) {
    VisitsRig f;
    // Any id will do, as the menu hands it through to the bubble without looking the guest up on
    // the stage.
    const core::Uuid rex = core::Uuid::random();
    const auto menu = f.friends->guestMenu(rex, guest());
    ASSERT_TRUE(menu);
    // The treat is the first entry of the menu. Running it takes the same way as a click would, up
    // to the bubble that joins title and detail into one text.
    menu->items().front().run();
    f.deliver();
    EXPECT_EQ(f.bubbles.said, (std::vector<NotedBubbles::Said>{{rex, "Treat sent. To Oak's Rex.", 6.0, true}}));
}

TEST(FriendsVisits, AMenuOutcomeShowsOverTheGuestForSixSecondsAndIsAnnounced) {
    VisitsRig f;
    const core::Uuid rex = core::Uuid::random();
    f.friends->announceMenuOutcome("Treat sent. To Oak's Rex.", rex);
    EXPECT_EQ(f.bubbles.said,
              (std::vector<NotedBubbles::Said>{{rex, "Treat sent. To Oak's Rex.", 6.0, true}}));
    // The same text also goes to the shell as an announcement, so the outcome does not depend on
    // the bubble alone.
    EXPECT_EQ(f.announced, std::vector<std::string>{"Treat sent. To Oak's Rex."});
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
