#include "platform/signals/web/ScoresSource.hpp"

#include "core/codec/Codec.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/web/ScoresRule.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/fixtures/ManualTimerClock.hpp"
#include "platform/signals/fixtures/ScoresServer.hpp"
#include "platform/signals/fixtures/ShippedHelpers.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"
#include "platform/signals/web/QtWebSocketTransport.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/fixtures/ManualScheduler.hpp"
#include "signals/hub/SignalHub.hpp"
#include "signals/scores/ScoresFeed.hpp"

#include <gtest/gtest.h>
#include <atomic>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using signals::ScoreEvent;
using signals::ScoreGame;
using signals::SignalKind;
using Status = ScoreGame::Status;

constexpr double t0 = 1'800'000'000;

// Hears a stream for the source, counting the connections that ended.
struct CountedEnds final : WebSocketListener {
    CountedEnds(std::shared_ptr<WebSocketListener> source, std::atomic<int>& count)
        : source(std::move(source)), count(count) {}

    void message(std::uint64_t id, std::optional<std::string> text) override {
        source->message(id, std::move(text));
    }
    void ended(std::uint64_t id) override {
        source->ended(id);
        ++count;
    }

    std::shared_ptr<WebSocketListener> source;
    std::atomic<int>& count;
};

// The real web-socket client, counting the connections that ended, so a test knows when the
// client has noticed a stream go.
struct CountingStream final : WebSocketTransport {
    QtWebSocketTransport real{signals::ScoreBounds::maxBytes};
    std::atomic<int> ended = 0;

    void open(Id id, const std::string& url, std::shared_ptr<WebSocketListener> listener) override {
        real.open(id, url, std::make_shared<CountedEnds>(std::move(listener), ended));
    }
    void send(Id id, std::string text) override { real.send(id, std::move(text)); }
    void close(Id id, int code) override { real.close(id, code); }
};

ScoreGame harbourGame(Status status, std::int64_t home = 0, std::int64_t away = 0, std::vector<ScoreEvent> events = {}) {
    ScoreGame g{.id = "g1",
                .league = "PL",
                .start = t0 + 600,
                .status = status,
                .home = {"t1", "Harbour City", "Harbour", "HAR"},
                .away = {"t2", "Hill Rovers", "Rovers", "HIL"},
                .score = {home, away}};
    if (status != Status::scheduled) g.events = std::move(events);
    return g;
}

// A game of two other teams in the same league, never published.
ScoreGame otherGame() {
    return ScoreGame{.id = "g2", .league = "PL", .start = t0, .status = Status::live,
                     .home = {"t8", "Dale", "Dale", "DAL"}, .away = {"t9", "Fen", "Fen", "FEN"}};
}

std::string frame(std::string type, std::vector<ScoreGame> games) {
    return *core::encodeText(signals::ScoresStreamMessage{.type = std::move(type), .games = std::move(games)});
}

struct ScoresFixture {
    bool qt = (test::ensureCoreApplication(), true);
    test::ScoresServer server;
    test::ManualTimerClock clock;
    std::shared_ptr<CountingStream> stream = std::make_shared<CountingStream>();
    std::shared_ptr<ScoresSource> source = std::make_shared<ScoresSource>(
        std::make_shared<QtHttpTransport>(QtHttpTransport::Options{
            .bodyLimit = signals::ScoreBounds::maxBytes, .timeoutMs = ScoresSource::requestTimeoutMs}),
        stream, clock, [this] { return core::Date{t0 + clock.now() - 1000}; });
    signals::test::ManualScheduler scheduler;
    signals::SignalHub hub{{source}, scheduler};
    signals::SignalStream<signals::SignalEvent> events = hub.events();
    helpers::ScoresRule rule;

    signals::SourceConfig config() const {
        signals::SourceConfig c;
        c.scoresURL = server.scoresURL();
        c.scoreLeagues = {"PL"};
        c.followedTeams = {"t1"};
        return c;
    }

    std::vector<ScoreGame> games() const { return hub.snapshot().games; }

    // What the scores helper makes of the moments told since the last look.
    std::vector<helpers::HelperAlert> alerts() {
        const auto* definition = test::shippedHelpers().helper("scores");
        const std::map<std::string, std::string> options{
            {"teams", helpers::FollowedTeam::encode({{.id = "t1", .tla = "HAR", .name = "Harbour City", .league = "PL"}})},
            {"show", R"(["Kick-off","Goals","Half-time","Full time","Cards"])"},
            {"morning", "23:59"}};
        helpers::HelperContext context{.now = core::Date{t0 + clock.now() - 1000},
                                       .calendar = *core::Calendar::inTimeZone("UTC"),
                                       .snapshot = hub.snapshot(),
                                       .events = events.takeAll(),
                                       .options = helpers::HelperOptions(*definition, options),
                                       .definition = definition};
        return rule.evaluate(context);
    }
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (const auto& alert : alerts()) out.push_back(alert.card.title);
        return out;
    }

    // Sends a frame and waits until the published game shows it.
    void play(const std::string& text, const std::function<bool(const ScoreGame&)>& shows) {
        server.send(text);
        ASSERT_TRUE(test::runUntil([&] {
            const auto now = games();
            return now.size() == 1 && shows(now[0]);
        }));
    }
};

