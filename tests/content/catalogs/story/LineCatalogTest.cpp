/*
 * Checks how pools of pet lines are read from JSON, merged into a catalog and drawn from. The
 * tests follow the data: LineFile::decode reads a file, merge appends its pools to a LineCatalog,
 * entries finds a pool by dotted key, and offered, pick and draw narrow that pool to one line.
 * Filtering rests on LineEntry's fits and timeOfDay, and the chances rest on weight. Two small
 * builders make entries and files in memory, so tests past the decoding stage need no JSON.
 */
#include "content/catalogs/lines/LineCatalog.hpp"

#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using TimeOfDay = LineEntry::TimeOfDay;

// Leaves each condition absent, so a comparison with this entry also proves that decoding set no
// condition by accident.
LineEntry plain(std::string text) {
    return LineEntry{.text = std::move(text)};
}

// The version is fixed at 1 because the tests using this helper look only at pools. The std::map
// sorts its keys, so the order in which a test lists pools carries no meaning, while the order of
// lines inside a pool does.
LineFile file(std::map<std::string, std::vector<LineEntry>> pools) {
    return LineFile{1, std::move(pools)};
}

// An entry may be a bare string or an object. The fourth entry is an object holding nothing but
// text, so it must equal a plain entry and come back out as a bare string.
TEST(LineFile, ReadsBothFormsAndWritesBackInTheShortestForm) {
    constexpr const char* text = R"({
      "version": 3,
      "pools": {
        "greeting.morning": [
          "morning!",
          {"text": "up early, {name}?", "time": "morning"},
          {"text": "ribbit", "traits": ["nightOwl"], "moods": ["happy"], "kinds": ["frog"], "time": "night"},
          {"text": "same as a string"}
        ],
        "quiet": []
      }
    })";
    const auto lines = LineFile::decode(text);
    ASSERT_TRUE(lines) << lines.error().describe();
    EXPECT_EQ(lines->version, 3);
    const auto& pool = lines->pools.at("greeting.morning");
    // Stops the test on a wrong size, since the checks below index the pool up to 3.
    ASSERT_EQ(pool.size(), 4u);
    EXPECT_EQ(pool[0], plain("morning!"));
    EXPECT_EQ(pool[1], (LineEntry{.text = "up early, {name}?", .time = TimeOfDay::morning}));
    EXPECT_EQ(pool[2].traits, std::vector<std::string>{"nightOwl"});
    EXPECT_EQ(pool[2].kinds, std::vector<std::string>{"frog"});
    EXPECT_EQ(pool[3], plain("same as a string"));
    EXPECT_TRUE(lines->pools.at("quiet").empty());

    // "text" first, then only the conditions present; an entry without any is a plain string.
    const auto written = core::encodeOrdered(*lines);
    EXPECT_EQ(
        written.dump(),
        R"({"version":3,"pools":{"greeting.morning":["morning!",{"text":"up early, {name}?","time":"morning"},)"
        R"({"text":"ribbit","traits":["nightOwl"],"moods":["happy"],"kinds":["frog"],"time":"night"},)"
        R"("same as a string"],"quiet":[]}})");
    // Compares the two decode results as wholes, so text that no longer decodes shows up here as
    // well as text that decodes to other values.
    EXPECT_EQ(LineFile::decode(written.dump()), lines);
}

// One bad value anywhere rejects the file, even beside good entries: in ["ok", 5] the valid first
// line does not survive. An entry that is neither a string nor an object is reported as if only an
// object were expected.
TEST(LineFile, AnyBadEntryFailsTheWholeFile) {
    const struct {
        const char* json;
        // Holds the complete message: the path to the bad value, a colon and the reason. List
        // positions count from 0, so the 5 in ["ok", 5] is at pools.a[1]. Errors about the
        // document as a whole, such as a root array or trailing text, carry no path.
        const char* error;
    } cases[] = {
        {R"({"pools": {}})", "version: Required key is missing."},
        {R"({"version": 1})", "pools: Required key is missing."},
        {R"({"version": 1.5, "pools": {}})", "version: Number 1.5 is not an integer."},
        {R"({"version": 1, "pools": []})", "pools: Expected an object but found an array instead."},
        {R"({"version": 1, "pools": {"a": "hi"}})", "pools.a: Expected an array but found a string instead."},
        {R"({"version": 1, "pools": {"a": ["ok", 5]}})",
         "pools.a[1]: Expected an object but found an integer instead."},
        {R"({"version": 1, "pools": {"a": [["hi"]]}})",
         "pools.a[0]: Expected an object but found an array instead."},
        {R"({"version": 1, "pools": {"a": [null]}})",
         "pools.a[0]: Expected an object but found null instead."},
        {R"({"version": 1, "pools": {"a": [{"time": "day"}]}})", "pools.a[0].text: Required key is missing."},
        {R"({"version": 1, "pools": {"a": [{"text": null}]}})", "pools.a[0].text: Required value is null."},
        {R"({"version": 1, "pools": {"a": [{"text": "x", "time": "Morning"}]}})",
         "pools.a[0].time: Cannot read an unknown id \"Morning\"."},
        {R"({"version": 1, "pools": {"a": [{"text": "x", "moods": "happy"}]}})",
         "pools.a[0].moods: Expected an array but found a string instead."},
        {R"({"version": 1, "pools": {"a": [{"text": "x", "kinds": [1]}]}})",
         "pools.a[0].kinds[0]: Expected a string but found an integer instead."},
        {R"({"version": 1, "pools": {"a": ["x"]}} trailing)", "The given data was not valid JSON."},
        {R"([])", "Expected an object but found an array instead."},
    };
    for (const auto& c : cases) {
        const auto result = LineFile::decode(c.json);
        // Must stop the test here, because the next check reads error(), which is only meaningful
        // on a failed result.
        ASSERT_FALSE(result) << c.json;
        EXPECT_EQ(result.error().describe(), c.error) << c.json;
    }
}

