/*
 * Follows a weather reading from a place to the hub's snapshot, against a local server that gives
 * prepared answers. The lower tests take the provider and the HTTP transport alone; the upper ones
 * join server, provider, location reader, source and hub in WeatherFixture. Answers arrive through
 * callbacks, so a test starts a request and then waits on a condition with runUntil before it
 * checks. Timed reads come from a manual clock that the test advances itself.
 */
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/fixtures/ManualTimerClock.hpp"
#include "platform/signals/fixtures/RecordedServer.hpp"
#include "platform/signals/weather/LocationWeatherSource.hpp"
#include "platform/signals/weather/ProxyWeatherProvider.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/fixtures/ManualScheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <gtest/gtest.h>

#include <QFile>

#include <atomic>
#include <cmath>
#include <limits>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using signals::SignalKind;
using signals::WeatherSummary;

// A file that cannot be opened gives an empty body, which then shows up as a failed comparison in
// the tests that expect the recorded summary.
QByteArray recordedAnswer() {
    QFile file(KOBBLE_SOURCE_DIR "/tests/platform/signals/fixtures/weather-answer.json");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The values the recorded answer must parse to, compared as a whole, so the JSON file and this
// constant have to be changed together.
const WeatherSummary recorded{.rainChanceNext3h = 0.6,
                              .temperatureC = 14.5,
                              .highC = 17,
                              .lowC = 9.25,
                              .condition = "Light rain",
                              .fetchedAt = core::Date::fromSeconds(1797580800),
                              .attributionURL = "https://weather.example.org/legal"};

// Asks the provider once and runs the event loop until it answers.
std::expected<WeatherSummary, WeatherProvider::Error> ask(WeatherProvider& provider, double latitude, double longitude) {
    std::optional<std::expected<WeatherSummary, WeatherProvider::Error>> answer;
    provider.weather(latitude, longitude, [&](auto summary) { answer = std::move(summary); });
    EXPECT_TRUE(test::runUntil([&] { return answer.has_value(); }));
    // If the wait ran out there is no answer to unwrap; the failure is already recorded above, and
    // the caller gets an ordinary error.
    return answer.value_or(std::unexpected(WeatherProvider::Error::unreachable));
}

TEST(ProxyWeatherProvider, AsksTheServiceForThePlaceAndReadsItsAnswerWhateverTheStatus) {
    test::ensureCoreApplication();
    struct Case {
        const char* what;
        int status;
        QByteArray body;
        std::optional<WeatherSummary> summary;
    };
    // What the overlong row must give: the 500 characters of its condition cut to 80, and no
    // attribution link, since it was plain http.
    WeatherSummary bounded = recorded;
    bounded.condition = std::string(80, 'x');
    bounded.attributionURL.reset();
    const Case cases[] = {
        {"the recorded answer", 200, recordedAnswer(), recorded},
        {"an error status with a summary", 503, recordedAnswer(), recorded},
        {"not a summary", 200, R"({"temperatureC": 3})", std::nullopt},
        {"not JSON", 502, "<html>Bad gateway</html>", std::nullopt},
        {"outside text bounded, plain http dropped", 200,
         R"({"rainChanceNext3h":0.6,"temperatureC":14.5,"highC":17,"lowC":9.25,"condition":")" +
             QByteArray(500, 'x') + R"(","fetchedAt":1797580800,"attributionURL":"http://weather.example.org"})",
         bounded},
        {"a body past the limit", 200, QByteArray(QtHttpTransport::maxBody * 2, ' '), std::nullopt},
    };
    for (const Case& c : cases) {
        test::RecordedServer server(c.status, c.body);
        ProxyWeatherProvider provider(server.base(), std::make_shared<QtHttpTransport>());
        // The coordinates go out with one decimal: 52.5167 becomes 52.5 and -13.3833 becomes
        // -13.4, sign kept.
        const auto answer = ask(provider, 52.5167, -13.3833);
        // Turning the result into an optional drops the kind of error, so these rows tell a
        // summary from a failure but not one failure from another.
        EXPECT_EQ(answer ? std::optional(*answer) : std::nullopt, c.summary) << c.what;
        // This has to stop the test on a mismatch, because front() on an empty list is undefined.
        ASSERT_EQ(server.requests.size(), 1u) << c.what;
        EXPECT_EQ(server.requests.front(), "GET /api/v1/weather?lat=52.5&lon=-13.4 HTTP/1.1") << c.what;
    }
}

