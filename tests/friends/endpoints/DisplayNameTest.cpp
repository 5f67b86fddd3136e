#include "friends/endpoints/DisplayName.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(CleanName, KeepsOneToTwentyFourCharactersOnceCleaned) {
    const std::string flag = "\xF0\x9F\x87\xB3\xF0\x9F\x87\xB4";               // two regional indicators
    const std::string waving = "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD";             // a hand with a skin tone
    const std::string family = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"; // woman ZWJ girl
    const std::string womanGirl = "\xF0\x9F\x91\xA9\xF0\x9F\x91\xA7";
    struct Case {
        std::string typed;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {repeated("a", 24), repeated("a", 24)},
        {repeated("a", 25), std::nullopt},
        {"", std::nullopt},
        {" \t\u00A0\u200B\u2028 ", std::nullopt},
        {"  Maple   Street \n", "Maple   Street"},
        {"Maple\tStr\reet", "MapleStreet"},
        {"\u200EMaple\u202E", "Maple"},
        // A flag or an emoji with a skin tone is one character; joined emoji lose their joiner.
        {repeated("a", 23) + flag, repeated("a", 23) + flag},
        {repeated(waving, 24), repeated(waving, 24)},
        {family, womanGirl},
        {repeated("a", 23) + family, std::nullopt},
        {"Caf\xC3", std::nullopt},
        // Long before cleaning, however short after.
        {repeated(" ", 510) + "Pip", std::nullopt},
        {repeated(" ", 509) + "Pip", "Pip"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanName(c.typed), c.name) << c.typed;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
