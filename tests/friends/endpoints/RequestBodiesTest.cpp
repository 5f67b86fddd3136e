/*
 * Checks the bodies sent when reporting and registering, and the id that a registration brings
 * back. Reports are cut by whole characters, bodies use fixed member names, and an id passes
 * through issuedHouseholdID, which refuses one of the wrong form.
 */
#include "friends/endpoints/RequestBodies.hpp"

#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

TEST(RequestBodies, AReportSendsItsFirstTwoHundredCharactersWhole) {
    const std::string flag = "\xF0\x9F\x87\xB3\xF0\x9F\x87\xB4";
    struct Case {
        std::string reason;
        std::string sent;
    };
    // The flag is 8 bytes but one character. After 199 letters it is the 200th, so it stays whole
    // and "yz" goes.
    const Case cases[] = {
        {std::string(300, 'x'), std::string(200, 'x')},
        {std::string(200, 'x'), std::string(200, 'x')},
        {std::string(199, 'x') + flag + "yz", std::string(199, 'x') + flag},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportOf(c.reason).reason, c.sent) << c.reason.size();
}

TEST(RequestBodies, TheBodiesUseTheServicesMemberNames) {
    const Registration registration{.publicKey = "key", .displayName = "Nook", .summary = {.mood = "calm"}};
    // Compared as parsed JSON, so spacing and member order don't matter. Summary fields that
    // weren't set are still sent, as an empty list and a zero.
    EXPECT_EQ(core::Json::parse(*core::encodeText(registration)),
              core::Json::parse(R"({"publicKey":"key","displayName":"Nook",
                                    "summary":{"zida":[],"mood":"calm","beefs":0}})"));
    EXPECT_EQ(*core::encodeText(reportOf("spam")), R"({"reason":"spam"})");
    const auto registered = core::decodeText<Registered>(R"({"id":"H8kW2mQx","since":1})");
    ASSERT_TRUE(registered) << "members besides the id are ignored";
    EXPECT_EQ(registered->id, "H8kW2mQx");
}

TEST(RequestBodies, OnlyAnIdOfTheServicesFormIsKept) {
    struct Case {
        std::string id;
        bool kept;
    };
    // An id of 65 characters is too long, and an empty one, a line break or a space is refused
    // too, so an id can't spill into a second line where it is written out.
    const Case cases[] = {
        {"H8kW2mQx7PzR4tLn0bVc5sJd", true}, {"a-1", true},         {"", false},
        {std::string(65, 'a'), false},      {"a\nX-Other", false}, {"a b", false},
    };
    for (const auto& c : cases) {
        const auto id = issuedHouseholdID({c.id});
        EXPECT_EQ(id.has_value(), c.kept) << c.id;
        if (!id) {
            EXPECT_EQ(id.error().path, "id");
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