// A source that goes while its request is out leaves the one waiting holding the transport; that
// last hold goes with the answer, and the transport with it, its replies and all.
TEST(QtHttpTransport, HeldOnlyByTheOneWaitingGoesCleanlyWithTheAnswer) {
    test::ensureCoreApplication();
    const struct {
        const char* what;
        QByteArray body;
        std::optional<int> status; // none: too large
    } cases[] = {{"an answer", "{}", 200}, {"a body past the limit", QByteArray(QtHttpTransport::maxBody * 2, ' '), std::nullopt}};
    for (const auto& c : cases) {
        test::RecordedServer server(200, c.body);
        auto transport = std::make_shared<QtHttpTransport>();
        // A weak pointer sees the transport go without keeping it alive.
        const std::weak_ptr<QtHttpTransport> gone = transport;
        std::optional<std::expected<HttpReply, HttpTransport::Error>> answer;
        // The callback owns a share of the transport. Once the test resets its own pointer below,
        // the request goes on only because of this capture.
        transport->get(server.base() + "/v1/weather", [&answer, held = transport](auto reply) { answer = std::move(reply); });
        transport.reset();
        // Both conditions are needed: the answer is stored while the callback still runs, and its
        // share is released only when the callback itself is destroyed.
        ASSERT_TRUE(test::runUntil([&] { return answer.has_value() && gone.expired(); })) << c.what;
        // Runs the deleteLater() calls still pending for any object, so that cleanup left by the
        // transport happens within this case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(*answer ? std::optional(answer->value().status) : std::nullopt, c.status) << c.what;
    }
}

TEST(LocationWeatherSource, RoundsTheGivenPlaceHalvesAwayFromZero) {
    using signals::RoughLocation;
    EXPECT_EQ(LocationWeatherSource::rounded({52.5167, 13.3833}), (RoughLocation{52.5, 13.4}));
    // A quarter is exact in binary, so these are true halves: -0.25 gives -0.3 and 0.25 gives 0.3,
    // where rounding halves to even would give -0.2 and 0.2.
    EXPECT_EQ(LocationWeatherSource::rounded({-0.25, 0.25}), (RoughLocation{-0.3, 0.3}));
    // One coordinate that is not finite rejects the whole place, even when the other is good.
    EXPECT_EQ(LocationWeatherSource::rounded({std::nan(""), 1}), std::nullopt);
    EXPECT_EQ(LocationWeatherSource::rounded({1, std::numeric_limits<double>::infinity()}), std::nullopt);
}

// A provider that counts the answers handed back, so a test knows when one has come.
struct CountingProvider final : WeatherProvider {
    explicit CountingProvider(std::shared_ptr<WeatherProvider> inner) : inner(std::move(inner)) {}
    void weather(double latitude, double longitude, Done done) override {
        ++asked;
        // The count goes up after done has returned, so a test that sees it knows the receiver has
        // finished with the answer. The callback holds a plain this, so the provider must outlive
        // its requests.
        inner->weather(latitude, longitude, [this, done = std::move(done)](auto summary) {
            done(std::move(summary));
            ++answered;
        });
    }
    std::shared_ptr<WeatherProvider> inner;
    // Atomic, so a test can read the counts while another thread raises them.
    std::atomic<int> asked = 0, answered = 0;
};

// A location reader that answers at once with what the test set, counting the asks.
struct FixedReader final : LocationReader {
    // Calls done before returning, so the answer must be set before a source can ask.
    void locate(Done done) override {
        ++asked;
        done(answer);
    }
    Answer answer;
    std::atomic<int> asked = 0;
};

// The order of the members matters: the provider needs the server's address, the source needs
// provider, reader and clock, and the hub needs source and scheduler. Destruction runs backwards,
// so the hub goes first and the server outlives those that send to it.
struct WeatherFixture {
    // First: the server's sockets need the Qt application.
    bool qt = (test::ensureCoreApplication(), true);
    test::RecordedServer server{200, recordedAnswer()};
    std::shared_ptr<CountingProvider> provider = std::make_shared<CountingProvider>(
        std::make_shared<ProxyWeatherProvider>(server.base(), std::make_shared<QtHttpTransport>()));
    std::shared_ptr<FixedReader> reader = std::make_shared<FixedReader>();
    test::ManualTimerClock clock;
    signals::test::ManualScheduler scheduler;
    std::shared_ptr<LocationWeatherSource> source = std::make_shared<LocationWeatherSource>(provider, reader, clock);
    signals::SignalHub hub{{source}, scheduler};
    signals::SourceConfig given{.place = signals::RoughLocation{52.5167, 13.3833}};
};

