/*
 * Puts the friends actions (invite, accept, confirm, remove, block, report) through a LiveFriends
 * object and compares whole outcomes, title and detail included, with what the user would read.
 * FriendsRig surrounds it with a scripted service, a clipboard, a database and a log of follow-up
 * work. Outcomes are collected by run, which delivers pending work and answers the syncs an action
 * starts. A service answer has to be set before the action runs, and the rig's call log then tells
 * what was asked. ShellActions joins in for a link opened from outside.
 */
#include "app/fixtures/FriendsRig.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/shell/ShellActions.hpp"
#include "core/text/Base64.hpp"
#include "friends/badges/InviteFingerprint.hpp"
#include "friends/client/FriendsError.hpp"
#include "helpers/links/ZidaLink.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using friends::FriendsError;
using test::FriendsRig;
using test::friendNamed;
using Kind = FriendsOutcome::Kind;

using Strings = std::vector<std::string>;

// Compared whole with the detail of each offline outcome, so a change of wording or of the arrow
// between the two menu names has to be made here too.
const std::string offlineDetail = "You're in Offline mode. Switch to Online in Settings \u203A Privacy.";

// Runs an action to its outcome, answering the syncs it starts with an empty list.
std::optional<FriendsOutcome> run(FriendsRig& f, const std::function<void(Friends::Outcome)>& action) {
    // Stays empty if the action never calls back, so comparing it with an expected outcome fails.
    std::optional<FriendsOutcome> outcome;
    action([&](FriendsOutcome o) { outcome = std::move(o); });
    f.deliver();
    // Answering one sync can let the next one start, so this repeats until none is held. An action
    // that started a new sync after every answer would never leave the loop.
    while (!f.calls->syncs.empty()) {
        f.calls->answerSync(friends::FriendsSnapshot{});
        f.deliver();
    }
    return outcome;
}

TEST(LiveFriendsInvites, AnInviteIsStampedThenCopied) {
    FriendsRig f;
    const auto outcome = run(f, [&](auto done) { f.friends->createInvite(done); });
    EXPECT_EQ(outcome, (FriendsOutcome{.kind = Kind::success,
                                       .title = "Invite link copied",
                                       .detail = "Send it to your friend. Both of you have to accept."}));
    EXPECT_EQ(f.clipboard->texts, (Strings{"https://friends.test/i/C0DE"}));
    // The stamp can be compared exactly because nothing in this test moves the rig's clock.
    EXPECT_EQ(f.model->settings().lastInviteAt, FriendsRig::start);
    // The count covers calls already answered, so a sync that run had dealt with would still show
    // up here.
    EXPECT_EQ(f.calls->count("sync"), 0) << "no sync follows an invite";
}

TEST(LiveFriendsInvites, OfflineEveryActionAnswersAtOnceAndAsksNothing) {
    FriendsRig f({.online = false});
    const auto ana = friendNamed("ana", "Ana");
    // Pairs each action with the title of its own failure. The detail is shared, so the title
    // alone tells which action was refused.
    const std::vector<std::pair<std::string, std::function<void(Friends::Outcome)>>> actions{
        {"No link made", [&](auto done) { f.friends->createInvite(done); }},
        {"Not added", [&](auto done) { f.friends->acceptInvite("C0DE", done); }},
        {"Not confirmed", [&](auto done) { f.friends->confirmFriend("ana", done); }},
        {"Not removed", [&](auto done) { f.friends->removeFriend(ana, done); }},
        {"Not blocked", [&](auto done) { f.friends->blockFriend(ana, done); }},
        {"Not reported", [&](auto done) { f.friends->reportFriend(ana, "spam", done); }},
    };
    // All six actions run on one rig, so the three checks after the loop hold for the whole set: a
    // single call, copied text or invite stamp from any of them would show.
    for (const auto& [title, action] : actions) {
        EXPECT_EQ(run(f, action), (FriendsOutcome{.kind = Kind::failure, .title = title, .detail = offlineDetail}));
    }
    EXPECT_TRUE(f.calls->asked.empty());
    EXPECT_TRUE(f.clipboard->texts.empty());
    EXPECT_FALSE(f.model->settings().lastInviteAt);
}

