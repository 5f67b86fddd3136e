/*
 * Runs a table of shortcut names through shortcutURL and compares each result with the link it
 * should give, or with nullopt where the name must be refused.
 */
#include "helpers/links/ShortcutLink.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace KOBBLE_TEST_UNIT {

using kobble::helpers::shortcutURL;

// Blanks and tabs around a name are trimmed before escaping, but a line break is refused even at
// the end, so "Work\n" gives no link. The limit is counted after trimming in whole characters: 100
// pass, 101 do not.
TEST(ShortcutLink, NamesAndTheirLinks) {
    const std::string prefix = "shortcuts://run-shortcut?name=";
    const struct {
        std::string name;
        std::optional<std::string> url;
    } cases[] = {
        {"Focus", prefix + "Focus"},
        {"Deep Work & Music", prefix + "Deep%20Work%20%26%20Music"},
        {"  \tLights off\t ", prefix + "Lights%20off"},
        {"a=b#c+d%e?f/g", prefix + "a%3Db%23c%2Bd%25e%3Ff%2Fg"},
        {"Tee-Zeit_2.0~!$'()*,;:@", prefix + "Tee-Zeit_2.0~!$'()*,;:@"},
        {"Café", prefix + "Caf%C3%A9"},
        {std::string(100, 'x'), prefix + std::string(100, 'x')},
        {std::string(101, 'x'), std::nullopt},
        // A hundred accented letters written with combining marks are a hundred characters.
        {[] {
             // Each round adds three bytes, an e and U+0301, so the name is 300 bytes and 200
             // scalars long. A limit counted in either would refuse it.
             std::string s;
             for (int i = 0; i < 100; ++i) s += "e\xCC\x81";
             return s;
         }(),
         prefix + [] {
             std::string s;
             for (int i = 0; i < 100; ++i) s += "e%CC%81";
             return s;
         }()},
        {"", std::nullopt},
        {" \t ", std::nullopt},
        {"Work\nMode", std::nullopt},
        {"Work\n", std::nullopt},
        {"Work\rMode", std::nullopt},
        {"Zero\xE2\x80\x8BWidth", std::nullopt}, // U+200B, a format character
        {"Left\xE2\x80\x8EMark", std::nullopt},  // U+200E
        {"Bell\x07", std::nullopt},
        {"Broken\xC3", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(shortcutURL(c.name), c.url) << c.name;
}

} // namespace KOBBLE_TEST_UNIT
