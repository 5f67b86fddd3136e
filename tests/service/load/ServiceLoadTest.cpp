// A loopback load run, bounded in count and time: 1,000 households with 50 friends each, 200 open
// live sockets and a mixed stream of syncs, visits and delivery posts for KOBBLE_LOAD_SECONDS (60
// by default). Nothing may fail but the limits' 429s; the 99th percentile of each route is printed.

#include "core/Ed25519.hpp"
#include "core/text/Base64.hpp"
#include "service/fixtures/CoreApplication.hpp"
#include "service/fixtures/HttpClient.hpp"
#include "service/fixtures/Registration.hpp"
#include "service/fixtures/SealedDelivery.hpp"
#include "service/fixtures/ServiceProcess.hpp"
#include "service/store/SqliteStore.hpp"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QWebSocket>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service;
using namespace kobble::service::test;
using nlohmann::json;
namespace core = kobble::core;

constexpr int kHouseholds = 1000;
// Must be even: each household invites half this number and is invited by the other half. The
// client loop's random step of up to 25 is that same half, so the two have to change together.
constexpr int kFriendsEach = 50;
constexpr int kLiveSockets = 200;
constexpr int kClients = 8;
// Each claim uses one up, so a household often chosen as recipient can run out during the run; the
// clients expect that.
constexpr int kPrekeysEach = 60;

// Text that is no number reads as 0 and is raised to 1, so a bad value gives a one-second run.
int loadSeconds() {
    const char* given = std::getenv("KOBBLE_LOAD_SECONDS");
    return given ? std::max(1, std::atoi(given)) : 60;
}

// Each household befriends the next 25 on a ring: 50 friends each.
std::vector<TestSigner> seed(const std::filesystem::path& data) {
    // Writes straight to the store, without requests or their limits. The store is closed when
    // this function returns, before the test starts the service on the same folder.
    auto store = store::SqliteStore::open(data).value();
    std::vector<TestSigner> households(kHouseholds);
    for (int i = 0; i < kHouseholds; ++i) {
        // The number after the "h" is the household's place on the ring; the clients parse it back
        // to find a friend.
        households[i].household = "h" + std::to_string(i);
        (void)store->registerHousehold({.id = households[i].household,
                                        .publicKey = households[i].publicKey(),
                                        .displayName = "H" + std::to_string(i),
                                        .summary = R"({"beefs":0,"mood":"calm","zida":[]})"});
    }
    // Prekeys to claim: the service hands them out as they were published, so the keys need not be real.
    const std::int64_t until = TestSigner::nowSeconds() + 13 * 24 * 3600;
    // A second pass, because an invite may be accepted by a household further on, which must be
    // registered by then.
    for (int i = 0; i < kHouseholds; ++i) {
        std::vector<store::PrekeyRow> prekeys;
        for (int k = 0; k < kPrekeysEach; ++k) {
            // The ids repeat from one household to the next, so a prekey is told apart by
            // household and id together.
            const std::string id = fmt::format("{:032x}", k);
            const json prekey = {{"household", households[i].household},
                                 {"id", id},
                                 {"key", core::base64Encode(std::vector<std::uint8_t>(32, 3))},
                                 {"sig", core::base64Encode(std::vector<std::uint8_t>(64, 4))},
                                 {"until", until},
                                 {"v", 1}};
            // The signed text carries its end in seconds, the row in milliseconds.
            prekeys.push_back({households[i].household, id, prekey.dump(), until * 1000});
        }
        (void)store->publishPrekeys(households[i].household, prekeys, 0);
        // Household 990 with k = 15 reaches 1005 % 1000 = 5. Each household gets 25 friends ahead
        // and 25 behind, with no pair twice since 25 is less than half the ring. Inviting,
        // accepting and confirming must come in this order.
        for (int k = 1; k <= kFriendsEach / 2; ++k) {
            const std::string code = fmt::format("c{}x{}", i, k);
            const std::string& other = households[(i + k) % kHouseholds].household;
            (void)store->addInvite({code, households[i].household, std::numeric_limits<std::int64_t>::max()});
            (void)store->acceptInvite(code, other, 0);
            (void)store->confirmFriend(households[i].household, other);
        }
    }
    return households;
}

// Shared by the client threads. Only add takes the lock; the test reads the maps directly, which
// is sound only once the threads are joined.
struct Timings {
    std::mutex lock;
    std::map<std::string, std::vector<double>> ms;
    std::map<std::string, int> failures;
    int limited = 0;

    void add(const std::string& route, double took, int status) {
        std::lock_guard hold(lock);
        ms[route].push_back(took);
        // A 429 is counted apart, though its time still enters the route's list. A status of 0
        // stands for no reply and lands among the failures, as in "GET /v1/sync 0".
        if (status == 429) {
            ++limited;
        } else if (status < 200 || status > 299) {
            ++failures[route + " " + std::to_string(status)];
        }
    }
};

