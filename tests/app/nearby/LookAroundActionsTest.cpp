/*
 * Tests what a user can do to a person met by looking around: send a wave, invite, dismiss an
 * item, block and report. The look object takes the action, a fake run records what was sent or
 * blocked, and fake service calls supply invites and take reports. The outcome comes back through
 * a callback, while the status line is read from the look object. Refusals must leave nothing in
 * the run's sent list.
 */
#include "LookRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace {

// Turns the callback into a return value. This works only if sendLook answers before it returns,
// since the lambda writes to a local; without an answer the caller gets a default outcome.
FriendsOutcome sendIn(LookRig& rig, const LookEvent& event, const LookPerson& to) {
    FriendsOutcome told;
    rig.look->sendLook(event, to, [&](FriendsOutcome outcome) { told = std::move(outcome); });
    return told;
}

FriendsOutcome notSent(std::string detail, bool retryable) {
    return {.kind = FriendsOutcome::Kind::failure, .title = "Not sent", .detail = std::move(detail), .retryable = retryable};
}

TEST(LookAroundActions, SendsOnlyOverARunAndSaysWhyNot) {
    const auto zed = lookPersonOf(stranger(1, "Zed"));
    struct Case {
        const char* name;
        std::function<void(LookRig&)> arrange;
        FriendsOutcome outcome;
    };
    // The outcomes differ in whether trying again makes sense: age and a run that is off are not
    // retryable, while a rate limit and an unreachable person are.
    const std::vector<Case> cases = {
        {"too young", [](LookRig& r) { r.doors.oldEnough = false; },
         notSent("Friends and LAN Mode are for people aged 13 and over, so they aren't available right now.", false)},
        {"run ended", [](LookRig& r) { r.look->stopLook(); }, notSent("Look around is off.", false)},
        {"too fast", [](LookRig& r) { r.run->sendAnswer = std::unexpected(LookRun::SendError::rateLimited); },
         notSent("Too fast. Wait a few seconds and try again.", true)},
        {"gone", [](LookRig& r) { r.run->sendAnswer = std::unexpected(LookRun::SendError::unreachable); },
         notSent("Zed can't be reached right now.", true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LookRig rig;
        rig.switchOn();
        // Blocking someone else puts a line in the status, so the check that a refused send leaves
        // it alone has something to lose.
        rig.look->blockLook(lookPersonOf(stranger(2, "Yan")));
        // Keeps hold of the run, so its sent list can be read after the case that stops looking
        // around.
        const auto run = rig.run;
        c.arrange(rig);
        // Read after arrange, because stopping the run clears the status line by itself.
        const auto status = rig.look->lookStatus();
        EXPECT_EQ(sendIn(rig, waved(), zed), c.outcome);
        EXPECT_TRUE(run->sent.empty());
        EXPECT_EQ(rig.look->lookStatus(), status);
    }
}

TEST(LookAroundActions, AWaveThatWentClearsTheStatusLine) {
    LookRig rig;
    rig.switchOn();
    rig.look->blockLook(lookPersonOf(stranger(2, "Yan")));
    // Without a nickname the person is named by their pet, so the title reads "Someone with a
    // Dog".
    const auto outcome = sendIn(rig, waved(), lookPersonOf(stranger(1, std::nullopt, "dog")));
    EXPECT_EQ(outcome, (FriendsOutcome{.kind = FriendsOutcome::Kind::success, .title = "Sent to Someone with a Dog"}));
    EXPECT_EQ(rig.look->lookStatus(), std::nullopt);
    ASSERT_EQ(rig.run->sent.size(), 1u);
    EXPECT_EQ(rig.run->sent[0].first, (nearby::NearbyMessage{.value = nearby::NearbyMessage::Wave{}}));
    // stranger(1) has an id of 32 bytes, each 1; the run is addressed by those bytes.
    EXPECT_EQ(rig.run->sent[0].second, core::Bytes(32, 1));
}

// An invite needs a code from the service before anything goes to the person. Offline it fails
// with its own message, and a failure from the service is handed on unchanged; in both cases the
// run sends nothing.
TEST(LookAroundActions, InvitesWithANewCodeOnlineOnly) {
    const auto zed = lookPersonOf(stranger(1, "Zed"));
    {
        LookRig rig;
        rig.switchOn();
        FriendsOutcome told;
        rig.look->inviteLook(zed, [&](FriendsOutcome outcome) { told = std::move(outcome); });
        EXPECT_EQ(told.kind, FriendsOutcome::Kind::success);
        ASSERT_EQ(rig.run->sent.size(), 1u);
        EXPECT_EQ(rig.run->sent[0].first, (nearby::NearbyMessage{.value = nearby::NearbyMessage::Invite{.code = "INVITE42"}}));
    }
    {
        LookRig rig;
        rig.switchOn();
        rig.doors.online = false;
        FriendsOutcome told;
        rig.look->inviteLook(zed, [&](FriendsOutcome outcome) { told = std::move(outcome); });
        EXPECT_EQ(told, notSent("Becoming friends needs the internet, to make the invite.", false));
        EXPECT_TRUE(rig.run->sent.empty());
    }
    {
        LookRig rig;
        rig.switchOn();
        const auto failed = notSent("The service said no.", true);
        rig.calls->invite = std::unexpected(failed);
        FriendsOutcome told;
        rig.look->inviteLook(zed, [&](FriendsOutcome outcome) { told = std::move(outcome); });
        EXPECT_EQ(told, failed);
        EXPECT_TRUE(rig.run->sent.empty());
    }
}

TEST(LookAroundActions, DismissesOnlyTheItemNamed) {
    LookRig rig;
    rig.switchOn();
    rig.run->listener->event(stranger(1, "Zed"), waved());
    rig.run->listener->event(stranger(1, "Zed"), invited("C"));
    const auto items = rig.look->lookItems();
    // An id that matches no item must change nothing. Then the newest item, the invite, goes and
    // the older wave stays.
    rig.look->dismissLookItem(core::Uuid::parse("00000000-0000-4000-8000-000000000099").value());
    EXPECT_EQ(rig.look->lookItems(), items);
    rig.look->dismissLookItem(items[0].id);
    EXPECT_EQ(rig.look->lookItems(), std::vector<LookItem>{items[1]});
}

TEST(LookAroundActions, BlocksAPersonMetEvenAfterTheyLeftTheList) {
    LookRig rig;
    rig.switchOn();
    const auto zed = stranger(1, "Zed");
    rig.run->listener->peopleChanged({zed});
    rig.run->listener->event(zed, waved());
    rig.run->listener->event(stranger(2, "Yan"), waved());
    // Zed leaves the list of people before the block, so blocking can't depend on that list. The
    // block also removes Zed's items, while Yan's wave stays.
    rig.run->listener->peopleChanged({});
    rig.look->blockLook(lookPersonOf(zed));
    EXPECT_EQ(rig.run->blocked, std::vector<core::Bytes>{zed.id});
    EXPECT_EQ(rig.look->lookStatus(), "Blocked Zed.");
    ASSERT_EQ(rig.look->lookItems().size(), 1u);
    EXPECT_EQ(rig.look->lookItems()[0].from.nick, "Yan");
}

TEST(LookAroundActions, ReportsAfterBlockingWithTheCredentialTheyShowed) {
    struct Case {
        const char* name;
        bool online;
        bool reaches;
        FriendsOutcome outcome;
        std::size_t reports;
    };
    // The person is blocked in all three cases; only the fate of the report differs. A report that
    // fails on the way still counts as one attempt, whereas offline none is made, although the
    // fake service would have accepted it.
    const std::vector<Case> cases = {
        {"reported", true, true,
         {.kind = FriendsOutcome::Kind::success, .title = "Report sent", .detail = "They're blocked. Thank you."}, 1},
        {"not reached", true, false,
         {.kind = FriendsOutcome::Kind::unsure, .title = "Blocked",
          .detail = "The report didn't reach us. They're still blocked here."}, 1},
        {"offline", false, true,
         {.kind = FriendsOutcome::Kind::unsure, .title = "Blocked",
          .detail = "The report goes to us once you're online in Settings \u203A Privacy."}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LookRig rig;
        rig.switchOn();
        const auto quiet = stranger(4, std::nullopt, "ferret");
        // The wave alone introduces this person; the list of people is never filled here. What the
        // report carries must therefore come from the event.
        rig.run->listener->event(quiet, waved());
        rig.doors.online = c.online;
        rig.calls->reportReaches = c.reaches;
        FriendsOutcome told;
        rig.look->reportLook(lookPersonOf(quiet), "rude", [&](FriendsOutcome outcome) { told = std::move(outcome); });
        EXPECT_EQ(told, c.outcome);
        EXPECT_EQ(rig.run->blocked, std::vector<core::Bytes>{quiet.id});
        EXPECT_TRUE(rig.look->lookItems().empty());
        ASSERT_EQ(rig.calls->reports.size(), c.reports);
        // With no report made there is no first entry to read below.
        if (c.reports == 0) continue;
        const auto& sent = rig.calls->reports[0];
        EXPECT_EQ(sent.session, quiet.id);
        // The reason carries the name and the raw pet kind after the user's words; a missing
        // nickname is written as a dash.
        EXPECT_EQ(sent.reason, "rude | name: - | pet: ferret");
        EXPECT_EQ(sent.pass, quiet.credential.pass);
        EXPECT_EQ(sent.until, quiet.credential.until);
        EXPECT_EQ(sent.certificate, quiet.credential.signature);
    }
}

} // namespace
} // namespace kobble::app::test