// Kick-off, two goals, a red card and full time, as the service's poll and stream tell them, with
// broken frames, a lost stream, a refused handshake and the reconnection between.
TEST(ScoresSource, FollowsARecordedMatchFromPollToFullTime) {
    ScoresFixture f;
    f.server.answer(200, *core::encodeText(signals::ScoresResponse{{harbourGame(Status::scheduled), otherGame()}}));
    f.hub.setNeeded({SignalKind::scores}, f.config());
    ASSERT_TRUE(test::runUntil([&] { return f.games().size() == 1; }));
    EXPECT_EQ(f.server.requests.at(0), "GET /api/v1/scores?leagues=PL HTTP/1.1");
    EXPECT_EQ(f.games()[0].fetchedAt, t0);
    EXPECT_TRUE(f.alerts().empty()); // the first reading only sets the baseline

    // Kick-off is ten minutes away: the next tick opens the stream.
    f.clock.advance(5);
    ASSERT_TRUE(test::runUntil([&] { return f.server.streaming(); }));
    EXPECT_EQ(f.server.requests.back(), "GET /api/v1/scores/stream?leagues=PL HTTP/1.1");

    f.play(frame("snapshot", {harbourGame(Status::live), otherGame()}), [](auto& g) { return g.status == Status::live; });
    EXPECT_EQ(f.titles(), std::vector<std::string>{"Kick-off: Harbour vs Rovers"});

    const ScoreEvent ada{.type = "goal", .side = "home", .player = "Ada", .minute = 12};
    f.play(frame("update", {harbourGame(Status::live, 1, 0, {ada})}), [](auto& g) { return g.score.home == 1; });
    const auto goal = f.alerts();
    ASSERT_EQ(goal.size(), 1U);
    EXPECT_EQ(goal[0].card.title, "GOAL! HAR 1\u20130 HIL");
    EXPECT_EQ(goal[0].card.body, "Ada (HAR) \u00b7 12' \u00b7 Premier League");
    EXPECT_EQ(goal[0].params.at("yours"), "home");

    // Broken frames change nothing; a tick only restamps the game.
    f.server.send(R"({"type":"update","games":[{"id":)");
    f.server.sendBinary("\x01\x02");
    f.server.send("hello");
    f.server.send(R"({"type":"update","games":[{"id":"g1","status":"abandoned"}]})");
    f.clock.advance(1);
    f.play(R"({"type":"tick","games":[]})", [](auto& g) { return g.fetchedAt == t0 + 6; });
    EXPECT_EQ(f.games()[0].score.home, 1);
    EXPECT_TRUE(f.alerts().empty());

    const ScoreEvent red{.type = "red", .side = "away", .player = "Bo", .minute = 30};
    f.play(frame("update", {harbourGame(Status::live, 1, 0, {ada, red})}),
           [](auto& g) { return g.events && g.events->size() == 2; });
    EXPECT_EQ(f.titles(), std::vector<std::string>{"Red card: Bo (HIL) 30'"});

    // The stream is lost; the first reconnection is refused as busy, the next one gets in.
    f.server.hangUp();
    ASSERT_TRUE(test::runUntil([&] { return f.stream->ended == 1; }));
    f.server.refuseStreams(1);
    f.clock.advance(5);
    ASSERT_TRUE(test::runUntil([&] { return f.server.refused == 1 && f.stream->ended == 2; }));
    f.clock.advance(5);
    ASSERT_TRUE(test::runUntil([&] { return f.server.streamsOpened == 2 && f.server.streaming(); }));

    const ScoreEvent cy{.type = "goal", .side = "away", .player = "Cy", .minute = 50};
    f.play(frame("snapshot", {harbourGame(Status::live, 1, 1, {ada, red, cy}), otherGame()}),
           [](auto& g) { return g.score.away == 1; });
    EXPECT_EQ(f.titles(), std::vector<std::string>{"GOAL! HAR 1\u20131 HIL"});

    f.play(frame("update", {harbourGame(Status::final, 1, 1, {ada, red, cy})}),
           [](auto& g) { return g.status == Status::final; });
    const auto final = f.alerts();
    ASSERT_EQ(final.size(), 1U);
    EXPECT_EQ(final[0].card.title, "Full time: HAR 1\u20131 HIL");
    EXPECT_EQ(final[0].card.body, "Ada 12', Cy 50' \u00b7 Premier League");

    // With nothing followed left to play, the next tick closes the stream as going away.
    f.clock.advance(5);
    ASSERT_TRUE(test::runUntil([&] { return f.server.streamsClosed == 2; }));
    EXPECT_EQ(f.server.closeCode, 1001);
    f.hub.stopAll();
}