TEST(ServiceLoad, AThousandHouseholdsAtOnceGetNoErrorButTheLimits) {
    QTemporaryDir temp;
    ServiceProcess service(temp.path().toStdString());
    // Seeding comes before the start, so the service opens a store that is already filled.
    const std::vector<TestSigner> households = seed(service.dataFolder());
    ASSERT_TRUE(service.start()) << service.log();

    ensureCoreApplication();
    std::vector<std::unique_ptr<QWebSocket>> sockets;
    // The first 200 households hold the sockets. Opening only begins here; the handshakes finish
    // when the event loop runs further down.
    for (int i = 0; i < kLiveSockets; ++i) {
        auto socket = std::make_unique<QWebSocket>();
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/v1/live").arg(service.port())));
        for (const auto& [header, value] :
             households[static_cast<std::size_t>(i)].signNow("GET", "/v1/live")) {
            request.setRawHeader(QByteArray::fromStdString(header), QByteArray::fromStdString(value));
        }
        socket->open(request);
        sockets.push_back(std::move(socket));
    }

    Timings timings;
    std::atomic<bool> running = true;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        // The loop variable is copied because it changes while the thread runs. The rest is held
        // by reference and outlives the threads, which are joined before the test ends.
        clients.emplace_back([&, c, port = service.port()] {
            HttpClient client(port);
            // Seeded by the client's number, so each thread draws the same sequence of numbers in
            // each run.
            std::mt19937 random(static_cast<unsigned>(c));
            auto timed = [&](const std::string& route, auto&& send) {
                const auto start = std::chrono::steady_clock::now();
                const auto reply = send();
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - start;
                timings.add(route, took.count(), reply ? reply->status : 0);
                return reply;
            };
            // Looked at only between steps, so a step under way, such as a visit and its end, is
            // finished before the thread stops.
            while (running) {
                const TestSigner& me = households[random() % kHouseholds];
                // One to 25 places further round the ring, which seed has made a friend: from h990
                // a step of 15 gives h5.
                const TestSigner& friendOf =
                    households[(std::stoi(me.household.substr(1)) + 1 + random() % 25) % kHouseholds];
                switch (random() % 3) {
                case 0:
                    timed("GET /v1/sync", [&] { return client.sendSigned(me, "GET", "/v1/sync"); });
                    break;
                case 1: {
                    const json pet = {{"name", fmt::format("P{}", random())},
                                      {"kind", "cat"},
                                      {"coat", "tabby"},
                                      {"traits", json::array()},
                                      {"outfit", json::array()}};
                    const auto visit = timed("POST /v1/visits", [&] {
                        return client.sendSigned(me, "POST", "/v1/visits",
                                                 json{{"to", friendOf.household}, {"pet", pet}}.dump());
                    });
                    // The friend who was visited ends the visit, using the id from the reply. A
                    // limited request has no id, so there is nothing to end.
                    if (visit && visit->status == 200) {
                        const std::string id = json::parse(visit->body).at("id");
                        timed("POST /v1/visits/{id}/end", [&] {
                            return client.sendSigned(friendOf, "POST", "/v1/visits/" + id + "/end",
                                                     R"({"labels":[]})");
                        });
                    }
                    break;
                }
                default: {
                    // Asked for outside timed, so this call appears in neither the printed times
                    // nor the failures. The same pass serves the claim and the delivery.
                    const std::string pass =
                        json::parse(client.sendSigned(me, "POST", "/v1/deliveries/pass", "{}")->body)
                            .at("pass");
                    const json claim = {{"to", friendOf.household},
                                        {"nonce", fmt::format("{:032x}", random())},
                                        {"pass", pass}};
                    const auto claimed = timed("POST /v1/deliveries/keys/claim", [&] {
                        auto answer =
                            client.sendSigned(me, "POST", "/v1/deliveries/keys/claim", claim.dump());
                        // A friend whose prekeys ran out is the answer the mix expects.
                        if (answer && answer->status == 409) answer->status = 200;
                        return answer;
                    });
                    // The 409 rewritten above also arrives here as 200, so the body has to show
                    // whether a key was handed out. This break leaves the switch, and the client
                    // goes on with its next step.
                    if (!claimed || claimed->status != 200 || !json::parse(claimed->body).contains("key"))
                        break;
                    const std::int64_t sent = TestSigner::nowSeconds();
                    // Addressed to the prekey just claimed, with a nonce of its own apart from the
                    // claim's.
                    const SealedDelivery delivery{.to = friendOf.household,
                                                  .key = json::parse(claimed->body).at("key").at("id"),
                                                  .nonce = fmt::format("{:032x}", random()),
                                                  .pass = pass,
                                                  .sent = sent,
                                                  .expires = sent + 3600,
                                                  .ciphertextBytes = 1500};
                    timed("POST /v1/deliveries",
                          [&] { return client.sendSigned(me, "POST", "/v1/deliveries", delivery.text(me)); });
                }
                }
            }
        });
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(loadSeconds());
    // The sockets belong to this thread and move only while it handles events. Sleeping here
    // instead would leave their handshakes unfinished.
    while (std::chrono::steady_clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    // Stop first, then join: after the joins no thread writes to the timings, so they can be read
    // without the lock.
    running = false;
    for (auto& client : clients)
        client.join();

    // Counted after the load, so a socket that failed to open and one that was dropped midway both
    // show.
    const auto open = std::ranges::count_if(sockets, [](const auto& s) { return s->isValid(); });
    EXPECT_EQ(open, kLiveSockets);
    for (auto& [route, ms] : timings.ms) {
        std::ranges::sort(ms);
        // With 250 calls the index is 247, with a single call 0; it stays below the size, and a
        // route is listed only once it has a time.
        std::printf("%-28s %7zu calls  p99 %7.2f ms\n", route.c_str(), ms.size(), ms[ms.size() * 99 / 100]);
    }
    std::printf("429s: %d\n", timings.limited);
    // On failure prints each route and status with its count.
    EXPECT_TRUE(timings.failures.empty()) << json(timings.failures).dump();
}

} // namespace KOBBLE_TEST_UNIT
