/*
 * Drives the live scores state machine by hand, without network or timer. A test passes a time to
 * decide, which returns one step: wait, poll, connect, ping or drop. The test then plays the
 * caller, feeding answers to polled, stream texts to listen and closed streams to ended. What
 * comes back is the followed games and the moments that changed since the last reading, while
 * games() holds the full list. Settings go in through reconfigure first, and time passes only
 * through the arguments, so each schedule can be checked to the second.
 */
#include "core/codec/Codec.hpp"
#include "signals/fixtures/Games.hpp"
#include "signals/scores/LiveScores.hpp"
#include "signals/scores/ScoresFeed.hpp"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace kobble::signals {
namespace KOBBLE_TEST_UNIT {

using Status = ScoreGame::Status;
using test::game;
using test::scored;
using test::withStatus;

// Seconds in a double. At this size half seconds are still exact, so t0 - 600.5 falls just outside
// a limit of 600.
constexpr double t0 = 1'800'000'000;

std::vector<std::string> ids(const std::vector<ScoreGame>& games) {
    std::vector<std::string> out;
    for (const auto& g : games) out.push_back(g.id);
    return out;
}

LiveScores::Settings settings(std::vector<std::string> leagues = {"PL"}, LiveScores::Keys followed = {"t1"}) {
    return {.pollURL = "http://scores.test/v1/scores?leagues=PL",
            .streamURL = "ws://scores.test/v1/scores/stream?leagues=PL",
            .leagues = std::move(leagues),
            .followed = std::move(followed)};
}

// Encodes with the same types the code under test reads. The dereference needs the encoding to
// succeed.
std::string answer(const std::vector<ScoreGame>& games) { return *core::encodeText(ScoresResponse{games}); }
std::string message(std::string type, const std::vector<ScoreGame>& games) {
    return *core::encodeText(ScoresStreamMessage{.type = std::move(type), .games = games});
}

TEST(LiveScores, MergesUpdatesInPlaceAndKeepsRecentLiveGamesOfAFullRead) {
    const auto a = withStatus(game("A"), Status::live);
    const auto b = withStatus(game("B"), Status::final);
    const auto c = withStatus(game("C"), Status::halftime);
    const std::map<std::string, double> readAt{{"A", t0 - 300}, {"C", t0 - 900}};
    // The full read comes first and the kept games follow. A was read 300 s ago and stays, C was
    // read 900 s ago and goes, and B is taken from the new list.
    EXPECT_EQ(ids(LiveScores::keepingLive({a, b, c}, {b}, readAt, t0)), (std::vector<std::string>{"B", "A"}));
    // The limit of 600 s is inclusive: exactly 600 stays, 600.5 goes. A live game with no read
    // time is dropped too.
    EXPECT_EQ(ids(LiveScores::keepingLive({a}, {}, {{"A", t0 - 600}}, t0)), std::vector<std::string>{"A"});
    EXPECT_TRUE(LiveScores::keepingLive({a}, {}, {{"A", t0 - 600.5}}, t0).empty());
    EXPECT_TRUE(LiveScores::keepingLive({a}, {}, {}, t0).empty());

    auto withEvents = scored(a, 1, 0, {test::goal("home", "Ada", 3)});
    auto newer = a;
    // The newer game replaces the older one whole. Its missing event list is not filled from the
    // old game.
    newer.events.reset();
    EXPECT_EQ(ScoreGame::merged({withEvents}, {newer}), std::vector{newer});
    // A game not yet in the list is added, and when an update names it twice the last entry wins.
    EXPECT_EQ(ScoreGame::merged({}, {scored(a, 1, 0), scored(a, 2, 0)}), std::vector{scored(a, 2, 0)});
}

TEST(LiveScores, IsBusyWhileAFollowedGameIsOnOrDue) {
    const LiveScores::Keys followed{"t1"};
    // A scheduled game counts as due from less than 1200 s before its start: 1199 is busy, 1200 is
    // not. It still counts two hours after its start but no longer after three, so a game the
    // service never starts does not keep the scores busy for good.
    const struct {
        std::string name;
        ScoreGame game;
        LiveScores::Keys followed;
        LiveScores::Keys skipped;
        bool busy;
    } cases[] = {
        {"live", withStatus(game(), Status::live), followed, {}, true},
        {"half time", withStatus(game(), Status::halftime), followed, {}, true},
        {"live but skipped", withStatus(game("g1"), Status::live), followed, {"g1"}, false},
        {"live, followed as a game", withStatus(game("g1"), Status::live), {"game:g1"}, {}, true},
        {"not followed", withStatus(game(), Status::live), {"t9"}, {}, false},
        {"due in 1199 s", game("g", Status::scheduled, t0 + 1199), followed, {}, true},
        {"due in 1200 s", game("g", Status::scheduled, t0 + 1200), followed, {}, false},
        {"two hours past its start", game("g", Status::scheduled, t0 - 7200), followed, {}, true},
        {"three hours past its start", game("g", Status::scheduled, t0 - 10800), followed, {}, false},
        {"final", withStatus(game(), Status::final), followed, {}, false},
        {"postponed", withStatus(game(), Status::postponed), followed, {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiveScores::isBusy(std::vector{c.game}, c.followed, {}, c.skipped, 1200, t0), c.busy) << c.name;
    // Nothing read yet and a read that held no games are both idle.
    EXPECT_FALSE(LiveScores::isBusy(std::nullopt, followed, {}, {}, 1200, t0));
    EXPECT_FALSE(LiveScores::isBusy(std::vector<ScoreGame>{}, followed, {}, {}, 1200, t0));
}

TEST(LiveScores, StaysIdleWithoutAnAddressLeaguesOrFollowedTeams) {
    // Each of the three settings lacks one thing: the poll address, the leagues, the followed
    // teams. The last one still has a name to follow, which alone is not enough to start polling.
    for (auto s : {[] { auto s = settings(); s.pollURL.reset(); return s; }(), settings({}),
                   [] { auto s = settings(); s.followed.clear(); s.names = {"harbour city"}; return s; }()}) {
        LiveScores live;
        (void)live.reconfigure(s);
        EXPECT_TRUE(std::holds_alternative<LiveScores::Wait>(live.decide(t0)));
    }
}

// The first reading sets the baseline; the next one tells what changed, after the games.
TEST(LiveScores, PollsPublishesTheFollowedGamesAndTellsLaterChanges) {
    LiveScores live;
    (void)live.reconfigure(settings());
    const auto poll = live.decide(t0);
    ASSERT_TRUE(std::holds_alternative<LiveScores::Poll>(poll));
    EXPECT_EQ(std::get<LiveScores::Poll>(poll).url, "http://scores.test/v1/scores?leagues=PL");
    // No answer has arrived yet, but handing out the poll already counts as one made, so the next
    // tick does not ask again.
    EXPECT_TRUE(std::holds_alternative<LiveScores::Wait>(live.decide(t0 + 5)));

    auto mine = withStatus(game("g1"), Status::live);
    auto other = withStatus(game("g2"), Status::live);
    // Both sides need another id, since a game is followed through either team.
    other.home.id = "t8";
    other.away.id = "t9";
    const auto first = live.polled(200, answer({mine, other}), t0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(ids(first->games), std::vector<std::string>{"g1"});
    EXPECT_EQ(first->games[0].fetchedAt, t0);
    EXPECT_TRUE(first->moments.empty());
    // The game that is not followed is missing from the publication but stays in the full list.
    EXPECT_EQ(live.games()->size(), 2U);

    // These refused answers carry the goal on purpose. Had one been taken as a reading, the score
    // would already be 1 and the good answer below would have no goal left to tell.
    for (const int status : {429, 500, 304}) EXPECT_FALSE(live.polled(status, answer({scored(mine, 1, 0)}), t0 + 20));
    // The id is a number where text is expected, so the whole answer is refused.
    EXPECT_FALSE(live.polled(200, "{\"games\":[{\"id\":1}]}", t0 + 20));
    EXPECT_FALSE(live.polled(200, "not json", t0 + 20));
    const auto second = live.polled(200, answer({scored(mine, 1, 0), other}), t0 + 20);
    ASSERT_EQ(second->moments.size(), 1U);
    EXPECT_EQ(second->moments[0].kind, ScoreMoment::Kind::goal);
    EXPECT_EQ(second->games[0].fetchedAt, t0 + 20);
}

// The service's last answer served again while its source is down: the games it held keep the
// time they were read, a game first heard of in it counts from now, and a fresh answer resets both.
TEST(LiveScores, AStaleAnswerKeepsTheTimeItsGamesWereLastRead) {
    LiveScores live;
    (void)live.reconfigure(settings());
    const auto mine = withStatus(game("g1"), Status::live);
    const auto second = withStatus(game("g3"), Status::live);
    ASSERT_TRUE(live.polled(200, answer({mine}), t0));
    // Being stale affects the times only. The new score in the answer is taken over and published
    // like any other.
    const auto stale = live.polled(200, answer({scored(mine, 1, 0), second}), t0 + 300, true);
    ASSERT_TRUE(stale.has_value());
    ASSERT_EQ(ids(stale->games), (std::vector<std::string>{"g1", "g3"}));
    EXPECT_EQ(stale->games[0].fetchedAt, t0);
    EXPECT_EQ(stale->games[0].score.home, 1) << "what it says is still shown";
    EXPECT_EQ(stale->games[1].fetchedAt, t0 + 300);
    const auto fresh = live.polled(200, answer({scored(mine, 1, 0), second}), t0 + 320);
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(fresh->games[0].fetchedAt, t0 + 320);
    EXPECT_EQ(fresh->games[1].fetchedAt, t0 + 320);
}

TEST(LiveScores, ReadsTheStreamsMessagesAndDropsAStaleStream) {
    LiveScores live;
    (void)live.reconfigure(settings());
    (void)live.decide(t0);
    const auto mine = withStatus(game("g1"), Status::live);
    auto theirs = withStatus(game("g2"), Status::live);
    // The away side is not among the followed teams either, so changing the home id is enough
    // here.
    theirs.home.id = "t8";
    (void)live.polled(200, answer({mine, theirs}), t0);
    // The poll found a followed live game, which makes the scores busy, and busy asks for a
    // stream.
    const auto connect = live.decide(t0 + 5);
    ASSERT_TRUE(std::holds_alternative<LiveScores::Connect>(connect));
    // The stream value identifies this one connection. It goes back into listen and ended, so that
    // texts of an older connection can be told from those of the current one.
    const auto stream = std::get<LiveScores::Connect>(connect).stream;

    // An update changes only the game it names.
    auto update = live.listen(stream, message("update", {scored(mine, 1, 0)}), t0 + 10);
    // Two separate answers: current says that the text came from the stream in use, publication
    // that there is something to publish.
    EXPECT_TRUE(update.current);
    ASSERT_TRUE(update.publication.has_value());
    EXPECT_EQ(update.publication->moments.size(), 1U);
    EXPECT_EQ(ids(*live.games()), (std::vector<std::string>{"g1", "g2"}));

    // A tick restamps every published game and changes nothing else.
    const auto tick = live.listen(stream, R"({"type":"tick","games":[]})", t0 + 30);
    ASSERT_TRUE(tick.publication.has_value());
    EXPECT_EQ(tick.publication->games[0].fetchedAt, t0 + 30);
    EXPECT_EQ(tick.publication->games[0].score.home, 1);
    EXPECT_TRUE(tick.publication->moments.empty());

    // Texts that are no message, binary frames and unknown types count as heard and change nothing.
    for (const auto text : {std::optional<std::string_view>{"pong"}, std::optional<std::string_view>{"{broken"},
                            std::optional<std::string_view>{R"({"type":"tick"})"}, std::optional<std::string_view>{},
                            std::optional<std::string_view>{R"({"type":"hello","games":[]})"}}) {
        // The tick without a games list does not read as a message, so it does not restamp
        // anything. The empty optional stands for a binary frame.
        const auto heard = live.listen(stream, text, t0 + 40);
        EXPECT_TRUE(heard.current);
        EXPECT_FALSE(heard.publication.has_value());
    }

    // A snapshot replaces the list, but the live game it lacks stays.
    const auto snapshot = live.listen(stream, message("snapshot", {theirs}), t0 + 50);
    // g1 was last restamped by the tick at 30 s, only 20 s ago, so it is kept and put after the
    // game the snapshot names.
    EXPECT_EQ(ids(*live.games()), (std::vector<std::string>{"g2", "g1"}));
    EXPECT_EQ(ids(snapshot.publication->games), std::vector<std::string>{"g1"});

    live.ended(stream);
    EXPECT_FALSE(live.stream().has_value());
    // After ended the old stream is no longer current, and its late update to 5 is dropped. The
    // score of g1, now last in the list, stays 1.
    EXPECT_FALSE(live.listen(stream, message("update", {scored(mine, 5, 0)}), t0 + 60).current);
    EXPECT_EQ(live.games()->back().score.home, 1);
}

// While busy the stream is tried under a doubling back-off; the first message that reads resets it.
TEST(LiveScores, ReconnectsUnderABackoffAndPollsMeanwhile) {
    LiveScores live;
    (void)live.reconfigure(settings());
    (void)live.decide(t0);
    (void)live.polled(200, answer({game("g1", Status::scheduled, t0 + 900)}), t0);
    std::vector<double> attempts;
    std::vector<double> polls;
    for (double t = t0 + 5; t <= t0 + 300; t += LiveScores::tickPeriod) {
        const auto step = live.decide(t);
        if (const auto* connect = std::get_if<LiveScores::Connect>(&step)) {
            attempts.push_back(t - t0);
            // Without this the stream would count as open and no second attempt would come.
            live.ended(connect->stream); // refused at once
        }
        if (std::holds_alternative<LiveScores::Poll>(step)) polls.push_back(t - t0);
    }
    // Attempts fall on ticks, so each gap is the wait rounded up to the next tick. Waits of 2, 4,
    // 8, 16 and 32 s give the gaps 5, 5, 10, 20 and 35, and from then on the wait stays at 60.
    EXPECT_EQ(attempts, (std::vector<double>{5, 10, 15, 25, 45, 80, 140, 200, 260}));
    ASSERT_GE(polls.size(), 2U);
    // Without a stream a busy game is polled every 20 s. One decide returns one step, so a tick
    // that tries the stream does not poll as well.
    EXPECT_EQ(polls[1] - polls[0], 20);

    // The last attempt was at 260 s, so with a wait of 60 s the next one is due now.
    const auto connect = live.decide(t0 + 320);
    ASSERT_TRUE(std::holds_alternative<LiveScores::Connect>(connect));
    (void)live.listen(std::get<LiveScores::Connect>(connect).stream, R"({"type":"tick","games":[]})", t0 + 321);
    EXPECT_EQ(live.backoff(), LiveScores::firstBackoff);
}

TEST(LiveScores, PingsAnOpenStreamAndDropsItWhenSilentOrNoLongerNeeded) {
    LiveScores live;
    (void)live.reconfigure(settings());
    (void)live.decide(t0);
    (void)live.polled(200, answer({game("g1", Status::scheduled, t0 + 900)}), t0);
    // The game starts in 900 s, inside the 1200 s that count as due, so a stream is opened before
    // kick-off.
    const auto stream = std::get<LiveScores::Connect>(live.decide(t0 + 5)).stream;
    EXPECT_TRUE(std::holds_alternative<LiveScores::Wait>(live.decide(t0 + 10)));
    // The stream is 25 s old here. At 5 s old, one step earlier, it was too early for a ping.
    EXPECT_TRUE(std::holds_alternative<LiveScores::Ping>(live.decide(t0 + 30)));
    (void)live.listen(stream, "pong", t0 + 50);
    // Pings follow the previous ping, not the last text heard: this one comes 25 s after the ping
    // at 30 s although a text arrived 5 s ago.
    EXPECT_TRUE(std::holds_alternative<LiveScores::Ping>(live.decide(t0 + 55)));
    EXPECT_TRUE(std::holds_alternative<LiveScores::Ping>(live.decide(t0 + 110))); // a minute of silence is fine
    // The last text came at 50 s, so this is 61 s of silence. A "pong" is no message, yet it
    // counts as a sign of life.
    const auto drop = live.decide(t0 + 111);
    ASSERT_TRUE(std::holds_alternative<LiveScores::DropDead>(drop));
    EXPECT_EQ(std::get<LiveScores::DropDead>(drop).stream, stream);
    // The drop has already cleared the stream, with no call to ended.
    EXPECT_FALSE(live.stream().has_value());
    EXPECT_FALSE(live.listen(stream, "pong", t0 + 112).current);

    // A game 40 minutes away keeps an open stream, polled every 900 s, but opens none.
    LiveScores later;
    (void)later.reconfigure(settings());
    (void)later.decide(t0);
    (void)later.polled(200, answer({game("g1", Status::scheduled, t0 + 900)}), t0);
    const auto kept = std::get<LiveScores::Connect>(later.decide(t0 + 5)).stream;
    (void)later.listen(kept, message("snapshot", {game("g1", Status::scheduled, t0 + 2400)}), t0 + 6);
    EXPECT_TRUE(std::holds_alternative<LiveScores::Wait>(later.decide(t0 + 10)));
    EXPECT_EQ(later.stream(), kept);
    (void)later.takeStream();
    // The caller took the stream away and the game is no longer close enough to be due, so there
    // is neither a new connection nor an early poll.
    for (double t = t0 + 15; t < t0 + 900; t += LiveScores::tickPeriod)
        ASSERT_TRUE(std::holds_alternative<LiveScores::Wait>(later.decide(t))) << t - t0;
    // The 900 s run from the poll at t0. The snapshot heard at 6 s did not move them.
    EXPECT_TRUE(std::holds_alternative<LiveScores::Poll>(later.decide(t0 + 900)));
}

TEST(LiveScores, ChangedLeaguesForgetTheGamesAndChangedTeamsKeepThem) {
    LiveScores live;
    (void)live.reconfigure(settings());
    (void)live.decide(t0);
    (void)live.polled(200, answer({withStatus(game("g1"), Status::live)}), t0);
    const auto stream = std::get<LiveScores::Connect>(live.decide(t0 + 5)).stream;

    // The return value is a stream the caller has to close. New teams only filter the same feed,
    // so the stream and the games stay and nothing is returned.
    EXPECT_EQ(live.reconfigure(settings({"PL"}, {"t1", "t2"})), std::nullopt);
    EXPECT_EQ(live.stream(), stream);
    EXPECT_TRUE(live.games().has_value());
    // A poll comes only 6 s after the last one, because the changed settings ask for it at once.
    EXPECT_TRUE(std::holds_alternative<LiveScores::Poll>(live.decide(t0 + 6)));

    // Other leagues mean another feed: the old stream is handed back for closing and the list is
    // forgotten.
    EXPECT_EQ(live.reconfigure(settings({"BL1", "PL"}, {"t1", "t2"})), stream);
    EXPECT_FALSE(live.games().has_value());
    const auto next = live.polled(200, answer({scored(withStatus(game("g1"), Status::live), 3, 0)}), t0 + 10);
    // With the list forgotten this reading is a baseline again, so the 3-0 tells no goals.
    EXPECT_TRUE(next->moments.empty());
    // The same leagues in another order count as changed, and the games just read are forgotten
    // again.
    EXPECT_EQ(live.reconfigure(settings({"PL", "BL1"}, {"t1", "t2"})), std::nullopt); // no stream open
    EXPECT_FALSE(live.games().has_value());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::signals
