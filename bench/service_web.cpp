// The web routes' shared cache, on the friends service in its own process: thousands of
// households asking one live query within its freshness, a few dozen at once, cost the fake
// upstream one call, its target printed beside the figure; so do they when two processes on one
// PostgreSQL database answer them, half each.

#include "Smoke.hpp"
#include "service/fixtures/CoreApplication.hpp"
#include "service/fixtures/FakeUpstream.hpp"
#include "service/fixtures/HttpClient.hpp"
#include "service/fixtures/Registration.hpp"
#include "service/fixtures/ScoresUpstreamBodies.hpp"
#include "service/fixtures/ServiceProcess.hpp"
#include "service/fixtures/TestPostgres.hpp"
#include "service/fixtures/TestSigner.hpp"
#include "service/fixtures/TlsClient.hpp"
#include "service/fixtures/UpstreamFormats.hpp"

#include <QTemporaryDir>
#include <atomic>
#include <barrier>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace kobble::service::test;
namespace fs = std::filesystem;

// Households asking at once, each on a connection of its own.
constexpr int kAtOnce = 40;

fs::path certified(const QTemporaryDir& folder) {
    ensureCoreApplication();
    const fs::path path = folder.path().toStdString();
    if (!makeCertificates(path)) throw std::runtime_error("openssl made no certificates");
    return path;
}

// The service with its weather on a fake upstream.
struct WebWorld {
    QTemporaryDir folder;
    fs::path certificates = certified(folder);
    FakeUpstream upstream{certificates};
    ServiceProcess service{
        certificates / "service",
        {.more = fmt::format(R"("web": {{"userAgent": "kobble-bench/1 bench@example.org", "authorities": "{}",
                                  "sources": {{"metno": {{"base": "{}"}}}}}})",
                             (certificates / "ca.pem").string(), upstream.url("/weather"))}};

    WebWorld() {
        upstream.answer("/weather", {.status = 200, .body = std::string(kMetCompact), .headers = {}});
        if (!service.start()) throw std::runtime_error(service.log());
    }
};

// Runs `work(thread)` on kAtOnce threads that start together.
template <class Work>
void together(Work&& work) {
    std::barrier start(kAtOnce);
    std::vector<std::jthread> threads;
    for (int t = 0; t < kAtOnce; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            work(t);
        });
    }
}

// Registers `households` through the service on `port`.
std::vector<TestSigner> registered(int households, quint16 port) {
    std::vector<TestSigner> signers(static_cast<std::size_t>(households));
    together([&](int t) {
        HttpClient client(port);
        for (int i = t; i < households; i += kAtOnce) {
            TestSigner& signer = signers[static_cast<std::size_t>(i)];
            const auto reply = client.sendSigned(signer, "POST", "/v1/households", registrationBody(signer, "H"));
            if (reply && reply->status == 200) signer.household = nlohmann::json::parse(reply->body).at("id");
        }
    });
    return signers;
}

void BM_ManyHouseholdsOneLiveQuery(benchmark::State& state) {
    const int households = kobble::bench::sized(5000, kAtOnce * 2);
    WebWorld world;
    const std::vector<TestSigner> signers = registered(households, world.service.port());
    std::atomic<int> answered = 0;
    for (auto _ : state) {
        together([&](int t) {
            HttpClient client(world.service.port());
            for (int i = t; i < households; i += kAtOnce) {
                const auto reply = client.sendSigned(signers[static_cast<std::size_t>(i)], "GET",
                                                     "/v1/weather?lat=59.9&lon=10.8");
                if (reply && reply->status == 200) ++answered;
            }
        });
    }
    state.counters["households"] = households;
    state.counters["answered"] = answered.load();
    state.counters["upstream_calls"] = world.upstream.calls("/weather");
    state.counters["target_upstream_calls"] = 1;
}
BENCHMARK(BM_ManyHouseholdsOneLiveQuery)->Iterations(1)->Unit(benchmark::kSecond);

// Two processes of the service on one PostgreSQL database, the Bundesliga's live games on a fake
// upstream.
struct SharedScoresWorld {
    QTemporaryDir folder;
    fs::path certificates = certified(folder);
    FakeUpstream upstream{certificates};
    std::string database = freshPostgresDatabase();
    std::string web = fmt::format(R"("web": {{"userAgent": "kobble-bench/1 bench@example.org", "authorities": "{}",
                                      "scores": {{"openLigaDb": "{}"}}}})",
                                  (certificates / "ca.pem").string(), upstream.url("/oldb"));
    ServiceProcess a{certificates / "a", {.more = web, .store = database}};
    std::unique_ptr<ServiceProcess> b;

    SharedScoresWorld() {
        upstream.answer("/oldb/getmatchdata/bl1", {.status = 200, .body = scores::openLigaDbRound, .headers = {}});
        if (!a.start()) throw std::runtime_error(a.log());
        b = std::make_unique<ServiceProcess>(certificates / "b",
                                             ServiceOptions{.more = web, .store = database, .keys = a.keysFolder()});
        if (!b->start()) throw std::runtime_error(b->log());
    }
};

void BM_ManyHouseholdsOnTwoProcessesOneLiveQuery(benchmark::State& state) {
    const int households = kobble::bench::sized(5000, kAtOnce * 2);
    SharedScoresWorld world;
    const std::vector<TestSigner> signers = registered(households, world.a.port());
    std::atomic<int> answered = 0;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        together([&](int t) {
            HttpClient client(t % 2 == 0 ? world.a.port() : world.b->port());
            for (int i = t; i < households; i += kAtOnce) {
                const auto reply = client.sendSigned(signers[static_cast<std::size_t>(i)], "GET", "/v1/scores?leagues=BL1");
                if (reply && reply->status == 200) ++answered;
            }
        });
    }
    // Live games are asked again every 20 seconds: a run that takes longer spans more intervals.
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    state.counters["households"] = households;
    state.counters["answered"] = answered.load();
    state.counters["seconds"] = seconds;
    state.counters["upstream_polls"] = world.upstream.calls("/oldb/getmatchdata/bl1");
    state.counters["target_upstream_polls"] = 1 + static_cast<int>(seconds / 20);
}
BENCHMARK(BM_ManyHouseholdsOnTwoProcessesOneLiveQuery)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
