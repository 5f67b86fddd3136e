/*
 * Drives the rates, flight and parcel sources against an HTTP server on loopback, with a timer
 * clock the tests move by hand. Settings reach a source when need() hands the rig's config to the
 * hub; the source then asks through a counting transport, and what it found is read back from the
 * hub's snapshot. Answers land asynchronously, so the tests wait for a request or a snapshot
 * before checking it, and settle before claiming that nothing more was asked. The query builder is
 * tested alone first, and the last test checks which helper rules start the sources.
 */
#include "platform/signals/travel/FlightSource.hpp"
#include "platform/signals/travel/ParcelSource.hpp"
#include "platform/signals/travel/RatesSource.hpp"
#include "platform/signals/travel/ServiceQuery.hpp"

#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "helpers/centre/HelperCenter.hpp"
#include "helpers/rules/HelperRules.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/signals/DesktopSignals.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/fixtures/ClockWallTime.hpp"
#include "platform/signals/fixtures/ManualTimerClock.hpp"
#include "platform/signals/fixtures/RecordedServer.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/fixtures/ManualScheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <QFile>
#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using signals::SignalKind;

using test::recorded;

// An old query is replaced as a whole, so "old=1" is gone. In the parcel case "&", "=", the space,
// "#" and "%" become %26, %3D, %20, %23 and %25; left as they are, "&carrier=x" would read as an
// item of its own. The comma between symbols stays plain. A scheme other than http(s) or an
// address without a host gives no URL.
TEST(ServiceQuery, ReplacesTheQueryAndKeepsEachValueInItsItem) {
    const struct {
        std::string endpoint;
        QueryItems items;
        std::optional<std::string> url;
    } cases[] = {
        {"https://api.example/v1/rates?old=1", {{"base", "USD"}, {"symbols", "EUR,GBP"}},
         "https://api.example/v1/rates?base=USD&symbols=EUR,GBP"},
        {"https://api.example/v1/parcels", {{"number", "AB1&carrier=x #2%"}},
         "https://api.example/v1/parcels?number=AB1%26carrier%3Dx%20%232%25"},
        {"ftp://api.example/v1/rates", {{"base", "USD"}}, std::nullopt},
        {"v1/rates", {{"base", "USD"}}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(withQuery(c.endpoint, c.items), c.url) << c.endpoint;
}

// The program's transport, counting the requests it was handed and the answers it gave back.
struct CountingTransport final : HttpTransport {
    using HttpTransport::get;
    // Counts the request before passing it on, so `asked` is never behind `answered`. The callback
    // holds a plain `this`, so the transport has to outlive the requests it has sent.
    void get(const std::string& url, const Headers&, Done done) override {
        ++asked;
        inner.get(url, [this, done = std::move(done)](std::expected<HttpReply, Error> reply) {
            // The source's callback runs before the count goes up. Once `answered` equals `asked`,
            // each answer has therefore been handed over, not merely received.
            done(std::move(reply));
            ++answered;
        });
    }
    QtHttpTransport inner;
    std::atomic<int> asked = 0;
    std::atomic<int> answered = 0;
};

// 18 December 2026, 10:00 UTC, when the manual clock starts.
constexpr double kStart = 1'797'588'000;

// The service on loopback, a hub over one source and a wall clock that moves with the timers.
template <class Source>
struct ServiceRig {
    // Members are set up in the order they are declared, so the comma expression creates the Qt
    // application before the server and the transport below are built. Moving this line down would
    // break that.
    bool qt = (test::ensureCoreApplication(), true);
    test::RecordedServer server{500, "{}"};
    test::ManualTimerClock clock;
    std::shared_ptr<CountingTransport> transport = std::make_shared<CountingTransport>();
    test::ClockWallTime wall{clock, kStart};
    signals::test::ManualScheduler scheduler;
    // Made from the transport, clock and wall time declared above it, and then handed to the hub
    // declared below it. The order of these members is the order of their construction, so it has
    // to stay.
    std::shared_ptr<Source> source;
    signals::SignalHub hub;
    signals::SourceConfig config;

    using Make = std::function<std::shared_ptr<Source>(std::shared_ptr<HttpTransport>, TimerClock&, const WallTime&)>;
    explicit ServiceRig(const Make& make) : source(make(transport, clock, wall)), hub({source}, scheduler) {}
    // Stops the source while the clock, transport and server are still alive; the members are
    // destroyed only after this body has run.
    ~ServiceRig() { hub.stopAll(); }

    std::string endpoint(const char* path) const { return server.base() + "/" + path; }
    // A change to `config` does nothing until this is called again, which is how the tests alter
    // settings on a running source.
    void need(SignalKind kind) { hub.setNeeded({kind}, config); }
    // Moves the clock on and waits until the server has been asked `requests` times in all.
    bool asked(std::size_t requests, double after = 0.1) {
        // An `after` of 0 moves no time, so a request seen then was started by the new settings
        // and not by a timer. The count is a lower bound: a test that wants an exact number has to
        // settle and compare it.
        clock.advance(after);
        return test::runUntil([&] { return server.requests.size() >= requests; });
    }
    // Once the source's queued work has run, lets every answer it asked for land.
    void settle() {
        // Draining comes first because queued work may still send requests. Without it both
        // counters could be equal, even 0 and 0, before the source had asked anything. A failed
        // assertion here leaves only this helper, and the calling test goes on.
        source->drain();
        ASSERT_TRUE(test::runUntil([&] { return transport->answered == transport->asked; }));
    }
};

std::shared_ptr<RatesSource> makeRates(std::shared_ptr<HttpTransport> transport, TimerClock& clock, const WallTime&) {
    return std::make_shared<RatesSource>(std::move(transport), clock);
}

TEST(RatesSource, AsksForTheCurrenciesAgainstTheBaseAndKeepsTheLastGoodRates) {
    ServiceRig<RatesSource> rig(makeRates);
    rig.server.answer("/api/v1/rates?base=USD&symbols=EUR,GBP", {200, recorded("rates.json")});
    rig.config.ratesURL = rig.endpoint("v1/rates");
    rig.config.rateCurrencies = {"EUR", "GBP"};
    rig.need(SignalKind::rates);
    ASSERT_TRUE(rig.asked(1));
    ASSERT_TRUE(test::runUntil([&] { return rig.hub.snapshot().rates.has_value(); }));
    // Copied out of the snapshot, to be compared with later ones after each failure.
    const auto rates = *rig.hub.snapshot().rates;
    EXPECT_EQ(rates.base, "USD");
    EXPECT_DOUBLE_EQ(rates.rates.at("GBP"), 0.7891);
    EXPECT_DOUBLE_EQ(rates.previous->at("EUR"), 0.9498) << "the day before comes from the service";

    // Too many requests, a server error, garbage and a record that does not read.
    const test::RecordedServer::Answer failures[] = {{429, "{}"}, {500, recorded("rates.json")}, {200, "<html>"},
                                                     {200, R"({"base":"USD","rates":{"EUR":"x"},"updated":1})"}};
    // Counts all requests so far. Each of the four failures adds one, so the waits below are for
    // 2, 3, 4 and 5. The 500 answer carries a readable body, which shows that the status alone is
    // enough to reject it.
    std::size_t requests = 1;
    for (const auto& failure : failures) {
        rig.server.answer("/api/v1/rates?base=USD&symbols=EUR,GBP", failure);
        ASSERT_TRUE(rig.asked(++requests, RatesSource::interval));
        // The snapshot equals the old rates before the answer arrives too, so the comparison means
        // something only once the answer has landed.
        rig.settle();
        EXPECT_EQ(rig.hub.snapshot().rates, rates) << failure.status;
    }
}

TEST(RatesSource, FetchesAtOnceForOtherCurrenciesAndNotAtAllForNone) {
    ServiceRig<RatesSource> rig(makeRates);
    rig.config.ratesURL = rig.endpoint("v1/rates");
    rig.need(SignalKind::rates);
    // Gives the first tick time to run, so the empty request list shows that the source chose not
    // to ask.
    rig.clock.advance(0.1);
    rig.settle();
    EXPECT_TRUE(rig.server.requests.empty()) << "no currencies, no request";

    rig.config.rateCurrencies = {"JPY"};
    rig.config.ratesBase = "EUR";
    rig.need(SignalKind::rates);
    // No time passes here: the new currencies themselves start the fetch. It also uses the new
    // base, EUR.
    ASSERT_TRUE(rig.asked(1, 0));
    EXPECT_EQ(rig.server.requests[0], "GET /api/v1/rates?base=EUR&symbols=JPY HTTP/1.1");
    rig.config.ratesURL = rig.endpoint("v2/rates");
    rig.need(SignalKind::rates);
    // Lets the source take in the new address. A fetch started by it would be counted by now, and
    // the total has to stay at one.
    rig.settle();
    EXPECT_EQ(rig.server.requests.size(), 1u) << "a new address alone waits for the next fetch";
}

struct FlightRig : ServiceRig<FlightSource> {
    FlightRig()
        : ServiceRig([](std::shared_ptr<HttpTransport> transport, TimerClock& clock, const WallTime& wall) {
              return std::make_shared<FlightSource>(std::move(transport), clock, wall);
          }) {
        // One flight reads well, one is unknown to the service and one gets an answer that is not
        // JSON, so three requests yield a single flight. The clock starts on 18 December: the
        // 20th, two days ahead, is inside the window, while the 15th and the 22nd are not asked
        // about and need no answer here.
        server.answer("/api/v1/flights?number=LH123&date=2026-12-18", {200, recorded("flight-lh123.json")});
        server.answer("/api/v1/flights?number=BA9&date=2026-12-19", {404, R"({"error":"unknown flight"})"});
        server.answer("/api/v1/flights?number=U21&date=2026-12-20", {200, "not json"});
        config.flightsURL = endpoint("v1/flights");
        config.trackedFlights = {{"LH123", "2026-12-18"}, {"BA9", "2026-12-19"}, {"U21", "2026-12-20"},
                                 {"AF1", "2026-12-15"}, {"AF2", "2026-12-22"}};
    }
};

TEST(FlightSource, AsksAboutTheFlightsOfTheWindowOneAtATimeAndWritesWhatItGot) {
    FlightRig rig;
    rig.need(SignalKind::flights);
    ASSERT_TRUE(rig.asked(3));
    // The third request reaching the server does not mean that its answer has been handled, so the
    // test waits for the published list as well.
    ASSERT_TRUE(test::runUntil([&] { return !rig.hub.snapshot().flights.empty(); }));
    EXPECT_EQ(rig.server.requests, (std::vector<std::string>{
                                       "GET /api/v1/flights?number=LH123&date=2026-12-18 HTTP/1.1",
                                       "GET /api/v1/flights?number=BA9&date=2026-12-19 HTTP/1.1",
                                       "GET /api/v1/flights?number=U21&date=2026-12-20 HTTP/1.1",
                                   })) << "three days back and four ahead are outside the window";
    const auto flights = rig.hub.snapshot().flights;
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].id(), "LH123|2026-12-18");
    EXPECT_EQ(flights[0].departure.terminal, "1");

    // With nothing to follow, no answer will come to replace the list, so the source has to
    // publish the empty one itself.
    rig.config.trackedFlights.clear();
    rig.need(SignalKind::flights);
    ASSERT_TRUE(test::runUntil([&] { return rig.hub.snapshot().flights.empty(); })) << "no flights: an empty list";
}

