#include "versiongate/VersionGate.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Base64.hpp"
#include "versiongate/StatusBody.hpp"
#include "versiongate/fixtures/StatusSigner.hpp"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace kobble::versiongate {
namespace KOBBLE_TEST_UNIT {

using Documents = test::StatusSigner::Documents;

const std::string retiring = R"({"minimumVersion": "2.0", "message": "Time for 2.0", "issued": 20})";
const std::string allowing = R"({"minimumVersion": "1.0", "issued": 30})";
const std::string offScores =
    R"({"services": {"scores": {"enabled": false, "message": "Back soon"}}, "issued": 20})";
const std::string noSwitches = R"({"services": {}, "issued": 30})";

const std::array<std::uint8_t, 32> revokedKey = [] {
    std::array<std::uint8_t, 32> key{};
    key.fill(1);
    return key;
}();
std::string revokedList(const std::string& issued) {
    return R"({"keys": [")" + core::base64Encode(revokedKey) + R"("], "issued": )" + issued + "}";
}

struct Gate {
    test::StatusSigner signer;
    MemoryDefaults defaults;
    VersionGate gate{signer.publicKey(), "1.5", "150", defaults};

    std::string body(const Documents& documents) const { return signer.body(documents); }
    Verdict receive(const Documents& documents, int status = 200) {
        return gate.received(status, body(documents));
    }
};

TEST(VersionGate, AVerifiedPolicyIsKeptAndAnswersWithoutTheNetwork) {
    Gate g;
    EXPECT_EQ(g.gate.cachedVerdict(), Verdict::allowed());
    const std::string body = g.body({.policy = retiring});
    EXPECT_EQ(g.gate.received(200, body), Verdict::retired("Time for 2.0"));
    EXPECT_EQ(g.defaults.read(documentKind<VersionStatus>.defaultsKey), body); // the body as received
    EXPECT_EQ(g.gate.cachedVerdict(), Verdict::retired("Time for 2.0"));
    EXPECT_EQ(g.receive({.policy = allowing}), Verdict::allowed());
    EXPECT_EQ(g.gate.cachedVerdict(), Verdict::allowed());
}

TEST(VersionGate, AnythingButAFreshVerifiedPolicyLeavesTheKeptOneInForce) {
    struct Case {
        const char* what;
        int status;
        std::string body;
    };
    Gate g;
    const std::string older = R"({"minimumVersion": "1.0", "issued": 19})";
    const Case cases[] = {
        {"not modified", 304, g.body({.policy = allowing})},
        {"missing", 404, g.body({.policy = allowing})},
        {"failing", 500, g.body({.policy = allowing})},
        {"older", 200, g.body({.policy = older})},
        {"not JSON", 200, "<html>"},
        {"no policy", 200, g.body({.switches = noSwitches})},
        {"signed for switches", 200,
         R"({"policy": )" + core::Json(allowing).dump() + R"(, "signature": ")" +
             g.signer.sign(documentKind<ServiceSwitches>.label, allowing) + "\"}"},
        {"unreadable policy", 200, g.body({.policy = R"({"minimumVersion": 1})"})},
        {"too large", 200, g.body({.policy = allowing}) + std::string(maxBodyBytes, ' ')},
    };
    const std::string kept = g.body({.policy = retiring});
    ASSERT_TRUE(g.gate.received(200, kept).isRetired());
    for (const auto& c : cases) {
        EXPECT_EQ(g.gate.received(c.status, c.body), Verdict::retired("Time for 2.0")) << c.what;
        EXPECT_EQ(g.defaults.read(documentKind<VersionStatus>.defaultsKey), kept) << c.what;
    }
}

TEST(VersionGate, AnEqualOrMissingIssueDateReplacesTheKeptPolicy) {
    struct Case {
        std::string kept, fresh;
    };
    const Case cases[] = {
        {R"({"minimumVersion": "9", "issued": 20})", R"({"issued": 20})"},
        {R"({"minimumVersion": "9"})", R"({"issued": 1})"},
        {R"({"minimumVersion": "9", "issued": 20})", "{}"},
    };
    for (const auto& c : cases) {
        Gate g;
        ASSERT_TRUE(g.receive({.policy = c.kept}).isRetired()) << c.kept;
        EXPECT_EQ(g.receive({.policy = c.fresh}), Verdict::allowed()) << c.fresh;
        EXPECT_EQ(g.gate.cachedStatus(), core::decodeText<VersionStatus>(c.fresh).value());
    }
}

