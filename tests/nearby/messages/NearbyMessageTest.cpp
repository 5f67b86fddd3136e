/*
 * Checks how nearby messages are turned into JSON bytes and read back, and what either direction
 * refuses. Tables pair a message or a text with its expected outcome, and a loop runs every row
 * through encoded or decode. The writer looks at size and at what an envelope may contain, while
 * the reader also checks keys, values and names, so some messages can be written that no reader
 * accepts. Size limits are probed on both sides of the boundary, with texts padded to an exact
 * length.
 */
#include "nearby/messages/NearbyMessage.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using Message = NearbyMessage;

std::string repeat(std::string_view piece, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += piece;
    return out;
}

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return core::bytesOf(text);
}

std::string textOf(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Filler with the right form only. A vouch made from it is read back without complaint, so
// decoding a message does not mean that its pass or signature has been verified.
const std::string pass = "eyJrZXkiOiJhIn0." + repeat("A", 86);
const std::string signature = repeat("_", 86);

NearbyPet tabs() {
    return NearbyPet::make("cat", "cat.orange", {}, "Tabs").value();
}

TEST(NearbyMessage, WritesTheCompactKeySortedForm) {
    // A message and the exact bytes it must become, compared as text so that a failure can be
    // read.
    struct Case {
        Message message;
        std::string text;
    };
    // Keys are sorted by name at both levels, so "k" is not always first: "id" comes before it in
    // a preset and "c" before it in a pet. An empty list is written as [] and not left out.
    const Case cases[] = {
        {{Message::Preset{NearbyPreset::thanks}}, R"({"id":"thanks","k":"preset"})"},
        {{Message::Wave{}}, R"({"k":"wave"})"},
        {{Message::Hello{"A friend", tabs()}},
         R"({"k":"hello","n":"A friend","p":{"c":"cat.orange","k":"cat","n":"Tabs","o":[]}})"},
        {{Message::Look{NearbyLook::make("dog", "dog.black", {"hat.red", "scarf"}).value()}},
         R"({"k":"look","p":{"c":"dog.black","k":"dog","o":["hat.red","scarf"]}})"},
        {{Message::Vouch{{.pass = pass, .until = 1'700'000'000, .signature = signature}}},
         R"({"k":"vouch","s":")" + signature + R"(","t":")" + pass + R"(","u":1700000000})"},
        // Every "/" escaped, and text outside ASCII as it is.
        {{Message::Delivery{"a/b"}}, R"({"e":"a\/b","k":"delivery"})"},
        {{Message::Note{"caf\u00E9 \"1\""}}, "{\"k\":\"note\",\"t\":\"caf\u00E9 \\\"1\\\"\"}"},
    };
    for (const Case& c : cases) {
        const auto bytes = c.message.encoded();
        ASSERT_TRUE(bytes) << c.text;
        EXPECT_EQ(textOf(*bytes), c.text);
        // Reading the same bytes back has to give an equal message, so writer and reader are held
        // to one form.
        EXPECT_EQ(Message::decode(*bytes), c.message) << c.text;
    }
}

TEST(NearbyMessage, RefusesToWriteWhatCannotTravel) {
    struct Case {
        const char* what;
        Message message;
    };
    // Two limits apply. 1,700 slashes are well within an envelope's 3,072 bytes but take 3,400
    // once escaped, over the 3,300 for the message. The note has 2,040 letters and 19 bytes around
    // them, 2,059 in total and so past 2,048.
    const Case cases[] = {
        {"an envelope with a line break", {Message::Delivery{"a\nb"}}},
        {"an envelope outside ASCII", {Message::Delivery{"caf\u00E9"}}},
        {"an empty envelope", {Message::Delivery{""}}},
        {"an envelope of 3,073 bytes", {Message::Delivery{repeat("a", 3073)}}},
        // 3,072 bytes, but each "/" costs two once written.
        {"an envelope escaped past 3,300 bytes", {Message::Delivery{repeat("/", 1700)}}},
        {"a note past 2,048 bytes", {Message::Note{repeat("a", 2040)}}},
    };
    for (const Case& c : cases) {
        const auto bytes = c.message.encoded();
        ASSERT_FALSE(bytes) << c.what;
        // One error covers every refusal here, including the empty envelope and the ones with
        // characters that may not travel.
        EXPECT_EQ(bytes.error(), NearbyError::tooLarge) << c.what;
    }
    // What the receiver would refuse is still written: the writer checks sizes only.
    EXPECT_TRUE((Message{Message::Note{repeat("a", 500)}}.encoded()));
    // The largest envelope allowed: with the 23 bytes around it the message comes to 3,095, below
    // 3,300.
    EXPECT_TRUE((Message{Message::Delivery{repeat("a", 3072)}}.encoded()));
}

TEST(NearbyMessage, ReadsOnlyKnownMessagesWithExactlyTheirKeys) {
    // An input text and the message it should give; no message means that it must be refused as
    // malformed.
    struct Case {
        std::string text;
        std::optional<Message> read;
    };
    const Message wave{Message::Wave{}};
    const std::string pet = R"({"c":"cat.orange","k":"cat","n":"Tabs","o":[]})";
    const auto helloWith = [](std::string_view petObject) {
        return R"({"k":"hello","n":"A friend","p":)" + std::string(petObject) + "}";
    };
    // Takes the number as text, so that spellings such as 5.0, 1e11 or a quoted "5" reach the
    // reader exactly as typed.
    const auto vouchWith = [](std::string_view until) {
        return R"({"k":"vouch","s":")" + signature + R"(","t":")" + pass + R"(","u":)" + std::string(until) +
               "}";
    };
    const auto vouchUntil = [](std::int64_t until) {
        return Message{Message::Vouch{{.pass = pass, .until = until, .signature = signature}}};
    };
    // A time is judged by its value and not its spelling: 5.0 is 5 and 5e1 is 50, while 5.5 is not
    // whole and 1e11 is one above the largest accepted, 99,999,999,999. In the cleaned note the
    // tab vanishes without leaving a space, outer spaces go and the double space becomes one,
    // which gives "seeyou soon". An extra key is refused just like a missing one, inside the pet
    // as well.
    const Case cases[] = {
        {R"({"k":"wave"})", wave},
        {R"( { "k" : "w\u0061ve" } )", wave},
        {R"({"k":"bye"})", Message{Message::Bye{}}},
        {R"({"k":"wave","x":1})", std::nullopt},
        {R"({"k":"wave","n":"x"})", std::nullopt},
        {R"({"k":"hello"})", std::nullopt},
        {R"({"k":"Wave"})", std::nullopt},
        {R"({"k":"shout"})", std::nullopt},
        {R"({"k":5})", std::nullopt},
        {R"({"n":"wave"})", std::nullopt},
        {R"(["k","wave"])", std::nullopt},
        {R"("wave")", std::nullopt},
        {R"({"k":"wave")", std::nullopt},
        // Key order does not matter to the reader.
        {R"({"p":)" + pet + R"(,"n":"A friend","k":"hello"})", Message{Message::Hello{"A friend", tabs()}}},
        {helloWith(R"({"c":"cat.orange","k":"cat","n":"Tabs"})"), std::nullopt},
        {helloWith(R"({"c":"cat.orange","k":"cat","n":"Tabs","o":[],"x":1})"), std::nullopt},
        {helloWith(R"({"c":"cat.orange","k":"cat","n":"Tabs","o":["Hat"]})"), std::nullopt},
        {helloWith(R"({"c":"cat.orange","k":"cat","n":"Tabs","o":[""]})"), std::nullopt},
        {helloWith(R"({"c":"cat.orange","k":"cat","n":"Tabs","o":[1]})"), std::nullopt},
        {helloWith(R"({"c":"cat.orange","k":"cat","n":"Tabs","o":["a","b","c","d","e","f","g"]})"),
         std::nullopt},
        {helloWith(R"({"c":"cat.orange","k":")" + repeat("c", 41) + R"(","n":"Tabs","o":[]})"), std::nullopt},
        {helloWith(R"({"c":"cat.orange","k":"cat","n":")" + repeat("T", 25) + R"(","o":[]})"), std::nullopt},
        {R"({"k":"hello","n":")" + repeat("N", 33) + R"(","p":)" + pet + "}", std::nullopt},
        {R"({"id":"thanks","k":"preset"})", Message{Message::Preset{NearbyPreset::thanks}}},
        {R"({"id":"Thanks","k":"preset"})", std::nullopt},
        {R"({"c":"ABC123","k":"invite"})", Message{Message::Invite{"ABC123"}}},
        {R"({"c":"ABC-123","k":"invite"})", std::nullopt},
        {R"({"c":"abc123","k":"invite"})", std::nullopt},
        // Notes arrive cleaned; a note that looks like contact details does not arrive.
        {R"({"k":"note","t":"  see\tyou  soon "})", Message{Message::Note{"seeyou soon"}}},
        {R"({"k":"note","t":"mail me@home"})", std::nullopt},
        {R"({"k":"note","t":")" + repeat("a", 141) + R"("})", std::nullopt},
        {R"({"e":"a\/b","k":"delivery"})", Message{Message::Delivery{"a/b"}}},
        {R"({"e":"a\nb","k":"delivery"})", std::nullopt},
        {vouchWith("99999999999"), vouchUntil(99'999'999'999)},
        {vouchWith("5.0"), vouchUntil(5)},
        {vouchWith("5e1"), vouchUntil(50)},
        {vouchWith("100000000000"), std::nullopt},
        {vouchWith("1e11"), std::nullopt},
        {vouchWith("-1"), std::nullopt},
        {vouchWith("5.5"), std::nullopt},
        {vouchWith("true"), std::nullopt},
        {vouchWith(R"("5")"), std::nullopt},
        {R"({"k":"vouch","s":")" + signature + R"(","t":"no-dot","u":5})", std::nullopt},
        {R"({"k":"vouch","s":"short","t":")" + pass + R"(","u":5})", std::nullopt},
        {R"({"k":"look","p":{"c":"dog.black","k":"dog","o":[]}})",
         Message{Message::Look{NearbyLook::make("dog", "dog.black", {}).value()}}},
        {R"({"k":"look","p":{"c":"dog.black","k":"dog","n":"Rex","o":[]}})", std::nullopt},
        // A nickname must already be in its checked form.
        {R"({"k":"nick","n":"Pickle"})", Message{Message::Nick{"Pickle"}}},
        {R"({"k":"nick","n":"Pickle "})", std::nullopt},
        {R"({"k":"nick","n":"Adm1n"})", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto read = Message::decode(bytesOf(c.text));
        if (c.read) {
            EXPECT_EQ(read, *c.read) << c.text;
        } else {
            // Has to be fatal, because the next line asks for the error and only a failed read has
            // one.
            ASSERT_FALSE(read) << c.text;
            EXPECT_EQ(read.error(), NearbyError::malformed) << c.text;
        }
    }
}

TEST(NearbyMessage, RefusesOversizedInputBeforeReadingIt) {
    const auto padded = [](std::string_view name, std::string_view key, std::size_t total) {
        const std::string head = R"({")" + std::string(key) + R"(":")";
        const std::string tail = R"(","k":")" + std::string(name) + R"("})";
        // The filler makes up whatever the wrapping leaves. For a delivery of 3,095 bytes the head
        // takes 6 and the tail 17, so 3,072 letters remain. The total must be at least as long as
        // head and tail together, or the unsigned subtraction wraps.
        return head + repeat("a", total - head.size() - tail.size()) + tail;
    };
    struct Case {
        std::string text;
        bool read;
    };
    // At 3,096 bytes the message is still under 3,300, but its envelope has 3,073 and is refused
    // for that. At 3,301 the message as a whole is too long.
    const Case cases[] = {
        {padded("delivery", "e", 3000), true},
        // The envelope itself is at most 3,072 bytes, 23 less than its message.
        {padded("delivery", "e", 3095), true},
        {padded("delivery", "e", 3096), false},
        {padded("delivery", "e", 3301), false},
        // Not JSON at all, but too large to look at.
        {repeat("x", 3301), false},
        {padded("nick", "n", 2049), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Message::decode(bytesOf(c.text)).has_value(), c.read) << c.text.size();

    // The names other than "delivery" are held to 2,048 bytes even when padding is white space.
    const std::string wave = R"({"k":"wave"})";
    // The wave takes 12 bytes, so 2,036 spaces are accepted and 2,037 are not. JSON ignores the
    // spaces, which leaves the size as the only reason to refuse.
    EXPECT_TRUE(Message::decode(bytesOf(wave + repeat(" ", 2048 - wave.size()))));
    EXPECT_FALSE(Message::decode(bytesOf(wave + repeat(" ", 2049 - wave.size()))));
}

TEST(NearbyMessage, PetsAndLooksAreMadeOnlyFromValidValues) {
    // A pet's name is trimmed when it is made, unlike a nickname on the wire, which is refused if
    // it carries a space at the end.
    EXPECT_EQ(NearbyPet::make("cat", "cat.orange", {}, "  Tabs ")->name, "Tabs");
    EXPECT_FALSE(NearbyPet::make("cat", "cat.orange", {}, "Tabs.com"));
    EXPECT_FALSE(NearbyPet::make("Cat", "cat.orange", {}, "Tabs"));
    EXPECT_FALSE(NearbyLook::make("cat", "", {}));
    EXPECT_TRUE(NearbyLook::make("cat", "c", {"a", "b", "c", "d", "e", "f"}));
    // Six accessories are the most a look may have; the line above has exactly six and this one
    // seven.
    EXPECT_FALSE(NearbyLook::make("cat", "c", {"a", "b", "c", "d", "e", "f", "g"}));
    // Whether a message is for friends only follows from its kind: notes and deliveries are, while
    // an invite can go to someone who is not yet a friend.
    EXPECT_TRUE((Message{Message::Note{"x"}}.friendsOnly()));
    EXPECT_TRUE((Message{Message::Delivery{"x"}}.friendsOnly()));
    EXPECT_FALSE((Message{Message::Invite{"ABC123"}}.friendsOnly()));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