// An invitation refused across a block says which side blocked and offers no retry, which could
// not change it; another refusal keeps the service's words and its retry.
TEST(LiveFriendsInvites, AnInvitationRefusedAcrossABlockSaysWhyWithoutARetry) {
    struct Case {
        // Empty stands for a refusal that carries no code, which is the case that keeps the
        // service's own words.
        std::optional<std::string> code;
        std::string detail;
        bool retryable;
    };
    const Case cases[] = {
        {"blocked", "You blocked them, so you can't be friends again.", false},
        {"closed", "They don't take invitations from you.", false},
        {std::nullopt, "This invitation cannot be taken.", true},
    };
    for (const Case& c : cases) {
        FriendsRig f;
        // The status and message are the same in all three cases. A detail that differs from the
        // message can therefore only come from the code.
        f.calls->acceptAnswer = std::unexpected(FriendsError::server(409, "This invitation cannot be taken.", c.code));
        EXPECT_EQ(run(f, [&](auto done) { f.friends->acceptInvite("LINK", done); }),
                  (FriendsOutcome{.kind = Kind::failure, .title = "Not added", .detail = c.detail,
                                  .retryable = c.retryable}))
            << c.code.value_or("no code");
    }
}

TEST(LiveFriendsInvites, OnlyThePendingCodeCarriesItsFingerprintAndAFailureKeepsIt) {
    FriendsRig f;
    const PendingInvite pending{.code = "LINK", .fingerprint = "ab:cd"};
    // The pending invite has to be in place before either attempt, since accepting looks its
    // fingerprint up by comparing codes.
    f.friends->receiveInvite(pending);

    // The failing attempt comes first because a success clears the pending invite, and the check
    // that a failure keeps it needs it still there.
    f.calls->acceptAnswer = std::unexpected(FriendsError::server(410, "That invite has expired."));
    EXPECT_EQ(run(f, [&](auto done) { f.friends->acceptInvite("LINK", done); }),
              (FriendsOutcome{.kind = Kind::failure, .title = "Not added", .detail = "That invite has expired.",
                              .retryable = true}));
    EXPECT_EQ(f.friends->pendingInvite(), pending);
    EXPECT_EQ(f.calls->count("sync"), 0);

    // This attempt uses another code than the pending one. It succeeds without a fingerprint and
    // still clears the pending invite.
    f.calls->acceptAnswer = friends::Friend{};
    EXPECT_EQ(run(f, [&](auto done) { f.friends->acceptInvite("TYPED", done); }),
              (FriendsOutcome{.kind = Kind::success, .title = "Request sent", .detail = "They'll see it and can confirm."}));
    EXPECT_EQ(f.calls->asked[0], "acceptInvite LINK ab:cd");
    // The dash is how the call log shows that no fingerprint was sent. Sending the pending one
    // with a typed code would tie it to an invitation it did not come with.
    EXPECT_EQ(f.calls->asked[1], "acceptInvite TYPED -");
    EXPECT_EQ(f.friends->pendingInvite(), std::nullopt);
    // The total is one over both attempts: the refusal added none, the success added one.
    EXPECT_EQ(f.calls->count("sync"), 1);
}

// The invitation card names a household known here by the key its link's fingerprint marks: a
// friend, and one removed since, whom the database remembers; a stranger's names nobody.
TEST(LiveFriendsInvites, AnInvitationOfAFriendOrAPastFriendNamesThem) {
    FriendsRig f;
    const core::Bytes anasKey(32, 7);
    friends::Friend ana = friendNamed("ana", "Ana");
    // The friend carries the key as Base64 text, while the fingerprint below is taken from the raw
    // 32 bytes. The two match only if the text is decoded before it is fingerprinted.
    ana.publicKey = core::base64Encode(anasKey);
    const std::string anasPrint = friends::InviteFingerprint::of(anasKey);
    // Receives an invitation and returns the name found for it. The code is K1 each time, so the
    // fingerprint alone decides the name.
    const auto from = [&](const std::string& fingerprint) {
        f.friends->receiveInvite({.code = "K1", .fingerprint = fingerprint});
        return f.friends->pendingInvite().value_or(PendingInvite{}).from;
    };

    f.syncWith({.friends = {ana}});
    EXPECT_EQ(from(anasPrint), "Ana");
    // An empty friends list takes Ana off the current friends, which leaves the database as the
    // source of her name.
    f.syncWith({});
    EXPECT_EQ(from(anasPrint), "Ana") << "removed since, Ana is remembered";
    // A key of 32 nines was never synced, so its fingerprint matches neither a friend nor a
    // remembered one.
    EXPECT_EQ(from(friends::InviteFingerprint::of(core::Bytes(32, 9))), std::nullopt);
    const auto remembered = f.model->database()->friends().all().value();
    // Stops the test before the first entry is read, which would be out of bounds if nothing had
    // been remembered.
    ASSERT_EQ(remembered.size(), 1u);
    EXPECT_EQ(remembered[0].fingerprint, anasPrint);
}