TEST(VersionGate, EachDocumentIsKeptOnItsOwn) {
    Gate g;
    // A bad policy signature does not stop the switches and the revocations.
    std::string body = g.body({.policy = retiring, .switches = offScores, .lookRevoked = revokedList("5")});
    body.replace(body.find("\"signature\":\"") + 14, 4, "AAAA");
    EXPECT_EQ(g.gate.received(200, body), Verdict::allowed());
    EXPECT_FALSE(g.gate.cachedSwitches().isOn("scores"));
    EXPECT_EQ(g.gate.cachedSwitches().message("scores"), "Back soon");
    EXPECT_TRUE(g.gate.cachedLookRevoked().contains(revokedKey));
    EXPECT_EQ(g.defaults.read(documentKind<VersionStatus>.defaultsKey), std::nullopt);

    // Older switches are ignored though the same answer's policy is taken; so is a refused list.
    g.receive({.policy = retiring,
               .switches = R"({"services": {}, "issued": 19})",
               .lookRevoked = R"({"keys": ["x"]})"});
    EXPECT_TRUE(g.gate.cachedVerdict().isRetired());
    EXPECT_FALSE(g.gate.cachedSwitches().isOn("scores"));
    EXPECT_TRUE(g.gate.cachedLookRevoked().contains(revokedKey));

    // A status other than 200 touches none of them.
    g.receive({.switches = noSwitches, .lookRevoked = R"({"keys": []})"}, 500);
    EXPECT_FALSE(g.gate.cachedSwitches().isOn("scores"));

    // The policy in force is kept in another body than the switches and the list.
    EXPECT_TRUE(
        g.receive({.switches = noSwitches, .lookRevoked = R"({"keys": [], "issued": 5})"}).isRetired());
    EXPECT_TRUE(g.gate.cachedSwitches().isOn("scores"));
    EXPECT_FALSE(g.gate.cachedLookRevoked().contains(revokedKey));
    EXPECT_TRUE(g.gate.cachedVerdict().isRetired());
}

TEST(VersionGate, WhatWasKeptUnderAnotherKeyOrIsBrokenReadsAsAbsent) {
    Gate g;
    g.receive({.policy = retiring, .switches = offScores, .lookRevoked = revokedList("5")});
    const test::StatusSigner other;
    const VersionGate rekeyed(other.publicKey(), "1.5", "150", g.defaults);
    EXPECT_EQ(rekeyed.cachedVerdict(), Verdict::allowed());
    EXPECT_EQ(rekeyed.cachedSwitches(), ServiceSwitches{});
    EXPECT_EQ(rekeyed.cachedLookRevoked(), LookRevocations{});

    g.defaults.write(documentKind<ServiceSwitches>.defaultsKey, "{\"switches\": 4}");
    EXPECT_EQ(g.gate.cachedSwitches(), ServiceSwitches{});
    EXPECT_TRUE(g.gate.cachedVerdict().isRetired());
}

TEST(VersionGate, WithoutAKeyNothingIsReadOrKept) {
    Gate g;
    g.receive({.policy = retiring});
    const VersionGate keyless(std::nullopt, "1.5", "150", g.defaults);
    EXPECT_FALSE(keyless.hasKey());
    EXPECT_EQ(keyless.cachedVerdict(), Verdict::allowed());

    MemoryDefaults empty;
    VersionGate off(std::nullopt, "1.5", "150", empty);
    EXPECT_EQ(off.received(200, g.body({.policy = retiring, .switches = offScores})), Verdict::allowed());
    EXPECT_EQ(empty.read(documentKind<VersionStatus>.defaultsKey), std::nullopt);
    EXPECT_EQ(empty.read(documentKind<ServiceSwitches>.defaultsKey), std::nullopt);
}

TEST(VersionGate, AnAnswerWeighedApartIsStoredOnlyOverTheBodiesItWasWeighedAgainst) {
    Gate g;
    const std::string kept = g.body({.policy = retiring, .switches = offScores});
    ASSERT_TRUE(g.gate.received(200, kept).isRetired());
    const std::string newer = g.body({.policy = allowing, .switches = noSwitches});
    const auto decision = g.gate.weigh(g.gate.keptBodies(), VersionGate::Answer{200, newer});
    EXPECT_EQ(decision.verdict, Verdict::allowed());
    EXPECT_EQ(g.defaults.read(documentKind<VersionStatus>.defaultsKey), kept); // weighing stores nothing

    // Another check stores a newer policy meanwhile: the decision is refused, and weighed again it
    // keeps only what is still newer than what is kept now, the switches.
    const std::string newest = g.body({.policy = R"({"minimumVersion": "3.0", "issued": 40})"});
    ASSERT_EQ(g.gate.received(200, newest), Verdict::retired(std::nullopt));
    EXPECT_EQ(g.gate.store(decision), std::nullopt);
    EXPECT_EQ(g.defaults.read(documentKind<ServiceSwitches>.defaultsKey), kept);
    EXPECT_EQ(g.gate.store(g.gate.weigh(g.gate.keptBodies(), decision.answer)),
              Verdict::retired(std::nullopt));
    EXPECT_EQ(g.defaults.read(documentKind<VersionStatus>.defaultsKey), newest);
    EXPECT_EQ(g.defaults.read(documentKind<ServiceSwitches>.defaultsKey), newer);
    EXPECT_TRUE(g.gate.cachedSwitches().isOn("scores"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::versiongate
