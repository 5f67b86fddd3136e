/*
 * Drives a FriendsScreen through FriendsWorld, whose flags and fake service set the network, the
 * joined state and the answers. A test changes that state, calls an action and reads page() again,
 * since the page is worked out from what holds at that moment. The service's calls list logs
 * requests in order, and starts with "sync" wherever shown() came first. Outcomes that land in a
 * runner are read after finishRuns(), while hold and release() keep a request open long enough to
 * look at the page in between.
 */
#include "ui/fixtures/FriendsWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::acceptedFriend;
using test::pendingFriend;

// A runner that has not finished holds a null outcome, which becomes an empty map here, so a
// missing title fails the comparison instead of crashing.
QVariantMap outcomeOf(OutcomeRunner* runner) { return runner->outcome().toMap(); }

TEST(FriendsScreen, TheTopCardAndTheMainSectionFollowTheNetworkTheInvitationAndJoining) {
    test::FriendsWorld w;
    w.service.waiting = app::PendingInvite{.code = "CODE"};
    struct Case {
        bool online;
        bool joined;
        const char* topCard;
        const char* main;
    };
    // The invitation waits in all four cases, yet offline wins the top card. Joining needs the
    // network, so offline and not joined leaves the main section empty, while someone who has
    // joined keeps the list offline.
    for (const Case c : {Case{true, false, "invite", "join"}, Case{true, true, "invite", "list"},
                         Case{false, false, "offline", ""}, Case{false, true, "offline", "list"}}) {
        w.online = c.online;
        w.joined = c.joined;
        const QVariantMap page = w.screen.page();
        EXPECT_EQ(page["topCard"].toString(), c.topCard) << c.online << c.joined;
        EXPECT_EQ(page["main"].toString(), c.main) << c.online << c.joined;
    }
    w.online = true;
    w.joined = false;
    w.service.identity = true;
    EXPECT_EQ(w.screen.page()["main"], "join") << "an identity the model's door does not count as joined is not joined";
}

TEST(FriendsScreen, JoiningAsksTheAgeQuestionFirstAndRunsOneRegistrationAtATime) {
    test::FriendsWorld w;
    w.screen.shown();
    // Spaces and tabs alone do not make a name, so the button stays off for them just as for an
    // empty field.
    for (const char* blank : {"", "   ", " \t "}) {
        w.screen.setName(blank);
        EXPECT_FALSE(w.screen.page()["canJoin"].toBool()) << '"' << blank << '"';
    }
    w.screen.setName("  Sam ");
    EXPECT_TRUE(w.screen.page()["canJoin"].toBool());

    // With the age not yet confirmed, join() stops at the question. The log still holds just the
    // sync from shown().
    w.oldEnough = false;
    w.screen.join();
    EXPECT_TRUE(w.screen.askingAge());
    EXPECT_EQ(w.service.calls, std::vector<std::string>{"sync"}) << "nothing registers before the answer";

    // Holding the answer keeps the first joinNow() in flight, so the second one and the join()
    // after it meet a registration already running and must do nothing. Without the hold the first
    // could be over before they are called, and the test would prove little.
    w.service.hold = true;
    w.oldEnough = true;
    w.screen.joinNow(); // the age sheet's step, once answered old enough
    w.screen.joinNow();
    w.screen.join();
    EXPECT_FALSE(w.screen.askingAge());
    EXPECT_TRUE(w.screen.page()["joining"].toBool());
    EXPECT_FALSE(w.screen.page()["canJoin"].toBool());
    w.service.release();
    EXPECT_EQ(w.service.calls, (std::vector<std::string>{"sync", "join:  Sam "})) << "one join, the name as typed";
    EXPECT_EQ(w.screen.page()["main"], "list");
    EXPECT_EQ(w.screen.page()["joinMessage"], "");
}

TEST(FriendsScreen, ARefusedJoinSaysWhyAndKeepsTheName) {
    test::FriendsWorld w;
    w.screen.shown();
    w.service.joinRefusal = "Pick a name of 1 to 24 characters.";
    // 25 characters is one more than the refusal allows. The page still offers the button for it,
    // so the length limit is the service's to enforce, not the screen's.
    const QString name = QString(25, QLatin1Char('a'));
    w.screen.setName(name);
    w.screen.join();
    const QVariantMap page = w.screen.page();
    EXPECT_EQ(page["joinMessage"], "Pick a name of 1 to 24 characters.");
    EXPECT_EQ(page["main"], "join");
    EXPECT_FALSE(page["joining"].toBool());
    EXPECT_EQ(w.screen.name(), name);
    EXPECT_TRUE(page["canJoin"].toBool()) << "the user may correct it and try again";

    w.service.joinRefusal.reset();
    // The held answer shows that the old message goes when the new join starts, not when it
    // succeeds.
    w.service.hold = true;
    w.screen.join();
    EXPECT_EQ(w.screen.page()["joinMessage"], "") << "a new join clears the last failure";
}