TEST(LiveFriendsInvites, AFailedConfirmationStillSyncs) {
    FriendsRig f;
    // A request that was not sent gives a plain failure with a retry. An uncertain one gives the
    // unsure outcome, as the parting tests show.
    f.calls->confirmAnswer = std::unexpected(FriendsError::unreachable(friends::Reach::notSent));
    EXPECT_EQ(run(f, [&](auto done) { f.friends->confirmFriend("ana", done); }),
              (FriendsOutcome{.kind = Kind::failure, .title = "Not confirmed",
                              .detail = "Couldn't reach Friends. Check your connection.", .retryable = true}));
    // Differs from a failed acceptInvite, which starts no sync.
    EXPECT_EQ(f.calls->count("sync"), 1);
}

TEST(LiveFriendsInvites, AFriendLinkWaitsOnTheFriendsScreen) {
    FriendsRig f;
    std::vector<std::string> screens;
    // Records the screens asked for, so the test can see where the link leads without a real
    // window.
    f.model->services().windows->on<windows::Screen>([&](const windows::Screen& s) { screens.push_back(s.name); });
    ShellActions actions(*f.model, f.model->services());
    // The path segment K1 becomes the invite code and the k parameter its fingerprint, as the
    // pending invite below confirms.
    const auto link = helpers::ZidaLink::parse("kobble://friend/K1?k=abcdefghij_-12");
    ASSERT_TRUE(link);
    const auto sent = actions.openLink(*link);
    // The result holds either a value or an error text, so it must be free of an error first and
    // then be true itself.
    ASSERT_TRUE(sent && *sent);
    EXPECT_EQ(f.friends->pendingInvite(), (PendingInvite{.code = "K1", .fingerprint = "abcdefghij_-12"}));
    EXPECT_EQ(screens, (Strings{"friends"}));
    EXPECT_TRUE(f.calls->asked.empty()) << "nothing is accepted before the user says so";

    // Without the friends glue an invitation has nowhere to wait.
    test::ModelFixture bare;
    bare.store(1);
    auto& bareModel = bare.make();
    ShellActions nowhere(bareModel, bareModel.services());
    // The same parsed link is used again, so the error comes from the absent friends glue and not
    // from the link.
    EXPECT_EQ(nowhere.openLink(*link), ShellActions::Sent(std::unexpected("Friends isn't available right now.")));
}

