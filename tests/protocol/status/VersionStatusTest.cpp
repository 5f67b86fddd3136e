/*
 * Checks the policy that decides whether an app version may run. Versions are compared piece by
 * piece as numbers, and that order serves the minimum version, while blocked entries are matched
 * as exact strings against version and build. A refused version gets a verdict carrying the
 * policy's message, if it has one. The last test covers the limits on the JSON the policy is read
 * from.
 */
#include "protocol/status/VersionStatus.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::protocol {
namespace KOBBLE_TEST_UNIT {

TEST(VersionStatus, ComparesDottedNumbers) {
    using std::strong_ordering;
    struct Case {
        std::string a, b;
        strong_ordering order;
    };
    // Pieces compare as whole numbers, so 10 beats 9. A piece that is no number or does not fit
    // counts as 0, an absent one also as 0, and empty pieces between dots are dropped: 1..2 is
    // 1.2, not 1.0.2.
    const Case cases[] = {
        {"1.10", "1.9", strong_ordering::greater},
        {"1.2", "1.2.0", strong_ordering::equal},
        {"1.2.x", "1.2", strong_ordering::equal},
        {"", "0.0", strong_ordering::equal},
        {"2.0-beta", "2", strong_ordering::equal},
        {"-1", "0", strong_ordering::less},
        {"+3", "3", strong_ordering::equal},
        {"+-3", "0", strong_ordering::equal},
        {"1..2", "1.2", strong_ordering::equal},
        {".1.2.", "1.2", strong_ordering::equal},
        {"99999999999999999999", "0", strong_ordering::equal}, // beyond 64 bits
        {"9223372036854775807", "9223372036854775806", strong_ordering::greater},
        {"1.3.9", "1.4", strong_ordering::less},
        {" 1", "1", strong_ordering::less}, // a space makes the piece 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VersionStatus::compare(c.a, c.b), c.order) << c.a << " / " << c.b;
        // Comparing 0 with an ordering reverses it, greater becoming less, so each row also checks
        // the swapped arguments.
        EXPECT_EQ(VersionStatus::compare(c.b, c.a), 0 <=> c.order) << c.b << " / " << c.a;
    }
}

TEST(VersionStatus, RetiresLowerVersionsAndExactlyBlockedOnes) {
    struct Case {
        VersionStatus status;
        std::string version, build;
        bool allowed;
    };
    const std::vector<std::string> blocked{"1.4", "77"};
    // The minimum itself is allowed, and 1.10 lies above 1.4. A blocked version is refused even
    // when it meets the minimum, and 1.4.0 passes although it compares equal to the blocked 1.4.
    const Case cases[] = {
        {{.minimumVersion = "1.4"}, "1.3.9", "1", false},
        {{.minimumVersion = "1.4"}, "1.4", "1", true},
        {{.minimumVersion = "1.4"}, "1.10", "1", true},
        {{.blockedBuilds = blocked}, "1.4.0", "1", true}, // an exact string only
        {{.blockedBuilds = blocked}, "1.4", "1", false},  // every build of the version
        {{.blockedBuilds = blocked}, "2.0", "77", false}, // that build alone
        {{.minimumVersion = "1.4", .blockedBuilds = blocked}, "1.4", "2", false},
        {{}, "0", "0", true},
        {{.message = "Please update"}, "0", "0", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.status.allows(c.version, c.build), c.allowed) << c.version << " (" << c.build << ")";
    }
}

TEST(VersionStatus, RetiresWithThePolicysMessageOrNone) {
    EXPECT_EQ((VersionStatus{.minimumVersion = "2", .message = "Get 2.0"}).verdict("1.9", "5"),
              Verdict::retired("Get 2.0"));
    EXPECT_EQ((VersionStatus{.minimumVersion = "2"}).verdict("1.9", "5"), Verdict::retired(std::nullopt));
    // The message is part of a verdict's equality, and a retirement without one still differs from
    // being allowed.
    EXPECT_NE(Verdict::retired("Update"), Verdict::retired(std::nullopt));
    EXPECT_NE(Verdict::retired(std::nullopt), Verdict::allowed());
}

TEST(VersionStatus, ReadsThePolicyAndRefusesWhatItCannotHold) {
    const std::string decomposedE = "e\xCC\x81"; // two code points, one character
    // Holds 1000 characters in 2000 code points and 3000 bytes. It is accepted and one more e is
    // not, so the message limit counts whole characters, not bytes or code points.
    std::string thousand;
    for (int i = 0; i < 1000; ++i)
        thousand += decomposedE;
    const auto list = [](std::size_t count, std::size_t bytes) {
        std::string json = "[";
        for (std::size_t i = 0; i < count; ++i)
            json += (i ? ",\"" : "\"") + std::string(bytes, '7') + "\"";
        return json + "]";
    };
    struct Case {
        std::string json;
        bool read;
    };
    // Every field may be absent, but one that is present must have its type. The list may hold 256
    // entries of up to 64 bytes each.
    const Case cases[] = {
        {R"({"minimumVersion": "1.4", "blockedBuilds": ["9"], "message": "x", "issued": 12.5})", true},
        {"{}", true},
        {R"({"issued": 1e999})", false},
        {R"({"issued": "soon"})", false},
        {R"({"blockedBuilds": "1.4"})", false},
        {R"({"minimumVersion": 1.4})", false},
        {R"({"blockedBuilds": )" + list(256, 64) + "}", true},
        {R"({"blockedBuilds": )" + list(257, 1) + "}", false},
        {R"({"blockedBuilds": )" + list(1, 65) + "}", false},
        {R"({"message": ")" + thousand + "\"}", true},
        {R"({"message": ")" + thousand + "e\"}", false},
        {R"({"message": ")" + std::string(1000, 'w') + "\"}", true},
        {R"({"message": ")" + std::string(1001, 'w') + "\"}", false},
    };
    for (const auto& c : cases) {
        const auto status = core::decodeText<VersionStatus>(c.json);
        EXPECT_EQ(status && status->accepted(), c.read) << c.json.substr(0, 80);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::protocol