TEST(FriendsScreen, AnInvitationIsAddedOnceJoinedOrPutAsideWithoutAWord) {
    test::FriendsWorld w;
    w.screen.shown();
    w.service.waiting = app::PendingInvite{.code = "CODE", .fingerprint = "FP"};
    // Pressing too early must not use up the invitation either: the same code is accepted below
    // once the user has joined.
    w.screen.acceptInvite();
    EXPECT_EQ(w.service.calls, std::vector<std::string>{"sync"}) << "not joined: the button waits";

    // This sets the world's joined state directly and logs no registration, so it does not disturb
    // the expected calls.
    w.join();
    w.screen.acceptInvite();
    w.finishRuns();
    EXPECT_EQ(w.service.calls.back(), "accept:CODE");
    EXPECT_EQ(outcomeOf(w.screen.accept())["title"], "Request sent");
    EXPECT_EQ(w.screen.page()["topCard"], "") << "the answered invitation leaves the page";

    // A second invitation is needed because the first was used up by accepting it.
    w.service.waiting = app::PendingInvite{.code = "NEXT", .fingerprint = "FP2"};
    const auto calls = w.service.calls;
    w.screen.notNow();
    EXPECT_EQ(w.service.calls, calls) << "nothing reaches the service";
    EXPECT_EQ(w.screen.page()["topCard"], "");
    EXPECT_FALSE(w.service.waiting && w.service.waiting->fingerprint) << "the fingerprint goes with the code";
}

TEST(FriendsScreen, InvitingNeedsTheNetworkAndShowsTheServicesOutcome) {
    test::FriendsWorld w;
    w.join();
    w.screen.shown();
    w.online = false;
    // Offline the request is dropped before it reaches the service, so the log keeps its single
    // sync.
    w.screen.createInvite();
    EXPECT_EQ(w.service.calls, std::vector<std::string>{"sync"});
    w.online = true;
    // The answer names no kind and comes out as a failure, so success has to be stated. The
    // retryable flag must survive the trip to the page's map.
    w.service.answer = app::FriendsOutcome{.title = "No link made", .detail = "The service is busy.", .retryable = true};
    w.screen.createInvite();
    w.finishRuns();
    const QVariantMap outcome = outcomeOf(w.screen.invite());
    EXPECT_EQ(outcome["kind"], "failure");
    EXPECT_EQ(outcome["detail"], "The service is busy.");
    EXPECT_TRUE(outcome["retryable"].toBool());
}

TEST(FriendsScreen, LeavingEndsInItsNoticeAndRunsOnce) {
    struct Case {
        std::optional<std::string> refusal;
        const char* notice;
        bool stillJoined;
    };
    // The first case has no refusal: the data is gone and the page falls back to joining. In the
    // second the service refuses, its words become the notice unchanged, and the user is still
    // joined with the list in place.
    for (const Case& c : {Case{std::nullopt, "Your Friends data was deleted.", false},
                          Case{"Friends needs Online mode (Settings › Privacy).", "Friends needs Online mode (Settings › Privacy).", true}}) {
        test::FriendsWorld w;
        w.join();
        w.screen.shown();
        w.service.leaveRefusal = c.refusal;
        w.service.hold = true;
        // The first leave() closes the question and starts the request. The second arrives while
        // that one is held, so the log must count one "leave", not two.
        w.screen.setConfirmLeave(true);
        w.screen.leave();
        w.screen.leave();
        EXPECT_FALSE(w.screen.confirmLeave());
        EXPECT_TRUE(w.screen.page()["leaving"].toBool());
        w.service.release();
        const QVariantMap page = w.screen.page();
        EXPECT_EQ(std::ranges::count(w.service.calls, "leave"), 1);
        EXPECT_FALSE(page["leaving"].toBool());
        EXPECT_EQ(page["leaveMessage"], c.notice);
        EXPECT_EQ(page["joined"].toBool(), c.stillJoined);
        EXPECT_EQ(page["main"], c.stillJoined ? "list" : "join");
    }
}

