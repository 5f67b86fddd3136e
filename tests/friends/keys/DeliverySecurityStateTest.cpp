/*
 * Checks the stored JSON form of the delivery security state by passing states through
 * `document()` and `read()`. The fixture `stateWith` takes the numbers of keys, pins and
 * expectations, and most cases then edit or resize the written text before reading it back. Bad
 * form, too many entries and too many bytes must all come back as `corrupt`. Odd key lengths, and
 * extra members at the top level or beside a prekey, must still read.
 */
#include "friends/keys/DeliverySecurityState.hpp"

#include "core/codec/Json.hpp"
#include "friends/fixtures/KeyStates.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

using test::stateWith;

TEST(DeliverySecurityState, ReadsBackWhatItWritesWithOrWithoutExpectations) {
    for (const std::size_t expectations : {0u, 3u}) {
        auto state = stateWith("h-Home1", 3, 2, expectations);
        // Three bytes are far from a real key's length, and the 0x00 and 0xff show that raw byte
        // values survive being written as text.
        state.pins["friend-odd"] = KeyBytes{core::Bytes{0x00, 0xff, 0x10}};
        const auto document = state.document();
        ASSERT_TRUE(document);
        // Without expectations the member is left out of the text altogether, rather than written
        // empty.
        EXPECT_EQ(document->find("\"expected\"") != std::string::npos, expectations > 0) << *document;
        EXPECT_EQ(DeliverySecurityState::read(*document), state);
    }
}

// A document as the program writes it, changed by one edit.
struct DocumentCase {
    const char* name;
    // Changes the parsed document in place; the result is dumped to text again before it is read.
    std::function<void(core::Json&)> edit;
    // True when the edited text must still give a state. What that state holds is not compared.
    bool reads;
};

TEST(DeliverySecurityState, ReadsOnlyDocumentsOfItsFormWhateverTheKeyLengths) {
    const DocumentCase cases[] = {
        {"as written", [](core::Json&) {}, true},
        {"a member of a later version",
         [](core::Json& j) {
             j["later"] = {{"x", 1}};
         },
         true},
        {"an identity of 31 bytes",
         [](core::Json& j) { j["identity"] = core::base64Encode(core::Bytes(31, 4)); }, true},
        {"a secret of 5 bytes", [](core::Json& j) { j["keys"].front()["secret"] = "AQIDBAU="; }, true},
        {"a pin of 33 bytes",
         [](core::Json& j) { j["pins"]["friend-0"] = core::base64Encode(core::Bytes(33, 4)); }, true},
        {"an extra member beside a prekey", [](core::Json& j) { j["keys"].front()["note"] = "x"; }, true},
        {"no pins member", [](core::Json& j) { j.erase("pins"); }, false},
        {"no keys member", [](core::Json& j) { j.erase("keys"); }, false},
        {"no household", [](core::Json& j) { j.erase("household"); }, false},
        {"an identity that is no base64", [](core::Json& j) { j["identity"] = "not base64!"; }, false},
        {"an identity without its padding", [](core::Json& j) { j["identity"] = "AQIDBA"; }, false},
        {"a pin that is a number", [](core::Json& j) { j["pins"]["friend-0"] = 7; }, false},
        {"a fingerprint that is a number", [](core::Json& j) { j["expected"]["invited-0"] = 7; }, false},
        {"a prekey without published", [](core::Json& j) { j["keys"].front().erase("published"); }, false},
        {"a prekey without its secret", [](core::Json& j) { j["keys"].front().erase("secret"); }, false},
        {"a stored prekey with an extra member",
         [](core::Json& j) { j["keys"].front()["publicPart"]["x"] = 1; }, false},
        {"a stored prekey with a 43-character key",
         [](core::Json& j) {
             // Thirty-two bytes in base64 take 44 characters, the last being `=`, so keeping 43
             // cuts off the padding.
             auto& key = j["keys"].front()["publicPart"]["key"];
             key = key.get<std::string>().substr(0, 43);
         },
         false},
        {"a stored prekey of another version",
         [](core::Json& j) { j["keys"].front()["publicPart"]["v"] = 2; }, false},
        {"keys as an array", [](core::Json& j) { j["keys"] = core::Json::array(); }, false},
    };
    // At least one key is needed, since many edits take `keys.front()`, which must not be called
    // on an empty object.
    const auto written = stateWith("h-Home1", 1, 1, 1).document();
    ASSERT_TRUE(written);
    for (const auto& c : cases) {
        // Parsed anew for each case, so that one edit doesn't carry over into the next.
        auto j = core::Json::parse(*written);
        c.edit(j);
        const auto read = DeliverySecurityState::read(j.dump());
        if (c.reads) {
            EXPECT_TRUE(read) << c.name;
        } else {
            // Comparing the whole result fails both when a state was read and when the error is a
            // different one.
            EXPECT_EQ(read, std::unexpected(DeliveryKeyStoreError::corrupt)) << c.name;
        }
    }
    // The empty text and `{` don't parse; the others are valid JSON, but an array, a null and a
    // string instead of an object.
    for (const std::string_view text : {"", "[]", "{", "null", "\"household\""}) {
        EXPECT_EQ(DeliverySecurityState::read(text), std::unexpected(DeliveryKeyStoreError::corrupt)) << text;
    }
}

