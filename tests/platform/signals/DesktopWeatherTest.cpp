/*
 * Tests the desktop weather provider and the fallback that turns to a weather service when the
 * desktop fails or is slow. The fallback is run with scripted providers and a manual timer, so no
 * real time passes. Forecast readings are built by hand around one fixed moment and turned into
 * summaries without a network. The last test runs libgweather itself through a proxy that hangs
 * up, and checks threads and lifetimes.
 */
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/friends/fixtures/ManualTimer.hpp"
#include "platform/signals/weather/FallbackWeatherProvider.hpp"
#include "platform/signals/weather/GWeatherProvider.hpp"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using Answer = std::expected<signals::WeatherSummary, WeatherProvider::Error>;
using enum WeatherProvider::Error;

// A provider that answers at once with what the test set, counting the asks.
struct ScriptedProvider final : WeatherProvider {
    explicit ScriptedProvider(Answer answer) : answer(std::move(answer)) {}
    // The callback runs before this call returns, so the fallback must cope with an answer that
    // arrives while it is still asking.
    void weather(double, double, Done done) override {
        ++asked;
        done(answer);
    }
    Answer answer;
    int asked = 0;
};

// The two differ in each field set, so an answer shows which provider gave it.
const signals::WeatherSummary desktopSays{.temperatureC = 4, .condition = "Overcast"};
const signals::WeatherSummary serviceSays{.temperatureC = 5, .condition = "Light rain"};

TEST(FallbackWeatherProvider, AsksTheServiceOnlyWhenTheDesktopFails) {
    const struct {
        const char* what;
        Answer desktop;
        Answer service;
        // How often the service should have been asked: 0 when the desktop answered, otherwise 1.
        int serviceAsked;
        Answer given;
    } cases[] = {
        {"the desktop's weather", desktopSays, serviceSays, 0, desktopSays},
        {"the desktop unreachable", std::unexpected(unreachable), serviceSays, 1, serviceSays},
        {"the desktop unreadable", std::unexpected(unreadable), serviceSays, 1, serviceSays},
        {"both failing", std::unexpected(unreachable), std::unexpected(unreadable), 1,
         std::unexpected(unreadable)},
    };
    // When both fail, the service's error is passed on, not the desktop's. The last case gives
    // them different errors to tell the two apart.
    for (const auto& c : cases) {
        auto desktop = std::make_shared<ScriptedProvider>(c.desktop);
        auto service = std::make_shared<ScriptedProvider>(c.service);
        auto timer = std::make_unique<test::ManualTimer>();
        // The provider takes ownership of the timer, so this plain pointer is good only while the
        // provider lives.
        auto* clock = timer.get();
        FallbackWeatherProvider provider(desktop, service, std::move(timer));
        std::vector<Answer> answers;
        provider.weather(52.5, 13.4, [&answers](Answer answer) { answers.push_back(std::move(answer)); });
        // The patience running out after the answer changes nothing.
        ASSERT_TRUE(clock->isWaiting()) << c.what;
        clock->runNext();
        EXPECT_EQ(desktop->asked, 1) << c.what;
        EXPECT_EQ(service->asked, c.serviceAsked) << c.what;
        EXPECT_EQ(answers, std::vector{c.given}) << c.what;
    }
}

// A provider that keeps its asks and answers only when the test says.
struct SilentProvider final : WeatherProvider {
    // The callbacks are kept, so the test can answer after the fallback has stopped waiting.
    void weather(double, double, Done done) override { waiting.push_back(std::move(done)); }
    std::vector<Done> waiting;
};

TEST(FallbackWeatherProvider, AsksTheServiceOnceTheDesktopHasKeptItWaitingTooLong) {
    auto desktop = std::make_shared<SilentProvider>();
    auto service = std::make_shared<ScriptedProvider>(serviceSays);
    auto timer = std::make_unique<test::ManualTimer>();
    auto* clock = timer.get();
    FallbackWeatherProvider provider(desktop, service, std::move(timer));
    std::vector<Answer> answers;
    provider.weather(52.5, 13.4, [&answers](Answer answer) { answers.push_back(std::move(answer)); });
    EXPECT_EQ(service->asked, 0);
    EXPECT_TRUE(answers.empty());
    // Running the timer returns the delay it was set for, which checks the length of the patience
    // and ends it in one step.
    EXPECT_EQ(clock->runNext(), FallbackWeatherProvider::kPatience);
    EXPECT_EQ(service->asked, 1);
    EXPECT_EQ(answers, std::vector<Answer>{serviceSays});
    // The desktop's late word, good or bad, is not a second answer.
    ASSERT_EQ(desktop->waiting.size(), 1U);
    desktop->waiting[0](desktopSays);
    EXPECT_EQ(service->asked, 1);
    EXPECT_EQ(answers, std::vector<Answer>{serviceSays});
}

