// The friends glue: applying a 500-friend snapshot on the main thread (target <= 50 ms), an open
// live link kept for ten idle minutes (<= 0.1 % of a core), the requests of an idle hour with a
// quiet household (four syncs, at 900 s; no live link while the user is away) and 500 friends in
// the model's heap (<= 4 MB).

#include "app/deliveries/DeliveryReceiving.hpp"
#include "app/fixtures/FriendsRig.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "app/friends/FriendTrips.hpp"
#include "app/friends/FriendsCalls.hpp"
#include "app/friends/FriendsOnDesktop.hpp"
#include "app/friends/LiveFriends.hpp"
#include "app/settings/AppSettings.hpp"
#include "core/time/Date.hpp"
#include "friends/live/LiveLink.hpp"
#include "friends/records/FriendsSnapshot.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
using Clock = std::chrono::steady_clock;

constexpr int friendCount = 500;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The bytes the heap holds now, read from the allocator, so that the other benchmarks of this
// binary run without a counting operator new.
double heapBytes() {
    return double(mallinfo2().uordblks);
}

// Sockets that open at once and only count what the link sends; the service's side is the bench's.
// With `greetOn`, every new socket is heard saying hello in the queue's next turn, as the service
// greets.
struct QuietSockets final : friends::LiveSocketFactory {
    struct Socket final : friends::LiveSocket {
        int& pings;
        explicit Socket(int& count) : pings(count) {}
        void resume() override {}
        void sendPing() override { ++pings; }
        void cancel() override {}
    };

    int pings = 0;
    int opened = 0;
    core::MainQueue* greetOn = nullptr;
    friends::LiveSocketEvents events;

    std::unique_ptr<friends::LiveSocket> open(const friends::LiveRequest&, friends::LiveSocketEvents told) override {
        ++opened;
        events = std::move(told);
        if (greetOn) greetOn->post([events = events] { events(friends::LiveText{R"({"type":"hello"})"}); });
        return std::make_unique<Socket>(pings);
    }
    void hear(const char* text) const { events(friends::LiveText{text}); }
};

// A friend household of three pets in the service's form.
friends::Friend friendNumber(int n) {
    friends::HouseholdSummary summary{.mood = "calm"};
    for (const char* pet : {"Pip", "Mochi", "Rue"})
        summary.zida.push_back(
            {.name = pet, .kind = "cat", .coat = "tabby", .mood = "happy", .outfit = {"scarf.red", "hat.sun"}});
    return {.id = "H" + std::to_string(100000 + n) + "kW2mQx7PzR4tLn",
            .displayName = "Household " + std::to_string(n),
            .status = friends::Friend::Status::accepted,
            .summary = std::move(summary),
            .publicKey = "11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo="};
}

friends::FriendsSnapshot snapshotOf(int friends) {
    friends::FriendsSnapshot snapshot{.pulse = "p-41"};
    for (int n = 0; n < friends; ++n) snapshot.friends.push_back(friendNumber(n));
    return snapshot;
}

// The friends client as the glue sees it, answering on the main queue as the real one does:
// registered, every sync the snapshot it holds, and a count of what was asked of the service.
struct CountedCalls final : app::FriendsCalls {
    core::MainQueue& main;
    friends::FriendsSnapshot snapshot;
    int syncs = 0;
    int others = 0; // profile updates, invitations, key publishing: anything else that is sent
    std::optional<std::pair<std::string, friends::HouseholdSummary>> sentProfile;

    explicit CountedCalls(core::MainQueue& queue) : main(queue) {}

