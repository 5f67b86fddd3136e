/*
 * Checks how live messages are read from text and written back. One table runs raw strings through
 * readLiveMessage, expecting either a message or nothing at all. A second test feeds the writers'
 * own output to the same reader, so both sides must agree on type names and poke kinds.
 */
#include "protocol/live/LiveMessages.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::protocol {
namespace KOBBLE_TEST_UNIT {

using Pokes = LivePokes;

// A poke message padded with spaces inside the object to exactly `bytes` bytes.
std::string pokeOfSize(std::size_t bytes) {
    std::string text = R"({"type":"poke","kinds":["visit"]})";
    // The object is 33 bytes long, so 512 puts 479 spaces after the brace; a count below 33 would
    // wrap the unsigned subtraction. The padding goes inside because a leading space is itself
    // refused below.
    text.insert(1, bytes - text.size(), ' ');
    return text;
}

TEST(LiveMessages, OnlyShortObjectTextIsRead) {
    struct Case {
        std::string text;
        std::optional<LiveMessage> read;
    };
    // An unknown type is still read, with no pokes, while a poke without a usable list holds an
    // empty set. Unknown, wrongly cased or non-string kinds are skipped singly: the six-entry list
    // keeps three.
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
    for (const auto& [text, read] : cases) EXPECT_EQ(readLiveMessage(text), read) << text;
}

// What the service writes, the client reads as it was meant.
TEST(LiveMessages, TheServicesMessagesReadBackAsTheyWereWritten) {
    EXPECT_EQ(readLiveMessage(liveHello()), LiveMessage{.type = "hello"});
    EXPECT_EQ(readLiveMessage(livePong()), LiveMessage{.type = "pong"});
    const Pokes all{LivePoke::friendship, LivePoke::delivery, LivePoke::visit};
    // The kinds come out in a fixed order, whatever order the set was built in.
    EXPECT_EQ(livePokeMessage(all), R"({"type":"poke","kinds":["delivery","visit","friend"]})");
    for (const Pokes& kinds : {Pokes{}, Pokes{LivePoke::visit}, all})
        EXPECT_EQ(readLiveMessage(livePokeMessage(kinds)), (LiveMessage{.type = "poke", .pokes = kinds}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::protocol
