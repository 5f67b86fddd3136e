/*
 * Checks the limits NearbyService sets on connections, both those it answers and those it dials.
 * Crowd puts Alice's service on a fake network with a clock the tests move by hand, so steps
 * happen when the clock advances or the network is pumped. Handshakes, sessions and probes compete
 * for places, and a place that frees up is used for dialling at the next tick.
 */
#include "nearby/service/NearbyService.hpp"

#include "nearby/service/fixtures/Crowd.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using namespace test;

TEST(NearbyServiceLimits, AHostMayConnectTenTimesAMinuteRefusalsIncluded) {
    Crowd crowd;
    for (int attempt = 0; attempt < 10; ++attempt) {
        ASSERT_TRUE(crowd.arrive("192.168.1.50")) << attempt;
        // Hanging up frees the handshake place, so the eleventh attempt below is refused for the
        // host's count and not for open handshakes.
        crowd.hangUp();
    }
    EXPECT_FALSE(crowd.arrive("192.168.1.50"));
    EXPECT_TRUE(crowd.arrive("192.168.1.51"));
    // The refused attempts count too: until the first eleven are over a minute old, at 60.5 s.
    for (const double at : {30.0, 59.0, 60.0}) {
        // Advances by what is missing to the wanted time: 30 s, then 29, then 1.
        crowd.clock->advance(at - crowd.clock->now().since(sessionStart));
        EXPECT_FALSE(crowd.arrive("192.168.1.50")) << at;
    }
    // An attempt exactly 60 s old still counts. Half a second later only those at 30, 59 and 60 s
    // are left, three of the ten allowed.
    crowd.clock->advance(0.5);
    EXPECT_TRUE(crowd.arrive("192.168.1.50"));
}

TEST(NearbyServiceLimits, OnlyLocalAddressesMayConnect) {
    Crowd crowd;
    for (const std::string host : {"8.8.8.8", "100.64.0.1", "::ffff:8.8.8.8", "2001:db8::1"})
        EXPECT_FALSE(crowd.arrive(host)) << host;
    // Nobody hangs up here, and four is also the number of handshakes that may be open at once, so
    // a fifth host in this list would be refused.
    for (const std::string host : {"10.1.2.3", "fe80::1%eth0", "::ffff:192.168.1.2", "fd12::1"})
        EXPECT_TRUE(crowd.arrive(host)) << host;
}

TEST(NearbyServiceLimits, FourHandshakesAndTwelveSessionsAtMost) {
    Crowd crowd;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(crowd.arrive("192.168.1." + std::to_string(50 + i)));
    EXPECT_FALSE(crowd.arrive("192.168.1.60"));
    crowd.hangUp();
    ASSERT_EQ(crowd.alice.service->sessionCount(), 0u);

    // Members finish their handshake and so hold a session place only. Eleven of them and one open
    // handshake make twelve.
    for (int i = 0; i < 11; ++i)
        crowd.memberDialsIn("192.168.1." + std::to_string(50 + i), std::string("Member ") + char('A' + i));
    EXPECT_EQ(crowd.alice.service->peers().size(), 11u);
    EXPECT_TRUE(crowd.arrive("192.168.1.70"));
    EXPECT_FALSE(crowd.arrive("192.168.1.71"));
    // Full, the room's adverts wait; once a place frees up, the next tick dials.
    crowd.alice.platform->stallResolving = true;
    crowd.ghost(1);
    crowd.lan.pump();
    EXPECT_EQ(crowd.alice.service->probeCount(), 0u);
    crowd.hangUp();
    crowd.clock->advance(NearbyService::tickInterval);
    EXPECT_EQ(crowd.alice.service->probeCount(), 1u);
}

TEST(NearbyServiceLimits, ProbesCountAgainstBothLimitsAndEndAfterFourSeconds) {
    Crowd crowd;
    // Resolving that does not answer keeps the probes open to be counted.
    crowd.alice.platform->stallResolving = true;
    for (int i = 0; i < 6; ++i)
        crowd.ghost(i);
    crowd.lan.pump();
    EXPECT_EQ(crowd.alice.service->probeCount(), 4u);
    // Probes keep the service from dialling, not from answering.
    EXPECT_TRUE(crowd.arrive("192.168.1.50"));
    crowd.hangUp();

    crowd.clock->advance(NearbyService::resolveLimit);
    EXPECT_EQ(crowd.alice.service->probeCount(), 0u);
    crowd.clock->advance(NearbyService::tickInterval - NearbyService::resolveLimit);
    EXPECT_EQ(crowd.alice.service->probeCount(), 4u);
    // Four requests in each of the two rounds; with six computers about, some were asked for
    // twice.
    EXPECT_EQ(crowd.alice.platform->resolved.size(), 8u);

    // With ten sessions open, two probes fill the table.
    crowd.clock->advance(NearbyService::resolveLimit);
    for (int i = 0; i < 10; ++i)
        crowd.memberDialsIn("192.168.1." + std::to_string(50 + i), std::string("Member ") + char('A' + i));
    crowd.clock->advance(NearbyService::tickInterval - NearbyService::resolveLimit);
    EXPECT_EQ(crowd.alice.service->probeCount(), 2u);
}

TEST(NearbyServiceLimits, AComputerSeenOnSeveralInterfacesIsDialledOnceOverTheWiredOne) {
    Crowd crowd;
    // Seen over loopback first, and one seen only over loopback and an interface no longer there.
    crowd.lan.extra = {{Crowd::ghostName(1), crowd.ghostTxt(1), 1, NearbyIpProtocol::v4},
                       {Crowd::ghostName(2), crowd.ghostTxt(2), 1, NearbyIpProtocol::v4},
                       {Crowd::ghostName(2), crowd.ghostTxt(2), 9, NearbyIpProtocol::v6}};
    crowd.ghost(1);
    crowd.lan.pump();
    // One request in all: the second computer, seen only on interfaces that are not dialled over,
    // is not even resolved.
    ASSERT_EQ(crowd.alice.platform->resolved.size(), 1u);
    EXPECT_EQ(crowd.alice.platform->resolved[0].interfaceIndex, FakeLan::ethIndex);
    ASSERT_EQ(crowd.alice.platform->dials.size(), 1u);
    EXPECT_EQ(NearbyService::host(crowd.alice.platform->dials[0].to), "192.168.1.101");
    EXPECT_EQ(NearbyService::host(crowd.alice.platform->dials[0].from), "192.168.1.10");
    // Nobody answers there: the session ends, and the next tick dials again.
    EXPECT_EQ(crowd.alice.service->sessionCount(), 0u);
    crowd.clock->advance(NearbyService::tickInterval);
    crowd.lan.pump();
    EXPECT_EQ(crowd.alice.platform->dials.size(), 2u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
