/*
 * Checks how an alert look is found for a helper: style() picks the first style that lists it, and
 * resolve() starts from that style's own values and lays over them the first variant whose
 * condition fits the line key or a parameter. The fixture kAlerts feeds the tests, and its
 * variants set different values, so a wrong match shows in the look. Other tests cover decoding
 * errors with their paths, writing back in field order, and listDeclared(), which adds helpers to
 * styles after the file is read.
 */
#include "content/catalogs/helpers/AlertStyleCatalog.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"

#include "core/fixtures/BrokenJson.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace kobble::content {

// Readable failures for resolved looks.
void PrintTo(const AlertStyleCatalog::Resolved& look, std::ostream* out) {
    *out << core::debugText(look);
}

namespace KOBBLE_TEST_UNIT {

// Keys in the order the catalog writes them back.
constexpr const char* kAlerts = R"({
  "version": 1,
  "styles": [
    {"id": "drink", "helpers": ["water", "tea"], "accent": "#112233", "tint": "#445566", "ink": "#778899",
     "icon": "drop", "label": "Sip", "reaction": "sip", "sign": "DRINK", "pulse": true,
     "variants": [
       {"when": "mode:fast", "accent": "#000001", "reaction": "runIn"},
       {"when": "helper.water.late", "tint": "#000002", "sign": "", "pulse": false},
       {"when": "::size:big", "label": ""},
       {"when": "a:b:c", "icon": ""},
       {"when": "mode:", "ink": "#000003"},
       {"when": "mode", "ink": "#000004"},
       {"when": "kind:x", "ink": "#000005", "sign": "LATER"}
     ]},
    {"id": "plain", "helpers": ["meeting"], "accent": "#AAAAAA", "tint": "#BBBBBB", "ink": "#CCCCCC",
     "reaction": "tapWatch", "sign": "",
     "variants": [{"when": "helper.meeting.now", "pulse": true}, {"when": "x:y", "label": "Now"}]},
    {"id": "again", "helpers": ["water"], "accent": "#DDDDDD", "tint": "#EEEEEE", "ink": "#FFFFFF",
     "reaction": "cheer"}
  ]
})";

// A decode error is recorded and an empty catalog returned, in which no helper resolves.
AlertStyleCatalog read(const std::string& text) {
    auto catalog = AlertStyleCatalog::decode(text);
    EXPECT_TRUE(catalog) << catalog.error().describe();
    return catalog.value_or(AlertStyleCatalog{});
}

// The drink style before any variant is applied; the values must follow the member order of
// Resolved. Test cases change only what their variant sets.
AlertStyleCatalog::Resolved drinkLook() {
    return {"drink", "#112233", "#445566", "#778899", "drop", "Sip", "sip", "DRINK", true};
}

TEST(AlertStyleCatalog, ReadsAndWritesBackInFieldOrder) {
    const auto catalog = read(kAlerts);
    ASSERT_EQ(catalog.styles.size(), 3u);
    EXPECT_EQ(catalog.styles[1].icon, std::nullopt);
    // An empty text is a given value and stays apart from an absent key, which reads as nullopt.
    EXPECT_EQ(catalog.styles[1].sign, "");
    EXPECT_EQ(catalog.styles[2].variants, std::nullopt);
    // OrderedJson keeps the order of the keys in the file, so a key written in another place fails
    // here even when the values agree.
    EXPECT_EQ(core::encodeOrdered(catalog), core::OrderedJson::parse(kAlerts));
}

// Each case breaks one spot of a sound file and gives the path the error must carry, with list
// indexes counted from 0. Null counts as broken for a required key such as ink.
TEST(AlertStyleCatalog, BrokenFilesFailWholeWithThePath) {
    const test::BrokenJsonCase cases[] = {
        {"no version", [](core::Json& j) { j.erase("version"); }, "version"},
        {"no styles", [](core::Json& j) { j.erase("styles"); }, "styles"},
        {"style without reaction", [](core::Json& j) { j["styles"][2].erase("reaction"); },
         "styles[2].reaction"},
        {"style without helpers", [](core::Json& j) { j["styles"][0].erase("helpers"); },
         "styles[0].helpers"},
        {"null ink", [](core::Json& j) { j["styles"][1]["ink"] = nullptr; }, "styles[1].ink"},
        {"pulse as text", [](core::Json& j) { j["styles"][0]["pulse"] = "yes"; }, "styles[0].pulse"},
        {"variants as object", [](core::Json& j) { j["styles"][0]["variants"] = core::Json::object(); },
         "styles[0].variants"},
        {"variant without when", [](core::Json& j) { j["styles"][0]["variants"][3].erase("when"); },
         "styles[0].variants[3].when"},
        {"variant sign as number", [](core::Json& j) { j["styles"][1]["variants"][1]["sign"] = 1; },
         "styles[1].variants[1].sign"},
    };
    test::expectEachBreakFails(core::Json::parse(kAlerts), cases,
                               [](const std::string& text) { return AlertStyleCatalog::decode(text); });
}

