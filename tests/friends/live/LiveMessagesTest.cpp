/*
 * Checks how text from the live socket becomes a `LiveMessage`. The same table goes through
 * `readLiveMessage` and the two narrower functions for type and pokes, so all three must agree on
 * which texts are read.
 */
#include "friends/live/LiveMessages.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

using Pokes = LivePokes;

// A poke message padded with spaces inside the object to exactly `bytes` bytes.
std::string pokeOfSize(std::size_t bytes) {
    std::string text = R"({"type":"poke","kinds":["visit"]})";
    // Position 1 lies just behind the brace, since text that starts with a space is refused for
    // that alone. `bytes` must not be less than the bare text's length, or the unsigned
    // subtraction wraps round.
    text.insert(1, bytes - text.size(), ' ');
    return text;
}

TEST(LiveMessages, OnlyShortObjectTextIsRead) {
    struct Case {
        std::string text;
        // Nullopt is text that isn't read at all. An empty `LiveMessage` is an object that was
        // read but has no string as its `type`.
        std::optional<LiveMessage> read;
    };
    const Case cases[] = {
        {R"({"type":"hello","server":"x"})", LiveMessage{.type = "hello"}},
        {R"({"type":"poke"})", LiveMessage{.type = "poke", .pokes = Pokes{}}},
        {R"({"type":"poke","kinds":["visit","party"]})",
         LiveMessage{.type = "poke", .pokes = Pokes{LivePoke::visit}}},
        {R"({"type":"poke","kinds":["friend",3,null,"delivery","visit","Visit"]})",
         LiveMessage{.type = "poke",
                     .pokes = Pokes{LivePoke::delivery, LivePoke::visit, LivePoke::friendship}}},
        {R"({"type":"poke","kinds":"visit"})", LiveMessage{.type = "poke", .pokes = Pokes{}}},
        {R"({"type":"Poke","kinds":["visit"]})", LiveMessage{.type = "Poke"}},
        {R"({"type":7})", LiveMessage{}},
        {R"({"kinds":["visit"]})", LiveMessage{}},
        {pokeOfSize(512), LiveMessage{.type = "poke", .pokes = Pokes{LivePoke::visit}}},
        {pokeOfSize(513), std::nullopt},
        {R"( {"type":"hello"})", std::nullopt},
        {R"(["type","hello"])", std::nullopt},
        {R"({"type":"hello")", std::nullopt},
        {"ping", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, read] : cases) {
        EXPECT_EQ(readLiveMessage(text), read) << text;
        EXPECT_EQ(liveMessageType(text), read ? read->type : std::nullopt) << text;
        EXPECT_EQ(livePokesIn(text), read ? read->pokes : std::nullopt) << text;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