TEST(FlightSource, AsksEveryTwoMinutesOnlyWhileAFlightIsNear) {
    const struct {
        const char* name;
        double revisedIn; // seconds from the start to the known flight's revised departure
        bool again;       // asked again two or three minutes after the first fetch
    } cases[] = {{"leaving in half an hour", 1'800, true}, {"leaving in two hours", 7'200, false}};
    for (const auto& c : cases) {
        FlightRig rig;
        rig.config.trackedFlights = {{"LH123", "2026-12-18"}};
        // The recorded flight is decoded, given a revised departure relative to the manual clock's
        // start, and encoded again. The distance to departure is then the one thing that differs
        // between the two cases.
        auto near = *core::decodeText<signals::FlightStatus>(recorded("flight-lh123.json").toStdString());
        near.departure.revised = kStart + c.revisedIn;
        rig.server.answer("/api/v1/flights?number=LH123&date=2026-12-18", {200, QByteArray::fromStdString(*core::encodeText(near))});
        rig.need(SignalKind::flights);
        ASSERT_TRUE(rig.asked(1));
        ASSERT_TRUE(test::runUntil([&] { return !rig.hub.snapshot().flights.empty(); })) << c.name;
        rig.clock.advance(FlightSource::interval); // 60 s on: too soon either way
        // Settling first makes the unchanged count a real result and not just a request still
        // under way.
        rig.settle();
        EXPECT_EQ(rig.server.requests.size(), 1u) << c.name;
        // Brings the clock to about three minutes after the first fetch. A departure 1,800 s from
        // the start is still near and gets one more request; one at 7,200 s is too far off and
        // gets none.
        rig.clock.advance(2 * FlightSource::interval);
        rig.settle();
        EXPECT_EQ(rig.server.requests.size(), c.again ? 2u : 1u) << c.name;
    }
}