// A null condition reads as absent, unlike a null "text", which is an error. Keys match by exact
// case: "Time" is an unknown key, so its value "nope" is never checked against the time ids.
TEST(LineFile, AbsentAndNullConditionsStayAbsentAndUnknownKeysAreIgnored) {
    const auto lines = LineFile::decode(
        R"({"version": 1, "extra": true, "pools": {"a": [{"text": "x", "moods": null, "Time": "nope"}]}})");
    ASSERT_TRUE(lines) << lines.error().describe();
    EXPECT_EQ(lines->pools.at("a")[0], plain("x"));
}

// Merging neither replaces a pool nor removes duplicates. With [a, b] and then [b, c] under the
// same key, the pool becomes a, b, b, c, so a line repeated across files takes part in a draw more
// than once.
TEST(LineCatalog, MergeAppendsInFileOrderAndKeepsRepeats) {
    const LineFile first = file({{"k", {plain("a"), plain("b")}}});
    const LineFile second = file({{"k", {plain("b"), plain("c")}}, {"empty", {}}});

    LineCatalog forward;
    forward.merge(first);
    forward.merge(second);
    EXPECT_EQ(forward.pools.at("k"), (std::vector{plain("a"), plain("b"), plain("b"), plain("c")}));
    // An empty list still makes its pool, which has no lines to list.
    ASSERT_TRUE(forward.pools.contains("empty"));
    EXPECT_TRUE(forward.pools.at("empty").empty());

    // The same files in the other order give b, c, a, b: load order decides the order inside a
    // pool.
    LineCatalog backward;
    backward.merge(second);
    backward.merge(first);
    EXPECT_EQ(backward.pools.at("k"), (std::vector{plain("b"), plain("c"), plain("a"), plain("b")}));

    LineCatalog untouched;
    untouched.merge(file({}));
    EXPECT_TRUE(untouched.pools.empty());
    EXPECT_TRUE(untouched.allEntries().empty());
}

// Pools come out sorted by key, not by merge order: "a" was merged last but is listed first. Lines
// within a pool keep their own order, and the empty "a.z" adds nothing between "a" and "b".
TEST(LineCatalog, AllEntriesListsPoolsInKeyOrder) {
    LineCatalog catalog;
    catalog.merge(file({{"b", {plain("p")}}, {"a.z", {}}}));
    catalog.merge(file({{"a", {plain("q"), plain("r")}}}));
    EXPECT_EQ(catalog.allEntries(),
              (std::vector<KeyedLine>{{"a", plain("q")}, {"a", plain("r")}, {"b", plain("p")}}));
}

// Each part of the day is tested at its edges: morning is 5 to 11, day 12 to 16, evening 17 to 21,
// and the rest is night. Hours outside 0 to 23 are not reduced modulo 24: 29 gives night, although
// 29 - 24 = 5 would be morning.
TEST(LineEntry, TimeOfDayWrapsPastMidnight) {
    const struct {
        int hour;
        TimeOfDay expected;
    } cases[] = {
        {0, TimeOfDay::night},    {3, TimeOfDay::night},  {4, TimeOfDay::night},  {5, TimeOfDay::morning},
        {11, TimeOfDay::morning}, {12, TimeOfDay::day},   {16, TimeOfDay::day},   {17, TimeOfDay::evening},
        {21, TimeOfDay::evening}, {22, TimeOfDay::night}, {23, TimeOfDay::night}, {24, TimeOfDay::night},
        {-1, TimeOfDay::night},   {29, TimeOfDay::night},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineEntry::timeOfDay(c.hour), c.expected) << c.hour;
}

