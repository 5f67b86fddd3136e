#include "content/fixtures/DeliveryFixture.hpp"
#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "content/text/TextMeasure.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using testing::soundDeliveries;
using testing::soundTemplate;

std::vector<std::string> ids(const std::vector<const DeliveryCatalog::Template*>& templates) {
    std::vector<std::string> out;
    for (const auto* t : templates)
        out.push_back(t->id);
    return out;
}

TEST(DeliveryLookups, FindTheFirstEntryWithTheIdOrNothing) {
    auto catalog = soundDeliveries();
    catalog.moves.push_back({"bounce", "Second bounce", "otherMotion", 9.0});
    catalog.levels.push_back({2, "Second two", 1, 0});
    catalog.templates.push_back(soundTemplate("office-hello"));
    catalog.templates.back().name = "Second";

    EXPECT_EQ(catalog.move("bounce"), &catalog.moves[0]);
    EXPECT_EQ(catalog.level(2), &catalog.levels[1]);
    EXPECT_EQ(catalog.templateByID("office-hello"), &catalog.templates[0]);
    EXPECT_EQ(catalog.mood("cheer"), &catalog.moods[0]);
    EXPECT_EQ(catalog.prop("clock"), &catalog.props[1]);
    EXPECT_EQ(catalog.entrance("hop"), &catalog.entrances[0]);
    EXPECT_EQ(catalog.exit("wave"), &catalog.exits[0]);
    EXPECT_EQ(catalog.goodForPeriod("24h"), &catalog.goodFor[0]);

    // Entrances and exits are separate lists; ids match exactly but for canonical spelling.
    EXPECT_EQ(catalog.entrance("wave"), nullptr);
    EXPECT_EQ(catalog.exit("hop"), nullptr);
    EXPECT_EQ(catalog.mood(""), nullptr);
    EXPECT_EQ(catalog.mood("Cheer"), nullptr);
    EXPECT_EQ(catalog.level(4), nullptr);
    EXPECT_EQ(catalog.templateByID("office"), nullptr);
    EXPECT_EQ(DeliveryCatalog().goodForPeriod("24h"), nullptr);
}

// An id typed with a combining accent names the entry written with the precomposed letter, and
// the other way round, as helper lookups do.
TEST(DeliveryLookups, CanonicallyEquivalentIdsMatch) {
    auto catalog = soundDeliveries();
    catalog.moods[0].id = "caf\u00E9";
    catalog.moves[0].id = "pas-de-deux\u0301";
    catalog.templates[0].id = "r\u00E9veil";
    catalog.templates[0].place = "ch\u00E2teau";

    EXPECT_EQ(catalog.mood("cafe\u0301"), &catalog.moods[0]);
    EXPECT_EQ(catalog.mood("caf\u00E9"), &catalog.moods[0]);
    EXPECT_EQ(catalog.move("pas-de-deu\u1E8D"), nullptr) << "a different letter is a different id";
    EXPECT_EQ(catalog.move("pas-de-deux\u0301"), &catalog.moves[0]);
    EXPECT_EQ(catalog.templateByID("re\u0301veil"), &catalog.templates[0]);
    EXPECT_EQ(ids(catalog.templatesIn("cha\u0302teau")), (std::vector<std::string>{"r\u00E9veil"}));
    EXPECT_EQ(catalog.mood("cafe"), nullptr);

    // The Kelvin sign's canonical form is the letter K: an id of plain letters and one with the
    // sign name the same entry, asked either way.
    catalog.moods[0].id = "Kelvin";
    EXPECT_EQ(catalog.mood("\u212Aelvin"), &catalog.moods[0]);
    catalog.moods[0].id = "\u212Aelvin";
    EXPECT_EQ(catalog.mood("Kelvin"), &catalog.moods[0]);
}

TEST(DeliveryLookups, TemplatesWithoutAPlaceAreInOther) {
    auto catalog = soundDeliveries();
    auto loose = soundTemplate("loose");
    loose.place.reset();
    auto other = soundTemplate("named-other");
    other.place = "other";
    catalog.templates.insert(catalog.templates.begin() + 1, loose);
    catalog.templates.push_back(other);

    EXPECT_EQ(ids(catalog.templatesIn("other")), (std::vector<std::string>{"loose", "named-other"}));
    EXPECT_EQ(ids(catalog.templatesIn("office")),
              (std::vector<std::string>{"office-hello", "office-2", "office-3"}));
    EXPECT_TRUE(catalog.templatesIn("park").empty());
    EXPECT_TRUE(catalog.templatesIn("").empty());
}

