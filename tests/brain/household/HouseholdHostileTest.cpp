#include "brain/fixtures/FullRecords.hpp"
#include "brain/household/Household.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::brain {
namespace {

using core::Json;

// The stored full household with the value `place` picks written as the raw JSON `literal`.
std::string spliced(Json& (*place)(Json&), const std::string& literal) {
    Json stored = Json::parse(encodeHousehold(testing::fullHousehold()).value());
    place(stored) = "@hostile@";
    std::string text = stored.dump();
    const std::string marker = "\"@hostile@\"";
    text.replace(text.find(marker), marker.size(), literal);
    return text;
}

// A save spoilt from outside: nested without end, numbers no double holds, texts where numbers
// belong. Each is refused with its path, and nothing crashes.
TEST(HouseholdHostile, RefusedWithThePathOfTheSpoiltValue) {
    struct Case {
        std::string name;
        Json& (*place)(Json&);
        std::string path;
    };
    const std::vector<Case> places = {
        {"a date", [](Json& j) -> Json& { return j["created"]; }, "created"},
        {"an integer", [](Json& j) -> Json& { return j["day"]; }, "day"},
        {"a pet's trust", [](Json& j) -> Json& { return j["zida"][0]["trust"]; }, "zida[0].trust"},
    };
    const std::vector<std::string> literals = {R"("nan")", R"("inf")", R"("-infinity")"};
    for (const auto& place : places) {
        for (const auto& literal : literals) {
            const auto read = decodeHousehold(spliced(place.place, literal));
            ASSERT_FALSE(read.has_value()) << place.name << " " << literal;
            EXPECT_EQ(read.error().path, place.path) << literal << ": " << read.error().describe();
        }
        // No double holds these, so the text is refused as it is read.
        for (const std::string literal : {"1e400", "-1e400"}) {
            const auto read = decodeHousehold(spliced(place.place, literal));
            ASSERT_FALSE(read.has_value()) << place.name << " " << literal;
            EXPECT_EQ(read.error().message, "The given data was not valid JSON.");
        }
    }
    const auto huge = decodeHousehold(spliced(places[1].place, "99999999999999999999999"));
    ASSERT_FALSE(huge.has_value());
    EXPECT_EQ(huge.error().path, "day");

    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const auto& place : places) {
        const auto read = decodeHousehold(spliced(place.place, deep));
        ASSERT_FALSE(read.has_value()) << place.name;
        EXPECT_NE(read.error().message.find("nests deeper"), std::string::npos) << read.error().describe();
    }
}

} // namespace
} // namespace kobble::brain