TEST(FriendsScreen, RowActionsRunThroughTheRowsOwnRunner) {
    test::FriendsWorld w;
    w.join();
    w.service.list = {pendingFriend("r", "Rob", true), pendingFriend("w", "Wen"), acceptedFriend("a", "Ann")};
    w.screen.shown();

    // The runner's source names the action that started it, which lets one runner per row serve
    // several actions.
    w.screen.confirmFriend("r");
    w.finishRuns();
    EXPECT_EQ(w.service.calls.back(), "confirm:r");
    EXPECT_EQ(w.screen.rowRunner("r")->source(), "confirm");
    EXPECT_EQ(outcomeOf(w.screen.rowRunner("r"))["title"], "You're friends");
    EXPECT_TRUE(w.screen.rowRunner("a")->outcome().isNull()) << "another row's runner saw nothing";

    // A status left by the service turns the check into a failure, with the status as its detail.
    w.service.status = "Couldn't reach Friends.";
    w.screen.checkAgain("w");
    w.finishRuns();
    QVariantMap checked = outcomeOf(w.screen.rowRunner("w"));
    EXPECT_EQ(checked["title"], "Not checked");
    EXPECT_EQ(checked["detail"], "Couldn't reach Friends.");
    EXPECT_TRUE(checked["retryable"].toBool());
    w.service.status.reset();
    // retry() repeats the last action without being told the friend or the action again. With the
    // status cleared it succeeds, and the detail is absent from the map rather than empty.
    w.screen.rowRunner("w")->retry();
    w.finishRuns();
    checked = outcomeOf(w.screen.rowRunner("w"));
    EXPECT_EQ(checked["title"], "Checked");
    EXPECT_FALSE(checked.contains("detail"));

    // Block asks first, and only the question's yes blocks; the page tells what it did.
    const std::size_t callsBefore = w.service.calls.size();
    w.screen.menu("a", "block");
    EXPECT_EQ(w.screen.page()["block"].toMap()["question"], "Block Ann?");
    w.screen.closeBlock();
    w.finishRuns();
    EXPECT_FALSE(w.screen.page().contains("block"));
    EXPECT_EQ(w.service.calls.size(), callsBefore) << "a question answered no blocks nobody";
    w.screen.menu("a", "block");
    // blockAsked() takes no id: it acts on the friend the menu's question was about. The outcome
    // is read from the screen's own block runner, not from Ann's row.
    w.screen.blockAsked();
    w.finishRuns();
    EXPECT_FALSE(w.screen.page().contains("block"));
    EXPECT_EQ(w.service.calls.back(), "block:a");
    EXPECT_EQ(outcomeOf(w.screen.block())["title"], "Blocked Ann");
    // Unsure is an outcome of its own, apart from success and failure. Removing asks no question
    // on the way, and its result stays with the row.
    w.service.answer = app::FriendsOutcome{.kind = app::FriendsOutcome::Kind::unsure, .title = "Not sure it went through"};
    w.screen.menu("a", "remove");
    w.finishRuns();
    EXPECT_EQ(outcomeOf(w.screen.rowRunner("a"))["kind"], "unsure");
}

TEST(FriendsScreen, TheMenuDoesOnlyWhatItOffersTheFriend) {
    test::FriendsWorld w;
    w.join();
    w.service.list = {pendingFriend("w", "Wen"), acceptedFriend("a", "Ann")};
    w.screen.shown();
    // Wen is still pending, so these three are refused even when called by key. An id that is not
    // in the list is ignored too, which the unchanged log confirms for "remove".
    for (const char* key : {"notes", "delivery", "security"}) w.screen.menu("w", key);
    w.screen.menu("gone", "remove");
    EXPECT_TRUE(w.opened.empty());
    EXPECT_FALSE(w.screen.page().contains("security"));
    EXPECT_EQ(w.service.calls, std::vector<std::string>{"sync"});

    w.screen.menu("a", "notes");
    w.screen.menu("a", "delivery");
    EXPECT_EQ(w.opened, (std::vector<std::string>{"notes:a", "desk:a"}));

    // Reporting, unlike the three above, is open to a friend who has not been accepted yet.
    w.screen.menu("w", "report");
    EXPECT_EQ(w.screen.page()["report"].toMap()["name"], "Wen");
    w.screen.closeReport();
    EXPECT_FALSE(w.screen.page().contains("report"));
}

TEST(FriendsScreen, TheSecuritySheetOpensWithOrWithoutACode) {
    test::FriendsWorld w;
    w.join();
    w.service.list = {acceptedFriend("a", "Ann"), acceptedFriend("b", "Bo")};
    w.service.codes = {{"a", "12345 67890 12345 67890"}};
    w.screen.shown();
    w.screen.menu("a", "security");
    QVariantMap sheet = w.screen.page()["security"].toMap();
    EXPECT_EQ(sheet["code"], "12345 67890 12345 67890");
    // Ann's sheet is still open here, so choosing Bo must replace it and carry over nothing of her
    // code.
    w.screen.menu("b", "security");
    sheet = w.screen.page()["security"].toMap();
    EXPECT_EQ(sheet["id"], "b");
    EXPECT_FALSE(sheet["code"].isValid()) << "no pinned key: no code, and the sheet says how to get one";
    w.screen.closeSecurity();
    EXPECT_FALSE(w.screen.page().contains("security"));
}

