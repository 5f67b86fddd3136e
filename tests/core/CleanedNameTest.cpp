#include "core/text/CleanedName.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST(CleanedName, DropsInvisibleCharactersAndTrimsSeparatorsAtTheEnds) {
    struct Case {
        std::string name;
        std::string cleaned;
    };
    const Case cases[] = {
        {"  The Burrow  ", "The Burrow"},
        {"The  Burrow", "The  Burrow"},
        {"Nook\tHouse\n", "NookHouse"},
        {"\u200ENook\u200F\u202E", "Nook"},
        {"\u3000Nook\u2028\u2029\u00A0", "Nook"},
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F468\U0001F469\U0001F467"},
        {"\U0001F1EB\U0001F1F7 e\u0301", "\U0001F1EB\U0001F1F7 e\u0301"},
        {" \t\u200D \r\n", ""},
        {" \u200D Nook", "Nook"},
        {std::string("Nook\0", 5) + "!", "Nook!"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanedName(c.name), c.cleaned) << c.name;
}

// The length is the cleaned name's: joined emoji fall apart, marks and padding count nothing.
TEST(CleanedName, LengthCountsTheCleanedCharactersUpToOnePastTheBound) {
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    struct Case {
        std::string name;
        std::int64_t length;
    };
    const Case cases[] = {
        {repeated("a", 24), 24},
        {repeated("a", 25), 25},
        {repeated("a", 400), 25},
        {repeated("e\u0301", 24), 24},
        {"  " + repeated("a", 24) + "\u200E\u3000", 24},
        {repeated(family, 8), 24},
        {repeated(family, 9), 25},
        {"\u200D\u200D", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanedNameLength(c.name), c.length) << c.name;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