TEST(LiveFriendsParting, EachEndingAnswersWithItsTitleOrTheUnsureOne) {
    const auto ana = friendNamed("ana", "Ana");
    struct Row {
        const char* failureTitle;
        std::string successTitle;
        std::optional<std::string> successDetail;
        // Points at the field of the scripted service that holds this row's answer, so one loop
        // can set the right answer for removing, blocking or reporting.
        FriendsCalls::Result<void> test::HeldCalls::*answer;
        std::function<void(LiveFriends&, Friends::Outcome)> action;
    };
    const std::vector<Row> rows{
        {"Not removed", "Removed Ana", std::nullopt, &test::HeldCalls::removeAnswer,
         [&](LiveFriends& live, auto done) { live.removeFriend(ana, done); }},
        {"Not blocked", "Blocked Ana", std::nullopt, &test::HeldCalls::blockAnswer,
         [&](LiveFriends& live, auto done) { live.blockFriend(ana, done); }},
        {"Not reported", "Report sent", "Thank you. We'll take a look.", &test::HeldCalls::reportAnswer,
         [&](LiveFriends& live, auto done) { live.reportFriend(ana, "spam", done); }},
    };
    for (const auto& row : rows) {
        {
            // Nothing is scripted here: the service's default answer counts as success.
            FriendsRig f;
            EXPECT_EQ(run(f, [&](auto done) { row.action(*f.friends, done); }),
                      (FriendsOutcome{.kind = Kind::success, .title = row.successTitle, .detail = row.successDetail}));
        }
        {
            // Each block builds its own rig, so an answer or a sync count from one ending cannot
            // leak into the next.
            FriendsRig f;
            (*f.calls).*row.answer = std::unexpected(FriendsError::unreachable(friends::Reach::uncertain));
            EXPECT_EQ(run(f, [&](auto done) { row.action(*f.friends, done); }),
                      (FriendsOutcome{.kind = Kind::unsure,
                                      .title = "Not sure it went through",
                                      .detail = "The connection dropped before Friends answered. Check again in a moment."}))
                << row.failureTitle;
            // An unsure outcome starts no sync by itself; the detail asks the user to check again
            // instead.
            EXPECT_EQ(f.calls->count("sync"), 0) << row.failureTitle;
        }
        {
            // The reach is the same as before and only the cause differs. A deadline changes the
            // detail but keeps the unsure kind and title.
            FriendsRig f;
            (*f.calls).*row.answer = std::unexpected(
                FriendsError::unreachable(friends::Reach::uncertain, FriendsError::Cause::deadline));
            EXPECT_EQ(run(f, [&](auto done) { row.action(*f.friends, done); }),
                      (FriendsOutcome{.kind = Kind::unsure,
                                      .title = "Not sure it went through",
                                      .detail = "Friends took too long to answer. Check again in a moment."}))
                << row.failureTitle;
        }
        {
            // A definite refusal uses the row's own failure title, passes on the service's words
            // and allows a retry.
            FriendsRig f;
            (*f.calls).*row.answer = std::unexpected(FriendsError::server(403, "Not yours to change."));
            EXPECT_EQ(run(f, [&](auto done) { row.action(*f.friends, done); }),
                      (FriendsOutcome{.kind = Kind::failure, .title = row.failureTitle,
                                      .detail = "Not yours to change.", .retryable = true}));
        }
    }
}

TEST(LiveFriendsParting, RemovingAndBlockingForgetTheNotesAndBlockingTheDeliveries) {
    FriendsRig f;
    // The assertion returns from this lambda only, so a failed save is reported while the test
    // itself carries on.
    const auto note = [&](std::string friendID) {
        ASSERT_TRUE(f.db->notes().save({.id = core::Uuid::random(),
                                        .friendID = std::move(friendID),
                                        .text = "hi",
                                        .at = FriendsRig::start},
                                       -1));
    };
    note("ana");
    note("bo");
    note("cy");
    (void)run(f, [&](auto done) { f.friends->reportFriend(friendNamed("ana", "Ana"), "spam", done); });
    EXPECT_EQ(f.db->notes().all()->size(), 3U) << "a report changes nothing here";
    (void)run(f, [&](auto done) { f.friends->removeFriend(friendNamed("ana", "Ana"), done); });
    (void)run(f, [&](auto done) { f.friends->blockFriend(friendNamed("bo", "Bo"), done); });
    const auto left = f.db->notes().all();
    ASSERT_EQ(left->size(), 1U);
    EXPECT_EQ(left->front().friendID, "cy");
    // The first four entries come from removing Ana and the last five from blocking Bo, which adds
    // the dropped deliveries in front. The report leaves no entry, and the comparison fixes the
    // order as well.
    EXPECT_EQ(f.later, (Strings{"notes ana", "nearby", "trips 0 0", "deliveries 0", "drop bo", "notes bo",
                                "nearby", "trips 0 0", "deliveries 0"}));
}

TEST(LiveFriendsParting, TheSecurityCodeIsTheClients) {
    FriendsRig f;
    f.calls->code = "12345 67890";
    // The outer optional tells whether the callback ran, the inner one whether it brought a code.
    // With a single optional, no answer and an answer without a code would look alike.
    std::optional<std::optional<std::string>> code;
    f.friends->securityCode("ana", [&](std::optional<std::string> c) { code = c; });
    f.deliver();
    EXPECT_EQ(code, std::optional<std::optional<std::string>>("12345 67890"));
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