    template <class T>
    void answer(Done<T> done, Result<T> result) {
        main.post([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
    }
    void isRegistered(std::function<void(bool)> done) override {
        main.post([done = std::move(done)] { done(true); });
    }
    void householdID(std::function<void(std::optional<std::string>)> done) override {
        main.post([done = std::move(done)] { done("h-Bench1"); });
    }
    void registerHousehold(std::string, friends::HouseholdSummary, Done<void> done) override { sent(std::move(done)); }
    // As the client does, the profile goes out only when it differs from the one last sent.
    void updateMe(std::string name, friends::HouseholdSummary summary, Done<void> done) override {
        auto profile = std::pair(std::move(name), std::move(summary));
        if (profile != sentProfile) ++others;
        sentProfile = std::move(profile);
        answer(std::move(done), {});
    }
    void sync(Done<friends::FriendsSnapshot> done) override {
        ++syncs;
        answer(std::move(done), Result<friends::FriendsSnapshot>(snapshot));
    }
    void deleteEverything(Done<void> done) override { sent(std::move(done)); }
    void createInvite(Done<friends::Invite> done) override {
        ++others;
        answer(std::move(done), Result<friends::Invite>(friends::Invite{}));
    }
    void acceptInvite(std::string, std::optional<std::string>, Done<friends::Friend> done) override {
        ++others;
        answer(std::move(done), Result<friends::Friend>(friends::Friend{}));
    }
    void confirm(std::string, Done<void> done) override { sent(std::move(done)); }
    void remove(std::string, Done<void> done) override { sent(std::move(done)); }
    void block(std::string, Done<void> done) override { sent(std::move(done)); }
    void report(std::string, std::string, Done<void> done) override { sent(std::move(done)); }
    void sendVisit(std::string, friends::VisitingPet, Done<friends::Visit> done) override {
        ++others;
        answer(std::move(done), Result<friends::Visit>(friends::Visit{}));
    }
    void visits(bool, Done<std::vector<friends::Visit>> done) override {
        ++others;
        answer(std::move(done), Result<std::vector<friends::Visit>>(std::vector<friends::Visit>{}));
    }
    void extend(std::string, Done<friends::Visit> done) override {
        ++others;
        answer(std::move(done), Result<friends::Visit>(friends::Visit{}));
    }
    void sendTreat(std::string, Done<void> done) override { sent(std::move(done)); }
    void endVisit(std::string, std::vector<friends::CrossLabel>, Done<void> done) override { sent(std::move(done)); }
    void securityCode(std::string, std::function<void(std::optional<std::string>)> done) override {
        main.post([done = std::move(done)] { done(std::nullopt); });
    }
    void liveRequest(std::function<void(std::optional<friends::LiveRequest>)> done) override {
        main.post([done = std::move(done)] { done(friends::LiveRequest{.url = "wss://friends.example/v1/live"}); });
    }
    // The keys are fresh already: nothing is published.
    void prepareDeliveryEncryption(core::Date, std::function<bool()>, std::function<void()> done) override {
        main.post(std::move(done));
    }
    // No delivery travels in these benchmarks.
    void encryptDelivery(deliveries::DeliveryEnvelope, core::Bytes, core::Date,
                         std::function<void(KeysResult<std::string>)> done) override {
        main.post([done = std::move(done)] { done(std::unexpected(friends::encryptionRefusal())); });
    }
    void decryptDelivery(deliveries::EncryptedDelivery, core::Bytes, core::Date,
                         std::function<void(KeysResult<deliveries::DeliveryEnvelope>)> done) override {
        main.post([done = std::move(done)] { done(std::unexpected(friends::encryptionRefusal())); });
    }
    void consumeDeliveryKey(std::string, std::function<void(KeysResult<void>)> done) override {
        main.post([done = std::move(done)] { done({}); });
    }
    // Nor does the mailbox hold any.
    void deliveryPass(Done<friends::DeliveryPass> done) override {
        answer(std::move(done), Result<friends::DeliveryPass>(std::unexpected(friends::badPath())));
    }
    void sendDelivery(std::string, int, std::chrono::steady_clock::duration,
                      Done<friends::DeliveryReceipt> done) override {
        answer(std::move(done), Result<friends::DeliveryReceipt>(std::unexpected(friends::badPath())));
    }
    void mailbox(Done<friends::Mailbox> done) override {
        answer(std::move(done), Result<friends::Mailbox>(friends::Mailbox{}));
    }
    void ackDelivery(std::string, Done<void> done) override { sent(std::move(done)); }
    void reportDelivery(std::string, std::string, std::string, Done<void> done) override { sent(std::move(done)); }
    void setAcceptsDeliveries(bool, Done<void> done) override { sent(std::move(done)); }
    void reportNearby(core::Bytes, std::string, std::string, Done<void> done) override { sent(std::move(done)); }
    void publicKey(std::function<void(std::optional<core::ed25519::PublicKey>)> done) override {
        main.post([done = std::move(done)] { done(std::nullopt); });
    }
    void nearbyIdentity(std::function<void(std::optional<core::ed25519::PrivateKey>)> done) override {
        main.post([done = std::move(done)] { done(std::nullopt); });
    }
    void signDelivery(core::Bytes, Done<core::ed25519::Signature> done) override {
        answer(std::move(done),
               Result<core::ed25519::Signature>(std::unexpected(friends::FriendsError::notRegistered())));
    }
    // Nobody looks around in these benchmarks.
    void lookAroundPass(core::ed25519::PublicKey, Done<friends::LookPass> done) override {
        answer(std::move(done), Result<friends::LookPass>(std::unexpected(friends::badPath())));
    }
    void reportLook(core::Bytes, std::string, std::string, std::int64_t, std::string, Done<void> done) override {
        sent(std::move(done));
    }

private:
    void sent(Done<void> done) {
        ++others;
        answer(std::move(done), {});
    }
};

// The model of a household that joined Friends and is old enough, with the friends glue over
// `calls`, started and settled.
struct FriendsModel {
    app::test::ModelFixture f;
    std::shared_ptr<QuietSockets> sockets = std::make_shared<QuietSockets>();
    std::shared_ptr<CountedCalls> calls = std::make_shared<CountedCalls>(f.main);
    std::shared_ptr<app::LiveFriends> live;

    explicit FriendsModel(friends::FriendsSnapshot snapshot) {
        calls->snapshot = std::move(snapshot);
        sockets->greetOn = &f.main;
        f.store(3);
        app::AppModel& model = f.make();
        f.setSettings([](app::AppSettings& s) {
            s.connectionChosen = true;
            s.friendsDisplayName = "Hazel";
            s.ageAnswer = app::AgeAnswer{.birthYear = 1990, .birthMonth = 1};
        });
        // No delivery inbox: the syncs here bring no deliveries.
        app::FriendsInbox inbox(
            {}, std::make_shared<app::DeliveryReceiving>(model.doors(), model.services().deliveries, calls),
            std::nullopt);
        const app::Services& services = model.services();
        auto followers = std::make_unique<app::test::ModelFollowersWithoutLan>(
            services.lanMode, services.lookAround,
            std::make_shared<app::FriendTrips>(model.doors(), services.friends),
            std::move(inbox));
        live = std::make_shared<app::LiveFriends>(
            model.doors(),
            app::FriendsOnDesktop(model, services.stage, services.cast, nullptr),
            std::move(followers), calls, sockets, app::UniformDraw(model.doors().draws));
        model.setFriends(live);
        model.follow(live);
        live->started(false);
        f.settle();
    }
    // One sync from its asking to its end, as the main queue runs it.
    void sync() {
        bool ended = false;
        live->refreshFriends([&ended] { ended = true; });
        f.settle();
        if (!ended) throw std::runtime_error("the sync never ended");
    }
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The model's side of one sync of 500 friends: announcing, badges, the cast rebuilt, the watchers
// told. The snapshot is the one the client hands over; the first sync, which only learns who is
// there, is made before the timing.
void ApplyFiveHundredFriends(benchmark::State& state) {
    FriendsModel household(snapshotOf(friendCount));
    household.sync();
    std::vector<double> took;
    for (auto _ : state) {
        const auto start = Clock::now();
        household.sync();
        took.push_back(msSince(start));
    }
    if (household.live->friendsList().size() != std::size_t(friendCount)) state.SkipWithError("friends missing");
    std::ranges::sort(took);
    const double median = took[took.size() / 2];
    state.counters["apply_ms"] = median;
    state.SetLabel("target <= 50 ms");
    std::printf("a %d-friend snapshot applied: %.2f ms on the main thread (target 50 ms, median)\n", friendCount,
                median);
}
BENCHMARK(ApplyFiveHundredFriends)->Unit(benchmark::kMillisecond)->Iterations(20);

// Ten minutes of an idle link as the model's loop drives it: a step every 5 s, which also asks
// whether the link is healthy (the friends poll reads it), and a message from the service each
// minute.
void IdleLiveLinkTenMinutes(benchmark::State& state) {
    constexpr double minutes = 10;
    constexpr double step = 5;
    const friends::LiveLinkConditions wanted{
        .online = true, .joined = true, .ageAllowed = true, .hasSomeone = true, .inUse = true};
    double cpu = 0;
    int runs = 0;
    int pings = 0;
    bool healthy = true;
    for (auto _ : state) {
        core::Date now = core::Date::fromSeconds(1'767'225'600);
        auto sockets = std::make_shared<QuietSockets>();
        friends::LiveLink link(
            sockets, [](auto done) { done(friends::LiveRequest{.url = "wss://friends.example/v1/live"}); },
            {.onPoke = [](const protocol::LivePokes&) {}, .onConnected = [] {}}, [&now] { return now; },
            [] { return 1.0; });
        link.update(wanted);
        sockets->hear(R"({"type":"hello"})");
        const double started = threadCpuSeconds();
        for (int tick = 1; tick <= int(minutes * 60 / step); ++tick) {
            now = now.adding(step);
            if (tick % int(60 / step) == 0) sockets->hear(R"({"type":"pong"})");
            link.tick();
            healthy = healthy && link.isHealthy();
        }
        cpu += threadCpuSeconds() - started;
        ++runs;
        pings = sockets->pings;
        if (sockets->opened != 1) state.SkipWithError("the link reconnected");
    }
    if (!healthy) state.SkipWithError("the link fell ill while the service kept talking");
    const double share = cpu / runs / (minutes * 60) * 100;
    state.counters["core_percent"] = share;
    state.counters["pings"] = pings;
    state.SetLabel("target <= 0.1 % of a core");
    std::printf("an idle live link: %.6f %% of a core over %g simulated minutes, %d pings (target 0.1 %%)\n", share,
                minutes, pings);
}
BENCHMARK(IdleLiveLinkTenMinutes)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// An hour of the model's one-second loop for a quiet household (friends, all accepted, no visit,
// no invitation this week), with the user at the computer or away the whole hour (idle for more
// than five minutes), counting what the glue asks of the service: the syncs (GET /v1/sync), any
// other request, and the live links opened. The service answers the link's pings, as it does.
// While the user is away no link is held and the service is only polled.
struct QuietHour {
    int syncs = 0;
    int others = 0;
    int sockets = 0;
};

QuietHour quietHour(bool away) {
    FriendsModel household(snapshotOf(3));
    household.f.hub->now.idleSeconds = away ? 3600 : 0;
    household.calls->syncs = household.calls->others = household.sockets->opened = 0;
    app::AppModel& model = *household.f.model;
    for (int second = 0; second < 3600; ++second) {
        model.secondTick();
        household.f.clock->advance(1);
        if (household.sockets->events && second % 60 == 0) household.sockets->hear(R"({"type":"pong"})");
        household.f.settle();
    }
    return {household.calls->syncs, household.calls->others, household.sockets->opened};
}

void QuietHourRequests(benchmark::State& state) {
    QuietHour present;
    QuietHour away;
    for (auto _ : state) {
        present = quietHour(false);
        away = quietHour(true);
    }
    state.counters["syncs"] = present.syncs;
    state.counters["syncs_away"] = away.syncs;
    state.counters["other_requests"] = present.others + away.others;
    state.counters["live_links"] = present.sockets;
    state.counters["live_links_away"] = away.sockets;
    state.SetLabel("target 4 syncs at 900 s; no live link while away");
    std::printf("a quiet hour: %d syncs and %d live links with the user here, %d syncs and %d live links while away, "
                "%d other requests (target 4 syncs at 900 s; no live link while away)\n",
                present.syncs, present.sockets, away.syncs, away.sockets, present.others + away.others);
}
BENCHMARK(QuietHourRequests)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the model's heap holds for 500 friends once synced: the glue's copy of the list, the
// badges, and what the sync left behind; the client's own copy of the snapshot is not counted.
void FiveHundredFriendsHeap(benchmark::State& state) {
    double kept = 0;
    for (auto _ : state) {
        FriendsModel household(snapshotOf(0));
        household.sync();
        friends::FriendsSnapshot full = snapshotOf(friendCount);
        const double before = heapBytes();
        household.calls->snapshot = std::move(full);
        household.sync();
        kept = heapBytes() - before;
    }
    state.counters["heap_MB"] = kept / (1024.0 * 1024.0);
    state.SetLabel("target <= 4 MB");
    std::printf("%d friends in the model's heap: %.2f MB (target 4 MB)\n", friendCount, kept / (1024.0 * 1024.0));
}
BENCHMARK(FiveHundredFriendsHeap)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