TEST(DeliverySecurityState, ReadsAMissingOrNullExpectedMemberAsNoExpectations) {
    // Two expectations are written first, so there is something to remove. The pin shows that the
    // rest of the document is still read.
    const auto written = stateWith("h-Home1", 0, 1, 2).document().value();
    for (const bool null : {false, true}) {
        auto j = core::Json::parse(written);
        if (null) {
            j["expected"] = nullptr;
        } else {
            j.erase("expected");
        }
        const auto read = DeliverySecurityState::read(j.dump());
        ASSERT_TRUE(read) << null;
        EXPECT_EQ(read->expected, std::nullopt);
        EXPECT_EQ(read->pins.size(), 1u);
    }
}

TEST(DeliverySecurityState, ADocumentOfOneMebibyteIsReadAndOneByteMoreIsNot) {
    const auto state = stateWith("h-Home1", 4, 4);
    const auto largest = test::documentOfSize(state, DeliverySecurityState::maxDocumentBytes);
    // The number is spelled out, 1024 * 1024, because a check against `maxDocumentBytes` alone
    // would still pass if that constant changed.
    ASSERT_EQ(largest.size(), 1'048'576u);
    EXPECT_EQ(DeliverySecurityState::read(largest), state);
    const auto larger = test::documentOfSize(state, DeliverySecurityState::maxDocumentBytes + 1);
    ASSERT_EQ(larger.size(), 1'048'577u);
    // The plain decoder accepts the larger text, which proves that the padding left it well formed
    // and that the refusal below is about size.
    ASSERT_TRUE(core::decodeText<DeliverySecurityState>(larger)) << "nothing but its size is wrong";
    EXPECT_EQ(DeliverySecurityState::read(larger), std::unexpected(DeliveryKeyStoreError::corrupt));
}

TEST(DeliverySecurityState, CountsUpToTheirBoundsReadAndOneMoreIsCorrupt) {
    struct Counts {
        std::size_t keys, pins, expectations;
        bool reads;
    };
    // The first row puts all three counts at their limits together. Each later row passes one
    // limit, with the other two counts at zero, so a refusal points to that count.
    for (const Counts c : {Counts{512, 1000, 200, true}, Counts{513, 0, 0, false}, Counts{0, 1001, 0, false},
                           Counts{0, 0, 201, false}}) {
        const auto document = stateWith("h-Home1", c.keys, c.pins, c.expectations).document();
        // Writing doesn't enforce the limits: `document()` must succeed even for states that
        // `read()` then refuses.
        ASSERT_TRUE(document);
        EXPECT_EQ(DeliverySecurityState::read(*document).has_value(), c.reads)
            << c.keys << " keys, " << c.pins << " pins, " << c.expectations << " expectations";
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