// A spoken line is measured in Unicode scalars; names and labels in user-perceived characters.
TEST(DeliveryTiming, LinesAreMeasuredInScalars) {
    const struct {
        const char* text;
        std::int64_t scalars;
        std::int64_t graphemes;
    } cases[] = {
        {"", 0, 0},
        {"hi", 2, 2},
        {"   ", 3, 3},
        {"caf\u00e9", 4, 4},                                  // precomposed accent
        {"cafe\u0301", 5, 4},                                 // combining accent
        {"e\u0301\u0323", 3, 1},                              // two combining marks
        {"\U0001F44D", 1, 1},                                 // thumbs up
        {"\U0001F44D\U0001F3FD", 2, 1},                       // with a skin tone
        {"\U0001F1EB\U0001F1F7", 2, 1},                       // a flag: two regional indicators
        {"\U0001F1EB\U0001F1F7\U0001F1E9", 3, 2},             // a flag and a lone indicator
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", 5, 1}, // a family joined by ZWJ
        {"\u2764\uFE0F", 2, 1},                               // a heart with its emoji selector
        {"\u65E5\u672C", 2, 2},
        {"a\r\nb", 4, 3}, // CR LF is one character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeliveryCatalog::length(c.text), c.scalars) << c.text;
        EXPECT_EQ(scalarCount(c.text), c.scalars) << c.text;
        EXPECT_EQ(graphemeCount(c.text), c.graphemes) << c.text;
    }
    // Each ill-formed byte sequence counts as one scalar rather than being skipped.
    EXPECT_EQ(DeliveryCatalog::length("a\xFF"
                                      "b\xE2\x82"),
              4);
}

TEST(DeliveryTiming, SpeechTimeFollowsTheLengthWithinItsBounds) {
    const auto catalog = soundDeliveries(); // 0.045 s a character, 1.6 to 4.0 s
    const struct {
        std::optional<std::string> line;
        double seconds;
    } cases[] = {
        {std::nullopt, 0},
        {"", 0},
        {"hi", 1.6},
        {" ", 1.6}, // only spaces is still a line
        {std::string(36, 'a'), 36 * 0.045},
        {std::string(60, 'a'), 60 * 0.045},
        {std::string(88, 'a'), 88 * 0.045},
        {std::string(89, 'a'), 4.0},
        {std::string(100, 'a'), 4.0},
        // 40 letters with combining accents are 80 scalars: 3.6 s, not 1.8 s.
        {[] {
             std::string s;
             for (int i = 0; i < 40; ++i)
                 s += "e\u0301";
             return s;
         }(),
         80 * 0.045},
        // 20 flags are 40 scalars.
        {[] {
             std::string s;
             for (int i = 0; i < 20; ++i)
                 s += "\U0001F1EB\U0001F1F7";
             return s;
         }(),
         40 * 0.045},
    };
    for (const auto& c : cases) {
        const auto line = c.line ? std::optional<std::string_view>(*c.line) : std::nullopt;
        EXPECT_DOUBLE_EQ(catalog.speechSeconds(line), c.seconds) << c.line.value_or("(none)");
    }
    EXPECT_DOUBLE_EQ(catalog.speechSeconds(std::string(60, 'a')), 2.7);
}

TEST(DeliveryTiming, CrossedSpeechBoundsGiveTheLongestTime) {
    auto catalog = soundDeliveries();
    catalog.limits.minSpeechSeconds = 5;
    catalog.limits.maxSpeechSeconds = 3;
    EXPECT_DOUBLE_EQ(catalog.speechSeconds("hi"), 3.0);
    EXPECT_DOUBLE_EQ(catalog.speechSeconds(""), 0.0);
}

TEST(DeliveryTiming, ABeatLastsItsMoveOrItsLinePlusAHold) {
    auto catalog = soundDeliveries();
    catalog.moves.push_back({"long", "Long", "longMotion", 3.0});
    catalog.moves.push_back({"backwards", "Backwards", "backMotion", -1.0});
    const std::string hundred(100, 'a');
    const struct {
        const char* move;
        std::optional<std::string> say;
        std::int64_t hold;
        double seconds;
    } cases[] = {
        {"missing", std::nullopt, 5, 2.0},
        {"missing", std::nullopt, 0, 0.0},
        {"missing", "hi", 1, 2.6},
        {"long", std::string(10, 'a'), -1, 3.0},
        {"long", hundred, 0, 4.0},
        {"long", hundred, 2, 6.0},
        {"long", hundred, 3, 6.0},
        {"bounce", "", 1, 2.0},
        {"bounce", "hi", 0, 1.6},
        {"backwards", std::nullopt, 0, 0.0},
        {"backwards", std::nullopt, 1, 1.0},
    };
    for (const auto& c : cases) {
        const auto say = c.say ? std::optional<std::string_view>(*c.say) : std::nullopt;
        EXPECT_DOUBLE_EQ(catalog.beatSeconds(c.move, say, c.hold), c.seconds)
            << c.move << " " << c.say.value_or("(none)") << " hold " << c.hold;
    }
}

} // namespace
} // namespace kobble::content