TEST(AlertStyleCatalog, ResolvesByLineKeyAndByParameter) {
    const auto catalog = read(kAlerts);
    const std::string waterLate = "helper.water.late";
    struct Case {
        const char* name;
        std::string lineKey;
        TextValues params;
        // A plain function pointer is enough because the lambdas capture nothing; each one edits
        // drinkLook() into the look that the case should give.
        void (*expect)(AlertStyleCatalog::Resolved&); // applied to the style's own look
    };
    // A condition with a colon is split into a parameter name and value: ::size:big asks for size
    // = big and a:b:c for a = b:c. A condition is also compared whole with the line key, which is
    // how kind:x matches both as a line key and as a parameter.
    const Case cases[] = {
        {"no variant matches", "helper.water", {}, [](auto&) {}},
        {"parameter of another value", "helper.water", {{"mode", "slow"}}, [](auto&) {}},
        {"parameter value compares exactly", "helper.water", {{"mode", "fast "}}, [](auto&) {}},
        {"a parameter",
         "helper.water",
         {{"mode", "fast"}},
         [](auto& l) {
             l.accent = "#000001";
             l.reaction = "runIn";
         }},
        {"line key; an empty sign removes the sign",
         waterLate,
         {},
         [](auto& l) {
             l.tint = "#000002";
             l.sign = std::nullopt;
             l.pulse = false;
         }},
        {"the first match wins over a later line key",
         waterLate,
         {{"mode", "fast"}},
         [](auto& l) {
             // Variants 0 and 1 both fit here. Only variant 0 is applied, so the tint stays
             // #445566 and the pulse stays true.
             l.accent = "#000001";
             l.reaction = "runIn";
         }},
        {"leading colons are skipped; an empty label stays",
         "k",
         {{"size", "big"}},
         [](auto& l) { l.label = ""; }},
        {"the value keeps later colons; an empty icon stays",
         "k",
         {{"a", "b:c"}},
         [](auto& l) { l.icon = ""; }},
        {"name and value split only once", "k", {{"a:b", "c"}}, [](auto&) {}},
        {"a trailing colon never matches", "k", {{"mode", ""}}, [](auto&) {}},
        {"a name without a value is a line key", "mode", {}, [](auto& l) { l.ink = "#000004"; }},
        {"a condition that is exactly the line key",
         "kind:x",
         {},
         [](auto& l) {
             l.sign = "LATER";
             l.ink = "#000005";
         }},
        {"a new sign replaces the old",
         "k",
         {{"kind", "x"}},
         [](auto& l) {
             l.sign = "LATER";
             l.ink = "#000005";
         }},
    };
    for (const auto& c : cases) {
        auto expected = drinkLook();
        c.expect(expected);
        EXPECT_EQ(catalog.resolve("water", c.lineKey, c.params), expected) << c.name;
    }
}

TEST(AlertStyleCatalog, ResolvesPulseAndTheStylesOwnValues) {
    const auto catalog = read(kAlerts);
    const AlertStyleCatalog::Resolved meeting{"plain",      "#AAAAAA",  "#BBBBBB", "#CCCCCC", std::nullopt,
                                              std::nullopt, "tapWatch", "",        false};
    // Unset pulse is false; the style's own empty sign stays empty.
    EXPECT_EQ(catalog.resolve("meeting", "helper.meeting", {}), meeting);
    auto now = meeting;
    now.pulse = true;
    EXPECT_EQ(catalog.resolve("meeting", "helper.meeting.now", {}), now);
    auto labelled = meeting;
    labelled.label = "Now";
    // The line key k fits nothing, so the match comes from the parameter alone; the pulse stays
    // false because the earlier variant isn't merged in.
    EXPECT_EQ(catalog.resolve("meeting", "k", {{"x", "y"}}), labelled);
    EXPECT_EQ(catalog.resolve("tea", "helper.tea", {})->styleID, "drink");
}

TEST(AlertStyleCatalog, StyleLookupTakesTheFirstStyleThatListsTheHelper) {
    const auto catalog = read(kAlerts);
    ASSERT_NE(catalog.style("water"), nullptr);
    // Both drink and again list water; file order decides.
    EXPECT_EQ(catalog.style("water")->id, "drink");
    EXPECT_EQ(catalog.style("Water"), nullptr);
    // Names compare with case, and an unlisted helper gives nullopt, not a default look.
    EXPECT_EQ(catalog.resolve("Water", "helper.water", {}), std::nullopt);
    EXPECT_EQ(catalog.resolve("nobody", "helper.nobody", {{"mode", "fast"}}), std::nullopt);
    EXPECT_EQ(AlertStyleCatalog{}.resolve("water", "helper.water", {}), std::nullopt);
}

TEST(AlertStyleCatalog, HelpersTakeTheStyleTheirEntryNames) {
    auto catalog = read(kAlerts);
    HelperCatalog helpers;
    const auto entry = [](std::string id, std::optional<std::string> style) {
        return HelperDefinition{.id = std::move(id), .alertStyle = std::move(style)};
    };
    // Each entry tries one case: juice is new to drink, tea is already there and must not be added
    // twice, coffee names a style that doesn't exist, clock names none, and meeting names again
    // although plain lists it.
    helpers.helpers = {entry("juice", "drink"), entry("tea", "drink"), entry("coffee", "fog"),
                       entry("clock", std::nullopt), entry("meeting", "again")};
    // Changes the catalog in place, so lookups see the added helpers only after this call.
    catalog.listDeclared(helpers);
    EXPECT_EQ(catalog.styles[0].helpers, (std::vector<std::string>{"water", "tea", "juice"}))
        << "after the file's own, once";
    EXPECT_EQ(catalog.style("juice")->id, "drink");
    EXPECT_EQ(catalog.style("coffee"), nullptr) << "a style the file lacks";
    EXPECT_EQ(catalog.style("clock"), nullptr);
    EXPECT_EQ(catalog.style("meeting")->id, "plain") << "a style the file lists it under comes first";
}

} // namespace
} // namespace kobble::content
