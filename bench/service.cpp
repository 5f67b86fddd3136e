// The friends service on loopback, in its own process, with the budgets printed beside the
// figures: a sync of 500 friends, a sync after thousands of ended visits, an unchanged sync (304),
// a delivery post, 200 idle live sockets, and resident memory with 10,000 households.

#include "Smoke.hpp"
#include "core/Ed25519.hpp"
#include "core/FriendsBounds.hpp"
#include "core/text/Base64.hpp"
#include "service/fixtures/CoreApplication.hpp"
#include "service/fixtures/HttpClient.hpp"
#include "service/fixtures/Registration.hpp"
#include "service/fixtures/SealedDelivery.hpp"
#include "service/fixtures/ServiceProcess.hpp"
#include "service/fixtures/TestSigner.hpp"
#include "service/store/SqliteStore.hpp"
#include "service/store/SqliteSql.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QWebSocket>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble::service::test;
using nlohmann::json;
namespace core = kobble::core;

// A call the setup needs that the service refused.
struct SetupRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs a benchmark whose setup the service may refuse, reporting a refusal as its error.
template <class Body>
void refusalsStop(benchmark::State& state, Body&& body) {
    try {
        body();
    } catch (const SetupRefused& refused) {
        state.SkipWithError(refused.what());
    }
}

// A service of its own and a client on one kept-alive connection.
struct World {
    QTemporaryDir folder;
    ServiceProcess service{folder.path().toStdString()};
    std::unique_ptr<HttpClient> client;

    World() { start(); }

    void start() {
        if (!service.start()) throw std::runtime_error(service.log());
        client = std::make_unique<HttpClient>(service.port());
    }

    // The answer to a call the benchmark's setup needs; a refusal stops the benchmark with what the
    // service said (see refusalsStop).
    json needed(const TestSigner& signer, std::string_view method, const std::string& target,
                std::string_view body, std::string_view what) {
        const auto reply = client->sendSigned(signer, method, target, body);
        if (!reply) throw SetupRefused(fmt::format("{}: no answer", what));
        if (reply->status / 100 != 2)
            throw SetupRefused(fmt::format("{}: {} {}", what, reply->status, reply->body));
        return reply->body.empty() ? json() : json::parse(reply->body);
    }

    TestSigner join(const std::string& name) {
        TestSigner signer;
        signer.household =
            needed(signer, "POST", "/v1/households", registrationBody(signer, name), "a registration")
                .at("id");
        return signer;
    }

    // A household may invite only a few friends every few minutes: one that gathers many is the one
    // they invite.
    void befriend(const TestSigner& inviter, const TestSigner& invited) {
        const std::string code = needed(inviter, "POST", "/v1/invites", "{}", "an invitation").at("code");
        needed(invited, "POST", "/v1/invites/" + code + "/accept", "{}", "an invitation's acceptance");
        needed(inviter, "POST", "/v1/friends/" + invited.household + "/confirm", "{}",
               "a friend's confirmation");
    }

    // The service process's CPU time so far, in clock ticks, and its context switches.
    std::pair<long, long> cpuAndWakeups() const {
        std::ifstream stat("/proc/" + std::to_string(service.pid()) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) utime = std::stol(field);
            if (i == 15) stime = std::stol(field);
        }
        std::ifstream status("/proc/" + std::to_string(service.pid()) + "/status");
        long switches = 0;
        for (std::string line; std::getline(status, line);) {
            if (line.find("ctxt_switches:") != std::string::npos)
                switches += std::stol(line.substr(line.find(':') + 1));
        }
        return {utime + stime, switches};
    }

    long residentKilobytes() const {
        std::ifstream status("/proc/" + std::to_string(service.pid()) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
        }
        return 0;
    }
};

// Times each call and reports its 99th percentile beside the budget.
template <class Call>
void timed(benchmark::State& state, double budgetMs, Call&& call) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        call();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        ms.push_back(took.count());
        state.SetIterationTime(took.count() / 1000);
    }
    std::ranges::sort(ms);
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["budget_p99_ms"] = budgetMs;
}

void BM_SyncWith500Friends(benchmark::State& state) {
    refusalsStop(state, [&] {
        World world;
        const TestSigner oak = world.join("Oak");
        for (int i = 0; i < kobble::bench::sized(500, 5); ++i)
            world.befriend(world.join("F" + std::to_string(i)), oak);
        timed(state, 20, [&] { benchmark::DoNotOptimize(world.client->sendSigned(oak, "GET", "/v1/sync")); });
    });
}
BENCHMARK(BM_SyncWith500Friends)
    ->UseManualTime()
    ->Iterations(kobble::bench::sized(200, 5))
    ->Unit(benchmark::kMillisecond);