TEST(FriendsScreen, TheSearchShowsFromNineFriendsAndNoMatchesOnlyForANonEmptySearch) {
    test::FriendsWorld w;
    w.join();
    w.screen.shown();
    // Eight accepted friends stay under the limit. The ninth is a pending one, which shows that
    // both groups count towards it.
    for (int i = 0; i < 8; ++i) w.service.list.push_back(acceptedFriend("f" + std::to_string(i), "Friend " + std::to_string(i)));
    EXPECT_FALSE(w.screen.page()["showsSearch"].toBool());
    w.service.list.push_back(pendingFriend("j", "Joanna"));
    EXPECT_TRUE(w.screen.page()["showsSearch"].toBool());

    // The search ignores case and matches inside a name: "ANN" finds Joanna. No "Friend 0" to
    // "Friend 7" matches, so the friends group is left out of the map altogether.
    w.screen.setSearch("ANN");
    QVariantMap groups = w.screen.page()["groups"].toMap();
    EXPECT_EQ(groups.keys(), QStringList{"waiting"});
    EXPECT_EQ(groups["waiting"].toMap()["rows"].toList()[0].toMap()["displayName"], "Joanna");
    w.screen.setSearch("nobody");
    EXPECT_TRUE(w.screen.page()["noMatches"].toBool());
    // A search of blanks counts as no search, so all eight accepted friends return. Joanna is in
    // the waiting group and is not part of the 8.
    w.screen.setSearch("   ");
    EXPECT_FALSE(w.screen.page()["noMatches"].toBool());
    EXPECT_EQ(w.screen.page()["groups"].toMap()["friends"].toMap()["rows"].toList().size(), 8);
}

TEST(FriendsScreen, AGroupShowsItsCountFromSixFriends) {
    test::FriendsWorld w;
    w.join();
    w.screen.shown();
    // Five friends give an empty trailing text, and the sixth turns it into "6".
    for (int i = 0; i < 5; ++i) w.service.list.push_back(acceptedFriend("f" + std::to_string(i), "F"));
    EXPECT_EQ(w.screen.page()["groups"].toMap()["friends"].toMap()["trailing"], "");
    w.service.list.push_back(acceptedFriend("f5", "F"));
    EXPECT_EQ(w.screen.page()["groups"].toMap()["friends"].toMap()["trailing"], "6");
}

TEST(FriendsScreen, ThePeekFollowsTheSummaryAndANewPageStartsAfresh) {
    test::FriendsWorld w;
    w.join();
    friends::Friend ann = acceptedFriend("a", "Ann");
    // The peek's line takes the household's mood, "calm", and not the pet's "happy".
    ann.summary = friends::HouseholdSummary{.zida = {{.name = "Pip", .kind = "cat", .mood = "happy"}}, .mood = "calm"};
    w.service.list = {ann};
    w.screen.shown();
    // Reads a new page on each call, so it sees every change made since. It takes the first row
    // without checking, so Ann must be in the list and match the search.
    const auto annRow = [&w] { return w.screen.page()["groups"].toMap()["friends"].toMap()["rows"].toList()[0].toMap(); };
    EXPECT_FALSE(annRow().contains("peek"));
    w.screen.togglePeek("a");
    EXPECT_EQ(annRow()["peek"].toMap()["line"], "Household: calm");

    // The open peek is remembered while there is nothing to show: putting the summary back brings
    // it up with no second toggle.
    w.service.list[0].summary.reset();
    EXPECT_FALSE(annRow().contains("peek")) << "no summary, no peek";
    EXPECT_EQ(annRow()["action"], "");
    w.service.list[0].summary = ann.summary;
    EXPECT_TRUE(annRow().contains("peek")) << "it shows again with the summary";

    // Fills in what the user could have left behind, so that the second shown() has a search, a
    // name and an open peek to clear. The service's status is not part of that and must come
    // through.
    w.screen.setSearch("A");
    w.screen.setName("x");
    w.service.status = "Couldn't reach Friends.";
    w.screen.shown();
    EXPECT_FALSE(annRow().contains("peek"));
    EXPECT_EQ(w.screen.search(), "");
    EXPECT_EQ(w.screen.name(), "");
    EXPECT_EQ(w.screen.page()["status"], "Couldn't reach Friends.");
    EXPECT_EQ(std::ranges::count(w.service.calls, "sync"), 2) << "every showing syncs";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