// A fixed moment in seconds, so the results do not depend on when the tests run.
constexpr double now = 1'800'000'000;
constexpr double hour = 3600;

gweather::Hour at(double seconds, double temperatureC, bool wet = false) {
    return {.at = static_cast<long long>(seconds),
            .hasTemperature = true,
            .temperatureC = temperatureC,
            .wet = wet};
}

// The reading points into the caller's vector and copies nothing, so the vector must outlive it
// and must not grow meanwhile. The low and high are left unset, so the range has to come from the
// hours.
gweather::Reading reading(double temperatureC, const std::vector<gweather::Hour>& hours) {
    return {
        .reached = true,
        .hasTemperature = true,
        .temperatureC = temperatureC,
        .condition = "Overcast",
        .attribution =
            "Weather data from the <a href=\"https://www.met.no/\">Norwegian Meteorological Institute</a>.",
        .hours = hours.data(),
        .hourCount = static_cast<int>(hours.size())};
}

// Turns a failure into an empty optional and loses which error it was; tests about errors call
// summary directly. Today ends 12 hours after the fixed moment unless told otherwise.
std::optional<signals::WeatherSummary> read(const gweather::Reading& reading,
                                            double todayEnds = now + 12 * hour) {
    const auto summary =
        GWeatherProvider::summary(reading, core::Date::fromSeconds(now), core::Date::fromSeconds(todayEnds));
    return summary ? std::optional(*summary) : std::nullopt;
}

TEST(GWeatherProvider, ReadsTodaysRangeAndTheComingRainFromTheForecastHours) {
    // The hour that began 30 minutes ago is still under way and counts, with 7 degrees. Of 7, 12,
    // 8 and 3 the high is 12 and the low 3; the 30 from two hours ago and the 20 from 13 hours
    // ahead, past the end of today, would break both. The wet hour two hours ahead gives the rain.
    const std::vector hours{at(now - 2 * hour, 30, true), at(now - hour / 2, 7), at(now + hour, 12),
                            at(now + 2 * hour, 8, true),  at(now + 5 * hour, 3), at(now + 13 * hour, 20)};
    const auto summary = read(reading(10, hours));
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->temperatureC, 10);
    EXPECT_EQ(summary->highC, 12) << "two hours ago and tomorrow are left out";
    EXPECT_EQ(summary->lowC, 3);
    EXPECT_EQ(summary->rainChanceNext3h, 1);
    EXPECT_EQ(summary->condition, "Overcast");
    EXPECT_EQ(summary->fetchedAt, core::Date::fromSeconds(now));
    EXPECT_EQ(summary->attributionURL, "https://www.met.no/");
}

TEST(GWeatherProvider, CountsRainFromNowOrTheHourUnderWayForThreeHoursOnly) {
    // The window takes in the hour under way and stops short of three hours ahead: an hour
    // starting half an hour ago counts, one from two hours ago does not, and one starting exactly
    // at three hours is already outside. The chance is 0 or 1, since the readings only say wet or
    // dry.
    const struct {
        const char* what;
        bool wetNow;
        std::vector<gweather::Hour> hours;
        double chance;
    } cases[] = {
        {"dry hours", false, {at(now + hour, 5), at(now + 2 * hour, 5)}, 0},
        {"rain falling now", true, {at(now + hour, 5)}, 1},
        {"rain in the hour under way", false, {at(now - hour / 2, 5, true)}, 1},
        {"rain that has passed", false, {at(now - 2 * hour, 5, true)}, 0},
        {"rain after three hours", false, {at(now + 3 * hour, 5, true), at(now + 4 * hour, 5, true)}, 0},
    };
    for (const auto& c : cases) {
        auto given = reading(5, c.hours);
        // Rain at this moment is enough by itself; the hours given with it are dry.
        given.wet = c.wetNow;
        const auto summary = read(given);
        ASSERT_TRUE(summary) << c.what;
        EXPECT_EQ(summary->rainChanceNext3h, c.chance) << c.what;
    }
}

TEST(GWeatherProvider, TakesLibgweathersOwnRangeAndKeepsOnlyAnHttpsCredit) {
    const std::vector<gweather::Hour> none;
    auto given = reading(10, none);
    // With both flags set the range is taken from the reading, and there are no hours here it
    // could come from.
    given.hasLow = given.hasHigh = true;
    given.lowC = 2;
    given.highC = 15;
    // A plain http link costs only the credit's address; the rest of the summary still stands.
    given.attribution = "Data from <a href=\"http://weather.example.org/\">an example</a>";
    const auto summary = read(given);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->lowC, 2);
    EXPECT_EQ(summary->highC, 15);
    EXPECT_EQ(summary->attributionURL, std::nullopt);

    // A null credit and an empty condition are both valid input and must not make the reading
    // fail.
    given.attribution = nullptr;
    given.condition = "";
    const auto plain = read(given);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->attributionURL, std::nullopt);
    EXPECT_EQ(plain->condition, "");
}