// The stream is pinged every 25 s; a service that stays silent for over a minute is dropped.
TEST(ScoresSource, PingsTheStreamAndDropsItWhenTheServiceFallsSilent) {
    ScoresFixture f;
    f.server.pongs = false;
    f.server.answer(200, *core::encodeText(signals::ScoresResponse{{harbourGame(Status::scheduled)}}));
    f.hub.setNeeded({SignalKind::scores}, f.config());
    ASSERT_TRUE(test::runUntil([&] { return f.games().size() == 1; }));
    f.clock.advance(5);
    ASSERT_TRUE(test::runUntil([&] { return f.server.streaming(); }));
    // The server has the stream before the client does: a frame read tells the client has it too,
    // so the ping is not sent into a stream still opening.
    f.play(frame("snapshot", {harbourGame(Status::live)}), [](auto& g) { return g.status == Status::live; });
    f.clock.advance(25);
    ASSERT_TRUE(test::runUntil([&] { return f.server.received.size() == 1; }));
    EXPECT_EQ(f.server.received[0], "ping");
    f.clock.advance(35); // a minute after the stream opened: still kept
    ASSERT_TRUE(test::runUntil([&] { return f.server.received.size() == 2; }));
    EXPECT_EQ(f.server.streamsClosed, 0);
    f.clock.advance(5);
    ASSERT_TRUE(test::runUntil([&] { return f.server.streamsClosed == 1; }));
    EXPECT_EQ(f.server.closeCode, 1001);
    f.hub.stopAll();
}

// A busy service's 429 and an answer that does not read change nothing; the poll after comes one
// interval later, not sooner.
TEST(ScoresSource, WaitsOutBusyAndBrokenAnswers) {
    ScoresFixture f;
    f.server.answer(429, R"({"error":"slow down"})");
    f.server.answer(200, R"({"games":[{"id":"g1","league":"PL"}]})");
    f.server.answer(200, *core::encodeText(signals::ScoresResponse{{harbourGame(Status::final, 2, 0)}}));
    f.hub.setNeeded({SignalKind::scores}, f.config());
    for (std::size_t polls = 1; polls < 3; ++polls) {
        ASSERT_TRUE(test::runUntil([&] { return f.server.requests.size() == polls; }));
        EXPECT_TRUE(f.games().empty()) << polls;
        f.clock.advance(900);
    }
    ASSERT_TRUE(test::runUntil([&] { return f.games().size() == 1; }));
    EXPECT_EQ(f.server.requests.size(), 3U);
    EXPECT_EQ(f.games()[0].score.home, 2);
    EXPECT_TRUE(f.alerts().empty());
    f.hub.stopAll();
}

TEST(ScoresSource, AsksNothingWithoutAnAddressLeaguesOrFollowedTeams) {
    ScoresFixture f;
    f.server.answer(200, R"({"games":[]})");
    auto noAddress = f.config();
    noAddress.scoresURL.reset();
    auto noLeagues = f.config();
    noLeagues.scoreLeagues.clear();
    auto namesOnly = f.config();
    namesOnly.followedTeams.clear();
    namesOnly.followedNames = {"harbour city"};
    for (const auto& config : {noAddress, noLeagues, namesOnly}) {
        f.hub.setNeeded({SignalKind::scores}, config);
        f.clock.advance(1000);
        f.hub.stopAll();
    }
    // A real poll after them shows the server was listening all along.
    f.hub.setNeeded({SignalKind::scores}, f.config());
    ASSERT_TRUE(test::runUntil([&] { return f.server.requests.size() == 1; }));
    f.hub.stopAll();
}

TEST(ScoresSource, MakesThePollAndStreamAddressesFromTheScoresAddress) {
    const struct {
        std::string endpoint;
        std::optional<std::string> poll, stream;
    } cases[] = {
        {"http://api.test/v1/scores", "http://api.test/v1/scores?leagues=BL1,PL",
         "ws://api.test/v1/scores/stream?leagues=BL1,PL"},
        {"https://api.test/v1/scores/?x=1", "https://api.test/v1/scores/?leagues=BL1,PL",
         "wss://api.test/v1/scores/stream?leagues=BL1,PL"},
        {"ftp://api.test:2121/scores", "ftp://api.test:2121/scores?leagues=BL1,PL",
         "wss://api.test:2121/scores/stream?leagues=BL1,PL"},
        {"not an address", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScoresSource::pollURL(c.endpoint, {"BL1", "PL"}), c.poll) << c.endpoint;
        EXPECT_EQ(ScoresSource::streamURL(c.endpoint, {"BL1", "PL"}), c.stream) << c.endpoint;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
