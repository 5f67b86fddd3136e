// Two sessions of friends opening over memory, hellos included (<= 1 ms), and the LAN service's
// heap with its most sessions open (<= 1 MB).

#include "heap/HeapCounter.hpp"
#include "heap/ServiceHeap.hpp"
#include "nearby/service/fixtures/FakeComputer.hpp"

#include <benchmark/benchmark.h>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
using namespace kobble::nearby;
using bench::heapInUse;
using bench::heapPeak;

// The far end of one connection into the service: a member of the room dialling in, its sessions
// owned by `member`.
std::shared_ptr<NearbySession> dialIn(test::FakeComputer& service, const std::shared_ptr<test::Owner>& member,
                                      const SymmetricKey& room, int number,
                                      std::shared_ptr<test::ManualNearbyClock> clock) {
    auto wire = service.platform->arrive("192.168.1." + std::to_string(100 + number));
    auto session = NearbySession::make(std::move(wire.near), core::ed25519::generate(),
                                       NearbySession::Role::initiator(NearbyContext::room(room)), member,
                                       test::helloFrom("Member " + std::string(1, char('A' + number))), clock);
    session->start();
    return session;
}

// The service in a room with `maxSessions` members connected and introduced, the in-memory
// network and the members' own sessions included: an upper bound on what the service holds.
void ServiceHeapWithMostSessions(benchmark::State& state) {
    std::size_t kept = 0;
    std::size_t peak = 0;
    std::size_t farEnds = 0;
    for (auto _ : state) {
        const std::size_t idle = heapInUse.load();
        heapPeak = idle;
        {
            test::FakeLan lan;
            auto clock = std::make_shared<test::ManualNearbyClock>(test::sessionStart);
            test::FakeComputer alice(lan, "192.168.1.10", "Alice", clock);
            if (!alice.service->start() || !alice.service->joinRoom("K7M2Q-X9P3H")) state.SkipWithError("no room");
            alice.worker->runAll();
            lan.pump();
            const SymmetricKey room = alice.service->room()->key;
            const auto member = test::inRoom(room);
            std::vector<std::shared_ptr<NearbySession>> members;
            for (int i = 0; i < int(NearbyService::maxSessions); ++i) {
                members.push_back(dialIn(alice, member, room, i, clock));
                lan.pump();
            }
            if (alice.service->peers().size() != NearbyService::maxSessions) state.SkipWithError("not all met");
            kept = heapInUse.load() - idle;
            benchmark::DoNotOptimize(members);
        }
        peak = std::max(peak, heapPeak.load() - idle);

        // The members' share: as many bare sessions of the same kind, opened in pairs.
        const std::size_t before = heapInUse.load();
        {
            auto clock = std::make_shared<test::ManualNearbyClock>(test::sessionStart);
            const SymmetricKey room{};
            const auto member = test::inRoom(room);
            std::vector<std::shared_ptr<test::MemoryWire>> wires;
            std::vector<std::shared_ptr<NearbySession>> pairs;
            for (std::size_t i = 0; i < NearbyService::maxSessions; ++i) {
                auto [near, far] = test::MemoryWire::connect(wires.emplace_back(std::make_shared<test::MemoryWire>()));
                auto dialler = NearbySession::make(std::move(near), core::ed25519::generate(),
                                                   NearbySession::Role::initiator(NearbyContext::room(room)), member,
                                                   test::helloFrom("A"), clock);
                auto answer = NearbySession::make(std::move(far), core::ed25519::generate(),
                                                  NearbySession::Role::responder(), member, test::helloFrom("B"),
                                                  clock);
                answer->start();
                dialler->start();
                wires.back()->pump();
                if (!dialler->isOpen() || !answer->isOpen()) state.SkipWithError("pair not open");
                pairs.push_back(std::move(dialler));
                pairs.push_back(std::move(answer));
            }
            farEnds = (heapInUse.load() - before) / 2;
            benchmark::DoNotOptimize(pairs);
        }
    }
    bench::reportServiceHeap(state, kept, peak, farEnds, "target <= 1 MB (1024 KiB) for the service");
}
BENCHMARK(ServiceHeapWithMostSessions)->Iterations(2)->Unit(benchmark::kMillisecond);

// The whole opening of a friends connection as the service runs it: both sessions, frames,
// ciphers and hellos, with the answering side holding this many friends.
void FriendsSessionsOpenInMemory(benchmark::State& state) {
    const auto alice = core::ed25519::generate();
    const auto bob = core::ed25519::generate();
    const auto bobAtAlice = NearbyPairing::link(alice.privateKey, bob.publicKey).value();
    std::vector<NearbyPairing::Link> bobsFriends;
    for (std::int64_t i = 1; i < state.range(0); ++i)
        bobsFriends.push_back(*NearbyPairing::link(bob.privateKey, core::ed25519::generate().publicKey));
    bobsFriends.push_back(*NearbyPairing::link(bob.privateKey, alice.publicKey));
    const auto alicesOwner = test::withFriend(bobAtAlice);
    const auto bobsOwner = test::noOne();
    bobsOwner->links = bobsFriends;
    bobsOwner->admits = test::anyone;
    for (auto _ : state) {
        // A clock of its own each time: the sessions' handshake timers wait on it.
        auto clock = std::make_shared<test::ManualNearbyClock>(test::sessionStart);
        auto wire = std::make_shared<test::MemoryWire>();
        auto [near, far] = test::MemoryWire::connect(wire);
        auto dialler = NearbySession::make(std::move(near), alice,
                                           NearbySession::Role::initiator(NearbyContext::friends(), bobAtAlice),
                                           alicesOwner, test::helloFrom("Alice"), clock);
        auto answer = NearbySession::make(std::move(far), bob, NearbySession::Role::responder(), bobsOwner,
                                          test::helloFrom("Bob"), clock);
        answer->start();
        dialler->start();
        wire->pump();
        if (!dialler->isOpen() || !answer->isOpen()) state.SkipWithError("not open");
    }
    state.SetLabel("target <= 1 ms; friends of the answering side");
}
BENCHMARK(FriendsSessionsOpenInMemory)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(50)->Arg(200);

} // namespace