TEST(GWeatherProvider, SaysUnreachableForNothingAndUnreadableWithoutATemperature) {
    const std::vector<gweather::Hour> hours{at(now + hour, 12)};
    auto nothing = reading(10, hours);
    // The temperature is still set, so this shows that reached is what decides, whatever else the
    // reading holds.
    nothing.reached = false;
    EXPECT_EQ(
        GWeatherProvider::summary(nothing, core::Date::fromSeconds(now), core::Date::fromSeconds(now + hour)),
        std::unexpected(unreachable));
    auto noTemperature = reading(10, hours);
    // The forecast hour has a temperature, but it must not stand in for the missing current one.
    noTemperature.hasTemperature = false;
    EXPECT_EQ(GWeatherProvider::summary(noTemperature, core::Date::fromSeconds(now),
                                        core::Date::fromSeconds(now + hour)),
              std::unexpected(unreadable));
}

// libgweather itself, in a process of its own whose every request goes through a proxy on
// loopback that hangs up at once: it gets nothing, whatever the machine's network.
struct HangingUpProxy {
    // Listens on a port the system picks, so runs side by side do not collide.
    QTcpServer server;
    int connections = 0;

    HangingUpProxy() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            // More than one connection may be pending when the signal is handled, so the queue is
            // emptied.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                ++connections;
                // abort drops the connection at once, without sending anything. The socket is
                // deleted later, from the event loop, rather than in the middle of this handler.
                socket->abort();
                socket->deleteLater();
            }
        });
    }
    // Holds a real port only once the server is listening, which the test asserts before using it.
    std::string address() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()); }
};

struct Asked {
    std::vector<Answer> answers;
    // Once false it stays false, so one answer on a wrong thread is enough to show. It is also
    // true when nothing was answered, so the answers have to be checked as well.
    bool onMainThread = true;
};

// Asks from a thread of its own, as the weather source does.
void askFromAnotherThread(WeatherProvider& provider, Asked& asked) {
    std::thread([&] {
        provider.weather(52.5, 13.4, [&asked](Answer answer) {
            asked.onMainThread =
                asked.onMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
            asked.answers.push_back(std::move(answer));
        });
    }).join();
}

TEST(GWeatherOffline, AnswersUnreachableOnceOnTheMainThreadAndNeverAfterItsProviderWent) {
    // The proxy settings go into the environment of the whole process and stay there, where other
    // tests would meet them.
    if (std::getenv("KOBBLE_TEST_GWEATHER_OFFLINE") == nullptr) GTEST_SKIP() << "needs a process of its own";
    test::ensureCoreApplication();
    ASSERT_STREQ(QAbstractEventDispatcher::instance()->metaObject()->className(), "QEventDispatcherGlib")
        << "libgweather runs only on glib's main context";
    // The proxy listens before its address goes into the environment, and both happen before the
    // first provider is made.
    HangingUpProxy proxy;
    ASSERT_TRUE(proxy.server.isListening());
    ::setenv("GIO_USE_PROXY_RESOLVER", "libproxy", 1);
    ::setenv("https_proxy", proxy.address().c_str(), 1);
    ::setenv("http_proxy", proxy.address().c_str(), 1);
    const GWeatherProvider::Caller caller{.applicationId = "app.kobble.Kobble",
                                          .contact = "https://kobble.example/"};

    // One provider is kept throughout, one is destroyed while its request runs, and one is asked
    // only after that.
    GWeatherProvider kept(caller);
    auto dropped = std::make_unique<GWeatherProvider>(caller);
    GWeatherProvider later(caller);
    Asked fromKept, fromDropped, fromLater;
    askFromAnotherThread(kept, fromKept);
    askFromAnotherThread(*dropped, fromDropped);
    // Its update under way: the hand-over to the main thread has run and libgweather is asking.
    ASSERT_TRUE(test::runUntil([&] { return proxy.connections >= 2; }));
    // The request is still under way here. Its end must neither touch the destroyed provider nor
    // call the callback.
    dropped.reset();
    // An answer to this one shows that dropping a provider leaves the others working, and waiting
    // for it gives the dropped request time to end.
    askFromAnotherThread(later, fromLater);
    ASSERT_TRUE(test::runUntil([&] { return !fromKept.answers.empty() && !fromLater.answers.empty(); }));

    // Comparing the whole list checks the error and also that it was given exactly once.
    EXPECT_EQ(fromKept.answers, std::vector<Answer>{std::unexpected(unreachable)});
    EXPECT_EQ(fromLater.answers, std::vector<Answer>{std::unexpected(unreachable)});
    EXPECT_TRUE(fromKept.onMainThread);
    EXPECT_TRUE(fromLater.onMainThread);
    EXPECT_TRUE(fromDropped.answers.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
