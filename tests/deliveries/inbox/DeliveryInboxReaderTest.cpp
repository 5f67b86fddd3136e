/*
 * Checks the reader that turns stored inbox text into an inbox, by holding it against a second
 * reading built on the general codec. Texts that both accept must give equal inboxes, and texts
 * the codec's reading refuses must be refused by the reader too. The one place where the two may
 * differ is a key repeated in an object, which only the codec's reading lets through. Most cases
 * are made by replacing a piece of the fixture's written text, so the fixture's values and the
 * searched pieces have to change together.
 */
#include "deliveries/inbox/DeliveryInboxReader.hpp"

#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/fixtures/DeliveryKeys.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::deliveries {
namespace KOBBLE_TEST_UNIT {

using test::replaced;

const core::Date kNow = core::Date::fromSeconds(1'700'000'000);

// The reading the one-pass reader replaced: the record codec's tree, then the bounds, then the
// envelopes. The new reader must agree with it wherever it does not refuse more.
std::optional<DeliveryInbox> treeRead(std::string_view text) {
    auto decoded = core::decodeText<DeliveryInbox>(text);
    if (!decoded) return std::nullopt;
    // The limits are checked before unreadable envelopes are dropped, so an item that will be
    // dropped still counts. An inbox over a limit is refused as a whole and not cut down to size.
    if (decoded->items.size() > DeliveryInbox::maxItems || decoded->seen.size() > DeliveryInbox::maxSeen ||
        decoded->plays.size() > DeliveryInbox::maxPlays || decoded->met.size() > DeliveryInbox::maxMet ||
        (decoded->consumedPrekeys && decoded->consumedPrekeys->size() > DeliveryInbox::maxConsumedPrekeys))
        return std::nullopt;
    // An envelope that does not read costs only its own item; the rest of the inbox is kept.
    std::erase_if(decoded->items,
                  [](const DeliveryInbox::Item& item) { return !DeliveryEnvelope::read(item.envelope); });
    return std::move(*decoded);
}

DeliveryInbox::Item item(std::uint8_t id, std::string envelope = test::signedEnvelope().text()) {
    std::array<std::uint8_t, 16> bytes{};
    // The id goes into the last byte, so item(1) is written as
    // 00000000-0000-0000-0000-000000000001, the text that cases below search for.
    bytes[15] = id;
    return {.id = core::Uuid(bytes),
            .from = "h-Sender1",
            .fromName = "Mira",
            .envelope = std::move(envelope),
            .received = kNow.adding(0.25),
            .playableUntil = kNow.adding(3'600),
            .played = true,
            .offered = false};
}

// Two items, the second with an envelope that no longer reads, and every table filled.
DeliveryInbox fixture() {
    // The times end up in the searched text: the play at 60 s before now is written as
    // 1699999940.0, the second seen key as 1699999995.0, and an item's receipt as 1700000000.25.
    DeliveryInbox inbox;
    // Version 2 makes the second envelope unreadable, which is why most cases below expect one
    // item out of two.
    inbox.items = {item(1), item(2, replaced(test::signedEnvelope().text(), R"("v":1})", R"("v":2})"))};
    // The third key holds a letter outside ASCII, so keys as well as values are tested with it.
    inbox.seen = {{"h-Sender1:n1", kNow}, {"h-Sender1:n2", kNow.adding(-5)}, {"h-Zoë:n3", kNow}};
    inbox.plays = {{.from = "h-Sender1", .at = kNow.adding(-60)}};
    inbox.met = {"h-Sender1", "h-Other"};
    inbox.consumedPrekeys = {{"h-Sender1:n1", "0123456789abcdef0123456789abcdef"}};
    return inbox;
}

std::string textOf(const DeliveryInbox& inbox) {
    auto text = inbox.text();
    // A failed write is reported here. The empty text returned in its place would be refused as
    // well, and a case that expects a refusal would otherwise pass for the wrong reason.
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
}

// `{"k":` + depth - 1 nested arrays under one object, as the value of an unknown key.
std::string nestedUnknown(int depth) {
    // Returns an object left open after a comma, to be joined to a record without its first brace.
    // A depth of 256 gives 255 arrays inside the one object. The depth must be at least 1, since a
    // negative count would turn into a huge size.
    return R"({"x":)" + std::string(static_cast<std::size_t>(depth - 1), '[') +
           std::string(static_cast<std::size_t>(depth - 1), ']') + ",";
}

template <class Fill>
std::string many(std::size_t count, Fill fill) {
    DeliveryInbox inbox;
    // The index lets the filler make distinct ids and keys. Repeated keys would collapse in a
    // table and leave it short of the count under test.
    for (std::size_t i = 0; i < count; ++i)
        fill(inbox, i);
    return textOf(inbox);
}

TEST(DeliveryInboxReader, ReadsTheSameRecordAsTheTreeDecoder) {
    const std::string good = textOf(fixture());
    const std::string empty = R"({"items":[],"seen":{},"plays":[],"met":[]})";
    // Fills the list to its limit with one unreadable envelope at the front, so the count must
    // drop by one and the inbox must still read.
    const std::string allItems = many(DeliveryInbox::maxItems, [](DeliveryInbox& inbox, std::size_t i) {
        inbox.items.push_back(i == 0 ? item(0, "{}") : item(static_cast<std::uint8_t>(i)));
    });
    const struct {
        const char* name;
        std::string text;
        // How many items remain after those with unreadable envelopes are left out.
        std::size_t items;
    } cases[] = {
        {"the fixture, its broken envelope left out", good, 1},
        {"the least inbox", empty, 0},
        {"white space between every token",
         replaced(replaced(good, R"(,"items":[{)", " ,\n\t\"items\" : [ {\r\n"), R"(,"met":)",
                  " , \"met\" :"),
         1},
        {"members in another order", R"({"met":[],"plays":[],"seen":{},"items":[]})", 0},
        {"unknown keys with values of every kind",
         replaced(replaced(replaced(good, R"({"consumedPrekeys")",
                                    R"({"x":{"items":[1,{"a":null}]},"y":true,"consumedPrekeys")"),
                           R"({"envelope")", R"({"note":[[{}],"t"],"envelope")"),
                  R"({"at")", R"({"z":-1.5e3,"at")"),
         1},
        {"an unknown value nested to the depth limit", nestedUnknown(256) + good.substr(1), 1},
        {"no prekey table",
         replaced(good, R"("consumedPrekeys":{"h-Sender1:n1":"0123456789abcdef0123456789abcdef"},)", ""), 1},
        {"a null prekey table",
         replaced(good, R"({"h-Sender1:n1":"0123456789abcdef0123456789abcdef"})", "null"), 1},
        {"an empty prekey table",
         replaced(good, R"({"h-Sender1:n1":"0123456789abcdef0123456789abcdef"})", "{}"), 1},
        {"times as integers and with exponents",
         replaced(replaced(good, R"("playableUntil":1700003600.0)", R"("playableUntil":1700003600)"),
                  R"("at":1699999940.0)", R"("at":1.69999994e9)"),
         1},
        {"escaped text", replaced(good, R"("fromName":"Mira")", R"("fromName":"Mi\u0072a \"\u00e9\"")"), 1},
        {"a byte order mark in front", "\xEF\xBB\xBF" + good, 1},
        {"every escape, and a pair of surrogates",
         replaced(good, R"("fromName":"Mira")",
                  R"("fromName":"\"\\\/\b\f\n\r\t\u0000\u00E9\u20ac\ud83d\ude00")"),
         1},
        {"text past ASCII as it is",
         replaced(good, R"("fromName":"Mira")", "\"fromName\":\"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80\""),
         1},
        {"times spelled in every way JSON has",
         replaced(replaced(replaced(good, R"("playableUntil":1700003600.0)", R"("playableUntil":17000036E2)"),
                           R"("at":1699999940.0)", R"("at":-0)"),
                  R"("h-Sender1:n2":1699999995.0)", R"("h-Sender1:n2":1e-400)"),
         1},
        {"met naming a sender twice", replaced(good, R"("met":[)", R"("met":["h-Other",)"), 1},
        {"a full list of items, one unreadable", allItems, DeliveryInbox::maxItems - 1},
    };
    for (const auto& c : cases) {
        const auto expected = treeRead(c.text);
        // Checks the case itself first: one that the codec's reading refused would have nothing to
        // compare with.
        ASSERT_TRUE(expected.has_value()) << c.name << " reads with the tree decoder";
        const auto read = readInboxText(c.text);
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_EQ(*read, *expected) << c.name;
        EXPECT_EQ(read->items.size(), c.items) << c.name;
    }
}

TEST(DeliveryInboxReader, RefusesWhatTheTreeDecoderRefused) {
    const std::string good = textOf(fixture());
    // The untouched text must read, or the refusals below would say nothing about the pieces
    // replaced in it.
    ASSERT_TRUE(readInboxText(good).has_value());
    // A vector, because the cases for missing members are added further down and their names are
    // built from the keys.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"nothing", ""},
        {"not JSON", "{"},
        {"an array", "[]"},
        {"a bare string", R"("inbox")"},
        {"null", "null"},
        {"text after the object", good + "x"},
        {"two objects", good + good},
        {"a comment", "/**/" + good},
        {"text that is not UTF-8", replaced(good, "Mira", "Mi\xff")},
        {"half a byte order mark", "\xEF\xBB" + good},
        {"a control character in text", replaced(good, "Mira", "Mi\tra")},
        {"an unknown escape", replaced(good, "Mira", R"(Mi\ara)")},
        {"a short unicode escape", replaced(good, "Mira", R"(Mi\u00e)")},
        {"a lone low surrogate", replaced(good, "Mira", R"(Mi\udc00ra)")},
        {"a high surrogate without its pair", replaced(good, "Mira", R"(Mi\ud83dra)")},
        {"a high surrogate before another", replaced(good, "Mira", R"(Mi\ud83d\ud83d)")},
        {"an overlong UTF-8 sequence", replaced(good, "Mira", "Mi\xC0\xAF")},
        {"an encoded surrogate", replaced(good, "Mira", "Mi\xED\xA0\x80")},
        {"text that ends inside a string", good.substr(0, good.find("Mira") + 2)},
        {"a leading zero", replaced(good, R"("at":1699999940.0)", R"("at":01699999940)")},
        {"a point without digits after it", replaced(good, R"("at":1699999940.0)", R"("at":1699999940.)")},
        {"a fraction without digits before it", replaced(good, R"("at":1699999940.0)", R"("at":.5)")},
        {"a plus sign", replaced(good, R"("at":1699999940.0)", R"("at":+1)")},
        {"a lone minus sign", replaced(good, R"("at":1699999940.0)", R"("at":-)")},
        {"an exponent without digits", replaced(good, R"("at":1699999940.0)", R"("at":1e+)")},
        {"a cut-off literal", replaced(good, R"("played":true)", R"("played":tru)")},
        {"a trailing comma",
         replaced(good, R"("met":["h-Other","h-Sender1"])", R"("met":["h-Other","h-Sender1",])")},
        {"a missing colon", replaced(good, R"("played":true)", R"("played" true)")},
        {"no items", R"({"seen":{},"plays":[],"met":[]})"},
        {"no seen", R"({"items":[],"plays":[],"met":[]})"},
        {"no plays", R"({"items":[],"seen":{},"met":[]})"},
        {"no met", R"({"items":[],"seen":{},"plays":[]})"},
        {"null items", R"({"items":null,"seen":{},"plays":[],"met":[]})"},
        {"items as an object", R"({"items":{},"seen":{},"plays":[],"met":[]})"},
        {"seen as an array", R"({"items":[],"seen":[],"plays":[],"met":[]})"},
        {"met as an object", R"({"items":[],"seen":{},"plays":[],"met":{}})"},
        {"the prekey table as an array",
         R"({"items":[],"seen":{},"plays":[],"met":[],"consumedPrekeys":[]})"},
        {"the prekey table as a number", R"({"items":[],"seen":{},"plays":[],"met":[],"consumedPrekeys":1})"},
        {"an item that is a number", R"({"items":[1],"seen":{},"plays":[],"met":[]})"},
        {"an item that is an array", R"({"items":[[]],"seen":{},"plays":[],"met":[]})"},
        {"a play that is text", R"({"items":[],"seen":{},"plays":["h-a"],"met":[]})"},
        {"a seen time as text",
         replaced(good, R"("h-Sender1:n1":1700000000.0)", R"("h-Sender1:n1":"1700000000")")},
        {"a null seen time", replaced(good, R"("h-Sender1:n1":1700000000.0)", R"("h-Sender1:n1":null)")},
        {"a seen time as an object",
         replaced(good, R"("h-Sender1:n1":1700000000.0)", R"("h-Sender1:n1":{})")},
        {"a prekey id as a number", replaced(good, R"(:"0123456789abcdef0123456789abcdef")", ":1")},
        {"a sender in met as a number", replaced(good, R"("met":[)", R"("met":[7,)")},
        {"a null sender in met", replaced(good, R"("met":[)", R"("met":[null,)")},
        {"an item id that is no UUID", replaced(good, R"("id":"00000000-)", R"("id":"x0000000-)")},
        {"an item id as a number",
         replaced(good, R"("id":"00000000-0000-0000-0000-000000000001")", R"("id":1)")},
        {"played as a number", replaced(good, R"("played":true)", R"("played":1)")},
        {"offered as null", replaced(good, R"("offered":false)", R"("offered":null)")},
        {"a time as text", replaced(good, R"("received":1700000000.25)", R"("received":"1700000000")")},
        {"a time past 64-bit integers", replaced(good, R"("at":1699999940.0)", R"("at":18446744073709551616)")},
        {"a seen time in the year 10000",
         replaced(good, R"("h-Sender1:n1":1700000000.0)", R"("h-Sender1:n1":253402300800)")},
        {"a time as a Bool", replaced(good, R"("received":1700000000.25)", R"("received":true)")},
        {"a time too large for a double",
         replaced(good, R"("received":1700000000.25)", R"("received":1e400)")},
        {"a sender as an array",
         replaced(good, R"("from":"h-Sender1","fromName")", R"("from":[],"fromName")")},
        {"the envelope as an object", replaced(good, R"("envelope":")", R"("envelope":{},"e":")")},
        {"a play without its time", replaced(good, R"({"at":1699999940.0,)", "{")},
        {"a play time as text", replaced(good, R"("at":1699999940.0)", R"("at":"1699999940")")},
        {"an unknown value nested too deeply", nestedUnknown(257) + good.substr(1)},
        {"too many items", many(DeliveryInbox::maxItems + 1,
                                [](DeliveryInbox& inbox, std::size_t i) {
                                    inbox.items.push_back(item(static_cast<std::uint8_t>(i)));
                                })},
        {"too many seen keys",
         many(DeliveryInbox::maxSeen + 1,
              [](DeliveryInbox& inbox, std::size_t i) { inbox.seen["h-a:" + std::to_string(i)] = kNow; })},
        {"too many plays",
         many(DeliveryInbox::maxPlays + 1,
              [](DeliveryInbox& inbox, std::size_t) { inbox.plays.push_back({.from = "h-a", .at = kNow}); })},
        {"too many prekey records", many(DeliveryInbox::maxConsumedPrekeys + 1,
                                         [](DeliveryInbox& inbox, std::size_t i) {
                                             // The prekey table is optional, so it must be created
                                             // before the first record goes in.
                                             if (!inbox.consumedPrekeys) inbox.consumedPrekeys.emplace();
                                             (*inbox.consumedPrekeys)["h-a:" + std::to_string(i)] = "pk";
                                         })},
        {"too many senders met",
         many(DeliveryInbox::maxMet + 1,
              [](DeliveryInbox& inbox, std::size_t i) { inbox.met.insert("h-" + std::to_string(i)); })},
    };
    // Each of an item's eight keys, and each of a play's two, is required.
    const std::pair<std::string_view, std::string_view> members[] = {
        {"envelope", R"("{}")"},   {"from", R"("h-a")"},
        {"fromName", R"("Mira")"}, {"id", R"("00000000-0000-0000-0000-000000000001")"},
        {"offered", "false"},      {"playableUntil", "1700003600"},
        {"played", "true"},        {"received", "1700000000"}};
    // Builds an inbox with one item that lacks the named key. An empty name matches no key, so
    // that call gives the complete item.
    const auto inboxOf = [&](std::string_view left) {
        std::string object;
        for (const auto& [key, value] : members) {
            if (key == left) continue;
            // The comma goes in front of each member but the first one written, so leaving out any
            // member still gives valid JSON.
            object += (object.empty() ? "" : ",") + ("\"" + std::string(key) + "\":") + std::string(value);
        }
        return R"({"items":[{)" + object + R"(}],"seen":{},"plays":[],"met":[]})";
    };
    // The complete item must be accepted, so that a refusal below comes from the missing key. A
    // missing member thus refuses the whole inbox, even for an item whose unreadable envelope
    // would otherwise only have it dropped.
    ASSERT_TRUE(readInboxText(inboxOf("")).has_value());
    for (const auto& [key, value] : members)
        cases.emplace_back("an item without " + std::string(key), inboxOf(key));
    // The searched piece fits the play alone: in an item the sender is followed by the sender's
    // name and not by the closing brace.
    cases.emplace_back("a play without its sender", replaced(good, R"(,"from":"h-Sender1"})", "}"));

    for (const auto& [name, text] : cases) {
        // Both readings are checked for every case, so a text that the codec's reading accepts
        // cannot slip into this list.
        EXPECT_FALSE(treeRead(text).has_value()) << name << " is refused by the tree decoder too";
        EXPECT_FALSE(readInboxText(text).has_value()) << name;
    }
}

// This is where the reader is stricter than the codec's reading. The first prekey table is null
// and the first item list is empty, so a repeat must be noticed even when the earlier value left
// nothing behind. The rule is tested at each level: the inbox, an item, a play, and the keys of
// the two tables.
TEST(DeliveryInboxReader, RefusesAKeyRepeatedInOneObject) {
    const std::string good = textOf(fixture());
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"items twice", replaced(good, R"("items":[)", R"("items":[],"items":[)")},
        {"the prekey table twice",
         replaced(good, R"({"consumedPrekeys")", R"({"consumedPrekeys":null,"consumedPrekeys")")},
        {"an item's sender twice",
         replaced(good, R"("from":"h-Sender1","fromName")", R"("from":"h-a","from":"h-Sender1","fromName")")},
        {"a play's time twice", replaced(good, R"("at":1699999940.0)", R"("at":1,"at":1699999940.0)")},
        {"a seen key twice",
         replaced(good, R"("h-Sender1:n1":1700000000.0)", R"("h-Sender1:n1":1,"h-Sender1:n1":1700000000.0)")},
        {"a prekey record twice",
         replaced(good, R"({"h-Sender1:n1":)", R"({"h-Sender1:n1":"pk","h-Sender1:n1":)")},
    };
    for (const auto& c : cases) {
        // Shows that the text is otherwise acceptable, so the repeated key is the reason the
        // reader refuses it.
        EXPECT_TRUE(treeRead(c.text).has_value()) << c.name << ": the tree decoder took the last";
        EXPECT_FALSE(readInboxText(c.text).has_value()) << c.name;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::deliveries