// Conditions of different sorts must all hold, while within one list a single match is enough. An
// absent condition never blocks a line, but a list that is present and empty matches nobody, as
// "empty moods" shows.
TEST(LineEntry, FitsEveryConditionItHas) {
    const LineSpeaker owlFrog{{"shy", "nightOwl"}, core::Mood::happy, core::Kind::frog};
    const LineSpeaker grumpyCat{{"shy"}, core::Mood::angry, core::Kind::cat};
    const struct {
        const char* name;
        LineEntry entry;
        // Null means that no pet is speaking. A line with a trait condition then fails, but a
        // plain line or one bound only to a time can still fit.
        const LineSpeaker* speaker;
        TimeOfDay now;
        bool fits;
    } cases[] = {
        {"plain, no pet", plain("x"), nullptr, TimeOfDay::night, true},
        {"time matches", {.text = "x", .time = TimeOfDay::night}, nullptr, TimeOfDay::night, true},
        {"time differs", {.text = "x", .time = TimeOfDay::day}, &owlFrog, TimeOfDay::evening, false},
        {"trait without pet",
         {.text = "x", .traits = std::vector<std::string>{"shy"}},
         nullptr,
         TimeOfDay::day,
         false},
        {"one trait shared",
         {.text = "x", .traits = std::vector<std::string>{"loud", "nightOwl"}},
         &owlFrog,
         TimeOfDay::day,
         true},
        {"no trait shared",
         {.text = "x", .traits = std::vector<std::string>{"nightOwl"}},
         &grumpyCat,
         TimeOfDay::day,
         false},
        {"mood listed",
         {.text = "x", .moods = std::vector<std::string>{"sad", "happy"}},
         &owlFrog,
         TimeOfDay::day,
         true},
        {"mood not listed",
         {.text = "x", .moods = std::vector<std::string>{"happy"}},
         &grumpyCat,
         TimeOfDay::day,
         false},
        {"empty moods", {.text = "x", .moods = std::vector<std::string>{}}, &owlFrog, TimeOfDay::day, false},
        {"kind listed",
         {.text = "x", .kinds = std::vector<std::string>{"frog"}},
         &owlFrog,
         TimeOfDay::day,
         true},
        {"kind id is exact",
         {.text = "x", .kinds = std::vector<std::string>{"Cat"}},
         &grumpyCat,
         TimeOfDay::day,
         false},
        {"all hold",
         {.text = "x",
          .traits = std::vector<std::string>{"shy"},
          .moods = std::vector<std::string>{"angry"},
          .kinds = std::vector<std::string>{"cat"},
          .time = TimeOfDay::morning},
         &grumpyCat,
         TimeOfDay::morning,
         true},
        {"one of several fails",
         {.text = "x", .traits = std::vector<std::string>{"shy"}, .kinds = std::vector<std::string>{"dog"}},
         &grumpyCat,
         TimeOfDay::morning,
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.entry.fits(c.speaker, c.now), c.fits) << c.name;
}

// When a key has no pool, or an empty one, its last dotted part is cut off and the shorter key is
// tried. "greeting.morning.early" is missing and "greeting.morning" is empty, so the search ends
// at "greeting" with "hi". If no shorter key has lines, the result is empty.
TEST(LineCatalog, EntriesFallBackToShorterKeysWhenMissingOrEmpty) {
    LineCatalog catalog;
    catalog.merge(file({{"greeting", {plain("hi")}},
                        {"greeting.morning", {}},
                        {"greeting.evening", {plain("evening")}},
                        {"helper", {plain("on it")}}}));
    const auto texts = [&](std::string_view key) {
        std::vector<std::string> result;
        for (const LineEntry& entry : catalog.entries(key))
            result.push_back(entry.text);
        return result;
    };
    EXPECT_EQ(texts("greeting.evening"), std::vector<std::string>{"evening"});
    EXPECT_EQ(texts("greeting.morning"), std::vector<std::string>{"hi"});
    EXPECT_EQ(texts("greeting.morning.early"), std::vector<std::string>{"hi"});
    EXPECT_EQ(texts("greeting.evening.late"), std::vector<std::string>{"evening"});
    // Two cuts are needed here: "helper.weather" is missing as well, so the search goes on to
    // "helper".
    EXPECT_EQ(texts("helper.weather.rain"), std::vector<std::string>{"on it"});
    EXPECT_TRUE(texts("farewell").empty());
    EXPECT_TRUE(texts("farewell.truce.ask").empty());
    EXPECT_TRUE(texts("").empty());
    // Keys are exact: no case folding, and a trailing dot is its own key.
    EXPECT_TRUE(texts("Greeting").empty());
    // "greeting." has no pool of its own. Cutting at its last dot leaves "greeting", which does.
    EXPECT_EQ(texts("greeting."), std::vector<std::string>{"hi"});
}

// The pool holds one unconditional line, one for frogs and one for the night, so pet and hour can
// each be varied alone. GoogleTest builds a new fixture for each test, so neither the catalog nor
// the draw count carries over.
class LinePick : public ::testing::Test {
protected:
    LinePick() {
        catalog.merge(file(
            {{"petted",
              {plain("general"), LineEntry{.text = "frogs only", .kinds = std::vector<std::string>{"frog"}},
               LineEntry{.text = "late", .time = TimeOfDay::night}}}}));
    }

    // A draw that must be made exactly once.
    std::function<double()> drawOnce(double value) {
        // Captures the fixture by pointer to count calls, so the returned function must not
        // outlive the test. It doesn't enforce the count itself; a test has to check draws
        // afterwards.
        return [this, value] {
            ++draws;
            return value;
        };
    }

    LineCatalog catalog;
    LineSpeaker frog{{}, core::Mood::neutral, core::Kind::frog};
    int draws = 0;
};

TEST_F(LinePick, OffersTheFittingLinesInPoolOrder) {
    const auto texts = [](const std::vector<LineEntry>& entries) {
        std::vector<std::string> result;
        for (const LineEntry& entry : entries)
            result.push_back(entry.text);
        return result;
    };
    // Takes the key fallback and the filter together: "petted.alot" has no pool, so "petted"
    // answers, and hour 23 counts as night, which lets "late" in.
    EXPECT_EQ(texts(catalog.offered("petted.alot", &frog, 23)),
              (std::vector<std::string>{"general", "frogs only", "late"}));
    EXPECT_EQ(texts(catalog.offered("petted", nullptr, 23)), (std::vector<std::string>{"general", "late"}));
    EXPECT_EQ(texts(catalog.offered("petted", nullptr, 12)), std::vector<std::string>{"general"});
    EXPECT_TRUE(catalog.offered("nothing", &frog, 12).empty());
}

TEST_F(LinePick, DrawsByWeightWithOneDraw) {
    // Weights 1 (general), 2.5 (frogs only), 2.5 (late): a total of 6.
    const struct {
        // The draw is scaled by the total weight and walked through the pool. The borders lie at
        // 1/6, about 0.167, and 3.5/6, about 0.583. So 0.16 gives 0.96 and stays on "general",
        // while 0.17 gives 1.02 and reaches "frogs only"; 0.58 gives 3.48 and 0.59 gives 3.54, on
        // either side of the second border.
        double unit;
        const char* text;
    } cases[] = {
        {0.0, "general"},     {0.16, "general"}, {0.17, "frogs only"},
        {0.58, "frogs only"}, {0.59, "late"},    {0.999999, "late"},
    };
    for (const auto& c : cases) {
        // Reset for each case, because the check below expects exactly one draw per pick.
        draws = 0;
        const auto line = catalog.pick("petted", &frog, 23, drawOnce(c.unit));
        ASSERT_TRUE(line) << c.unit;
        EXPECT_EQ(line->text, c.text) << c.unit;
        EXPECT_EQ(draws, 1);
    }
    // A draw of 1 (a generator that rounds up) still lands on the last line.
    EXPECT_EQ(LineCatalog::draw(catalog.pools.at("petted"), drawOnce(1.0))->text, "late");
}

// With no line to choose from, the result is nullopt and the generator is left alone, so a silent
// moment doesn't advance a random sequence. The three ways to get there are a pool whose lines
// don't fit, an unknown key and an empty list.
TEST_F(LinePick, NothingToSayMakesNoDraw) {
    LineCatalog onlyForPets;
    onlyForPets.merge(file({{"k", {LineEntry{.text = "x", .moods = std::vector<std::string>{}}}}}));
    EXPECT_EQ(onlyForPets.pick("k", &frog, 10, drawOnce(0.5)), std::nullopt);
    EXPECT_EQ(catalog.pick("unknown", &frog, 10, drawOnce(0.5)), std::nullopt);
    EXPECT_EQ(LineCatalog::draw({}, drawOnce(0.5)), std::nullopt);
    EXPECT_EQ(draws, 0);
}

// A line with a condition weighs 2.5 against 1 for a plain one. What counts is that the condition
// is present: an empty trait list still gives 2.5.
TEST(LineEntry, WeightsConditionedLinesHigher) {
    EXPECT_EQ(plain("x").weight(), 1.0);
    EXPECT_EQ((LineEntry{.text = "x", .time = TimeOfDay::day}).weight(), 2.5);
    EXPECT_EQ((LineEntry{.text = "x", .traits = std::vector<std::string>{}}).weight(), 2.5);
}

} // namespace
} // namespace kobble::content