struct ParcelRig : ServiceRig<ParcelSource> {
    ParcelRig()
        : ServiceRig([](std::shared_ptr<HttpTransport> transport, TimerClock& clock, const WallTime& wall) {
              // The source asks through a lookup, which wraps the same counting transport, so the
              // rig's counters work here as they do for the other sources.
              return std::make_shared<ParcelSource>(std::make_shared<ServerParcelLookup>(std::move(transport)), clock,
                                                    wall);
          }) {
        // The four parcels cover a stale answer, an unknown number, a server error and a header
        // whose value is "True" instead of "true". Only the first has a carrier; the others leave
        // that item out of the query, so their paths end at the number.
        server.answer("/api/v1/parcels?number=AB12345678&carrier=dhl",
                      {200, recorded("parcel-ab.json"), "X-Data-Stale: true\r\n"});
        server.answer("/api/v1/parcels?number=CD12345678", {404, "{}"});
        server.answer("/api/v1/parcels?number=EF12345678", {500, "{}"});
        server.answer("/api/v1/parcels?number=GH12345678", {200, recorded("parcel-gh.json"), "x-data-stale: True\r\n"});
        config.parcelsURL = endpoint("v1/parcels");
        config.trackedParcels = {{"AB12345678", "dhl"}, {"CD12345678", {}}, {"EF12345678", {}}, {"GH12345678", {}}};
    }
    // Waits for exactly this many parcels, so it also serves to see the list shrink, down to 0.
    bool published(std::size_t count) {
        return test::runUntil([&] { return hub.snapshot().parcels.size() == count; });
    }
};