// Two friends whose pets met `state.range(0)` times before, each visit ended with a label: the
// visits are written straight into the stopped service's file, in one transaction, with what
// their ends left beside them.
void BM_SyncAfterOldVisits(benchmark::State& state) {
    World world;
    const TestSigner oak = world.join("Oak");
    const TestSigner elm = world.join("Elm");
    world.befriend(oak, elm);
    world.service.stop();
    {
        SQLite::Database db(
            (world.service.dataFolder() / kobble::service::store::SqliteStore::fileName).string(),
            SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(
            db, "INSERT INTO visits (id, sender, host, pet, start, end_at, extended, treats, "
                "ended, labels) VALUES (?, ?, ?, '{}', ?, ?, 0, 0, 1, ?)");
        for (int i = 0; i < state.range(0); ++i) {
            const bool outgoing = i % 2 == 0;
            insert.bind(1, fmt::format("old{}", i));
            insert.bind(2, outgoing ? oak.household : elm.household);
            insert.bind(3, outgoing ? elm.household : oak.household);
            insert.bind(4, std::int64_t{1'000'000} + i * 1000);
            insert.bind(5, std::int64_t{1'000'500} + i * 1000);
            insert.bind(6, json::array({{{"pet", fmt::format("P{}", i % 4)},
                                         {"otherPet", fmt::format("Q{}", i % 3)},
                                         {"otherHousehold", outgoing ? "Oak" : "Elm"},
                                         {"label", i % 5 == 0 ? "besties" : "beef"}}})
                               .dump());
            insert.exec();
            insert.reset();
        }
        db.exec(kobble::service::store::sqlitesql::kLeaveAllLabels);
        transaction.commit();
    }
    world.start();
    const json synced = json::parse(world.client->sendSigned(oak, "GET", "/v1/sync")->body);
    if (state.range(0) > 0 && synced.at("friends").at(0).at("labels").size() != 12)
        throw std::runtime_error("the sync carries not the labels of the twelve pairs of pets");
    timed(state, 20, [&] { benchmark::DoNotOptimize(world.client->sendSigned(oak, "GET", "/v1/sync")); });
}
BENCHMARK(BM_SyncAfterOldVisits)
    ->Arg(0)
    ->Arg(2000)
    ->Arg(kobble::bench::sized(20000, 200))
    ->UseManualTime()
    ->Iterations(kobble::bench::sized(200, 5))
    ->Unit(benchmark::kMillisecond);

void BM_UnchangedSync(benchmark::State& state) {
    refusalsStop(state, [&] {
        World world;
        const TestSigner oak = world.join("Oak");
        for (int i = 0; i < kobble::bench::sized(500, 5); ++i)
            world.befriend(world.join("F" + std::to_string(i)), oak);
        const std::string tag = world.client->sendSigned(oak, "GET", "/v1/sync")->header("etag");
        timed(state, 2, [&] {
            benchmark::DoNotOptimize(
                world.client->sendSigned(oak, "GET", "/v1/sync", "", {{"If-None-Match", tag}}));
        });
    });
}
BENCHMARK(BM_UnchangedSync)
    ->UseManualTime()
    ->Iterations(kobble::bench::sized(1000, 5))
    ->Unit(benchmark::kMillisecond);

struct Send {
    TestSigner from;
    std::string body;
};

// A recipient's prekeys, published at once.
void publishPrekeys(World& world, const TestSigner& owner, int count) {
    json keys = json::array();
    const std::int64_t until = TestSigner::nowSeconds() + 3600;
    for (int i = 0; i < count; ++i) {
        const std::string id = fmt::format("{:032x}", i);
        const std::string key = core::base64Encode(core::ed25519::generate().publicKey);
        const std::string message =
            fmt::format("KOBBLE-DELIVERY-PREKEY-1\n{}\n{}\n{}\n{}", owner.household, id, key, until);
        keys.push_back(
            {{"household", owner.household},
             {"id", id},
             {"key", key},
             {"sig", core::base64Encode(core::ed25519::sign(owner.key.privateKey, core::bytesOf(message)))},
             {"until", until},
             {"v", 1}});
    }
    world.needed(owner, "POST", "/v1/deliveries/keys", json{{"keys", keys}}.dump(), "a prekey publication");
}

// A new friend of the recipient's with `count` deliveries sealed to prekeys of the recipient's it claimed.
void addSender(World& world, const TestSigner& to, const std::string& name, int count,
               std::vector<Send>& sends) {
    const TestSigner sender = world.join(name);
    world.befriend(sender, to);
    const std::string pass =
        world.needed(sender, "POST", "/v1/deliveries/pass", "{}", "a sender pass").at("pass");
    for (int n = 0; n < count; ++n) {
        const json claim{{"to", to.household}, {"nonce", fmt::format("{:032x}", n)}, {"pass", pass}};
        const std::string keyId =
            world.needed(sender, "POST", "/v1/deliveries/keys/claim", claim.dump(), "a prekey claim")
                .at("key")
                .at("id");
        const std::int64_t sent = TestSigner::nowSeconds();
        const SealedDelivery sealed{.to = to.household,
                                    .key = keyId,
                                    .nonce = fmt::format("{:032x}", sends.size()),
                                    .pass = pass,
                                    .sent = sent,
                                    .expires = sent + 3600,
                                    .ciphertextBytes = 2000};
        sends.push_back({sender, sealed.text(sender)});
    }
}

// Posts from 250 senders, two each (the limits allow two a minute a sender), to five recipients,
// each taking as many as its mailbox holds.
void BM_DeliveryPost(benchmark::State& state) {
    constexpr int kEach = 2;
    constexpr int kMailbox = static_cast<int>(core::bounds::maxDeliveries);
    refusalsStop(state, [&] {
        World world;
        std::vector<Send> sends;
        for (int r = 0; r < kobble::bench::sized(5, 1); ++r) {
            const TestSigner recipient = world.join("R" + std::to_string(r));
            publishPrekeys(world, recipient, kMailbox);
            for (int s = 0; s < kobble::bench::sized(kMailbox / kEach, 2); ++s)
                addSender(world, recipient, fmt::format("S{}-{}", r, s), kEach, sends);
        }
        std::size_t next = 0;
        int accepted = 0;
        std::string refusal;
        timed(state, 5, [&] {
            const Send& send = sends[next++ % sends.size()];
            const auto reply = world.client->sendSigned(send.from, "POST", "/v1/deliveries", send.body);
            if (reply && reply->status == 200)
                ++accepted;
            else if (refusal.empty())
                refusal = reply ? fmt::format("{} {}", reply->status, reply->body) : "no answer";
        });
        state.counters["accepted"] = accepted;
        if (!refusal.empty()) state.SkipWithError(("a post was refused: " + refusal).c_str());
    });
}
BENCHMARK(BM_DeliveryPost)
    ->UseManualTime()
    ->Iterations(kobble::bench::sized(500, 4))
    ->Unit(benchmark::kMillisecond);

// 200 open live sockets and nothing to say: the service's CPU and wake-ups over ten seconds.
void BM_IdleLiveSockets(benchmark::State& state) {
    ensureCoreApplication();
    World world;
    std::vector<std::unique_ptr<QWebSocket>> sockets;
    for (int i = 0; i < kobble::bench::sized(200, 5); ++i) {
        const TestSigner household = world.join("H" + std::to_string(i));
        auto socket = std::make_unique<QWebSocket>();
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/v1/live").arg(world.service.port())));
        for (const auto& [header, value] : household.signNow("GET", "/v1/live")) {
            request.setRawHeader(QByteArray::fromStdString(header), QByteArray::fromStdString(value));
        }
        socket->open(request);
        sockets.push_back(std::move(socket));
    }
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < kobble::bench::sized(2000, 100))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (auto _ : state) {
        const auto [cpuBefore, wakeupsBefore] = world.cpuAndWakeups();
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < kobble::bench::sized(10'000, 500))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        const auto [cpuAfter, wakeupsAfter] = world.cpuAndWakeups();
        const double seconds = static_cast<double>(idle.elapsed()) / 1000;
        state.counters["core_percent"] =
            100.0 * static_cast<double>(cpuAfter - cpuBefore) / sysconf(_SC_CLK_TCK) / seconds;
        state.counters["wakeups_per_s"] = static_cast<double>(wakeupsAfter - wakeupsBefore) / seconds;
    }
    state.counters["budget_core_percent"] = 0.5;
    state.counters["budget_wakeups_per_s"] = 2;
    state.counters["open"] =
        static_cast<double>(std::ranges::count_if(sockets, [](const auto& s) { return s->isValid(); }));
}
BENCHMARK(BM_IdleLiveSockets)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ResidentWith10000Households(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        for (int i = 0; i < kobble::bench::sized(10'000, 100); ++i)
            world.join("H" + std::to_string(i));
        TestSigner any = world.join("Last");
        for (int i = 0; i < 100; ++i)
            benchmark::DoNotOptimize(world.client->sendSigned(any, "GET", "/v1/sync"));
    }
    state.counters["resident_MB"] = static_cast<double>(world.residentKilobytes()) / 1024;
    state.counters["budget_resident_MB"] = 80;
}
BENCHMARK(BM_ResidentWith10000Households)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
