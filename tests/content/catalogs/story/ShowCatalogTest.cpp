/*
 * Checks how show definitions are decoded from JSON, written back and queried. Most tests read one
 * shared document, kShows, and look at its shows by position; the URL and opening-hour tests build
 * a ShowDefinition by hand with a single field set. A show keeps its text and params as loose JSON
 * tables, and the lookups turn those values into strings, lists, numbers or a URL, answering with
 * nothing or a fallback when the type doesn't suit. The closing test pins the fixed sets of pieces
 * and categories.
 */
#include "content/catalogs/story/ShowCatalog.hpp"

#include "core/fixtures/BrokenJson.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// Keys in write-back order. The quiz has every optional key; the calm piece none of them.
constexpr const char* kShows = R"({
  "version": 3,
  "shows": [
    {"id": "rivers", "name": "River Facts", "blurb": "what rivers do", "category": "learn", "piece": "quiz",
     "variant": "cards", "minCast": 2, "hours": [22, 6], "curtain": "#123456", "backdrop": "river",
     "needs": "water",
     "text": {"learned": ["rivers run", "rivers bend"], "lone": "just one", "count": 3, "flag": true,
              "nothing": null, "table": {"a": 1},
              "questions": [{"q": "wet?", "answers": ["a", "b", "c", "d"], "right": 0}, "skip me",
                            {"q": "dry?"}, 4],
              "sourceName": "The River Book"},
     "params": {"sourceURL": "https://example.org/rivers?x=1", "onThisDay": "03-14",
                "sounds": ["splash", 2, true, null, {"x": 1}], "speed": 2.5, "slow": "2.5", "word": "fast",
                "single": "splash"}},
    {"id": "nap", "name": "Nap Time", "blurb": "a calm nap", "category": "calm", "piece": "calm",
     "minCast": 1, "text": {}},
    {"id": "rivers", "name": "Second Rivers", "blurb": "again", "category": "game", "piece": "race",
     "minCast": 3, "text": {}}
  ]
})";

// Records a failure but still returns, with an empty catalog in place of the missing value,
// because an ASSERT can't be used in a function that returns something.
ShowCatalog read(const std::string& text) {
    auto catalog = ShowCatalog::decode(text);
    EXPECT_TRUE(catalog) << catalog.error().describe();
    return catalog.value_or(ShowCatalog{});
}

TEST(ShowCatalog, ReadsAndWritesBackKeepingJSONValues) {
    const auto catalog = read(kShows);
    // Guards the indexing below, since read hands back an empty catalog after a failed decode.
    // Three shows also means that the repeated id "rivers" is kept, not merged or dropped.
    ASSERT_EQ(catalog.shows.size(), 3u);
    const auto& quiz = catalog.shows[0];
    EXPECT_EQ(quiz.variant, "cards");
    EXPECT_EQ(quiz.hours, (std::vector<int>{22, 6}));
    // A null inside the text table is kept as a null value under its key, so it can be written
    // back.
    EXPECT_EQ(quiz.text.at("nothing"), JSONValue());
    EXPECT_EQ(quiz.text.at("flag"), JSONValue(true));
    const auto& nap = catalog.shows[1];
    EXPECT_EQ(nap.variant, std::nullopt);
    EXPECT_EQ(nap.hours, std::nullopt);
    EXPECT_EQ(nap.params, std::nullopt);
    // Text is a required key, so "no text" is an empty table, whereas the optional fields above
    // are nullopt.
    EXPECT_TRUE(nap.text.empty());
    // Tables are written with sorted keys; compare as unordered JSON.
    EXPECT_EQ(core::Json::parse(core::encodeOrdered(catalog).dump()), core::Json::parse(kShows));
}

// One fault in one show fails the whole catalog, and the error must name the place, with shows
// counted from 0. Types are not converted: the hour "6" as text and a min cast of 1.5 are both
// refused.
TEST(ShowCatalog, BrokenFilesFailWholeWithThePath) {
    // Each case gives a label, an edit that damages the parsed kShows, and the path expected in
    // the error. The paths depend on the order of the shows in that document.
    const test::BrokenJsonCase cases[] = {
        {"no version", [](core::Json& j) { j.erase("version"); }, "version"},
        {"no shows", [](core::Json& j) { j.erase("shows"); }, "shows"},
        {"show as string", [](core::Json& j) { j["shows"][1] = "nap"; }, "shows[1]"},
        {"no id", [](core::Json& j) { j["shows"][0].erase("id"); }, "shows[0].id"},
        {"no blurb", [](core::Json& j) { j["shows"][1].erase("blurb"); }, "shows[1].blurb"},
        {"no category", [](core::Json& j) { j["shows"][1].erase("category"); }, "shows[1].category"},
        {"no piece", [](core::Json& j) { j["shows"][2].erase("piece"); }, "shows[2].piece"},
        {"no text", [](core::Json& j) { j["shows"][1].erase("text"); }, "shows[1].text"},
        {"null text", [](core::Json& j) { j["shows"][1]["text"] = nullptr; }, "shows[1].text"},
        {"text as array", [](core::Json& j) { j["shows"][1]["text"] = core::Json::array(); },
         "shows[1].text"},
        {"no min cast", [](core::Json& j) { j["shows"][1].erase("minCast"); }, "shows[1].minCast"},
        {"fractional min cast", [](core::Json& j) { j["shows"][1]["minCast"] = 1.5; }, "shows[1].minCast"},
        {"hours as object", [](core::Json& j) { j["shows"][0]["hours"] = core::Json::object(); },
         "shows[0].hours"},
        {"hour as text", [](core::Json& j) { j["shows"][0]["hours"][1] = "6"; }, "shows[0].hours[1]"},
        {"variant as number", [](core::Json& j) { j["shows"][0]["variant"] = 1; }, "shows[0].variant"},
        {"params as array", [](core::Json& j) { j["shows"][0]["params"] = core::Json::array(); },
         "shows[0].params"},
        {"curtain as bool", [](core::Json& j) { j["shows"][0]["curtain"] = false; }, "shows[0].curtain"},
    };
    test::expectEachBreakFails(core::Json::parse(kShows), cases,
                               [](const std::string& text) { return ShowCatalog::decode(text); });
    // Kept out of the table because text that isn't JSON can't be made by editing a parsed
    // document, and there is no path to compare.
    EXPECT_FALSE(ShowCatalog::decode("{\"version\": 3, \"shows\": [}"));
}