TEST(ParcelSource, LooksEachParcelUpAndMarksWhatItCouldNotRead) {
    ParcelRig rig;
    rig.need(SignalKind::parcels);
    ASSERT_TRUE(rig.asked(4));
    // Four requests give three statuses, because the server error for EF12345678 adds none.
    // GH12345678 therefore moves up to index 2.
    ASSERT_TRUE(rig.published(3));
    const auto parcels = rig.hub.snapshot().parcels;
    EXPECT_EQ(parcels[0].number, "AB12345678");
    EXPECT_TRUE(parcels[0].stale) << "the service said its data is stale";
    // A 404 counts as an answer and is published as a status of its own, unlike the 500.
    EXPECT_EQ(parcels[1], signals::ParcelStatus::at(signals::ParcelStage::notFound, "CD12345678"));
    EXPECT_EQ(parcels[2].number, "GH12345678") << "a failed first lookup leaves no status";
    EXPECT_FALSE(parcels[2].stale) << "the header's value is compared as sent";

    // The failed lookup brings the next fetch forward to five minutes; the delivered parcel is not
    // asked again; the others are, and a server error now keeps a stale copy.
    rig.server.answer("/api/v1/parcels?number=CD12345678", {500, "{}"});
    // Stops about a minute short of the retry: with the five minutes named above, 300 - 61 = 239
    // s. No parcel may be asked about yet.
    rig.clock.advance(ParcelSource::retryWait - 61);
    rig.settle();
    EXPECT_EQ(rig.server.requests.size(), 4u);
    // Makes up the missing 61 s and adds one interval, so that a tick falls after the wait has
    // ended. Three parcels are asked about again, which takes the total from 4 to 7.
    ASSERT_TRUE(rig.asked(7, 61 + ParcelSource::interval));
    rig.settle();
    EXPECT_EQ(std::ranges::count(rig.server.requests, "GET /api/v1/parcels?number=GH12345678 HTTP/1.1"), 1);
    const auto again = rig.hub.snapshot().parcels;
    // Still three: EF12345678 has failed twice and has no earlier status to fall back on.
    ASSERT_EQ(again.size(), 3u);
    // The lookup that found nothing is now the last known status. The 500 keeps it and marks it
    // stale.
    EXPECT_TRUE(again[1].stale);
    EXPECT_EQ(again[1].stage(), signals::ParcelStage::notFound);
}

