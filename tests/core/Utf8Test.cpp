/*
 * Checks that isUtf8 accepts only well-formed UTF-8 and that dumpJson holds its text to the same
 * rule. The first test feeds the checker one sample for each way of being ill-formed. The second
 * puts such bytes into a JSON value, a key and a bare top-level string, and expects an error that
 * carries a path and a message instead of output.
 */
#include "core/codec/Json.hpp"
#include "core/text/Utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

TEST(Utf8, AcceptsWellFormedTextAndRefusesEveryIllFormedKind) {
    struct Case {
        const char* name;
        std::string text;
        bool wellFormed;
    };
    // The overlong rows spell U+002F, the slash, in two, three and four bytes where one is enough.
    // ED A0 80 would be U+D800, the first surrogate, and F4 90 80 80 would be U+110000, one past
    // the largest scalar in the fourth row.
    const Case cases[] = {
        {"empty", "", true},
        {"ascii", "cat.ginger", true},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x88", true},
        {"largest scalar", "\xF4\x8F\xBF\xBF", true},
        {"stray continuation", "a\x80", false},
        {"flipped byte", "cat.ging\xE5r", false},
        {"overlong two bytes", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"overlong four bytes", "\xF0\x80\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut short", "\xE2\x82", false},
        {"bad continuation", "\xE2\x28\xA1", false},
        {"0xFF", "\xFF", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isUtf8(c.text), c.wellFormed) << c.name;
}

TEST(Utf8, TheJsonWriterRefusesTextThatIsNotUtf8WithItsPath) {
    struct Case {
        const char* name;
        Json tree;
        const char* path;
    };
    // The path leads to the offending value, with array positions in brackets. For a bad key it
    // stops at the object that holds the key, and for a top-level string it is empty.
    const Case cases[] = {
        {"value", Json{{"pets", Json::array({Json{{"coat", "cat\xFF"}}})}}, "pets[0].coat"},
        {"key", Json{{"ok", Json{{"bad\xC0", 1}}}}, "ok"},
        {"top level", Json("\xE2\x82"), ""},
    };
    for (const Case& c : cases) {
        const auto text = dumpJson(c.tree);
        ASSERT_FALSE(text.has_value()) << c.name;
        EXPECT_EQ(text.error().path, c.path) << c.name;
        EXPECT_EQ(text.error().message, "Cannot write text that is not UTF-8.") << c.name;
    }
    EXPECT_EQ(dumpJson(Json{{"name", "Mo\xC3\xAF"}}).value(), "{\"name\":\"Mo\xC3\xAF\"}");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