// Two shows share the id "rivers", and the earlier one in the file wins. Ids match by exact case,
// and an unknown id gives a null pointer.
TEST(ShowCatalog, ShowLookupTakesTheFirstExactMatch) {
    const auto catalog = read(kShows);
    ASSERT_NE(catalog.show("rivers"), nullptr);
    EXPECT_EQ(catalog.show("rivers")->name, "River Facts");
    EXPECT_EQ(catalog.show("Rivers"), nullptr);
    EXPECT_EQ(catalog.show("missing"), nullptr);
}

TEST(ShowCatalog, TextLookups) {
    // Copies the show, because the catalog returned by read is a temporary that is gone after this
    // line; a reference into it would dangle.
    const auto show = read(kShows).shows[0];
    using Strings = std::vector<std::string>;
    struct Case {
        const char* key;
        // Filled for a single text, number or boolean, the latter two turned into text: 3 becomes
        // "3". Null, arrays and tables give nullopt.
        std::optional<std::string> string;
        // A single value becomes a list of one. In an array, entries that can't be turned into
        // text are skipped: "questions" holds two objects, "skip me" and 4, which leaves "skip me"
        // and "4".
        Strings strings;
    };
    const Case cases[] = {
        {"learned", std::nullopt, {"rivers run", "rivers bend"}},
        {"lone", "just one", {"just one"}},
        {"count", "3", {"3"}},
        {"flag", "true", {"true"}},
        {"nothing", std::nullopt, {}},
        {"table", std::nullopt, {}},
        {"missing", std::nullopt, {}},
        {"questions", std::nullopt, {"skip me", "4"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(show.string(c.key), c.string) << c.key;
        EXPECT_EQ(show.strings(c.key), c.strings) << c.key;
    }
    EXPECT_EQ(show.learned(), (Strings{"rivers run", "rivers bend"}));
    EXPECT_EQ(show.sourceName(), "The River Book");

    // The counterpart of strings: it keeps only the objects of an array. The second result is
    // therefore the third entry in the file, and positions don't match the source list.
    const auto questions = show.objects("questions");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].at("q"), JSONValue("wet?"));
    EXPECT_EQ(questions[1].at("q"), JSONValue("dry?"));
    EXPECT_TRUE(show.objects("lone").empty());
    // A lone object is not wrapped into a list of one, although strings does wrap a lone value.
    EXPECT_TRUE(show.objects("table").empty());
    EXPECT_TRUE(show.objects("missing").empty());
}

TEST(ShowCatalog, ParamLookups) {
    const auto catalog = read(kShows);
    const auto& show = catalog.shows[0];
    // Numbers and booleans become text, while null and the object are dropped, so five entries
    // give three ids. Unlike strings, ids wants a real array: the lone text under "single" gives
    // nothing.
    EXPECT_EQ(show.ids("sounds"), (std::vector<std::string>{"splash", "2", "true"}));
    EXPECT_TRUE(show.ids("single").empty());
    EXPECT_TRUE(show.ids("missing").empty());
    EXPECT_EQ(show.param("speed"), JSONValue(2.5));
    EXPECT_EQ(show.param("missing"), std::nullopt);
    EXPECT_EQ(show.onThisDay(), "03-14");

    struct Case {
        const char* key;
        double expected;
    };
    // A number written as text is accepted, so "2.5" reads as 2.5. Anything else, such as a word,
    // an array or a missing key, gives the caller's fallback, here 1.
    const Case numbers[] = {{"speed", 2.5}, {"slow", 2.5}, {"word", 1}, {"missing", 1}, {"sounds", 1}};
    for (const auto& c : numbers)
        EXPECT_EQ(show.number(c.key, 1), c.expected) << c.key;

    // Without params every lookup answers nothing.
    const auto& nap = catalog.shows[1];
    EXPECT_TRUE(nap.ids("sounds").empty());
    EXPECT_EQ(nap.param("speed"), std::nullopt);
    EXPECT_EQ(nap.number("speed", 1), 1);
    EXPECT_EQ(nap.sourceURL(), std::nullopt);
    EXPECT_EQ(nap.onThisDay(), std::nullopt);
    // The source name and the learned list come from text, not params; both are empty here because
    // this show's text table is empty too.
    EXPECT_EQ(nap.sourceName(), std::nullopt);
    EXPECT_TRUE(nap.learned().empty());
}

