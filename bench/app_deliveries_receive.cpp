// Deliveries received: six waiting deliveries opened, admitted and filed with one write of the
// inbox (the main thread's share, without the openings, target <= 30 ms) and a 1 MiB inbox file
// loaded at start (target <= 20 ms), which holds at most 2 MB in memory.

#include "app/deliveries/DeliveryInboxFile.hpp"
#include "app/deliveries/DeliveryReceiving.hpp"
#include "app/services/household/Deliveries.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/FriendsRig.hpp"
#include "deliveries/fixtures/DeliveryKeys.hpp"
#include "deliveries/fixtures/ShippedDeliveries.hpp"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
namespace dt = deliveries::test;
using Clock = std::chrono::steady_clock;
using deliveries::DeliveryInbox;

const core::Date kNow = core::Date::fromSeconds(static_cast<double>(dt::now));

std::string nonce(int n) { return dt::nonceNumber(n); }

deliveries::DeliveryEnvelope envelope(int n) {
    return dt::signedEnvelope(dt::now, dt::receivableScript, nonce(n), dt::recipient().id);
}

// The inbox in memory and its file.
struct BenchDesk final : app::Deliveries {
    std::filesystem::path file;
    std::vector<friends::Friend> friendsList;
    std::set<std::string> muted;
    DeliveryInbox box;
    int writes = 0;

    app::AdmissionState admissionState() override {
        return {.oldEnough = true,
                .muted = &muted,
                .friends = &friendsList,
                .inbox = &box,
                .catalog = &dt::shippedDeliveries(),
                .newID = [] { return core::Uuid::random(); }};
    }
    const DeliveryInbox& deliveryInbox() const override { return box; }
    void pruneInbox(core::Date now) override { box.prune(now); }
    bool fileInbox(DeliveryInbox written) override {
        ++writes;
        if (!app::DeliveryInboxFile::save(file, written)) return false;
        box = std::move(written);
        return true;
    }
};

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void ReceiveSixDeliveries(benchmark::State& state) {
    QTemporaryDir folder;
    auto held = std::make_shared<BenchDesk>();
    BenchDesk& desk = *held;
    // A friends client whose answers wait until the run takes them; the client opens off the main
    // thread, so its openings are timed apart.
    const dt::TestPrekey prekey = dt::recipientPrekey();
    double opening = 0;
    auto calls = std::make_shared<app::test::HeldCalls>();
    calls->household = dt::recipient().id;
    calls->open = [&](const deliveries::EncryptedDelivery& sealed, const core::Bytes& identity,
                      core::Date now) -> app::FriendsCalls::KeysResult<deliveries::DeliveryEnvelope> {
        const auto start = Clock::now();
        auto inner = sealed.open(prekey.pair.privateKey, identity, now);
        opening += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!inner) return std::unexpected(friends::DeliveryKeysError(inner.error()));
        return *inner;
    };
    desk.file = std::filesystem::path(folder.path().toStdString()) / "Deliveries" / "inbox.json";
    friends::Friend sender;
    sender.id = dt::sender().id;
    sender.displayName = "Mira";
    sender.status = friends::Friend::Status::accepted;
    sender.publicKey = core::base64Encode(dt::sender().publicKey());
    desk.friendsList = {sender};
    std::vector<friends::WaitingDelivery> waiting;
    for (int i = 1; i <= 6; ++i) {
        const auto sealed = *deliveries::EncryptedDelivery::seal(envelope(i), prekey.prekey,
                                                                 dt::recipient().publicKey(), kNow, dt::sender().signer());
        waiting.push_back({.id = "d-" + std::to_string(i), .from = sealed.from, .envelope = sealed.text()});
    }

    app::test::FakeDoors doors;
    doors.f.clock->set(kNow);
    const app::Service<app::Deliveries> deliveries = held;
    app::DeliveryReceiving receiving(doors.doors(), deliveries, calls);

    std::vector<double> shares;
    for (auto _ : state) {
        desk.box = {};
        opening = 0;
        desk.writes = 0;
        const auto start = Clock::now();
        receiving.receiveWaitingDeliveries(waiting, dt::passKey().publicKey, [] {});
        calls->deliver();
        shares.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() - opening);
        if (desk.box.items.size() != 5 || desk.writes != 1)
            state.SkipWithError("the six were not filed with one write");
    }
    std::printf("six waiting deliveries filed with %d write: %.2f ms on the main thread (target 30 ms, median)\n",
                desk.writes, median(shares));
}
BENCHMARK(ReceiveSixDeliveries)->Unit(benchmark::kMillisecond)->Iterations(20);

void LoadOneMebibyteInbox(benchmark::State& state) {
    QTemporaryDir folder;
    const std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "inbox.json";
    DeliveryInbox inbox;
    const std::string text = envelope(1).text();
    for (std::size_t i = 0; i < DeliveryInbox::maxItems; ++i) {
        inbox.items.push_back({.id = core::Uuid::random(), .from = dt::sender().id, .fromName = "Mira",
                               .envelope = text, .received = kNow, .playableUntil = kNow.adding(3'600),
                               .played = true});
    }
    inbox.consumedPrekeys.emplace();
    for (std::size_t i = 0; i < DeliveryInbox::maxSeen; ++i) {
        const std::string key = DeliveryInbox::seenKey(dt::sender().id, nonce(static_cast<int>(i)));
        inbox.seen[key] = kNow;
        (*inbox.consumedPrekeys)[key] = nonce(static_cast<int>(i));
    }
    // Padded to just under the limit with the longest household ids a delivery may carry (64
    // characters), each of which adds its quotes and a comma to the file.
    const auto longestID = [](std::size_t n) {
        const std::string digits = std::to_string(n);
        return "h-" + std::string(62 - digits.size(), '0') + digits;
    };
    std::size_t bytes = inbox.text()->size();
    while (bytes + longestID(0).size() + 3 < DeliveryInbox::maxFileBytes && inbox.met.size() < DeliveryInbox::maxMet) {
        bytes += longestID(0).size() + 3;
        inbox.met.insert(longestID(inbox.met.size()));
    }
    if (inbox.text()->size() != bytes - (inbox.met.empty() ? 0 : 1)) state.SkipWithError("the padding was miscounted");
    bytes = inbox.text()->size();
    if (!app::DeliveryInboxFile::save(file, inbox)) state.SkipWithError("the inbox was not written");

    std::vector<double> loads;
    for (auto _ : state) {
        const auto start = Clock::now();
        const DeliveryInbox read = app::DeliveryInboxFile::load(file, kNow);
        loads.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (read.items.size() != inbox.items.size()) state.SkipWithError("the inbox did not read back");
    }
    std::printf("a %.2f MiB inbox loaded: %.2f ms (target 20 ms, median)\n", bytes / (1024.0 * 1024.0), median(loads));

    // The heap the loaded inbox keeps, as the allocator counts it (its large blocks mapped apart).
    const auto inUse = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    const std::size_t before = inUse();
    const DeliveryInbox held = app::DeliveryInboxFile::load(file, kNow);
    const std::size_t after = inUse();
    if (held.items.size() != inbox.items.size()) state.SkipWithError("the inbox did not read back");
    std::printf("the loaded inbox holds %.2f MB in memory (target 2 MB)\n", (after - before) / 1e6);
}
BENCHMARK(LoadOneMebibyteInbox)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