TEST(LocationWeatherSource, PublishesThePlaceAndItsWeatherWhileTheWeatherIsNeeded) {
    WeatherFixture f;
    f.hub.setNeeded({SignalKind::location}, f.given);
    ASSERT_TRUE(test::runUntil([&] { return f.hub.snapshot().roughLocation.has_value(); }));
    EXPECT_EQ(f.hub.snapshot().roughLocation, (signals::RoughLocation{52.5, 13.4}));
    EXPECT_EQ(f.hub.snapshot().locationAccess, signals::PermissionStatus::granted);
    // With only the location needed, the place is published without any weather request.
    EXPECT_EQ(f.provider->asked, 0);
    EXPECT_EQ(f.reader->asked, 0) << "the user's place wins";
    // The first read has published the place; it ends before the weather is wanted, or it would
    // fetch the weather too.
    f.source->drain();

    f.hub.setNeeded({SignalKind::location, SignalKind::weather}, f.given); // same source: nothing restarts
    // The next read is due by the manual clock, so without this step the weather would not be
    // fetched.
    f.clock.advance(LocationWeatherSource::readEvery);
    ASSERT_TRUE(test::runUntil([&] { return f.hub.snapshot().weather.has_value(); }));
    EXPECT_EQ(f.hub.snapshot().weather, recorded);
    // Comparing the whole list also proves that a single request was sent.
    EXPECT_EQ(f.server.requests, std::vector<std::string>{"GET /api/v1/weather?lat=52.5&lon=13.4 HTTP/1.1"});
}

TEST(LocationWeatherSource, WithoutTheUsersPlaceTheReaderIsAskedAndItsAnswerKept) {
    using Answer = LocationReader::Answer;
    struct Case {
        const char* what;
        Answer answer;
        std::optional<signals::RoughLocation> published;
        // How many answers the provider must have handed back; without a place there is nothing to
        // ask it for.
        int fetches;
    };
    const Case cases[] = {
        {"a place from the desktop", {signals::RoughLocation{48.137, 11.575}, signals::PermissionStatus::granted},
         signals::RoughLocation{48.1, 11.6}, 1},
        {"refused", {std::nullopt, signals::PermissionStatus::denied}, std::nullopt, 0},
        {"no location service", {std::nullopt, signals::PermissionStatus::notDetermined}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        WeatherFixture f;
        f.reader->answer = c.answer;
        // Starts from granted, so that the refused and absent cases show a visible change once the
        // reader's answer is published.
        f.hub.update([](signals::SignalSnapshot& s) { s.locationAccess = signals::PermissionStatus::granted; });
        // The empty config names no place, which is what sends the source to the reader.
        f.hub.setNeeded({SignalKind::weather}, {});
        // Where no fetch is expected, the place and the count already match at the start, so the
        // change of access is what shows that the read took place.
        ASSERT_TRUE(test::runUntil([&] {
            const auto s = f.hub.snapshot();
            return s.locationAccess == c.answer.access && s.roughLocation == c.published &&
                   f.provider->answered == c.fetches;
        })) << c.what;
        EXPECT_EQ(f.reader->asked, 1) << c.what;
    }
}

TEST(LocationWeatherSource, AnAnswerThatComesAfterStopChangesNothing) {
    WeatherFixture f;
    // Held before the source starts, so the answer cannot arrive ahead of the stop.
    f.server.hold();
    f.hub.setNeeded({SignalKind::weather}, f.given);
    // The request must have reached the server, or stopping would come before there was anything
    // to answer late.
    ASSERT_TRUE(test::runUntil([&] { return f.server.requests.size() == 1; }));
    f.hub.stopAll();
    f.server.release();
    // Waits until the late answer has been delivered; checking the snapshot sooner would pass
    // without testing anything.
    ASSERT_TRUE(test::runUntil([&] { return f.provider->answered == 1; }));
    EXPECT_FALSE(f.hub.snapshot().weather.has_value());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