TEST(ParcelSource, StartsAFetchAtOnceForOtherParcelsAndNeverTwoAtATime) {
    ParcelRig rig;
    rig.config.trackedParcels = {{"CD12345678", {}}};
    rig.need(SignalKind::parcels);
    ASSERT_TRUE(rig.asked(1));
    ASSERT_TRUE(rig.published(1));

    // A slow service: the fetch waits for its answer, and ticks meanwhile start nothing.
    rig.server.hold();
    // The held parcel comes first in the list, so the fetch is stuck on it before it gets to the
    // second one.
    rig.config.trackedParcels = {{"GH12345678", {}}, {"CD12345678", {}}};
    rig.need(SignalKind::parcels);
    ASSERT_TRUE(rig.asked(2, 0));
    // Goes past the calm wait and one more interval, so ticks do come while the answer is held.
    rig.clock.advance(ParcelSource::calmWait + ParcelSource::interval);
    rig.source->drain();
    // Reads the transport's count, not the server's, because a request shows there as soon as it
    // is sent.
    EXPECT_EQ(rig.transport->asked, 2) << "no second fetch while one waits";
    rig.server.release();
    // Once released, the same fetch goes on to the second parcel without any time passing: one
    // request from the first fetch and two from this one.
    ASSERT_TRUE(rig.asked(3, 0));
    ASSERT_TRUE(test::runUntil([&] {
        const auto parcels = rig.hub.snapshot().parcels;
        return parcels.size() == 2 && parcels[0].number == "GH12345678";
    }));

    // No answer is waited for here; the list shrinks from the settings alone.
    rig.config.trackedParcels = {{"GH12345678", {}}};
    rig.need(SignalKind::parcels);
    ASSERT_TRUE(rig.published(1)) << "an unfollowed parcel falls away at once";
    rig.config.parcelsURL.reset();
    rig.need(SignalKind::parcels);
    ASSERT_TRUE(rig.published(0)) << "without the service, no parcels";
}

// The program's travel sources under a hub, started and stopped by what the switched-on rules read.
TEST(TravelSources, RunOnlyWhileASwitchedOnRuleReadsThem) {
    test::ensureCoreApplication();
    std::ifstream file(KOBBLE_SOURCE_DIR "/content/helpers.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto catalog = content::HelperCatalog::decode(text.str());
    ASSERT_TRUE(catalog.has_value());
    signals::test::ManualScheduler scheduler;
    signals::SignalHub hub(DesktopSignals::travelSources(), scheduler);
    // The centre turns preferences into the signal kinds its rules need, and the hub starts and
    // stops its sources to match.
    helpers::HelperCenter centre(*catalog, {}, helpers::HelperRules::all());
    const struct {
        std::string helper;
        SignalKind kind;
    } cases[] = {{"rates", SignalKind::rates}, {"ratewatch", SignalKind::rates},
                 {"flight", SignalKind::flights}, {"parcel", SignalKind::parcels}};
    for (const auto& c : cases) {
        // Builds fresh preferences on each call, so nothing carries over from the case before. Two
        // helpers read the rates, and each of them has to start that source by itself.
        const auto switched = [&](bool on) {
            helpers::HelperPreferences preferences;
            preferences.update(c.helper, [on](helpers::HelperSetting& setting) { setting.on = on; });
            centre.setPreferences(preferences);
            hub.setNeeded(centre.neededSources(), {});
        };
        switched(true);
        EXPECT_TRUE(hub.runningKinds().contains(c.kind)) << c.helper << " on";
        // Switching off in the same pass checks that a source already running is stopped, not just
        // that it was never started.
        switched(false);
        EXPECT_FALSE(hub.runningKinds().contains(c.kind)) << c.helper << " off";
    }
    hub.stopAll();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