// An address has to parse as a URL to be returned: a raw space in the path or host, or a broken
// escape such as %zz, gives nullopt, while %20 is accepted. A valid address inside an array isn't
// unwrapped.
TEST(ShowCatalog, SourceURLIsParsedAsAURL) {
    struct Case {
        JSONValue value;
        std::optional<std::string> scheme; // none: no address
        std::string host;
    };
    const Case cases[] = {
        {"https://example.org/rivers?x=1", "https", "example.org"},
        {"http://example.org/", "http", "example.org"},
        {"https://example.org/a%20b", "https", "example.org"},
        {"https://example.org/a b", std::nullopt, ""},
        {"https://exa mple.org/", std::nullopt, ""},
        {"https://example.org/%zz", std::nullopt, ""},
        {"", std::nullopt, ""},
        {JSONValue(), std::nullopt, ""},
        {JSONValue(JSONValue::Array{JSONValue("https://example.org/")}), std::nullopt, ""},
    };
    for (const auto& c : cases) {
        ShowDefinition show;
        show.params = ShowTable{{"sourceURL", c.value}};
        const auto url = show.sourceURL();
        // Compares presence in both directions, so an address wrongly accepted fails just like one
        // wrongly refused. After it, the scheme can be dereferenced whenever url is set.
        ASSERT_EQ(url.has_value(), c.scheme.has_value()) << c.value.description();
        if (!url) continue;
        EXPECT_EQ(url->scheme(), *c.scheme) << c.value.description();
        EXPECT_EQ(url->host(), c.host) << c.value.description();
    }
}

// Exactly two hours form a window that includes the start and excludes the end: {9, 17} allows 16
// but not 17. A start later than the end runs over midnight, so {22, 6} allows 22, 23, 0 and 5.
// Equal hours allow nothing. An absent list, or one of another length, sets no limit.
TEST(ShowCatalog, AllowedHoursWrapPastMidnight) {
    struct Case {
        std::optional<std::vector<int>> hours;
        std::vector<int> allowed;
        std::vector<int> refused;
    };
    const Case cases[] = {
        {std::nullopt, {0, 12, 23}, {}},
        {std::vector<int>{8}, {0, 7, 8, 23}, {}},
        {std::vector<int>{1, 2, 3}, {0, 5, 23}, {}},
        {std::vector<int>{}, {0, 23}, {}},
        {std::vector<int>{9, 17}, {9, 12, 16}, {8, 17, 23, 0}},
        {std::vector<int>{22, 6}, {22, 23, 0, 5}, {6, 21, 12}},
        {std::vector<int>{20, 2}, {20, 23, 0, 1}, {2, 19}},
        {std::vector<int>{5, 5}, {}, {0, 4, 5, 6, 23}},
        {std::vector<int>{0, 24}, {0, 23}, {24}},
    };
    for (const auto& c : cases) {
        ShowDefinition show;
        show.hours = c.hours;
        const auto name = c.hours ? ::testing::PrintToString(*c.hours) : std::string("absent");
        for (const int hour : c.allowed)
            EXPECT_TRUE(show.allowed(hour)) << name << " at " << hour;
        for (const int hour : c.refused)
            EXPECT_FALSE(show.allowed(hour)) << name << " at " << hour;
    }
}

TEST(ShowCatalog, FixedSetsAndLearning) {
    EXPECT_EQ(ShowPieces::all.size(), 22u);
    // Pins the order as well as the members, so adding, removing or moving a piece means changing
    // this list, and the count above if the size changes.
    EXPECT_EQ(std::vector<std::string_view>(ShowPieces::all.begin(), ShowPieces::all.end()),
              (std::vector<std::string_view>{"quiz",     "charades",   "match",       "chairs", "tug",
                                             "race",     "contest",    "conductor",   "launch", "giant",
                                             "journey",  "heist",      "mystery",     "silent", "science",
                                             "news",     "highlights", "documentary", "awards", "calm",
                                             "hideSeek", "dominoes"}));
    EXPECT_EQ(std::vector<std::string_view>(ShowPieces::categories.begin(), ShowPieces::categories.end()),
              (std::vector<std::string_view>{"learn", "game", "food", "music", "story", "tv", "calm"}));
    EXPECT_TRUE(ShowPieces::all.contains("hideSeek"));
    EXPECT_FALSE(ShowPieces::all.contains("hideseek"));
    const auto catalog = read(kShows);
    EXPECT_TRUE(catalog.shows[0].isLearning());
    EXPECT_FALSE(catalog.shows[1].isLearning());
}

} // namespace
} // namespace kobble::content
