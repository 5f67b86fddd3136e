/*
 * Checks the room codes from typing to key. normalize turns typed text into ten canonical
 * characters or nothing, display puts the hyphen in for people to read, newCode draws a random
 * code in that shown form, and key derives the room's symmetric key from whatever form was typed.
 * The tests also join the steps up: a new code has to come through normalize and display
 * unchanged.
 */
#include "core/text/Hex.hpp"
#include "nearby/rooms/NearbyRoom.hpp"

#include <gtest/gtest.h>
#include <set>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using namespace std::literals;

TEST(NearbyRoomCodes, NormalizeReadsWhatPeopleTypeAndRefusesTheRest) {
    struct Case {
        std::string_view typed;
        std::optional<std::string> code;
    };
    const Case cases[] = {
        {"K7M2QX9P3H", "K7M2QX9P3H"},
        {"k7m2q x9p3h", "K7M2QX9P3H"},
        {"K7M2Q-X9P3H", "K7M2QX9P3H"},
        {" -k7 m2-q x9p -3h- ", "K7M2QX9P3H"},
        {"OoOoO-iIlLi", "0000011111"},
        {"K7M2Q-X9P3U", std::nullopt},
        {"K7M2Q\tX9P3H", std::nullopt},
        {"K7M2Q\u2013X9P3H", std::nullopt}, // an en dash
        {"K7M2Q-X9P3\u00C9", std::nullopt}, // a letter with a mark
        {"K7M2Q-X9P3", std::nullopt},
        {"K7M2Q-X9P3HJ", std::nullopt},
        {"K7M2Q\0X9P3H"sv, std::nullopt},
        {"", std::nullopt},
        {"- -", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearbyRoom::normalize(c.typed), c.code) << c.typed;
}

TEST(NearbyRoomCodes, DisplaySplitsExactlyTenCharactersInHalves) {
    struct Case {
        std::string_view code;
        std::string_view shown;
    };
    const Case cases[] = {
        {"K7M2QX9P3H", "K7M2Q-X9P3H"},
        {"K7M2Q-X9P3H", "K7M2Q-X9P3H"},
        {"K7M2QX9P3", "K7M2QX9P3"},
        {"K7M2QX9P3HJ", "K7M2QX9P3HJ"},
        {"K7M2QX9P3HJK", "K7M2QX9P3HJK"},
        // Characters, not bytes: ten of two bytes each, and five that are ten bytes.
        {"\u00C4\u00D6\u00DC\u00C4\u00D6\u00DC\u00C4\u00D6\u00DC\u00C4",
         "\u00C4\u00D6\u00DC\u00C4\u00D6-\u00DC\u00C4\u00D6\u00DC\u00C4"},
        {"\u00C4\u00D6\u00DC\u00C4\u00D6", "\u00C4\u00D6\u00DC\u00C4\u00D6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearbyRoom::display(c.code), c.shown) << c.code;
    EXPECT_EQ(NearbyRoom::display(*NearbyRoom::normalize("k7m2q x9p3h")), "K7M2Q-X9P3H");
}

TEST(NearbyRoomCodes, NewCodesAreShownInHalvesAndDrawTheWholeAlphabet) {
    std::set<std::string> codes;
    std::set<char> drawn;
    for (int i = 0; i < 200; ++i) {
        const std::optional<std::string> code = NearbyRoom::newCode();
        ASSERT_TRUE(code);
        ASSERT_EQ(code->size(), 11u) << *code;
        EXPECT_EQ((*code)[5], '-') << *code;
        const std::optional<std::string> canonical = NearbyRoom::normalize(*code);
        ASSERT_TRUE(canonical) << *code;
        EXPECT_EQ(*canonical, code->substr(0, 5) + code->substr(6));
        EXPECT_EQ(NearbyRoom::display(*canonical), *code);
        codes.insert(*code);
        drawn.insert(canonical->begin(), canonical->end());
    }
    // There are 32^10, about 1.1 * 10^15, codes, so two equal ones among the 19,900 pairs turn up
    // with a chance of about 2 in 10^11.
    EXPECT_EQ(codes.size(), 200u);
    // 2,000 draws miss one of 32 characters with a chance of about 10^-26.
    EXPECT_EQ(drawn, std::set<char>(NearbyRoom::alphabet.begin(), NearbyRoom::alphabet.end()));
}

TEST(NearbyRoomCodes, EveryTypedFormOfACodeGivesTheSameKeyAndABadCodeNone) {
    // PBKDF2-HMAC-SHA256 of "K7M2QX9P3H" with the salt "kobble-nearby-room-v1" and 500,000 rounds, as
    // Python's hashlib derives it: every computer in a room must reach these bytes.
    const std::string_view expected = "a4d8bd2106372b93fdc46f0a9aac575c3c3fdc1debd4c7e555f0f2b849e3a851";
    const std::optional<SymmetricKey> typed = NearbyRoom::key("k7m2q x9p3h");
    ASSERT_TRUE(typed);
    EXPECT_EQ(core::lowerHex(*typed), expected);
    EXPECT_EQ(NearbyRoom::key("K7M2Q-X9P3H"), typed);
    EXPECT_FALSE(NearbyRoom::key("K7M2Q-X9P3U"));
    EXPECT_FALSE(NearbyRoom::key(""));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
